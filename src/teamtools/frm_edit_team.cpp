#include "teamtools/frm_edit_team.h"

#include "league/carry_step.h"
#include "league/league_tool.h"
#include "league/tool_looks.h"
#include "platform/ui/design.h"
#include "seasonstats/frm_standings.h"
#include "teamtools/team_edits.h"

namespace {

using W = FrmEditTeam;

using looks::kErrorTitle;
// How a failed write opens its report: "The change could not be made in \"League.mdb\": ".
constexpr const char* kChangeFailed = "change could not be made";
constexpr const char* kRenameFailed = "team could not be renamed";
constexpr ui::Color kPreviewBack = ui::vbWhite, kPreviewText = ui::sys::ButtonText;

// The anthems: the option, its caption (also what the question names), the code in SONG.
struct Anthem {
    ui::OptionButton W::*option;
    const char* caption;
    const char* code;
};
constexpr Anthem kAnthems[] = {{&W::optUSA, "USA", "USA"}, {&W::optCan, "Canada", "Can"}, {&W::optGBA, "God Bless America", "gba"}};

constexpr ui::OptionButton W::*kDivisions[] = {&W::optDiv1, &W::optDiv2, &W::optDiv3, &W::optDiv4, &W::optDiv5, &W::optDiv6};

// The colour stores that "OK (Colors)" writes, in the order of team_edits::kColourColumns:
// colour #1 (COL1 behind, COL2 its text) and colour #2 (COL3, COL4).
struct ColourStore {
    ui::Label W::*store;
    bool text;
};
constexpr ColourStore kColourStores[] = {{&W::lblNewB1, false}, {&W::lblNewT1, true}, {&W::lblNewB2, false}, {&W::lblNewT2, true}};

bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// Layout: the file and team lists on the left, the four frames in two columns on the right.
constexpr double kListLeft = 120, kListWidth = 2400;
constexpr double kFrameLeft[2] = {2640, 6600};
constexpr double kFrameWidth = 3840, kInside = kFrameWidth - 240;
constexpr double kWidth = kFrameLeft[1] + kFrameWidth + 120, kHeight = 4800;

using looks::kBold;
const ui::ControlDesign kCurrent{.font = kBold, .fore = ui::vbRed};

}  // namespace

const FrmEditTeam::NamedColour FrmEditTeam::kColours[14] = {
    {"Aqua", "&HFFFF00"}, {"Black", "&H80000008"}, {"Blue", "&HFF0000"},  {"Dark Blue", "&H800000"},
    {"Gold", "&HC0C0&"},  {"Green", "&HFF00&"},    {"Dark Green", "&H8000&"}, {"Grey", "&H808080"},
    {"Orange", "&H80FF&"}, {"Purple", "&H800080"}, {"Red", "&HFF&"},      {"Silver", "&HC0C0C0"},
    {"White", "&HFFFFFF"}, {"Yellow", "&HFFFF&"},
};

FrmEditTeam::FrmEditTeam(Program& a) : ToolWindow(a, {.folder = DataFolder::Current}) {
    SetFrame({.caption = "Team Editor", .border = ui::vbFixedSingle, .maxButton = false, .width = kWidth, .height = kHeight});

    Design(Label26, looks::kListHeading,
           {.at = {kListLeft, 120, kListWidth, 255}, .caption = "Select Data File", .align = ui::vbCenter});
    useFileList(filData, &txtDataFile);
    Design(filData, {.at = {kListLeft, 375, kListWidth, 2000}});
    Design(txtDataFile, {.at = {kListLeft, 2100, kListWidth, 285}, .visible = false});
    Design(Label27, looks::kListHeading,
           {.at = {kListLeft, 2495, kListWidth, 255}, .caption = "Choose Team", .align = ui::vbCenter});
    Design(lstTeams, {.at = {kListLeft, 2750, kListWidth, kHeight - 120 - 2750}, .sorted = true});

    Design(fraName, {.at = {kFrameLeft[0], 120, kFrameWidth, 1500}, .caption = "Change Team Name", .font = kBold});
    Design(lblTeamHeading, {.at = {120, 300, kInside, 255}, .caption = "Team Name:", .in = &fraName});
    Design(lblTeam, kCurrent, {.at = {120, 555, kInside, 285}, .ellipsis = true, .in = &fraName});
    Design(lblNewName, {.at = {120, 900, kInside, 255}, .caption = "Enter New Team Name:", .in = &fraName});
    Design(txtTeam, {.at = {120, 1155, kInside, 285}, .in = &fraName});

    Design(fraAnthem, {.at = {kFrameLeft[1], 120, kFrameWidth, 1500}, .caption = "Change National Anthem", .font = kBold});
    Design(lblAnthemHeading, {.at = {120, 300, 1560, 255}, .caption = "Current Anthem:", .in = &fraAnthem});
    Design(lblAnthem, kCurrent, {.at = {1680, 300, kInside - 1560, 255}, .in = &fraAnthem});
    Design(lblSelectAnthem, {.at = {120, 630, kInside, 255}, .caption = "Select New Anthem:", .in = &fraAnthem});
    Design(optUSA, {.at = {240, 900, 1200, 255}, .caption = "USA", .enabled = false, .in = &fraAnthem});
    Design(optCan, {.at = {1680, 900, 1560, 255}, .caption = "Canada", .enabled = false, .in = &fraAnthem});
    Design(optGBA, {.at = {240, 1170, 3000, 255}, .caption = "God Bless America", .enabled = false, .in = &fraAnthem});

    Design(fraDiv, {.at = {kFrameLeft[0], 1740, kFrameWidth, 1860}, .caption = "Change Division (5 Teams Max/Division)",
                    .font = kBold});
    Design(lblDivHeading, {.at = {120, 300, 1560, 255}, .caption = "Current Division:", .in = &fraDiv});
    Design(lblDiv, kCurrent, {.at = {1680, 300, kInside - 1560, 255}, .in = &fraDiv});
    Design(lblSelectDiv, {.at = {120, 630, kInside, 255}, .caption = "Select New Division:", .in = &fraDiv});
    for (int d = 0; d < 6; ++d)
        Design(this->*kDivisions[d], {.at = {d < 3 ? 240.0 : 1800.0, 900.0 + (d % 3) * 285, 1440, 255},
                                      .caption = "Division #" + std::to_string(d + 1), .enabled = false, .in = &fraDiv});

    Design(fraColors, {.at = {kFrameLeft[1], 1740, kFrameWidth, 2940}, .caption = "Change Team Colors", .font = kBold});
    Design(lblSelectColors, {.at = {120, 300, kInside, 255}, .caption = "Select New Colors:", .in = &fraColors});
    const double half = (kInside - 120) / 2;
    Design(lblColor1Heading, {.at = {120, 600, half, 255}, .caption = "Color #1", .align = ui::vbCenter, .in = &fraColors});
    Design(lblColor2Heading, {.at = {240 + half, 600, half, 255}, .caption = "Color #2", .align = ui::vbCenter, .in = &fraColors});
    const ui::ControlDesign preview{.font = ui::Font{.Size = 9.75, .Bold = true}, .align = ui::vbCenter, .back = kPreviewBack,
                                    .fore = kPreviewText, .border = 1, .in = &fraColors};
    Design(lblColor1, preview, {.at = {120, 870, half, 420}, .caption = "Current"});
    Design(lblColor2, preview, {.at = {240 + half, 870, half, 420}, .caption = "Team Colors"});
    for (int colour = 1; colour <= 2; ++colour)
        for (int index = 1; index <= 2; ++index) {
            ui::ComboBox& list = (colour == 1 ? cboColor1 : cboColor2).add(index);
            Design(list, {.at = {120, 1410 + ((colour - 1) * 2 + index - 1) * 360.0, kInside, 315}, .text = prompt(colour, index),
                          .style = 0, .enabled = false, .in = &fraColors});
            for (const NamedColour& c : kColours) list.AddItem(c.name);
        }

    Design(cmdSave, {.at = {kFrameLeft[0] + (kFrameWidth - 1800) / 2, 3840, 1800, 600}, .caption = "Save Changes",
                     .font = kBold, .enabled = false});

    // The working cells and the four writes, never shown.
    for (ui::Label* l : {&lblNewB1, &lblNewT1, &lblNewB2, &lblNewT2, &lblNewAnthem, &lblNewDiv})
        Design(*l, {.at = {kFrameLeft[1], 4200, 1200, 255}, .visible = false});
    Design(cmdTeamOK, {.at = {kFrameLeft[1], 4200, 1200, 375}, .caption = "OK (Team)", .visible = false});
    Design(cmdAnthemOK, {.at = {kFrameLeft[1], 4200, 1200, 375}, .caption = "OK (Anthem)", .visible = false});
    Design(cmdDivOK, {.at = {kFrameLeft[1], 4200, 1200, 375}, .caption = "OK (Div)", .visible = false});
    Design(cmdColorsOK, {.at = {kFrameLeft[1], 4200, 1200, 375}, .caption = "OK (Colors)", .visible = false});

    lstTeams.Click = [this] { lstTeams_Click(); };
    txtTeam.Change = [this] { cmdSave.Enabled = true; };
    for (const Anthem& anthem : kAnthems)
        (this->*anthem.option).Click = [this, caption = anthem.caption] {
            cmdSave.Enabled = true;
            lblNewAnthem.Caption = caption;
        };
    for (int d = 0; d < 6; ++d)
        (this->*kDivisions[d]).Click = [this, d] {
            cmdSave.Enabled = true;
            lblNewDiv.Caption = std::to_string(d + 1);
        };
    cboColor1.Click = [this](int index) { colourPicked(1, index); };
    cboColor2.Click = [this](int index) { colourPicked(2, index); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdAnthemOK.Click = [this] { cmdAnthemOK_Click(); };
    cmdDivOK.Click = [this] { cmdDivOK_Click(); };
    cmdColorsOK.Click = [this] { cmdColorsOK_Click(); };
    cmdTeamOK.Click = [this] { cmdTeamOK_Click(); };
}

const char* FrmEditTeam::prompt(int colour, int index) {
    static const char* const prompts[2][2] = {{"Color #1 - Background", "Color #1 - Text"},
                                              {"Color #2 - Background", "Color #2 - Text"}};
    return prompts[colour - 1][index - 1];
}

ui::ComboBox& FrmEditTeam::colourList(int colour, int index) { return (colour == 1 ? cboColor1 : cboColor2)(index); }

// A new file: nothing of the file before may be chosen or written in this one.
void FrmEditTeam::fileChosen() {
    cmdSave.Enabled = false;
    txtTeam.Text = "";  // a name that was typed enables Save again
    lblTeam.Caption.clear();
    lblAnthem.Caption.clear();
    lblDiv.Caption.clear();
    lstTeams.Clear();
    clearAnthem();
    clearDivision();
    resetColours();
    enableChoices(false);
}

void FrmEditTeam::fileOpened() { listTeams(lstTeams); }

// The colours back to no choice: previews white on the button-text colour, the stores at
// their reset literals, the lists showing their prompts.
void FrmEditTeam::resetColours() {
    for (ui::Label* preview : {&lblColor1, &lblColor2}) {
        preview->BackColor = kPreviewBack;
        preview->ForeColor = kPreviewText;
    }
    for (const ColourStore& s : kColourStores) (this->*s.store).Caption = s.text ? kResetText : kResetBack;
    promptColours();
}

void FrmEditTeam::promptColours() {
    for (int colour = 1; colour <= 2; ++colour)
        for (int index = 1; index <= 2; ++index) colourList(colour, index).Text = prompt(colour, index);
}

void FrmEditTeam::clearAnthem() {
    for (const Anthem& anthem : kAnthems) (this->*anthem.option).Value = false;
    lblNewAnthem.Caption.clear();
}

void FrmEditTeam::clearDivision() {
    for (ui::OptionButton W::*d : kDivisions) (this->*d).Value = false;
    lblNewDiv.Caption.clear();
}

void FrmEditTeam::enableChoices(bool on) {
    for (const Anthem& anthem : kAnthems) (this->*anthem.option).Enabled = on;
    for (ui::OptionButton W::*d : kDivisions) (this->*d).Enabled = on;
    for (int colour = 1; colour <= 2; ++colour)
        for (int index = 1; index <= 2; ++index) colourList(colour, index).Enabled = on;
}

ui::OptionButton* FrmEditTeam::chosenAnthem() {
    for (const Anthem& anthem : kAnthems)
        if ((this->*anthem.option).Value) return &(this->*anthem.option);
    return nullptr;
}

ui::OptionButton* FrmEditTeam::chosenDivision() {
    for (ui::OptionButton W::*d : kDivisions)
        if ((this->*d).Value) return &(this->*d);
    return nullptr;
}

void FrmEditTeam::lstTeams_Click() {
    if (lstTeams.ListIndex < 0 || !fileOpen()) return;
    // Read before anything changes: a file that lacks what the choice reads, or fails while
    // it is read, is named, and the team shown before stays.
    team_edits::Editable team;
    std::string refused;
    try {
        team = team_edits::Read(dataFile(), lstTeams.List(lstTeams.ListIndex));
    } catch (const team_edits::Unfit& e) {
        refused = "\"" + txtDataFile.Text.get() + "\" is not a league data file: " + e.what();
    } catch (const data::Error& e) {
        refused = CouldNotBeOpened(txtDataFile.Text, e);
    }
    if (!refused.empty()) {
        MsgBox(refused, ui::vbExclamation, kErrorTitle);
        lstTeams.ListIndex = -1;
        return;
    }
    cmdSave.Enabled = false;
    txtTeam.Text = "";
    lblTeam.Caption = lstTeams.List(lstTeams.ListIndex);
    // What was chosen for the team before is no choice for this one.
    clearAnthem();
    clearDivision();
    promptColours();
    enableChoices(true);

    if (!team.infoRows) {
        NoRecordsFound(app);
        return;
    }
    for (const team_edits::Editable::Info& row : team.info) {
        for (const Anthem& anthem : kAnthems)
            if (row.song == anthem.code) lblAnthem.Caption = anthem.caption;
        // The stores keep the literals as the file holds them; the previews paint them.
        for (size_t c = 0; c < row.colours.size(); ++c) (this->*kColourStores[c].store).Caption = row.colours[c];
        lblColor1.BackColor = TeamColourOr(lblNewB1.Caption, kPreviewBack);
        lblColor1.ForeColor = TeamColourOr(lblNewT1.Caption, kPreviewText);
        lblColor2.BackColor = TeamColourOr(lblNewB2.Caption, kPreviewBack);
        lblColor2.ForeColor = TeamColourOr(lblNewT2.Caption, kPreviewText);
    }
    if (!team.statsRows) {
        NoRecordsFound(app);
        return;
    }
    for (const std::string& division : team.divisions) lblDiv.Caption = "Division #" + division;
}

void FrmEditTeam::colourPicked(int colour, int index) {
    cmdSave.Enabled = true;
    const std::string name = colourList(colour, index).Text;
    for (const NamedColour& c : kColours) {
        if (name != c.name) continue;
        ui::Label& preview = colour == 1 ? lblColor1 : lblColor2;
        const ColourStore& store = kColourStores[(colour - 1) * 2 + index - 1];
        (this->*store.store).Caption = c.literal;
        if (store.text) preview.ForeColor = TeamColourOr(c.literal, kPreviewText);
        else preview.BackColor = TeamColourOr(c.literal, kPreviewBack);
        return;
    }
}

void FrmEditTeam::cmdSave_Click() {
    if (chosenAnthem()) cmdAnthemOK.press();
    if (chosenDivision()) cmdDivOK.press();
    bool colours = false;
    for (int colour = 1; colour <= 2; ++colour)
        for (int index = 1; index <= 2; ++index) colours = colours || colourList(colour, index).Text.get() != prompt(colour, index);
    if (colours) cmdColorsOK.press();
    if (!txtTeam.Text.empty()) cmdTeamOK.press();
    // Before any file is chosen there is no list to refresh.
    if (fileOpen()) listTeams(lstTeams);
    cmdSave.Enabled = false;
}

std::optional<std::string> FrmEditTeam::chosenTeam() {
    if (!lblTeam.Caption.empty()) return lblTeam.Caption;
    MsgBox("Please choose a team first!", ui::vbExclamation, kErrorTitle);
    return std::nullopt;
}

bool FrmEditTeam::carry(const std::string& failed, const std::function<void(data::Database&)>& step) {
    return CarryStep(*this, "The " + failed + " in \"" + txtDataFile.Text.get() + "\": ", [&] { step(dataFile()); });
}

void FrmEditTeam::cmdAnthemOK_Click() {
    const std::optional<std::string> team = chosenTeam();
    if (!team) return;
    if (MsgBox("Are you sure you want to change the Anthem of " + *team + " to " + lblNewAnthem.Caption + "?", ui::vbYesNo) !=
        ui::vbYes)
        return;
    const char* code = nullptr;
    for (const Anthem& anthem : kAnthems)
        if ((this->*anthem.option).Value) code = anthem.code;
    if (!code) return;
    if (!carry(kChangeFailed, [&](data::Database& db) { team_edits::SetAnthem(db, *team, code); })) return;
    lblAnthem.Caption.clear();
    clearAnthem();
    MsgBox("Anthem Changed!", ui::vbOKOnly | ui::vbInformation, "Anthem Change");
}

void FrmEditTeam::cmdDivOK_Click() {
    const std::optional<std::string> team = chosenTeam();
    if (!team) return;
    const std::string division = lblNewDiv.Caption;
    // A standings block shows six teams: a seventh of a division would be shown in none.
    int others = 0;
    if (!carry(kChangeFailed, [&](data::Database& db) { others = team_edits::OthersInDivision(db, division, *team); }))
        return;
    if (others >= FrmStandings::kRows) {
        MsgBox("Division #" + division + " already holds " + std::to_string(FrmStandings::kRows) +
                   " teams. Please choose another division.",
               ui::vbExclamation, kErrorTitle);
        clearDivision();
        return;
    }
    if (MsgBox("Are you sure you want to change the Division for " + *team + " to Division #" + division + "?",
               ui::vbYesNo) != ui::vbYes)
        return;
    if (!carry(kChangeFailed, [&](data::Database& db) { team_edits::SetDivision(db, *team, division); })) return;
    lblDiv.Caption.clear();
    // Written: the choice goes, so a later save asks nothing of the next team's division.
    clearDivision();
    for (ui::OptionButton W::*d : kDivisions) (this->*d).Enabled = false;
    MsgBox("Division Changed!", ui::vbOKOnly | ui::vbInformation, "Division Change");
}

void FrmEditTeam::cmdColorsOK_Click() {
    const std::optional<std::string> team = chosenTeam();
    if (!team) return;
    if (MsgBox("Are you sure you want to change the team colors of " + *team + "?", ui::vbYesNo) != ui::vbYes) return;
    team_edits::Colours colours;
    for (size_t c = 0; c < colours.size(); ++c) colours[c] = (this->*kColourStores[c].store).Caption;
    if (!carry(kChangeFailed, [&](data::Database& db) { team_edits::SetColours(db, *team, colours); })) return;
    resetColours();
    for (int colour = 1; colour <= 2; ++colour)
        for (int index = 1; index <= 2; ++index) colourList(colour, index).Enabled = false;
    MsgBox("Team Colors Changed!", ui::vbOKOnly | ui::vbInformation, "Team Colors");
}

void FrmEditTeam::cmdTeamOK_Click() {
    const std::optional<std::string> team = chosenTeam();
    if (!team) return;
    const std::string oldName = *team, newName = txtTeam.Text;
    if (Blank(newName)) {
        MsgBox("Please enter the new name of " + oldName + "!", ui::vbExclamation, kErrorTitle);
        return;
    }
    bool taken = false;
    if (!carry(kRenameFailed, [&](data::Database& db) { taken = team_edits::NameTaken(db, oldName, newName); })) return;
    if (taken) {
        MsgBox("There is already a team named " + newName + " in this data file!", ui::vbExclamation, kErrorTitle);
        return;
    }
    if (MsgBox("Are you sure you want to change the name of " + oldName + " to " + newName + "?", ui::vbYesNo) != ui::vbYes)
        return;
    if (!carry(kRenameFailed, [&](data::Database& db) { team_edits::Rename(db, oldName, newName, afterRename); })) return;
    lblTeam.Caption.clear();
    txtTeam.Text = "";
    // No team is chosen now: nothing more can be written until one is.
    clearAnthem();
    clearDivision();
    promptColours();
    enableChoices(false);
    MsgBox("Team Name Changed!", ui::vbOKOnly | ui::vbInformation, "Team Name Change");
}
