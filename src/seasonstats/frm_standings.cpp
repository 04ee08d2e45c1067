#include "seasonstats/frm_standings.h"

#include <charconv>
#include <numeric>
#include <optional>

#include "league/season_rows.h"
#include "league/tool_looks.h"
#include "platform/runtime/basic.h"
#include "platform/ui/design.h"
#include "postgame/report_files.h"
#include "seasonstats/frm_results.h"
#include "shell/frm_main.h"
#include "services/printer_orientation.h"

namespace {

using S = FrmStandings;
using Cells = ui::Array<ui::Label> S::*;
using SheetCells = ui::Array<ui::TextBox> S::*;

#define RK_BLOCK_CELLS(d)                                                                                  \
    {&S::lblTeam##d, &S::lblGP##d, &S::lblW##d, &S::lblL##d, &S::lblT##d, &S::lblGF##d, &S::lblGA##d, \
     &S::lblHome##d, &S::lblRoad##d}
const Cells kBlockCells[S::kDivisions][S::kColumns] = {RK_BLOCK_CELLS(1), RK_BLOCK_CELLS(2), RK_BLOCK_CELLS(3),
                                                       RK_BLOCK_CELLS(4), RK_BLOCK_CELLS(5), RK_BLOCK_CELLS(6)};
#undef RK_BLOCK_CELLS
const SheetCells kSheetCells[S::kColumns] = {&S::txtTeam, &S::txtGP, &S::txtW,    &S::txtL,   &S::txtT,
                                             &S::txtGF,   &S::txtGA, &S::txtHome, &S::txtRoad};

using looks::kErrorTitle;

// Geometry in twips: the logo and the file list on the left; the title above the blocks,
// which stand in three rows of two, odd blocks on the left; the hint under them. The
// window fits a landscape page's 10.5 inches, so it prints whole.
constexpr double kInset = 120;
constexpr double kFileListWidth = 2100;
constexpr double kBlocksLeft = kInset + kFileListWidth + 120;
// The block's columns, as its picture draws them.
constexpr double kColumnWidth[S::kColumns] = {2160, 420, 420, 420, 420, 480, 480, 720, 720};
constexpr double kBlockWidth = 6240, kBlockGap = 120;
constexpr double kHeadHeight = 255, kBlockRow = 240;
constexpr double kBlockHeight = kHeadHeight + S::kRows * kBlockRow + 15;
constexpr double kTitleTop = kInset, kTitleHeight = 375;
constexpr double kBlocksTop = kTitleTop + kTitleHeight + 120;
constexpr double kHintTop = kBlocksTop + 3 * kBlockHeight + 2 * kBlockGap + 120;
constexpr double kStandingsWidth = kBlocksLeft + 2 * kBlockWidth + kBlockGap + kInset;
constexpr double kStandingsHeight = kHintTop + 255 + kInset;
// A cell lies inside the picture's grid lines.
constexpr double kLine = 15;

constexpr ui::Color kGrey = ui::RGB(192, 192, 192);

double BlockLeft(int d) { return kBlocksLeft + (d % 2 == 0 ? kBlockWidth + kBlockGap : 0); }
double BlockTop(int d) { return kBlocksTop + (d - 1) / 2 * (kBlockHeight + kBlockGap); }

// A count as the standings read it: a whole number, or the row is named as unreadable.
long Count(data::Recordset& rs, const char* column, int row, const std::string& team) {
    const std::optional<std::string> value = rs.Value(column);
    const std::string where = "its TEAMSTATS row " + std::to_string(row) + " (" + team + ")";
    if (!value) throw ToolWindow::NotALeagueFile(where + " has no value in " + column + ".");
    const std::string text = rt::Trim(*value);
    long n = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, n);
    if (text.empty() || ec != std::errc() || at != end)
        throw ToolWindow::NotALeagueFile(where + " has \"" + *value + "\" in " + column + ", where a whole number belongs.");
    return n;
}

// One TEAMSTATS row as the standings use it.
struct TeamRow {
    std::string id;
    std::optional<long> div;  // none when DIV holds no value
    long points = 0;
    std::string texts[S::kColumns];
};

// Every row of TEAMSTATS, read and checked before a cell changes; at most as many as the
// sheet has rows, `total` the table's count.
std::vector<TeamRow> ReadTeams(data::Database& db, long& total) {
    std::vector<TeamRow> rows;
    data::Recordset rs = db.OpenTable("TEAMSTATS");
    total = rs.RecordCount();
    for (int row = 1; !rs.EOF_() && row <= S::kSheetRows; rs.MoveNext(), ++row) {
        TeamRow t;
        const std::optional<std::string> name = rs.Value("TEAMNAME");
        if (!name) throw ToolWindow::NotALeagueFile("its TEAMSTATS row " + std::to_string(row) + " has no team name.");
        const long wins = Count(rs, "WINS", row, *name), losses = Count(rs, "LOSSES", row, *name),
                   ties = Count(rs, "TIES", row, *name), gf = Count(rs, "GF", row, *name), ga = Count(rs, "GA", row, *name);
        // A division without a value (Null or blank) is none: the team joins no block.
        if (!rt::Trim(rs.Text("DIV")).empty()) t.div = Count(rs, "DIV", row, *name);
        t.id = rs.Text("ID");
        t.points = 2 * wins + ties;
        // A record's count without a value leaves nothing between its hyphens.
        const std::string home = rs.Text("HOMEWINS") + "-" + rs.Text("HOMELOSSES") + "-" + rs.Text("HOMETIES");
        const std::string road = rs.Text("AWAYWINS") + "-" + rs.Text("AWAYLOSSES") + "-" + rs.Text("AWAYTIES");
        const std::string texts[S::kColumns] = {*name,
                                                std::to_string(wins + losses + ties),
                                                std::to_string(wins),
                                                std::to_string(losses),
                                                std::to_string(ties),
                                                std::to_string(gf),
                                                std::to_string(ga),
                                                home,
                                                road};
        std::copy(std::begin(texts), std::end(texts), std::begin(t.texts));
        rows.push_back(std::move(t));
    }
    return rows;
}

}  // namespace

std::vector<int> RankDivision(const std::vector<long>& points) {
    std::vector<int> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    const size_t n = order.size();
    for (size_t o = 0; o < n; ++o)
        for (size_t j = 0; j < n; ++j)
            if (j != o && points[order[j]] < points[order[o]]) std::swap(order[o], order[j]);
    return order;
}

ui::Array<ui::Label>& FrmStandings::block(int d, int c) { return this->*kBlockCells[d - 1][c]; }
ui::Array<ui::TextBox>& FrmStandings::sheet(int c) { return this->*kSheetCells[c]; }

FrmStandings::FrmStandings(Program& a) : ToolWindowWith(a, {.folder = DataFolder::Program}) {
    SetFrame({.caption = "Standings", .border = ui::vbFixedSingle, .maxButton = false, .width = kStandingsWidth,
              .height = kStandingsHeight, .back = ui::vbWhite});

    ui::Design(Image1, {.at = {kInset + 150, kInset, 1800, 1875}, .picture = app.path("pictures/logo.png"), .stretch = true});
    ui::Design(Label26, {.at = {kInset, 2115, kFileListWidth, 255}, .caption = "Select Data File", .font = looks::kBold,
                         .align = ui::vbCenter, .back = ui::vbWhite, .fore = 0xC00000});
    useFileList(filData, &txtDataFile2);
    // White on the menu-text colour, as the league tools' file lists are.
    ui::Design(filData, {.at = {kInset, 2370, kFileListWidth, kStandingsHeight - kInset - 2370}, .back = ui::sys::MenuText,
                         .fore = ui::vbWhite});
    ui::Design(txtDataFile, {.at = {kBlocksLeft, kTitleTop, 2 * kBlockWidth + kBlockGap, kTitleHeight},
                             .font = ui::Font{.Name = "Arial", .Size = 12, .Bold = true}, .align = ui::vbCenter,
                             .back = ui::vbWhite, .fore = ui::vbRed, .locked = true});
    ui::Design(Label1, {.at = {kBlocksLeft, kHintTop, 2 * kBlockWidth + kBlockGap, 255},
                        .caption = "Click on Team to view Results", .font = looks::kBold, .align = ui::vbCenter, .back = ui::vbWhite});

    for (int d = 1; d <= kDivisions; ++d)
        ui::Design(imgDiv.add(d), {.at = {BlockLeft(d), BlockTop(d), kBlockWidth, kBlockHeight},
                                   .picture = app.path("pictures/division.png"), .stretch = true, .overlay = true});
    for (int d = 1; d <= kDivisions; ++d) {
        double x = BlockLeft(d);
        for (int c = 0; c < kColumns; ++c) {
            const ui::Row<S> column{.cells = kBlockCells[d - 1][c], .first = 1, .last = kRows,
                                    .at = {x + kLine, BlockTop(d) + kHeadHeight + kLine, kColumnWidth[c] - kLine, kBlockRow - kLine},
                                    .step = {.y = kBlockRow}, .captions = {""},
                                    // Names come from the league file: one line, cut with an ellipsis.
                                    .look = {.align = c == 0 ? ui::vbLeftJustify : ui::vbCenter,
                                             .fore = ui::sys::WindowText, .ellipsis = c == 0}};
            column.build(*this);
            for (int r = 1; r <= kRows; ++r) block(d, c)(r).BackColor = r % 2 == 1 ? kGrey : ui::vbWhite;
            x += kColumnWidth[c];
        }
        block(d, 0).Click = [this, d](int row) { lblTeam_Click(d, row); };
    }

    for (ui::TextBox* t : {&txtDataFile2, &txtCom}) ui::Design(*t, {.visible = false});
    txtCom.MultiLine = true;
    for (int d = 1; d <= kDivisions; ++d) ui::Design(lstTeams.add(d), {.visible = false});
    for (int c = 0; c < kColumns; ++c)
        for (int i = 1; i <= kSheetRows; ++i) ui::Design(sheet(c).add(i), {.visible = false});

    mnuFile.Caption = "File";
    mnuSaveHTML.Caption = "Save Standings to HTML";
    mnuPrint.Caption = "Print Standings";
    mnuPrint.Enabled = false;
    mnuExit.Caption = "Exit";
    mnuSaveHTML.Click = [this] { mnuSaveHTML_Click(); };
    mnuPrint.Click = [this] { mnuPrint_Click(); };
    mnuExit.Click = [this] {
        Program& program = app;
        Unload();
        program.frmMain().Show();
    };
}

void FrmStandings::modeClear() {
    for (int d = 1; d <= kDivisions; ++d) {
        imgDiv(d).Visible = true;
        lstTeams(d).Clear();
        for (int c = 0; c < kColumns; ++c)
            for (int r = 1; r <= kRows; ++r) {
                block(d, c)(r).Visible = true;
                block(d, c)(r).Caption = "";
            }
    }
    for (int c = 0; c < kColumns; ++c)
        for (int i = 1; i <= kSheetRows; ++i) sheet(c)(i).Text = "";
}

// A new file is a new choice: nothing of the file before stays shown, named or clickable.
void FrmStandings::fileChosen() {
    mnuPrint.Enabled = true;
    modeClear();
    txtDataFile.Text = "";
    work = StandingsWork{};
}

void FrmStandings::fileOpened() {
    requireTable("TEAMSTATS");
    long total = 0;
    const std::vector<TeamRow> teams = ReadTeams(dataFile(), total);

    // The team sheet, row by row in table order.
    for (size_t i = 0; i < teams.size(); ++i) {
        for (int c = 0; c < kColumns; ++c) sheet(c)(static_cast<int>(i) + 1).Text = teams[i].texts[c];
        work.ids.push_back(teams[i].id);
    }
    // Each division's teams ranked by points; every block row keeps the sheet row it
    // shows, so two teams of one name and points show their own figures, and a team
    // without a name hides no team after it.
    const std::string file = "\"" + txtDataFile2.Text.get() + "\"";
    std::vector<std::string> unseen;  // what the blocks cannot show, one line each
    if (total > kSheetRows)
        unseen.push_back(file + " holds " + std::to_string(total) + " teams in TEAMSTATS; the standings show the first " +
                         std::to_string(kSheetRows) + ".");
    for (int d = 1; d <= kDivisions; ++d) {
        std::vector<int> rows;
        std::vector<long> points;
        for (size_t i = 0; i < teams.size(); ++i)
            if (teams[i].div == d) {
                rows.push_back(static_cast<int>(i) + 1);
                points.push_back(teams[i].points);
            }
        ui::ListBox& list = lstTeams(d);
        for (int k : RankDivision(points)) {
            list.AddItem(teams[rows[k] - 1].texts[0] + " - " + std::to_string(points[k]));
            list.ItemData[list.NewIndex] = rows[k];
        }
        if (list.ListCount() == 0) {
            imgDiv(d).Visible = false;
            for (int c = 0; c < kColumns; ++c)
                for (int r = 1; r <= kRows; ++r) block(d, c)(r).Visible = false;
            continue;
        }
        for (int r = 1; r <= kRows && r <= list.ListCount(); ++r) {
            const int row = static_cast<int>(list.ItemData[r - 1]);
            for (int c = 0; c < kColumns; ++c) block(d, c)(r).Caption = sheet(c)(row).Text;
            work.shown[d][r] = row;
        }
        // A block has six rows: the teams ranked after them are named, not dropped.
        if (list.ListCount() > kRows) {
            std::string names;
            for (int k = kRows; k < list.ListCount(); ++k)
                names += (k > kRows ? ", " : "") + sheet(0)(static_cast<int>(list.ItemData[k])).Text.get();
            unseen.push_back("Division #" + std::to_string(d) + " of " + file + " holds " + std::to_string(list.ListCount()) +
                             " teams; its block shows the best " + std::to_string(kRows) + ", not " + names + ".");
        }
    }
    txtDataFile.Text = "STANDINGS : " + txtDataFile2.Text.get();
    if (!unseen.empty()) {
        std::string message;
        for (const std::string& line : unseen) message += (message.empty() ? "" : "\r\n") + line;
        MsgBox(message, ui::vbExclamation, kErrorTitle);
    }
}

void FrmStandings::lblTeam_Click(int d, int row) {
    // Before a file is chosen (or after one failed) every row is empty: nothing happens.
    if (!fileOpen()) return;
    // Exactly that name: a table named in other letters is not the results table here.
    if (!season_rows::HasTableNamed(dataFile(), "RESULTS")) {
        MsgBox("No Records!", ui::vbOKOnly + ui::vbInformation, looks::kErrorMessage);
        return;
    }
    const std::string team = block(d, 0)(row).Caption;
    const int sheetRow = work.shown[d][row];
    if (team.empty() || sheetRow == 0) return;
    // The games of the row clicked, by its own key.
    try {
        ListTeamResults(app, dataFile(), work.ids[sheetRow - 1], team, this);
    } catch (const data::Error& e) {
        MsgBox("The results could not be read from \"" + txtDataFile2.Text.get() + "\": " + e.description,
               ui::vbExclamation, kErrorTitle);
    }
}

// The results listed from here close with the standings, by their Close box or by Exit.
void FrmStandings::onUnload(int&) { CloseTeamResults(app, *this); }

void FrmStandings::mnuSaveHTML_Click() {
    txtCom.Text = StandingsHtml(*this);
    OpenReportWriter(app, Report::StandingsHtml, "STANDINGS-" + rt::Left(filData.FileName(), 9), txtCom.Text);
}

void FrmStandings::mnuPrint_Click() {
    SetPrinterLandscape(*this);
    Label26.Visible = false;
    filData.Visible = false;
    app.printer().PrintForm(*this);
    Label26.Visible = true;
    filData.Visible = true;
    SetPrinterPortrait(*this);
}
