#pragma once
// The statistics viewer driven as a user drives it: opened from the main menu, a file and
// a team chosen in its lists; its rows read back as one line of text each.
#include <algorithm>
#include <string>
#include <vector>

#include "seasonstats/frm_stats_view.h"
#include "shell/frm_main.h"
#include "support/program_fixture.h"

namespace season_test {

class StatsViewTest : public testing_support::ProgramTest {
protected:
    std::string file(const std::string& name) { return folder() + "/" + name; }

    FrmStatsView& open() {
        FrmMain& menu = app().frmMain();
        app().dispatch([&] { menu.Show(); });
        menu.mnuStats.userClick();
        return app().frmStatsView();
    }
    static int IndexOf(const std::vector<std::string>& items, const std::string& item) {
        auto it = std::find(items.begin(), items.end(), item);
        return it == items.end() ? -1 : static_cast<int>(it - items.begin());
    }
    void chooseFile(FrmStatsView& v, const std::string& name) {
        const int i = IndexOf(v.filData.items(), name);
        ASSERT_GE(i, 0) << name << " is not listed";
        v.filData.userSelect(i);
    }
    void chooseTeam(FrmStatsView& v, const std::string& team) {
        const int i = IndexOf(v.lstTeams.items(), team);
        ASSERT_GE(i, 0) << team << " is not listed";
        v.lstTeams.userSelect(i);
    }

    static std::string Join(const std::vector<std::string>& cells) {
        std::string out;
        for (size_t k = 0; k < cells.size(); ++k) out += (k ? "|" : "") + cells[k];
        return out;
    }
    // A row of a table as it shows, its cells joined by "|".
    static std::string Row(FrmStatsView& v, const std::vector<FrmStatsView::Column>& columns, int r) {
        std::vector<std::string> cells;
        for (const FrmStatsView::Column& c : columns) cells.push_back((v.*c.cells)(r).Caption);
        return Join(cells);
    }
    static std::string Skater(FrmStatsView& v, int r) { return Row(v, FrmStatsView::skaterColumns(), r); }
    static std::string Goalie(FrmStatsView& v, int g) { return Row(v, FrmStatsView::goalieColumns(), g); }
    // The TOTALS row under the columns that have one.
    static std::string Totals(FrmStatsView& v) {
        std::vector<std::string> cells;
        for (const FrmStatsView::Column& c : FrmStatsView::skaterColumns())
            if (c.total) cells.push_back((v.*c.cells)(0).Caption);
        return Join(cells);
    }
    // W L T, home and road, GF GA, the faceoffs and the percentages.
    static std::string Record(FrmStatsView& v) {
        std::vector<std::string> cells;
        for (const ui::Label* l : {&v.lblW, &v.lblL, &v.lblT, &v.lblHomeW, &v.lblHomeL, &v.lblHomeT, &v.lblAwayW,
                                   &v.lblAwayL, &v.lblAwayT, &v.lblGF, &v.lblGa(0), &v.lblFOWon, &v.lblFOLost,
                                   &v.lblFOPer, &v.lblPPPer, &v.lblPKPer})
            cells.push_back(l->Caption);
        return Join(cells);
    }
    // Which of the viewer's commands can be chosen.
    static std::string Commands(FrmStatsView& v) {
        std::string out;
        for (const ui::MenuItem* m : {&v.mnuSaveHTML, &v.mnuPrint, &v.mnuResults, &v.mnuClear, &v.mnuClearAll,
                                      &v.mnuCopyDB, &v.mnuSave})
            if (m->Enabled) out += (out.empty() ? "" : " ") + m->Name;
        return out;
    }
};

}  // namespace season_test
