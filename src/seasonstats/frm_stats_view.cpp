#include "seasonstats/frm_stats_view.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/flow/cell_count.h"
#include "league/season_rows.h"
#include "league/tables.h"
#include "league/tool_looks.h"
#include "platform/runtime/basic.h"
#include "platform/ui/design.h"
#include "postgame/season_tables.h"

namespace {

using V = FrmStatsView;

using looks::kErrorTitle;

// Geometry in twips: the choice on the left, the team's name, record, skaters and goalies
// on the right, from the top down. The tables end within a portrait page's 8 inches, so
// the window prints whole.
constexpr double kMargin = 120;
constexpr double kChoiceWidth = 2280;
constexpr double kTablesLeft = kMargin + kChoiceWidth + 120;
constexpr double kRow = 240, kHeadRow = 255;
constexpr double kNameWidth = 1680, kCellWidth = 480;
constexpr double kRecordWidth = 525, kGroupGap = 120;
constexpr double kTeamTop = 120, kTeamHeight = 420;
constexpr double kGroupTop = 660, kRecordHeadTop = kGroupTop + kHeadRow, kRecordTop = kRecordHeadTop + kHeadRow;
constexpr double kSkaterHeadTop = kRecordTop + 285 + 165;
constexpr double kSkaterTop = kSkaterHeadTop + kHeadRow;
constexpr double kTotalsTop = kSkaterTop + V::kSkaterRows * kRow + 30;
constexpr double kGoalieHeadTop = kTotalsTop + kHeadRow + 120;
constexpr double kGoalieTop = kGoalieHeadTop + kHeadRow;
constexpr double kClientWidth = kTablesLeft + kNameWidth + 15 * kCellWidth + kMargin;
constexpr double kClientHeight = kGoalieTop + V::kGoalieRows * kRow + kMargin;

// The headings' colours, as the HTML report's header cells.
constexpr ui::Color kHeadBack = ui::RGB(0x00, 0x99, 0xFF);
constexpr ui::Color kWhite = 0xFFFFFF;
constexpr ui::Color kRed = 0xFF;
constexpr ui::Color kGreen = 0xC000;

// A figure of a cell as the whole number a share is worked from: the number its text
// begins with, as the lenient reading finds it, from its digits exactly, halves to even;
// none when that whole number lies past the 64-bit kind. A double would not do: near the
// kind's ends it holds only every 1024th whole number, so "9223372036854775807.0" would
// become 2^63, past the kind, and "9.2233720368547755E18" too. A hexadecimal or octal
// literal holds no more than 32 bits: the reading's own value.
std::optional<int64_t> Whole(const std::string& text) {
    const rt::NumberScan scan = rt::ScanNumber(text);
    if (scan.kind == rt::NumberScan::Kind::Hex || scan.kind == rt::NumberScan::Kind::Octal)
        return static_cast<int64_t>(rt::Val(text));
    // The value is 0.digits times ten to the power `point`.
    const rt::Decimal d = rt::DecimalOf(scan);
    if (d.digits.empty() || d.point < 0) return 0;
    // 2^63 has 19 digits: a whole part of 20 or more lies past the kind.
    if (d.point > 19) return std::nullopt;
    uint64_t whole = 0;
    int64_t place = 0;
    size_t at = 0;
    for (; at < d.digits.size() && place < d.point; ++at) {
        const char c = d.digits[at];
        if (c < '0' || c > '9') continue;  // the point or a skipped blank
        whole = whole * 10 + (c - '0');
        ++place;
    }
    for (; place < d.point; ++place) whole *= 10;
    // The first digit after the whole part, if any; the digits end with one other than 0, so
    // any after it make more than a half.
    while (at < d.digits.size() && (d.digits[at] < '0' || d.digits[at] > '9')) ++at;
    if (at < d.digits.size()) {
        const char next = d.digits[at];
        if (next > '5' || (next == '5' && (at + 1 < d.digits.size() || whole % 2 == 1))) ++whole;
    }
    constexpr uint64_t kLargest = std::numeric_limits<int64_t>::max();
    if (d.negative) {
        if (whole > kLargest + 1) return std::nullopt;
        return static_cast<int64_t>(0 - whole);
    }
    if (whole > kLargest) return std::nullopt;
    return static_cast<int64_t>(whole);
}
constexpr const char* kWholeRange = "-9223372036854775808 and 9223372036854775807";

// A percentage as the window shows it: a whole number, an exact half to the even one.
// The share is taken as parts of a hundred first, so a half worked out by hand (1 of 8)
// is a half here too; the whole is added in the double, so no sum of two figures is cut.
std::string Percent(int64_t part, double whole) {
    return rt::CStr(rt::RoundHalfEven(100.0 * static_cast<double>(part) / whole)) + "%";
}

// A TOTALS cell: the figures added one by one as whole numbers of the 16-bit kind, as the
// row has always added them; none once the sum goes past that kind, with the plain sum
// kept to name it.
struct Total {
    std::optional<int16_t> value = 0;
    double plain = 0;
    void add(const std::string& figure) {
        plain += Num(figure);
        if (!value) return;
        try {
            value = rt::CInt(*value + Num(figure));
        } catch (const std::overflow_error&) {
            value.reset();
        }
    }
};

// The looks the window's cells share: the headings on the report's header colour, the
// figures centred on white, the players' names left on white, one line each.
const ui::Font kHeadFont{.Size = 7, .Bold = true};
using looks::kBold;
const ui::ControlDesign kHead{.font = kHeadFont, .align = ui::vbCenter, .back = kHeadBack, .fore = ui::vbWhite};
const ui::ControlDesign kFigure{.align = ui::vbCenter, .back = kWhite, .fore = ui::sys::WindowText};
// Names come from the league file: one line, cut with an ellipsis.
const ui::ControlDesign kName{
    .align = ui::vbLeftJustify, .back = kWhite, .fore = ui::sys::WindowText, .ellipsis = true};
const ui::ControlDesign kTotal{.font = kBold, .align = ui::vbCenter, .back = kWhite, .fore = ui::sys::WindowText};

// The columns and rows of the window's tables, as far as they are seen.
struct Tables {
    explicit Tables(V& v) : v(v) {}
    V& v;

    void head(const char* text, double x, double y, double w, const ui::Font& font = kHeadFont) {
        ui::Label& h = v.lblHead.add(v.lblHead.Count());
        ui::Design(h, kHead);
        ui::Design(h, {.at = {x, y, w, kHeadRow}, .caption = text, .font = font});
    }

    // The record: five groups of cells under their headings, "0" in the counts.
    void record() {
        struct Group {
            const char* heading;
            std::vector<std::pair<const char*, ui::Label*>> cells;
        };
        const Group groups[] = {
            {"W / L OVERALL", {{"W", &v.lblW}, {"L", &v.lblL}, {"T", &v.lblT}}},
            {"W / L HOME", {{"W", &v.lblHomeW}, {"L", &v.lblHomeL}, {"T", &v.lblHomeT}}},
            {"W / L  ROAD", {{"W", &v.lblAwayW}, {"L", &v.lblAwayL}, {"T", &v.lblAwayT}}},
            {"GOALS", {{"GF", &v.lblGF}, {"GA", &v.lblGa.add(0)}}},
            {"PERCENTAGES",
             {{"FO W", &v.lblFOWon}, {"FO L", &v.lblFOLost}, {"FO%", &v.lblFOPer}, {"PP%", &v.lblPPPer},
              {"PK%", &v.lblPKPer}}},
        };
        double x = kTablesLeft;
        for (const Group& g : groups) {
            head(g.heading, x, kGroupTop, kRecordWidth * g.cells.size(), kBold);
            for (const auto& [word, cell] : g.cells) {
                head(word, x, kRecordHeadTop, kRecordWidth);
                ui::Design(*cell, kFigure);
                const bool percent = cell == &v.lblFOWon || cell == &v.lblFOLost || cell == &v.lblFOPer ||
                                     cell == &v.lblPPPer || cell == &v.lblPKPer;
                ui::Design(*cell, {.at = {x, kRecordTop, kRecordWidth, 285}, .caption = percent ? "" : "0"});
                x += kRecordWidth;
            }
            x += kGroupGap;
        }
    }

    // A table of player rows under its headings: a column of cells per column of the
    // table, the first one the players' names; "0" in the counts, nothing in the names and
    // the cells worked out.
    void players(const std::vector<V::Column>& columns, double headTop, double top, int rows) {
        double x = kTablesLeft;
        for (const V::Column& c : columns) {
            const bool name = &c == &columns.front();
            const double w = name ? kNameWidth : kCellWidth;
            head(c.heading, x, headTop, w);
            const bool count = c.field[0] && !name;
            const ui::Row<V> column{.cells = c.cells, .first = 1, .last = rows, .at = {x, top, w, kRow},
                                    .step = {.y = kRow}, .captions = {count ? "0" : ""},
                                    .look = name ? kName : kFigure};
            column.build(v);
            x += w;
        }
    }

    // The TOTALS row under the skaters: its caption in the name column, a sum under each
    // summed column.
    void totals() {
        ui::Design(v.Label1.add(6), {.at = {kTablesLeft, kTotalsTop, kNameWidth, kHeadRow}, .caption = "TOTALS :",
                                     .font = kBold, .align = ui::vbRightJustify, .back = kWhite,
                                     .fore = ui::sys::WindowText});
        double x = kTablesLeft;
        for (const V::Column& c : V::skaterColumns()) {
            const double w = c.cells == &V::lblName ? kNameWidth : kCellWidth;
            if (c.total)
                ui::Row<V>{.cells = c.cells, .first = 0, .last = 0, .at = {x, kTotalsTop, w, kHeadRow}, .captions = {"0"},
                           .look = kTotal}
                    .build(v);
            x += w;
        }
    }

    // Hidden boxes beside the rows: what a row's shown cells are worked from.
    void hidden(ui::Array<ui::TextBox>& boxes, int rows) {
        for (int r = 1; r <= rows; ++r) ui::Design(boxes.add(r), {.text = "0", .visible = false});
    }
};

}  // namespace

const std::vector<V::Column>& V::skaterColumns() {
    static const std::vector<Column> columns = {
        {"PLAYERS", &V::lblName, "PLAYER"}, {"GM", &V::lblGM, "GAMES"},
        {"G", &V::lblG, "G", true},         {"PP", &V::lblPP, "PPG", true},
        {"SH", &V::lblSH, "SHG", true},     {"AST", &V::lblAst, "AST", true},
        {"SOG", &V::lblSog, "SOG", true},   {"GIVE", &V::lblGive, "GIVE", true},
        {"TA/INT", &V::lblTaInt, "TA/INT", true}, {"HIT", &V::lblHit, "HIT", true},
        {"BS/WS", &V::lblBsWs, "BS/WS", true},    {"WDS", &V::lblWds, "WDS", true},
        {"PEN", &V::lblPen, "PEN", true},   {"PIM", &V::lblPim, "PIM", true},
        // Shown from txtPlusMinus, which holds the column as read.
        {"+/-", &V::lblPlusMinus, ""},      {"PTS", &V::lblPTS, "PTS"},
    };
    return columns;
}

const std::vector<V::Column>& V::goalieColumns() {
    static const std::vector<Column> columns = {
        {"GOALIES", &V::lblNameG, "PLAYER"}, {"GM", &V::lblGMG, "GAMES"}, {"GA", &V::lblGa, "GA"},
        {"SOG", &V::lblSogG, "SOG"},         {"SVS", &V::lblSvs, "SVS"},
        // Worked out from the saves, the shots, the goals and the minutes.
        {"SV%", &V::lblSvPer, ""},           {"GAA", &V::lblGAA, ""},
        {"PEN", &V::lblPenG, "PEN"},         {"PIM", &V::lblPimG, "PIM"}, {"AST", &V::lblAstG, "AST"},
        {"EN", &V::lblEN, "EN"},             {"W", &V::lblWG, "WINS"},    {"L", &V::lblLG, "LOSSES"},
        {"T", &V::lblTG, "TIES"},
    };
    return columns;
}

const std::vector<V::RecordCell>& V::recordCells() {
    static const std::vector<RecordCell> cells = {
        {&V::lblW, "WINS"},         {&V::lblL, "LOSSES"},         {&V::lblT, "TIES"},
        {&V::lblHomeW, "HOMEWINS"}, {&V::lblHomeL, "HOMELOSSES"}, {&V::lblHomeT, "HOMETIES"},
        {&V::lblAwayW, "AWAYWINS"}, {&V::lblAwayL, "AWAYLOSSES"}, {&V::lblAwayT, "AWAYTIES"},
        {&V::lblFOWon, "FO WON"},   {&V::lblFOLost, "FO LOST"},
    };
    return cells;
}

FrmStatsView::FrmStatsView(Program& a) : ToolWindow(a, {.folder = DataFolder::Program}) {
    // A Close box of its own: desktops show one on its title bar whatever it asks, and a
    // close from there unloads the viewer as "Exit" does, back to the main menu.
    SetFrame({.caption = "View Stats",
              .border = ui::vbFixedSingle,
              .minButton = false,
              .maxButton = false,
              .width = kClientWidth,
              .height = kClientHeight});

    const ui::ControlDesign caption{.font = kBold, .fore = 0xC00000};
    ui::Design(Label26, caption);
    ui::Design(Label26, {.at = {kMargin, kMargin, kChoiceWidth, kHeadRow}, .caption = "Select Data File"});
    useFileList(filData, &txtDataFile);
    ui::Design(filData, {.at = {kMargin, kMargin + kHeadRow, kChoiceWidth, 2400}});
    ui::Design(Label27, caption);
    ui::Design(Label27, {.at = {kMargin, 2895, kChoiceWidth, kHeadRow}, .caption = "Choose Team"});
    ui::Design(lstTeams, {.at = {kMargin, 2895 + kHeadRow, kChoiceWidth, kTotalsTop - 120 - 2895 - kHeadRow}});
    lstTeams.Click = [this] { lstTeams_Click(); };
    ui::Design(Label8.add(1), {.at = {kMargin, kTotalsTop, kChoiceWidth, kHeadRow}, .caption = "INJURED PLAYER",
                               .font = kBold, .align = ui::vbCenter, .back = kRed, .fore = ui::vbWhite});
    for (ui::TextBox* t : {&txtDataFile, &txtID, &txtPic}) ui::Design(*t, {.visible = false});
    ui::Design(txtCom, {.multiLine = true, .visible = false});

    ui::Design(lblTeam, {.at = {kTablesLeft, kTeamTop, kClientWidth - kTablesLeft - kMargin, kTeamHeight},
                         .font = ui::Font{.Size = 14, .Bold = true}, .align = ui::vbCenter, .ellipsis = true});

    Tables tables(*this);
    tables.record();
    tables.players(skaterColumns(), kSkaterHeadTop, kSkaterTop, kSkaterRows);
    tables.totals();
    tables.players(goalieColumns(), kGoalieHeadTop, kGoalieTop, kGoalieRows);
    tables.hidden(txtPlusMinus, kSkaterRows);
    tables.hidden(txtMinG, kGoalieRows);

    mnuFile.Caption = "File";
    mnuSaveHTML.Caption = "Save Stats to HTML";
    mnuPrint.Caption = "Print Stats";
    mnuPrint.Enabled = false;
    mnuCopyDB.Caption = "Make Copy of Database";
    mnuCopyDB.Visible = false;
    mnuExit.Caption = "Exit";
    mnuView.Caption = "View";
    mnuResults.Caption = "Results";
    mnuResults.Enabled = false;
    mnuOptions.Caption = "Options";
    mnuClear.Caption = "Clear Team Statistics";
    mnuClear.Enabled = false;
    mnuClearAll.Caption = "Clear Database Statistics";
    mnuClearAll.Enabled = false;
    mnuSave.Caption = "Save Team Logo";
    mnuSave.Visible = false;
    mnuSave.Enabled = false;

    mnuSaveHTML.Click = [this] { mnuSaveHTML_Click(); };
    mnuPrint.Click = [this] { mnuPrint_Click(); };
    mnuCopyDB.Click = [this] { mnuCopyDB_Click(); };
    mnuExit.Click = [this] { Unload(); };
    mnuResults.Click = [this] { mnuResults_Click(); };
    mnuClear.Click = [this] { mnuClear_Click(); };
    mnuClearAll.Click = [this] { mnuClearAll_Click(); };
    mnuSave.Click = [this] { mnuSave_Click(); };
}

// A new file is a new choice: no team of the file before it stays listed, shown or keyed,
// and nothing that needs a team or a file can be chosen until the new file has opened.
void FrmStatsView::fileChosen() {
    mnuPrint.Enabled = false;
    mnuResults.Enabled = false;
    mnuClear.Enabled = false;
    mnuSave.Enabled = false;
    mnuClearAll.Enabled = false;
    lstTeams.Clear();
    txtID.Text = "";
    modeClear();
}

void FrmStatsView::fileOpened() {
    for (const char* table : {"TEAMSTATS", "SKATERSTATS", "GOALIESTATS"}) requireTable(table);
    List();
    mnuClearAll.Enabled = true;
    mnuCopyDB.Enabled = true;
}

void FrmStatsView::List() { listTeams(lstTeams); }

void FrmStatsView::modeClear() { resetDisplay(Reset::Choice); }

namespace {

using Text = std::optional<std::string>;

// How a reset leaves a row of players: its name, the figures read from the file (for a
// skater not his points, which the clear of a team keeps on an empty row), the cells worked
// out (the +/-; SV% and GAA) and the hidden box beside them (the +/- as read; the minutes)
// each take a text, or keep theirs (nullopt); the name may go back to white and the +/- to
// the button-text colour.
struct RowReset {
    Text name = {}, figures = {}, points = {}, worked = {}, hidden = {};
    bool white = false, buttonText = false;
};

// A choice blanks a row: no name, "0" in the figures.
const RowReset kBlankSkater{.name = "", .figures = "0", .points = "0", .worked = "0", .hidden = "0", .buttonText = true};
const RowReset kBlankGoalie{.name = "", .figures = "0", .worked = ""};
// The clear of the team zeroes the row of a player it cleared, and empties a row without a name.
const RowReset kZeroedSkater{
    .figures = "0", .points = "0", .worked = "0", .hidden = "0", .white = true, .buttonText = true};
const RowReset kZeroedGoalie{.figures = "0", .worked = "", .hidden = "0", .white = true};
const RowReset kEmptiedSkater{.name = "", .figures = "", .worked = ""};
const RowReset kEmptiedGoalie{.name = "", .figures = ""};
// The clear of the file zeroes every skater row, without its name and +/-, and blanks every
// goalie row.
const RowReset kClearedSkater{
    .name = "", .figures = "0", .points = "0", .worked = "", .hidden = "0", .white = true, .buttonText = true};
const RowReset kClearedGoalie{.name = "", .figures = "", .worked = "", .hidden = "", .white = true};

void ResetRow(V& v, const std::vector<V::Column>& columns, int r, const RowReset& how, ui::TextBox& hidden) {
    for (const V::Column& c : columns) {
        const Text& text = &c == &columns.front() ? how.name
                           : c.cells == &V::lblPTS ? how.points
                           : c.field[0]            ? how.figures
                                                   : how.worked;
        if (text) (v.*c.cells)(r).Caption = *text;
    }
    if (how.hidden) hidden.Text = *how.hidden;
    if (how.white) (v.*columns.front().cells)(r).BackColor = kWhite;
    if (how.buttonText) v.lblPlusMinus(r).ForeColor = ui::sys::ButtonText;
}

}  // namespace

void FrmStatsView::resetDisplay(Reset how, const season_rows::TeamCleared* cleared) {
    const bool choice = how == Reset::Choice;
    // The record: a choice blanks its counts and the team's name, but not PP% and PK%; a
    // clear zeroes the counts and blanks the shares.
    if (how != Reset::TeamCleared || cleared->team) {
        if (choice) lblTeam.Caption = "";
        for (ui::Label* l : {&lblW, &lblL, &lblT, &lblHomeW, &lblHomeL, &lblHomeT, &lblAwayW, &lblAwayL, &lblAwayT,
                             &lblGF, &lblGa(0), &lblFOWon, &lblFOLost})
            l->Caption = choice ? "" : "0";
        lblFOPer.Caption = "";
        if (!choice) lblPPPer.Caption = lblPKPer.Caption = "";
    }
    // Each row as the reset leaves it: the clear of the team touches only the rows of the
    // players it cleared and the rows without a name.
    auto row = [&](bool cleared, bool unnamed, const RowReset& blank, const RowReset& zeroed, const RowReset& emptied,
                   const RowReset& all) -> const RowReset* {
        if (how == Reset::Choice) return &blank;
        if (how == Reset::FileCleared) return &all;
        return cleared ? &zeroed : unnamed ? &emptied : nullptr;
    };
    for (int r = 1; r <= kSkaterRows; ++r)
        if (const RowReset* to = row(cleared && cleared->skaters[r - 1], lblName(r).Caption.empty(), kBlankSkater,
                                     kZeroedSkater, kEmptiedSkater, kClearedSkater))
            ResetRow(*this, skaterColumns(), r, *to, txtPlusMinus(r));
    if (!choice)
        for (const Column& c : skaterColumns())
            if (c.total) (this->*c.cells)(0).Caption = "0";
    for (int g = 1; g <= kGoalieRows; ++g)
        if (const RowReset* to = row(cleared && cleared->goalies[g - 1], lblNameG(g).Caption.empty(), kBlankGoalie,
                                     kZeroedGoalie, kEmptiedGoalie, kClearedGoalie))
            ResetRow(*this, goalieColumns(), g, *to, txtMinG(g));
}

bool FrmStatsView::TableExists(const std::string& table) {
    // Exactly that name: a table named in other letters is not the results table here.
    if (!season_rows::HasTableNamed(dataFile(), table)) return false;
    mnuResults.Enabled = true;
    return true;
}

void FrmStatsView::lstTeams_Click() {
    if (lstTeams.ListIndex < 0 || !fileOpen()) return;
    mnuPrint.Enabled = true;
    mnuClear.Enabled = true;
    mnuSave.Enabled = true;
    TableExists("RESULTS");
    modeClear();
    showTeam(lstTeams.List(lstTeams.ListIndex));
}

namespace {

// A player's season line as the file holds it: one text per column of the window's table
// that shows a season column, in the table's order, and what the window works from.
struct Line {
    std::vector<std::string> values;
    std::string extra;  // the skater's "+/-", the goalie's MIN
    bool injured = false;
};

struct Season {
    bool found = false;
    std::string id;
    std::vector<std::string> record;  // by recordCells()
    std::string pp, pk;
    std::vector<Line> skaters, goalies;
};

// A player's line into row r of a table: the season columns' texts, and his name on red
// while he is injured.
void FillRow(V& v, const std::vector<V::Column>& columns, int r, const Line& l) {
    size_t value = 0;
    for (const V::Column& c : columns)
        if (c.field[0]) (v.*c.cells)(r).Caption = l.values[value++];
    (v.*columns.front().cells)(r).BackColor = l.injured ? kRed : kWhite;
}

// The team's players in table order: its rows but the placeholders, as many as the window
// has rows for.
std::vector<Line> ReadPlayers(data::Database& db, const tables::Table& table, const std::string& id,
                              const std::vector<V::Column>& columns, const char* extra, int rows) {
    std::vector<Line> lines;
    data::Recordset rs = db.OpenTable(table.name);
    for (; !rs.EOF_() && static_cast<int>(lines.size()) < rows; rs.MoveNext()) {
        if (!tables::OfTeam(table, rs, id)) continue;
        const std::optional<std::string> player = rs.Value("PLAYER");
        if (!player || *player == "0") continue;
        Line l;
        for (const V::Column& c : columns)
            if (c.field[0]) l.values.push_back(rs.Text(c.field));
        l.extra = rs.Text(extra);
        l.injured = rs.Number("GAMESINJ") > 0;
        lines.push_back(std::move(l));
    }
    return lines;
}

// Everything the display shows of the team, read before a cell changes. The team is the
// first TEAMSTATS row of its name; without one there is no key, and no player is the
// team's.
Season ReadSeason(data::Database& db, const std::string& name) {
    Season s;
    data::Recordset teams = db.OpenTable("TEAMSTATS");
    for (; !teams.EOF_(); teams.MoveNext()) {
        const std::optional<std::string> teamName = teams.Value("TEAMNAME");
        if (!teamName || *teamName != name) continue;
        s.found = true;
        s.id = teams.Text("ID");
        for (const V::RecordCell& c : V::recordCells()) s.record.push_back(teams.Text(c.field));
        s.pp = teams.Text("PP%");
        s.pk = teams.Text("PK%");
        break;
    }
    if (s.id.empty()) return s;
    s.skaters = ReadPlayers(db, tables::SkaterStats(), s.id, V::skaterColumns(), "+/-", V::kSkaterRows);
    s.goalies = ReadPlayers(db, tables::GoalieStats(), s.id, V::goalieColumns(), "MIN", V::kGoalieRows);
    return s;
}

}  // namespace

void FrmStatsView::showTeam(const std::string& name) {
    lblTeam.Caption = name;
    // The key of the team shown, and of no other: a name without season statistics has none.
    txtID.Text = "";
    Season s;
    try {
        s = ReadSeason(dataFile(), name);
    } catch (const data::Error& e) {
        MsgBox("The season statistics of " + name + " could not be read from \"" + txtDataFile.Text.get() +
                   "\": " + e.description,
               ui::vbExclamation, kErrorTitle);
        return;
    }
    if (!s.found || s.id.empty()) {
        MsgBox("\"" + txtDataFile.Text.get() + "\" holds no season statistics (TEAMSTATS) for " + name + ".",
               ui::vbExclamation, kErrorTitle);
        return;
    }
    txtID.Text = s.id;

    // A figure that no share can be worked from leaves its share blank and is named, with
    // its table and column, in the box that names the totals.
    std::vector<std::string> pastWhole;
    auto whole = [&](const ui::Label& cell, const std::string& row, const char* column) {
        const std::optional<int64_t> w = Whole(cell.Caption);
        if (!w) pastWhole.push_back("its " + row + " holds " + cell.Caption + " in " + column);
        return w;
    };

    // The record and its percentages.
    for (size_t k = 0; k < recordCells().size(); ++k) (this->*recordCells()[k].cell).Caption = s.record[k];
    const std::string teamRow = "TEAMSTATS row of " + name;
    const std::optional<int64_t> won = whole(lblFOWon, teamRow, "FO WON"), lost = whole(lblFOLost, teamRow, "FO LOST");
    if (won && lost) {
        const double faceoffs = static_cast<double>(*won) + static_cast<double>(*lost);
        lblFOPer.Caption = faceoffs > 0 ? Percent(*won, faceoffs) : "0%";
    }
    // The fractions as parts of a hundred, in their shortest form (0.29 is 29%, 0.125 is
    // 12.5%).
    lblPPPer.Caption = rt::CStr(Num(s.pp) * 100) + "%";
    lblPKPer.Caption = rt::CStr(Num(s.pk) * 100) + "%";

    // The skaters in table order, without gaps.
    for (size_t k = 0; k < s.skaters.size(); ++k) {
        const int r = static_cast<int>(k) + 1;
        FillRow(*this, skaterColumns(), r, s.skaters[k]);
        txtPlusMinus(r).Text = s.skaters[k].extra;
        lblPlusMinus(r).ForeColor = ui::sys::ButtonText;
    }
    for (int r = 1; r <= kSkaterRows; ++r) {
        const std::string& pm = txtPlusMinus(r).Text;
        lblPlusMinus(r).Caption = Num(pm) > 0 ? "+" + pm : pm;
        const std::string& shown = lblPlusMinus(r).Caption;
        if (shown.starts_with("+")) lblPlusMinus(r).ForeColor = kGreen;
        else if (shown.starts_with("-")) lblPlusMinus(r).ForeColor = kRed;
    }
    // A total the row cannot hold stays blank and is named, with its tables and column,
    // in one box once the team is shown.
    std::vector<std::string> tooLarge;
    auto show = [&](ui::Label& cell, const Total& t, const std::string& tables, const char* column) {
        cell.Caption = t.value ? std::to_string(*t.value) : "";
        if (!t.value)
            tooLarge.push_back("its " + tables + " rows of " + name + " add up to " + rt::CStr(rt::RoundHalfEven(t.plain)) +
                               " in " + column);
    };
    Total pen, pim;  // the goalies' share is added below
    for (const Column& c : skaterColumns()) {
        if (!c.total) continue;
        Total t;
        for (int r = 1; r <= kSkaterRows; ++r) t.add((this->*c.cells)(r).Caption);
        if (c.cells == &V::lblPen) pen = t;
        else if (c.cells == &V::lblPim) pim = t;
        else show((this->*c.cells)(0), t, "SKATERSTATS", c.field);
    }
    lblGF.Caption = lblG(0).Caption;

    // The goalies, their percentages (only on a goalie's own row), the team's goals against
    // and its penalties with the goalies'.
    for (size_t k = 0; k < s.goalies.size(); ++k) {
        const int g = static_cast<int>(k) + 1;
        FillRow(*this, goalieColumns(), g, s.goalies[k]);
        txtMinG(g).Text = s.goalies[k].extra;
        if (Num(lblSogG(g).Caption) > 0) {
            const std::string goalieRow = "GOALIESTATS row of " + lblNameG(g).Caption;
            const std::optional<int64_t> shots = whole(lblSogG(g), goalieRow, "SOG");
            const std::optional<int64_t> saves = whole(lblSvs(g), goalieRow, "SVS");
            if (shots && saves && *shots > 0) lblSvPer(g).Caption = Percent(*saves, static_cast<double>(*shots));
        }
        const double minutes = Num(txtMinG(g).Text);
        if (minutes > 0) lblGAA(g).Caption = season::TwoDecimals(Num(lblGa(g).Caption) / minutes * 60);
    }
    Total against;
    for (int g = 1; g <= kGoalieRows; ++g) {
        against.add(lblGa(g).Caption);
        pen.add(lblPenG(g).Caption);
        pim.add(lblPimG(g).Caption);
    }
    show(lblGa(0), against, "GOALIESTATS", "GA");
    show(lblPen(0), pen, "SKATERSTATS and GOALIESTATS", "PEN");
    show(lblPim(0), pim, "SKATERSTATS and GOALIESTATS", "PIM");
    if (!pastWhole.empty() || !tooLarge.empty()) {
        auto joined = [](const std::vector<std::string>& clauses, const std::string& range) {
            if (clauses.empty()) return std::string();
            std::string all;
            for (const std::string& c : clauses) all += (all.empty() ? "" : "; ") + c;
            return all + ", where " + range;
        };
        const std::string figures = joined(pastWhole, std::string("a figure lies between ") + kWholeRange);
        const std::string totals = joined(tooLarge, "a total lies between -32768 and 32767");
        // The file is a league file all the same: the rest of the team is shown.
        const bool one = pastWhole.size() + tooLarge.size() == 1;
        MsgBox("\"" + txtDataFile.Text.get() + "\" holds " + (one ? "a figure" : "figures") +
                   " the viewer cannot show: " + figures + (figures.empty() || totals.empty() ? "" : "; ") + totals +
                   ".",
               ui::vbExclamation, kErrorTitle);
    }
}
