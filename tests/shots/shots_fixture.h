#pragma once
// A game under way with both teams on the board and in the box score, the scoreboard and
// the shots per period at nothing, and a deck whose deals the test may overwrite field by
// field. Clicks go through the game screen's labels, as the user's do.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/flow/board_colors.h"
#include "game/flow/frm_stats.h"
#include "periods_fixture.h"

namespace shots_test {

using game_test::kAway;
using game_test::kHome;

class ShotsTest : public game_test::PeriodsTest {
protected:
    // The sample board at 20:00 of period 1, each team's players in box-score rows 1..5
    // (board positions 1..5) and goalie row 1, nothing counted yet.
    FrmGame& start() {
        FrmGame& g = startGame();
        for (Side s : {Side::Away, Side::Home}) {
            FrmGame::SideCells t = g.side(s);
            FrmStats::SideCells box = app().frmStats().side(s);
            for (int p = 1; p <= 5; ++p) box.lblName(p).Caption = t.lblName(p).Caption;
            box.lblNameG(1).Caption = t.lblName(6).Caption;
            t.lblSOG(1).Caption = "0";
        }
        g.lblCom(3).BackColor = RestColor;
        return g;
    }

    // From now on every deal writes these texts over the card's (txtShots2 and so on).
    void deal(std::map<std::string, std::string> texts) {
        FrmFAC& fac = app().frmFAC();
        if (!realDeal_) realDeal_ = fac.cmdFlip2.Click;
        fac.cmdFlip2.Click = [this, texts] {
            realDeal_();
            FrmFAC& f = app().frmFAC();
            for (const auto& [box, text] : texts) textBox(f, box).Text = text;
        };
    }

    // The user's clicks on the game screen's labels.
    void click(ui::Array<ui::Label>& labels, int i = 1) { labels(i).userClick(); }
    void shoot(Side s, int column, int position) {
        FrmGame::SideCells t = game().side(s);
        ui::Array<ui::Label>* labels[] = {&t.lblSH0, &t.lblSH1, &t.lblSH2, &t.lblSH3, &t.lblSH4, &t.lblSH5};
        click(*labels[column], position);
    }

    FrmGame::SideCells side(Side s) { return game().side(s); }
    FrmStats::SideCells box(Side s) { return app().frmStats().side(s); }
    ui::Array<ui::Label>& perPeriod(Side s) { return app().frmScoreSum().side(s).lblSogPer; }
    std::string line(int k) { return game().lblCom(k).Caption; }
    bool lit(const ui::Label& l) { return l.BackColor == ClickNextColor; }
    std::string lastLogLine() {
        std::string text = log();
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        return text.substr(text.find_last_of('\n') + 1);
    }

private:
    static ui::TextBox& textBox(FrmFAC& f, const std::string& name) {
        const std::map<std::string, ui::TextBox*> boxes = {
            {"txtShots1", &f.txtShots1},       {"txtShots2", &f.txtShots2},   {"txtStrategy2", &f.txtStrategy2},
            {"txtRebound1", &f.txtRebound1},   {"txtRebound2", &f.txtRebound2}, {"txtLoosePuck", &f.txtLoosePuck},
        };
        return *boxes.at(name);
    }
    std::function<void()> realDeal_;
};

}  // namespace shots_test
