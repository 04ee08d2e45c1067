#pragma once
// A game under way with penalties to call: the sample board of the game tests, nobody in
// a box, the box score's rows named after the players on the board, the lineup sheets'
// skaters, and a deck of its own whose cards say what each test needs.
#include <map>
#include <string>
#include <vector>

#include "game/flow/card_file.h"
#include "game/flow/frm_stats.h"
#include "game/penalties/frm_pen_box.h"
#include "game/penalties/penalties.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "periods_fixture.h"

namespace penalties_test {

using game_test::kAway;
using game_test::kHome;

// Texts of one card by field name ("Penalty", "Minor", "Major", "PassTo1", ...).
using CardTexts = std::map<std::string, std::string>;

// A card file of 200 cards in file order; card i's texts are "c<i>.<Field>" unless given,
// and every card takes the texts of `all` first.
inline std::string CardFileWith(const std::map<int, CardTexts>& cards, const CardTexts& all = {}) {
    std::string file;
    for (int i = 1; i <= cards::kDeckSize; ++i) {
        file += std::to_string(i);
        auto own = cards.find(i);
        for (std::string_view field : cards::CardTextNames()) {
            std::string text = "c" + std::to_string(i) + "." + std::string(field);
            if (auto t = all.find(std::string(field)); t != all.end()) text = t->second;
            if (own != cards.end())
                if (auto t = own->second.find(std::string(field)); t != own->second.end()) text = t->second;
            file += ",\"" + text + "\"";
        }
        file += "\r\n";
    }
    return file;
}

class PenaltiesTest : public game_test::PeriodsTest {
protected:
    // A game at the first faceoff on a deck of 200 cards dealt in file order; card i's
    // texts are "c<i>.<Field>" unless given. The load shows card 1 in front and card 2 on
    // the back; deal d (d >= 1) shows card d + 2 in front and the card dealt before it on
    // the back.
    FrmGame& startPenaltyGame(const std::map<int, CardTexts>& cards = {}) {
        return startPenaltyGameOn(CardFileWith(cards));
    }
    // The same on a card file of 200 cards given whole.
    FrmGame& startPenaltyGameOn(const std::string& cardFile) {
        writeCards(cardFile);
        app().random().script(game_test::Draws(game_test::InOrder(cards::kDeckSize), cards::kDeckSize));
        FrmGame& g = game();
        game_test::FillSampleBoard(app());
        g.lblPeriod(0).Caption = "1";
        g.lblTime(0).Caption = "20:00";
        g.lblGAway(1).Caption = g.lblGHome(1).Caption = "0";
        g.lblPIMA(1).Caption = g.lblPIMH(1).Caption = "0";
        for (int k = 1; k <= 3; ++k) g.lblPenBoxA(k).Caption = g.lblPenTimeA(k).Caption = "";
        WriteGameHeaders(app(), kAway, kHome);
        for (Side s : {Side::Away, Side::Home}) {
            FrmStats::SideCells box = app().frmStats().side(s);
            LineupSheet& sheet = app().lineup(s);
            for (int p = 1; p <= 5; ++p) {
                box.lblName(p).Caption = g.side(s).lblName(p).Caption;
                sheet.lblSkater(p).Caption = g.side(s).lblName(p).Caption;
            }
            box.lblNameG(1).Caption = g.side(s).lblName(6).Caption;
        }
        app().frmFAC();
        g.Show();
        return g;
    }

    penalties::Slot board(Side s, int k) { return penalties::BoardSlot(app(), s, k); }
    penalties::Slot waiting(Side s, int k) { return penalties::WaitingSlot(app(), s, k); }
    void put(const penalties::Slot& slot, const std::string& name, const std::string& time) {
        slot.name.Caption = name;
        slot.time.Caption = time;
    }
    // A team's six slots as "name time" pairs, board first, "-" for a free slot.
    std::string slots(Side s) {
        std::string r;
        for (auto slotOf : {penalties::BoardSlot, penalties::WaitingSlot})
            for (int k = 1; k <= 3; ++k) {
                penalties::Slot slot = slotOf(app(), s, k);
                const std::string cell = slot.name.Caption.empty() && slot.time.Caption.empty()
                                             ? "-"
                                             : slot.name.Caption + " " + slot.time.Caption;
                r += (r.empty() ? "" : (slotOf == penalties::WaitingSlot && k == 1 ? " | " : ", ")) + cell;
            }
        return r;
    }
    std::string penaltiesHtml() { return app().frmPenSum().txtCom2.Text; }

    // What must hold whatever was called: every slot's time runs down to its end (a free
    // slot has none), and the scoreboard's penalty minutes are the box score's.
    void expectSoundBoxes() {
        for (Side s : {Side::Away, Side::Home}) {
            for (auto slotOf : {penalties::BoardSlot, penalties::WaitingSlot})
                for (int k = 1; k <= 3; ++k) {
                    penalties::Slot slot = slotOf(app(), s, k);
                    if (slot.name.Caption.empty() && slot.time.Caption.empty()) continue;
                    EXPECT_GT(penalties::TimeSeconds(slot.time.Caption), 0) << slot.name.Caption;
                }
            int minutes = 0;
            FrmStats::SideCells box = app().frmStats().side(s);
            for (int r = 1; r <= FrmStats::kSkaterRows; ++r) minutes += std::stoi("0" + box.lblPim(r).Caption);
            for (int g = 1; g <= FrmStats::kGoalieRows; ++g) minutes += std::stoi("0" + box.lblPimG(g).Caption);
            EXPECT_EQ(std::to_string(minutes), game().side(s).lblPIM(1).Caption);
        }
    }
};

}  // namespace penalties_test
