/*
 * Builds the box-score statistics window and fills in its totals. The constructor lays out the
 * away half, then the home half, then the shared bottom area. Each half is built by expanding
 * box_score_cells.inc through SideBuilder, so every cell family is placed as its table entry says,
 * and column heads are appended to lblHead in build order. side() expands the same include into a
 * SideCells of references, so that struct's member order must follow the include. modeStatsTotal
 * writes the TOTALS row and the plus/minus display and returns the penalty minutes;
 * ShowGameStatistics hides rows that have no player and then shows the window.
 */
#include "game/flow/frm_stats.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/runtime/basic.h"
#include "postgame/box_score_html.h"
#include "postgame/end_of_game.h"
#include "services/printer_orientation.h"

namespace {

// How a family from the table is placed. Both skater kinds share the running skater x, and the
// three goalie kinds share the goalie x. PowerPlay and ShortHanded reuse the column of the skater
// family with the same heading. Hidden cells are designed invisible, and Placed cells get colours
// but no position. The Key kinds are left-justified.
enum class Place { SkaterKey, Skater, GoalieKey, Goalie, GoalieMark, PowerPlay, ShortHanded, Hidden, Placed };

// Geometry in twips: each team's half, its rows and lines from the top down, the grids and
// the stars at the bottom. A team's half is as wide as its skater columns.
constexpr double kHalfWidth = 0
#define RK_BOX_CELLS(K, view, away, home, first, last, place, heading, width, design) \
    +(Place::place == Place::SkaterKey || Place::place == Place::Skater ? width : 0)
#define RK_BOX_CELL(K, view, away, home, design)
#include "game/flow/box_score_cells.inc"
#undef RK_BOX_CELL
#undef RK_BOX_CELLS
    ;
constexpr double kMargin = 60, kGap = 120;
// Two halves, each with its own left margin, plus the gap between them; the home half starts at
// kMargin + kHalfWidth + kGap.
constexpr double kStatsWidth = 2 * (kMargin + kHalfWidth) + kGap;
constexpr double kRow = 225;
constexpr double kHeadingTop = 60, kHeadingHeight = 330;
constexpr double kColumnHeadTop = 420;
// Skater row i stands at kSkaterTop + (i - 1) * kRow, so row 1 is at 645 and row 3 at 1095.
constexpr double kSkaterTop = kColumnHeadTop + kRow;                        // row 1
// The TOTALS row is row 0 of each skater family and sits 30 twips below the last skater row.
constexpr double kTotalsTop = kSkaterTop + FrmStats::kSkaterRows * kRow + 30;  // row 0
constexpr double kFaceoffTop = kTotalsTop + kRow + 15;
constexpr double kPowerPlayTop = kFaceoffTop + kRow + 15;
constexpr double kShortHandedTop = kPowerPlayTop + kRow;
constexpr double kGoalieHeadTop = kShortHandedTop + kRow + 60;
constexpr double kGoalieTop = kGoalieHeadTop + kRow;
// The bottom area holds the grid heading row at kBottomTop, then the away line and the home line,
// beside four rows of stars.
constexpr double kBottomTop = kGoalieTop + FrmStats::kGoalieRows * kRow + 165;
constexpr double kGridName = 1740, kGridCell = 360;
// The buttons sit below the bottom area's four rows, 90 twips further down.
constexpr double kButtonTop = kBottomTop + 4 * kRow + 90;
// The button is 375 twips high, with 105 twips left below it.
constexpr double kStatsHeight = kButtonTop + 375 + 105;

// Header cells as the HTML box score colours them; every second player row shaded.
constexpr ui::Color kHeadBack = ui::RGB(0x00, 0x99, 0xFF);
// Used for player rows 2, 4, 6 and so on; row 0 and the special-teams lines stay white.
constexpr ui::Color kShade = ui::RGB(0xEE, 0xEE, 0xEE);

// Single cells from the table (RK_BOX_CELL) take their design text here: a label as its Caption.
void SetDesign(ui::Label& l, const char* text) { l.Caption = text; }
// A text box takes its design text as Text.
[[maybe_unused]] void SetDesign(ui::TextBox& t, const char* text) { t.Text = text; }

// The design caption of a label, the design text of a text box.
template <class K>
void DesignText(ui::ControlDesign& d, const char* text) {
    // Chosen at compile time, so only the field that fits the control kind is set.
    if constexpr (std::is_same_v<K, ui::Label>) d.caption = text;
    else d.text = text;
}

// Lays one team's families out as the table gives them: the skater and goalie columns left
// to right in table order, the special-teams lines under the columns they count.
class SideBuilder {
public:
    // The families in oneLine hold names from the league file: they keep to one line,
    // shortened visibly when too long.
    SideBuilder(double left, ui::Array<ui::Label>& heads, std::set<const void*> oneLine = {})
        : skaterX_(left), goalieX_(left), heads_(heads), oneLine_(std::move(oneLine)) {}

    // Lays out rows first..last of one family and advances the skater or goalie x by width. A
    // skater family records its column under its heading, so a PowerPlay or ShortHanded entry must
    // come after the skater column it names; otherwise at() throws std::out_of_range.
    template <class K>
    void family(ui::Array<K>& cells, int first, int last, Place place, const char* heading, double width,
                const char* design) {
        // w stays width unless a special-teams line borrows its column's width.
        double x = 0, w = width;
        switch (place) {
            case Place::SkaterKey:
            case Place::Skater:
                x = skaterX_;
                skaterX_ += width;
                skaterColumn_[heading] = {x, w};
                head(heading, x, kColumnHeadTop, w);
                break;
            case Place::GoalieKey:
            case Place::Goalie:
            case Place::GoalieMark:
                x = goalieX_;
                goalieX_ += width;
                head(heading, x, kGoalieHeadTop, w);
                break;
            case Place::PowerPlay:
            case Place::ShortHanded: {
                // Takes both the left edge and the width from the counted skater column, so the
                // special-teams cell lines up under it.
                const auto [cx, cw] = skaterColumn_.at(heading);
                x = cx;
                w = cw;
                break;
            }
            // These get no heading and leave both x runs unchanged.
            case Place::Hidden:
            case Place::Placed: break;
        }
        const bool key = place == Place::SkaterKey || place == Place::GoalieKey;
        // Families are matched by the address of their array, as given in the set passed to the
        // constructor.
        const bool oneLine = oneLine_.count(&cells) != 0;
        cells.reserve(last - first + 1);
        for (int i = first; i <= last; ++i) {
            ui::ControlDesign d{};
            DesignText<K>(d, design);
            if (oneLine) d.ellipsis = true;
            // A hidden cell keeps only its design text, its ellipsis and its invisibility: no
            // colour, no position.
            if (place == Place::Hidden) {
                d.visible = false;
                Design(cells.add(i), d);
                continue;
            }
            d.back = ui::vbWhite;
            d.fore = ui::sys::WindowText;
            // Text boxes get no alignment; labels are left-justified only in key columns.
            if constexpr (std::is_same_v<K, ui::Label>) d.align = key ? ui::vbLeftJustify : ui::vbCenter;
            // A Placed cell gets colours here, but its position and size come from the later code
            // in buildSide.
            if (place != Place::Placed) {
                double y = 0;
                // Row 0 of a skater family is the TOTALS line; any other row is counted from
                // kSkaterTop, or from kGoalieTop for goalies.
                if (place == Place::PowerPlay) y = kPowerPlayTop;
                else if (place == Place::ShortHanded) y = kShortHandedTop;
                else if (place == Place::SkaterKey || place == Place::Skater)
                    y = i == 0 ? kTotalsTop : kSkaterTop + (i - 1) * kRow;
                else y = kGoalieTop + (i - 1) * kRow;
                // For example, rows 2 and 4 are shaded, while rows 0, 1 and 3 are not;
                // special-teams lines never are.
                if (i % 2 == 0 && i > 0 && place != Place::PowerPlay && place != Place::ShortHanded) d.back = kShade;
                // Row 0 holds the totals and is drawn bold.
                if (i == 0) d.font = ui::Font{.Bold = true};
                d.at = {x, y, w, kRow};
            }
            Design(cells.add(i), d);
        }
    }

    // Where a skater column stands: its left edge and width.
    std::pair<double, double> column(const std::string& heading) const { return skaterColumn_.at(heading); }
    // Appends a new head at the next index of the shared array, so the heads run in call order
    // across the away half, the home half and the grids.
    void head(const std::string& text, double x, double y, double w) {
        Design(heads_.add(heads_.Count()), {.at = {x, y, w, kRow},
                                            .caption = text,
                                            .font = ui::Font{.Size = 7, .Bold = true},
                                            .align = ui::vbCenter,
                                            .back = kHeadBack,
                                            .fore = ui::vbWhite});
    }

private:
    // The next free left edge in the skater run and in the goalie run.
    double skaterX_, goalieX_;
    // Maps a heading to its column's left edge and width; if a heading repeats, the later column
    // wins.
    std::map<std::string, std::pair<double, double>> skaterColumn_;
    // The shared heads array that head() appends to.
    ui::Array<ui::Label>& heads_;
    // Addresses of the families whose cells get an ellipsis.
    std::set<const void*> oneLine_;
};

// A bold caption on white, right-justified unless an alignment is given.
void FixedCaption(ui::Label& l, const char* text, double x, double y, double w, int align = ui::vbRightJustify) {
    Design(l, {.at = {x, y, w, kRow},
               .caption = text,
               .font = ui::Font{.Bold = true},
               .align = align,
               .back = ui::vbWhite,
               .fore = ui::sys::WindowText});
}

}  // namespace

// Expands the table into brace-initialised references, in table order, to the away half's
// controls.
FrmStats::SideCells FrmStats::side(Side s) {
    if (s == Side::Away) {
        return {
#define RK_BOX_CELLS(K, view, away, home, first, last, place, heading, width, design) away,
#define RK_BOX_CELL(K, view, away, home, design) away,
#include "game/flow/box_score_cells.inc"
#undef RK_BOX_CELL
#undef RK_BOX_CELLS
        };
    }
    // The same expansion, but for the home half's controls.
    return {
#define RK_BOX_CELLS(K, view, away, home, first, last, place, heading, width, design) home,
#define RK_BOX_CELL(K, view, away, home, design) home,
#include "game/flow/box_score_cells.inc"
#undef RK_BOX_CELL
#undef RK_BOX_CELLS
    };
}

// The away half is built first so its heads take the low lblHead indices; buildShared comes last,
// after both halves.
FrmStats::FrmStats(Program& a) : ui::Form(a), app(a) {
    SetFrame({.caption = "Statistics",
              .border = ui::vbFixedSingle,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .showInTaskbar = false,
              .width = kStatsWidth,
              .height = kStatsHeight,
              .back = ui::vbWhite});
    buildSide(Side::Away);
    buildSide(Side::Home);
    buildShared();
}

void FrmStats::buildSide(Side s) {
    SideCells c = side(s);
    const bool away = s == Side::Away;
    // The away half starts at the margin; the home half starts past the away half and the gap.
    const double left = away ? kMargin : kMargin + kHalfWidth + kGap;
    // Player names, goalie names and team names keep to one line.
    SideBuilder b(left, lblHead, {&c.lblName, &c.lblNameG, &c.lblTeam});
#define RK_BOX_CELLS(K, view, away, home, first, last, place, heading, width, design) \
    b.family(c.view, first, last, Place::place, heading, width, design);
#define RK_BOX_CELL(K, view, away, home, design) SetDesign(c.view, design);
#include "game/flow/box_score_cells.inc"
#undef RK_BOX_CELL
#undef RK_BOX_CELLS

    // The heading over the team's half; its lines in the two grids (goals left, shots right).
    Design(c.lblTeam(1), {.at = {left, kHeadingTop, kHalfWidth, kHeadingHeight},
                          .font = ui::Font{.Size = 12, .Bold = true},
                          .align = ui::vbCenter});
    // The away team takes the first line below the grid heading, and home takes the second.
    const double gridRow = kBottomTop + (away ? 1 : 2) * kRow;
    // The shots grid ends at the right margin: a name cell plus five period cells.
    const double shotsLeft = kStatsWidth - kMargin - kGridName - 5 * kGridCell;
    // lblTeam(0) names the team in the goals grid, lblTeam(2) in the shots grid; lblTeam(1) is the
    // heading above.
    Design(c.lblTeam(0), {.at = {kMargin, gridRow, kGridName, kRow}, .align = ui::vbLeftJustify});
    Design(c.lblTeam(2), {.at = {shotsLeft, gridRow, kGridName, kRow}, .align = ui::vbLeftJustify});
    // Six goals cells for 1, 2, 3, OT, SO and T; the shots grid below has five, with no shootout.
    for (int k = 1; k <= 6; ++k)
        Design(c.lblScorePer(k), {.at = {kMargin + kGridName + (k - 1) * kGridCell, gridRow, kGridCell, kRow}});
    for (int k = 1; k <= 5; ++k)
        Design(c.lblSogPer(k), {.at = {shotsLeft + kGridName + (k - 1) * kGridCell, gridRow, kGridCell, kRow}});

    // The lines under the TOTALS row: the captions stand in the name column, the
    // percentages in the MIN column.
    const auto [nameX, nameW] = b.column("PLAYERS");
    // Each of these lookups throws if the table has no skater column with that heading.
    const auto [minX, minW] = b.column("MIN");
    const auto [gX, gW] = b.column("G");
    // TOTALS spans the name and MIN columns. Label1 uses index 0 for away and 1 for home, Label2
    // uses 0 and 1 for away and 3 and 2 for home, and Label3 uses 0 and 1 for away and 2 and 3 for
    // home.
    FixedCaption(Label1.add(away ? 0 : 1), "TOTALS :", nameX, kTotalsTop, nameW + minW);
    FixedCaption(Label2.add(away ? 0 : 3), "FACEOFF % :", nameX, kFaceoffTop, nameW);
    FixedCaption(Label2.add(away ? 1 : 2), "PP/PK %", nameX, kPowerPlayTop, nameW);
    // PP and SH each span three columns, starting at the G column.
    FixedCaption(Label3.add(away ? 0 : 2), "PP :", gX, kPowerPlayTop, 3 * gW);
    FixedCaption(Label3.add(away ? 1 : 3), "SH :", gX, kShortHandedTop, 3 * gW);
    const ui::ControlDesign percent{.align = ui::vbCenter, .back = ui::vbWhite, .fore = ui::sys::WindowText};
    // The shared percent look, with a position added for each line.
    Design(c.lblFOWinPer, percent, {.at = {minX, kFaceoffTop, minW, kRow}});
    Design(c.lblPPPer, percent, {.at = {minX, kPowerPlayTop, minW, kRow}});
    Design(c.lblSHPer, percent, {.at = {minX, kShortHandedTop, minW, kRow}});
    // The raw faceoff and special-teams figures stay hidden; only the percentages show.
    for (ui::Label* l : {&c.lblFOWon, &c.lblFOLost, &c.lblPP, &c.lblSH}) l->Visible = false;
}

// This SideBuilder is used only for its head(), so its left edge of 0 is never used.
void FrmStats::buildShared() {
    // Grid headings: the goals per period at the bottom left, the shots at the bottom right.
    SideBuilder grid(0, lblHead);
    const double shotsLeft = kStatsWidth - kMargin - kGridName - 5 * kGridCell;
    grid.head("GOALS", kMargin, kBottomTop, kGridName);
    grid.head("SHOTS", shotsLeft, kBottomTop, kGridName);
    const char* periods[] = {"1", "2", "3", "OT", "SO", "T"};
    // The period heads follow the GOALS name cell, one cell apart.
    for (int k = 0; k < 6; ++k) grid.head(periods[k], kMargin + kGridName + k * kGridCell, kBottomTop, kGridCell);
    const char* shotPeriods[] = {"1", "2", "3", "OT", "T"};
    for (int k = 0; k < 5; ++k) grid.head(shotPeriods[k], shotsLeft + kGridName + k * kGridCell, kBottomTop, kGridCell);

    // The stars between the two grids.
    const double starsLeft = kMargin + kGridName + 6 * kGridCell + 240;
    // The stars fill the space between the two grids, 240 twips from each.
    const double starsWidth = shotsLeft - 240 - starsLeft;
    // Row 0 is the bold title and rows 1 to 3 start empty; every star label starts hidden.
    for (int k = 0; k <= 3; ++k)
        Design(lblStars.add(k), {.at = {starsLeft, kBottomTop + k * kRow, starsWidth, kRow},
                                 .caption = k == 0 ? std::optional<std::string>("Stars of the Game") : std::nullopt,
                                 .font = ui::Font{.Bold = k == 0},
                                 .align = ui::vbCenter,
                                 .back = ui::vbWhite,
                                 .fore = ui::sys::WindowText,
                                 .visible = false});

    // The player list and the text box never appear in the window.
    Design(lstPlayers, {.visible = false});
    Design(txtCom, {.multiLine = true, .visible = false});

    // Close is centred; Unload sits 1440 twips to its right and starts hidden.
    Design(cmdClose, {.at = {(kStatsWidth - 1215) / 2, kButtonTop, 1215, 375}, .caption = "Close"});
    cmdClose.Click = [this] { Hide(); };
    Design(cmdUnload,
           {.at = {(kStatsWidth - 1215) / 2 + 1440, kButtonTop, 1215, 375}, .caption = "Unload", .visible = false});
    cmdUnload.Click = [this] { Unload(); };

    mnuOptions.Caption = "File";
    mnuPrint.Caption = "Print Game Stats";
    mnuSaveHTML.Caption = "Save Stats to HTML";
    mnuSave.Caption = "Save Stats";
    mnuExit.Caption = "Exit";
    // Only Print and Save to HTML are offered in the File menu.
    mnuSave.Visible = false;
    mnuExit.Visible = false;
    // The window as it stands, without its Close button.
    mnuPrint.Click = [this] {
        // Prints in landscape with Close hidden, and shows Close again once PrintForm returns.
        SetPrinterLandscape(*this);
        cmdClose.Visible = false;
        app.printer().PrintForm(*this);
        cmdClose.Visible = true;
    };
    mnuSaveHTML.Click = [this] { SaveBoxScoreHtml(app); };
    mnuSave.Click = [this] { BoxScoreSaveStats(app); };
    mnuExit.Click = [this] { BoxScoreExit(app); };
}

// For each side, totals eight skater columns over rows 1 to kSkaterRows into row 0, totals
// penalties and minutes over skaters and goalies, and then builds the plus/minus display in three
// passes.
FrmStats::PenaltyMinutes FrmStats::modeStatsTotal() {
    // Sums are whole numbers of the original's 16-bit kind; a text that is not a number
    // counts 0.
    auto sum = [](int16_t total, const ui::Label& cell) { return rt::CInt(total + rt::Val(cell.Caption)); };
    // Carries each side's penalty-minute total back to the game screen.
    PenaltyMinutes pim;
    for (Side s : {Side::Away, Side::Home}) {
        SideCells c = side(s);
        // MIN and plus/minus have no total in row 0.
        for (ui::Array<ui::Label>* column : {&c.lblG, &c.lblAst, &c.lblSog, &c.lblGive, &c.lblTaInt, &c.lblHit, &c.lblBsWs, &c.lblWds}) {
            int16_t total = 0;
            for (int i = 1; i <= kSkaterRows; ++i) total = sum(total, (*column)(i));
            (*column)(0).Caption = std::to_string(total);
        }
        // Penalties and penalty minutes count the goalies' too.
        int16_t pen = 0, minutes = 0;
        // For example, two skater penalties and one goalie penalty make 3.
        for (int i = 1; i <= kSkaterRows; ++i) pen = sum(pen, c.lblPen(i));
        for (int g = 1; g <= kGoalieRows; ++g) pen = sum(pen, c.lblPenG(g));
        c.lblPen(0).Caption = std::to_string(pen);
        for (int i = 1; i <= kSkaterRows; ++i) minutes = sum(minutes, c.lblPim(i));
        for (int g = 1; g <= kGoalieRows; ++g) minutes = sum(minutes, c.lblPimG(g));
        c.lblPim(0).Caption = std::to_string(minutes);
        (s == Side::Away ? pim.away : pim.home) = std::to_string(minutes);
    }
    // Plus/minus as shown: "+3", "-2", and nothing for 0 or a row without a player.
    for (Side s : {Side::Away, Side::Home}) {
        SideCells c = side(s);
        for (int i = 1; i <= kSkaterRows; ++i) {
            // The hidden text box holds the raw figure; a positive value gets a plus sign, so "3"
            // shows "+3", while "-2" stays as it is.
            const std::string hidden = c.txtPlusMinus(i).Text;
            c.lblPlusMinus(i).Caption = rt::Val(hidden) > 0 ? "+" + hidden : hidden;
        }
    }
    for (Side s : {Side::Away, Side::Home}) {
        SideCells c = side(s);
        // Zero, including any text rt::Val reads as 0, is cleared.
        for (int i = 1; i <= kSkaterRows; ++i)
            if (rt::Val(c.lblPlusMinus(i).Caption) == 0) c.lblPlusMinus(i).Caption = "";
    }
    // A row with no player name shows no plus/minus at all.
    for (Side s : {Side::Away, Side::Home}) {
        SideCells c = side(s);
        for (int i = 1; i <= kSkaterRows; ++i)
            if (c.lblName(i).Caption.empty()) c.lblPlusMinus(i).Caption = "";
    }
    // Both strings hold whole numbers, as written by std::to_string.
    return pim;
}

// Hides every Skater-placed cell of a nameless skater row and every Goalie-placed cell of a
// nameless goalie row. Key and mark cells stay visible, and once hidden, cells are not shown again
// here.
void FrmStats::ShowGameStatistics(const std::string& away, const std::string& home) {
    for (Side s : {Side::Away, Side::Home}) {
        SideCells c = side(s);
        for (int i = 1; i <= kSkaterRows; ++i) {
            if (!c.lblName(i).Caption.empty()) continue;
#define RK_BOX_CELLS(K, view, away, home, first, last, place, heading, width, design) \
    if (Place::place == Place::Skater) c.view(i).Visible = false;
#define RK_BOX_CELL(K, view, away, home, design)
#include "game/flow/box_score_cells.inc"
#undef RK_BOX_CELL
#undef RK_BOX_CELLS
        }
        for (int g = 1; g <= kGoalieRows; ++g) {
            if (!c.lblNameG(g).Caption.empty()) continue;
#define RK_BOX_CELLS(K, view, away, home, first, last, place, heading, width, design) \
    if (Place::place == Place::Goalie) c.view(g).Visible = false;
#define RK_BOX_CELL(K, view, away, home, design)
#include "game/flow/box_score_cells.inc"
#undef RK_BOX_CELL
#undef RK_BOX_CELLS
        }
    }
    // For example, "Statistics : Lakers at Hawks".
    Caption = "Statistics : " + away + " at " + home;
    Show();
}
