#include "game/board/data_source.h"

#include "app/program.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_stats.h"
#include "game/penalties/frm_pen_box.h"
#include "lineups/lineup_sheet.h"

namespace board {
namespace {

class ProgramWindows : public DataSource {
public:
    explicit ProgramWindows(Program& app) : app(app) {}

    std::vector<LineupRow> lineupRows(Side s) override {
        std::vector<LineupRow> rows;
        LineupSheet* sheet = this->sheet(s);
        if (!sheet) return rows;
        LineupSheet& l = *sheet;
        for (int r = 1; r <= lineup::kRows; ++r)
            rows.push_back({l.lblSkater(r).Caption,
                            l.lblPos(r).Caption,
                            {l.txtLWEven(r).Text, l.txtLDEven(r).Text, l.txtCEven(r).Text, l.txtRDEven(r).Text,
                             l.txtRWEven(r).Text}});
        return rows;
    }
    std::vector<std::string> lineupGoalies(Side s) override {
        std::vector<std::string> goalies;
        LineupSheet* l = sheet(s);
        if (!l) return goalies;
        for (int g = 1; g <= lineup::kGoalies; ++g) goalies.push_back(l->lblGoalie(g).Caption);
        return goalies;
    }
    std::array<std::string, 3> waitingSlots(Side s) override {
        std::array<std::string, 3> names{};
        FrmPenBox* box = app.peek<FrmPenBox>();
        if (!box) return names;
        for (int k = 1; k <= FrmPenBox::kSlots; ++k) names[k - 1] = box->side(s).lblPenBox(k).Caption;
        return names;
    }
    void clearWaitingSlots(Side s) override {
        // The waiting box is emptied as a whole, once for both teams.
        if (s == Side::Away) ClearWaitingPenaltyBox(app);
    }
    std::vector<SkaterStats> boxScoreSkaters(Side s) override {
        std::vector<SkaterStats> rows;
        FrmStats* box = app.peek<FrmStats>();
        if (!box) return rows;
        FrmStats::SideCells t = box->side(s);
        for (int i = 1; i <= FrmStats::kSkaterRows; ++i)
            rows.push_back({t.lblName(i).Caption,
                            {t.lblG(i).Caption, t.lblAst(i).Caption, t.lblSog(i).Caption, t.lblGive(i).Caption,
                             t.lblTaInt(i).Caption, t.lblHit(i).Caption, t.lblBsWs(i).Caption, t.lblWds(i).Caption,
                             t.lblPen(i).Caption, t.lblPim(i).Caption}});
        return rows;
    }
    std::vector<GoalieStats> boxScoreGoalies(Side s) override {
        std::vector<GoalieStats> rows;
        FrmStats* box = app.peek<FrmStats>();
        if (!box) return rows;
        FrmStats::SideCells t = box->side(s);
        for (int g = 1; g <= FrmStats::kGoalieRows; ++g)
            rows.push_back({t.lblNameG(g).Caption,
                            {t.lblGa(g).Caption, t.lblSogG(g).Caption, t.lblSvs(g).Caption, t.lblSvPer(g).Caption,
                             t.lblPenG(g).Caption, t.lblPimG(g).Caption, t.lblAstG(g).Caption}});
        return rows;
    }

private:
    // The sheets and the box score stay loaded through a game; outside one there is
    // nothing to read, and reading must not make the windows.
    LineupSheet* sheet(Side s) { return app.peek<LineupSheet>(s); }
    Program& app;
};

}  // namespace

std::shared_ptr<DataSource> WindowDataSource(Program& app) { return std::make_shared<ProgramWindows>(app); }

DataSource& DataSourceOf(FrmGame& game) {
    static DataSource none;
    return game.boardSource ? *game.boardSource : none;
}

}  // namespace board
