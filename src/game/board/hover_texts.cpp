// Hover texts: a name shows the player's statistics of the running game from the box
// score, rebuilt on every move of the pointer over it; the INJ and POS cells repeat their
// own text. A name found in no row of its team leaves the hover text as it was.
#include "app/program.h"
#include "game/board/board.h"
#include "game/board/data_source.h"
#include "game/flow/frm_game.h"

namespace board {
namespace {

const char* const kSkaterLabels[] = {"G:", ",AST:", ",SOG:", ",GIVE:", ",TA/INT:", ",HIT:", ",BS/WS:", ",WDS:", ",PEN:", ",PIM:"};
const char* const kGoalieLabels[] = {"GA:", ",SOG:", ",SVS:", ",SV%:", ",PEN:", ",PIM:", ",AST:"};

template <size_t N>
std::string StatsText(const char* const (&labels)[N], const std::array<std::string, N>& values) {
    std::string text;
    for (size_t i = 0; i < N; ++i) text += labels[i] + values[i];
    return text;
}

}  // namespace

void NameHover(Program& app, Side s, int position) {
    FrmGame& game = app.frmGame();
    ui::Label& cell = game.side(s).lblName(position);
    const std::string name = cell.Caption;
    DataSource& n = DataSourceOf(game);
    // Every row is compared, so the last of several with the name gives the text.
    if (position <= 5) {
        for (const SkaterStats& row : n.boxScoreSkaters(s))
            if (row.name == name) cell.ToolTipText = StatsText(kSkaterLabels, row.values);
    } else {
        for (const GoalieStats& row : n.boxScoreGoalies(s))
            if (row.name == name) cell.ToolTipText = StatsText(kGoalieLabels, row.values);
    }
}

void OwnTextHover(Program& app, Side s, int position, bool injuryCell) {
    FrmGame::SideCells t = app.frmGame().side(s);
    ui::Label& cell = injuryCell ? t.lblInj(position) : t.lblPos(position);
    cell.ToolTipText = cell.Caption;
}

}  // namespace board
