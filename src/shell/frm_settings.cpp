#include "shell/frm_settings.h"

#include <vector>

#include "game/flow/frm_game.h"
#include "league/frm_away.h"
#include "lineups/frm_lineup_a.h"
#include "shell/settings_file.h"


FrmSettings::FrmSettings(Program& a) : ui::Form(a), app(a) {
    SetFrame({.caption = "Game Options",
              .border = ui::vbFixedSingle,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .showInTaskbar = false,
              .width = 5250,
              .height = 3735});

    struct Group {
        ui::Frame& frame;
        const char* caption;
        double left, top, width, height;
        std::vector<std::pair<ui::OptionButton*, const char*>> options;
    };
    const Group groups[] = {
        {fraLines, "Lines", 480, 240, 2175, 855, {{&opt43, "4 Forwards, 3 Defense"}, {&opt33, "3 Forwards, 3 Defense"}}},
        {fraInjuries, "Injuries", 3120, 240, 1575, 855, {{&optInj, "Injuries"}, {&optNoInj, "No Injuries"}}},
        {fraOvertime, "Overtime", 480, 1200, 2175, 1575,
         {{&optOT, "OT (Full)"}, {&optOT5, "OT (5 mins)"}, {&optSO, "Shootout"}, {&optNoOT, "No OT"}}},
        {fraSound, "Sound", 3120, 1200, 1575, 855, {{&optSound, "Sound"}, {&optNoSound, "No Sound"}}},
    };
    for (const Group& g : groups) {
        Design(g.frame, {.at = {g.left, g.top, g.width, g.height}, .caption = g.caption});
        double top = 240;
        for (auto [option, caption] : g.options) {
            Design(*option, {.at = {90, top, g.width - 150, 255}, .caption = caption, .in = &g.frame});
            top += 285;
        }
    }

    Design(cmdLoad, {.at = {3480, 2280, 1215, 495}, .caption = "Load Settings"});
    Design(cmdSave, {.at = {3480, 2880, 1215, 495}, .caption = "Save Settings"});
    Design(cmdLineups, {.at = {480, 3000, 1695, 495}, .caption = "Choose Lineups"});
    // Below the client area: the user never sees it, so it is not shown at all.
    Design(Text1, {.at = {720, 3960, 4335, 285}, .visible = false});

    c1.filter = "Settings (*.RKA)|*.RKA|All Files(*.*)|*.*";

    cmdLineups.Click = [this] { cmdLineups_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdLoad.Click = [this] { cmdLoad_Click(); };
}

std::array<ui::OptionButton*, 10> FrmSettings::fileOrder() {
    return {&opt43, &opt33, &optInj, &optNoInj, &optSound, &optNoSound, &optOT, &optOT5, &optSO, &optNoOT};
}

void FrmSettings::Form_Load() {
    // Every opening starts from the defaults; no settings file is read.
    opt43.Value = true;
    opt33.Value = false;
    optInj.Value = true;
    optNoInj.Value = false;
    optSound.Value = true;
    optNoSound.Value = false;
    optOT.Value = true;
    optOT5.Value = false;
    optSO.Value = false;
    optNoOT.Value = false;
    Text1.Text = app.programFolder() + "/Settings.RKA";
}

void FrmSettings::cmdLineups_Click() {
    FrmGame& game = app.frmGame();
    GameState& s = app.state();
    game.mnuSound.Checked = optSound.Value;
    s.SoundOn = optSound.Value ? 1 : 0;
    game.mnuOptInj.Checked = optInj.Value;
    s.InjuriesOn = optInj.Value ? 1 : 0;

    // A group without a selection leaves its menu items as they are.
    ui::MenuItem* overtime[] = {&game.mnuOT, &game.mnuOT5, &game.mnuSO, &game.mnuNoOT};
    ui::OptionButton* choices[] = {&optOT, &optOT5, &optSO, &optNoOT};
    for (int k = 0; k < 4; ++k)
        if (choices[k]->Value)
            for (int m = 0; m < 4; ++m) overtime[m]->Checked = m == k;

    // The fourth forward-line selectors follow the line option both ways: a game screen
    // left from an abandoned game may have them hidden.
    if (opt43.Value) {
        game.mnu43.Checked = true;
        game.mnu33.Checked = false;
        game.lblForA(4).Visible = true;
        game.lblForH(4).Visible = true;
    }
    if (opt33.Value) {
        game.mnu33.Checked = true;
        game.mnu43.Checked = false;
        game.lblForA(4).Visible = false;
        game.lblForH(4).Visible = false;
    }

    Unload();
    FrmLineupA& sheet = app.frmLineupA();
    sheet.Caption = app.frmAway().lblTeamName(1).Caption + " Lineups";
    sheet.Show();
}

void FrmSettings::cmdSave_Click() { SaveSettings(Text1.Text); }

void FrmSettings::SaveSettings(const std::string& path) {
    settings::Values values{};
    const auto buttons = fileOrder();
    for (int k = 0; k < settings::kLines; ++k) values[k] = buttons[k]->Value;
    std::string why;
    if (!settings::Write(path, values, &why)) {
        MsgBox("The settings could not be saved to " + path + ".\r\n" + why, ui::vbExclamation);
        return;
    }
    MsgBox("The settings were saved to " + path, ui::vbOKOnly);
}

void FrmSettings::cmdLoad_Click() {
    if (MsgBox("Are you sure you want to Load new Settings?", ui::vbYesNo) != ui::vbYes) return;
    c1.initialDir = app.programFolder();
    std::optional<std::string> chosen = app.host().openFileDialog(c1);
    if (!chosen) return;
    LoadSettings(*chosen);
}

void FrmSettings::LoadSettings(const std::string& path) {
    if (path.empty()) return;
    // The whole file is read before a button changes: a file that cannot be read leaves
    // every option as it was.
    settings::ReadResult read = settings::Read(path);
    if (!read.values) {
        MsgBox("The settings could not be loaded from " + path + ": " + read.problem, ui::vbExclamation);
        return;
    }
    // Line by line; a button set true clears the others of its group, so the last true
    // line of a group wins. A group whose lines are all false keeps the option it had,
    // so the game never starts with an option left unset.
    const auto buttons = fileOrder();
    const std::vector<std::vector<int>> groups = {{0, 1}, {2, 3}, {4, 5}, {6, 7, 8, 9}};
    for (const std::vector<int>& g : groups) {
        bool any = false;
        for (int k : g) any = any || (*read.values)[k];
        if (!any) continue;
        for (int k : g) buttons[k]->Value = (*read.values)[k];
    }
}
