/*
 * Sets up and reads a game for the defence tests. startWith writes a card file built by Deck,
 * scripts the generator to deal the deck in file order, fills the sample board at period 1, 20:00,
 * 0–0, and copies the five skaters' names into box-score rows 1..5 before showing the board. lit,
 * litLP, boxCaptions and hasThePuck then read the board's colours and the box score's captions
 * back as strings or maps that tests can compare.
 */
#include "defence_fixture.h"

#include <algorithm>
#include <vector>

#include "game/flow/board_colors.h"
#include "game/flow/card_file.h"

namespace defence_test {
namespace {

// One line per card 1..kDeckSize: the number, then one quoted text for each field name in
// CardTextNames order. The text comes from cards when it has that card and field, else it is
// "c<i>.<Field>"; card 2 with no entry gives 2,"c2.<first field>",… ending in CRLF.
std::string Deck(const CardTexts& cards) {
    std::string s;
    for (int i = 1; i <= cards::kDeckSize; ++i) {
        s += std::to_string(i);
        const auto own = cards.find(i);
        for (std::string_view field : cards::CardTextNames()) {
            std::string text = "c" + std::to_string(i) + "." + std::string(field);
            if (own != cards.end()) {
                const auto f = own->second.find(std::string(field));
                if (f != own->second.end()) text = f->second;
            }
            s += ",\"" + text + "\"";
        }
        s += "\r\n";
    }
    return s;
}

// Position headers are told apart by the start of their display name, so every index of lblLW,
// lblLD, lblC, lblRD or lblRW matches.
bool IsHeader(const ui::Control& c) {
    for (const char* h : {"lblLW(", "lblLD(", "lblC(", "lblRD(", "lblRW("})
        if (c.displayName().starts_with(h)) return true;
    return false;
}

}  // namespace

FrmGame& DefenceTest::startWith(const CardTexts& cards) {
    writeCards(Deck(cards));
    app().random().script(game_test::Draws(game_test::InOrder(cards::kDeckSize), cards::kDeckSize));
    FrmGame& g = game();
    game_test::FillSampleBoard(app());
    g.lblPeriod(0).Caption = "1";
    g.lblTime(0).Caption = "20:00";
    g.lblGAway(1).Caption = "0";
    g.lblGHome(1).Caption = "0";
    WriteGameHeaders(app(), game_test::kAway, game_test::kHome);
    app().frmFAC();
    // Box-score rows 1..5 hold the skaters at positions 1..5; the other rows have no player.
    for (Side s : {Side::Away, Side::Home})
        for (int p = 1; p <= 5; ++p) box(s).lblName(p).Caption = g.side(s).lblName(p).Caption;
    g.Show();
    return g;
}

std::string DefenceTest::lit() {
    std::vector<std::string> names;
    for (const ui::Control* c : game().controls())
        if (c->Visible && c->BackColor == ClickNextColor && !IsHeader(*c)) names.push_back(c->displayName());
    std::sort(names.begin(), names.end());
    std::string s;
    for (const std::string& n : names) s += (s.empty() ? "" : " ") + n;
    return s;
}

std::string DefenceTest::litLP() {
    std::string s;
    for (Side side : {Side::Away, Side::Home})
        for (int p = 1; p <= 5; ++p)
            if (game().side(side).lblLPRate(p).BackColor == ClickNextColor)
                s += (s.empty() ? "" : " ") + std::string(side == Side::Away ? "A" : "H") + std::to_string(p);
    return s;
}

std::map<std::string, std::string> DefenceTest::boxCaptions() {
    std::map<std::string, std::string> m;
    for (const ui::Control* c : app().frmStats().controls())
        if (auto* l = dynamic_cast<const ui::Label*>(c)) m[l->displayName()] = l->Caption;
    return m;
}

bool DefenceTest::hasThePuck(Side s) {
    for (int k = 1; k <= 5; ++k)
        if (game().side(s).header(k).BackColor != ClickNextColor) return false;
    return true;
}

}  // namespace defence_test
