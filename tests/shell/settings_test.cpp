// The game options window: its design and defaults, the settings file written byte for byte
// and read back, the files it refuses, and "Choose Lineups" setting the game screen's
// Options menu, the sound and injury switches and the fourth-line selectors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "game/flow/frm_game.h"
#include "league/frm_away.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"
#include "shell/frm_settings.h"
#include "shell/settings_file.h"
#include "shell_fixture.h"

namespace {

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SettingsTest : public ShellTest {
protected:
    FrmSettings& open() {
        run([&] { app().frmSettings().Show(); });
        return app().frmSettings();
    }
    // Which option of each group is selected, in the file's order of buttons.
    std::string selection(FrmSettings& w) {
        std::string s;
        for (ui::OptionButton* b : w.fileOrder()) s += b->Value ? '1' : '0';
        return s;
    }
    void load(FrmSettings& w, const std::string& path) {
        host.expectMsgBox("Are you sure you want to Load new Settings?", ui::vbYes);
        host.expectFileDialog(path);
        w.cmdLoad.userClick();
    }
};

TEST_F(SettingsTest, TheWindowOpensWithItsDesignAndTheDefaults) {
    FrmSettings& w = open();
    EXPECT_EQ(w.Caption, "Game Options");
    EXPECT_EQ(w.ScaleWidth, 5250);
    EXPECT_EQ(w.ScaleHeight, 3735);
    EXPECT_FALSE(w.ControlBox);
    EXPECT_FALSE(w.ShowInTaskbar);
    struct Place {
        ui::Control* c;
        const char* caption;
        double left, top, width, height;
    };
    for (const Place& p : {Place{&w.fraLines, "Lines", 480, 240, 2175, 855}, Place{&w.fraInjuries, "Injuries", 3120, 240, 1575, 855},
                           Place{&w.fraOvertime, "Overtime", 480, 1200, 2175, 1575}, Place{&w.fraSound, "Sound", 3120, 1200, 1575, 855},
                           Place{&w.cmdLoad, "Load Settings", 3480, 2280, 1215, 495}, Place{&w.cmdSave, "Save Settings", 3480, 2880, 1215, 495},
                           Place{&w.cmdLineups, "Choose Lineups", 480, 3000, 1695, 495}, Place{&w.Text1, "", 720, 3960, 4335, 285}}) {
        SCOPED_TRACE(p.c->displayName());
        EXPECT_EQ(p.c->Left, p.left);
        EXPECT_EQ(p.c->Top, p.top);
        EXPECT_EQ(p.c->Width, p.width);
        EXPECT_EQ(p.c->Height, p.height);
    }
    EXPECT_GT(w.Text1.Top, w.ScaleHeight);  // never seen
    const char* captions[] = {"4 Forwards, 3 Defense", "3 Forwards, 3 Defense", "Injuries", "No Injuries", "Sound",
                              "No Sound", "OT (Full)", "OT (5 mins)", "Shootout", "No OT"};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(w.fileOrder()[k]->Caption, captions[k]);
    EXPECT_EQ(selection(w), "1010101000");
    EXPECT_EQ(w.Text1.Text, inFolder("Settings.RKA"));
    // Choosing one option clears the others of its group only.
    w.optOT5.userClick();
    w.optNoInj.userClick();
    EXPECT_EQ(selection(w), "1001100100");
}

TEST_F(SettingsTest, SaveSettingsWritesTheTenLinesAndReplacesTheFileWithoutAsking) {
    FrmSettings& w = open();
    host.expectMsgBox("The settings were saved to " + inFolder("Settings.RKA"));
    w.cmdSave.userClick();
    EXPECT_EQ(host.boxes().back().prompt, "The settings were saved to " + inFolder("Settings.RKA"));
    EXPECT_EQ(host.boxes().back().title, "RKA");
    EXPECT_EQ(host.boxes().back().buttons, ui::vbOKOnly);
    const std::string defaults = "True\r\nFalse\r\nTrue\r\nFalse\r\nTrue\r\nFalse\r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\n";
    EXPECT_EQ(Bytes(inFolder("Settings.RKA")), defaults);
    EXPECT_EQ(defaults.size(), 66u);

    w.opt33.userClick();
    w.optNoSound.userClick();
    w.optNoOT.userClick();
    host.expectMsgBox("The settings were saved to");
    w.cmdSave.userClick();
    EXPECT_EQ(Bytes(inFolder("Settings.RKA")), "False\r\nTrue\r\nTrue\r\nFalse\r\nFalse\r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\nTrue\r\n");
}

TEST_F(SettingsTest, ASavedFileReadsBackIntoTheSameOptions) {
    FrmSettings& w = open();
    w.opt33.userClick();
    w.optNoInj.userClick();
    w.optSO.userClick();
    const std::string saved = selection(w);
    host.expectMsgBox("The settings were saved to");
    w.cmdSave.userClick();
    run([&] { w.Unload(); });

    FrmSettings& again = open();
    ASSERT_EQ(selection(again), "1010101000");
    load(again, inFolder("Settings.RKA"));
    EXPECT_EQ(selection(again), saved);
    const ui::FileDialogRequest& dialog = host.fileDialogs().back();
    EXPECT_EQ(dialog.filter, "Settings (*.RKA)|*.RKA|All Files(*.*)|*.*");
    EXPECT_EQ(dialog.initialDir, folder());
    EXPECT_FALSE(dialog.save);
}

TEST_F(SettingsTest, LinesReadTrueOrFalseInAnyCaseOrAsNumbers) {
    struct Case {
        std::string file;     // the ten lines, "|" between them
        std::string options;  // the selection afterwards
    };
    const std::vector<Case> cases = {
        {"true|FALSE|tRuE|false|TRUE|False|true|false|false|false", "1010101000"},
        // The later true line of a group wins.
        {"True|True|True|False|True|False|True|False|False|False", "0110101000"},
        {"0|1|0|-2|1|0|0|0|1.5|0", "0101100010"},
        {" True |\tFalse|True|False|True|False|False|False|False|True", "1010100001"},
        // Lines after the tenth are not read.
        {"False|True|False|True|False|True|False|True|False|False|anything|at all", "0101010100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string bytes = c.file;
        for (char& ch : bytes)
            if (ch == '|') ch = '\n';
        makeFile("Case.RKA", bytes + "\r\n");
        FrmSettings& w = open();
        load(w, inFolder("Case.RKA"));
        EXPECT_EQ(selection(w), c.options);
        run([&] { w.Unload(); });
    }
}

TEST_F(SettingsTest, AGroupWhoseLinesAreAllFalseKeepsItsOption) {
    makeFile("NoOvertime.RKA", "False\r\nTrue\r\nFalse\r\nFalse\r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\n");
    FrmSettings& w = open();
    w.optOT5.userClick();
    load(w, inFolder("NoOvertime.RKA"));
    // Lines and sound as the file says; injuries and overtime as they were.
    EXPECT_EQ(selection(w), "0110100100");
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsReportedAndChangesNothing) {
    struct Case {
        const char* name;
        std::string bytes;
        bool missing;  // no file at all
        std::string message;
    };
    const std::vector<Case> cases = {
        {"Missing.RKA", "", true, "the file cannot be opened."},
        {"Short.RKA", "True\r\nFalse\r\nTrue\r\n", false, "it holds 3 lines instead of 10."},
        {"Empty.RKA", "", false, "it holds 0 lines instead of 10."},
        {"Unknown.RKA", "False\r\nTrue\r\nFalse\r\nTrue\r\nmaybe\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\nTrue\r\n", false,
         "line 5 reads \"maybe\", which is neither True, False nor a number."},
        {"HalfNumber.RKA", "1x\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n0\r\n0\r\n", false, "line 1 reads \"1x\""},
        // Every bad line is named, a long one cut short; a number past what a number
        // holds is the reader's own fault, not the run time's "Overflow".
        {"Several.RKA", "True\r\n" + std::string(50000, '1') + "\r\nTrue\r\nno\r\n1e400\r\n0\r\n1\r\n0\r\n0\r\n0\r\n", false,
         "line 2 reads \"" + std::string(40, '1') + "...\", a number too large to be read; line 4 reads \"no\", which is "
         "neither True, False nor a number; line 5 reads \"1e400\", a number too large to be read."},
        {"ShortAndBad.RKA", "True\r\nx\r\n", false,
         "it holds 2 lines instead of 10; line 2 reads \"x\", which is neither True, False nor a number."},
    };
    FrmSettings& w = open();
    w.opt33.userClick();
    const std::string before = selection(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.missing) makeFile(c.name, c.bytes);
        host.expectMsgBox("Are you sure you want to Load new Settings?", ui::vbYes);
        host.expectFileDialog(inFolder(c.name));
        host.expectMsgBox("The settings could not be loaded from " + inFolder(c.name) + ": " + c.message);
        w.cmdLoad.userClick();
        EXPECT_EQ(host.boxes().back().buttons, ui::vbExclamation);
        EXPECT_EQ(selection(w), before);
        EXPECT_TRUE(w.Visible());
    }
}

TEST_F(SettingsTest, NoToTheQuestionOrACancelledDialogLoadsNothing) {
    makeFile("Settings.RKA", "False\r\nTrue\r\nFalse\r\nTrue\r\nFalse\r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\nTrue\r\n");
    FrmSettings& w = open();
    host.expectMsgBox("Are you sure you want to Load new Settings?", ui::vbNo);
    w.cmdLoad.userClick();
    EXPECT_TRUE(host.fileDialogs().empty());
    host.expectMsgBox("Are you sure you want to Load new Settings?", ui::vbYes);
    host.expectFileDialog(std::nullopt);
    w.cmdLoad.userClick();
    EXPECT_EQ(host.fileDialogs().size(), 1u);
    EXPECT_EQ(selection(w), "1010101000");
}

TEST_F(SettingsTest, ASettingsPathThatCannotBeWrittenIsReported) {
    FrmSettings& w = open();
    const std::string path = inFolder("no such folder/Settings.RKA");
    run([&] { w.Text1.Text = path; });
    host.expectMsgBox("The settings could not be saved to " + path + ".\r\nThe folder " + inFolder("no such folder") +
                      " is missing.");
    w.cmdSave.userClick();
    EXPECT_EQ(host.boxes().back().buttons, ui::vbExclamation);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(w.Visible());

    // A save that the disk cannot take leaves the settings saved before as they were.
    const std::string saved = "False\r\nTrue\r\nFalse\r\nTrue\r\nFalse\r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\nTrue\r\n";
    makeFile("Settings.RKA", saved);
    run([&] { w.Text1.Text = inFolder("Settings.RKA"); });
    host.expectMsgBox("The settings could not be saved to " + inFolder("Settings.RKA") +
                      ".\r\nThere is not enough space on the disk.");
    {
        testing_support::DiskFullAfter full(20);
        w.cmdSave.userClick();
    }
    EXPECT_EQ(Bytes(inFolder("Settings.RKA")), saved);
}

TEST_F(SettingsTest, ChooseLineupsSetsTheMenuChecksAndTheSwitchesAndShowsTheAwaySheet) {
    struct Case {
        const char* what;
        std::function<void(FrmSettings&)> choose;
        bool m43, m33, ot, ot5, so, noOT, inj, sound, fourth;
    };
    const std::vector<Case> cases = {
        {"the defaults", [](FrmSettings&) {}, true, false, true, false, false, false, true, true, true},
        {"three lines, five minutes, no injuries",
         [](FrmSettings& w) {
             w.opt33.userClick();
             w.optOT5.userClick();
             w.optNoInj.userClick();
         },
         false, true, false, true, false, false, false, true, false},
        {"shootout, no sound",
         [](FrmSettings& w) {
             w.optSO.userClick();
             w.optNoSound.userClick();
         },
         true, false, false, false, true, false, true, false, true},
        {"no overtime", [](FrmSettings& w) { w.optNoOT.userClick(); }, true, false, false, false, false, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app_ = std::make_unique<Program>(host);
        // An earlier game left the sound and injuries on and the fourth lines hidden.
        app().state().SoundOn = 1;
        app().state().InjuriesOn = 1;
        app().frmAway().lblTeamName(1).Caption = "Visitors";
        FrmGame& game = app().frmGame();
        game.lblForA(4).Visible = false;
        game.lblForH(4).Visible = false;
        FrmSettings& w = open();
        c.choose(w);
        w.cmdLineups.userClick();
        EXPECT_EQ(game.mnu43.Checked, c.m43);
        EXPECT_EQ(game.mnu33.Checked, c.m33);
        EXPECT_EQ(game.mnuOT.Checked, c.ot);
        EXPECT_EQ(game.mnuOT5.Checked, c.ot5);
        EXPECT_EQ(game.mnuSO.Checked, c.so);
        EXPECT_EQ(game.mnuNoOT.Checked, c.noOT);
        EXPECT_EQ(game.mnuOptInj.Checked, c.inj);
        EXPECT_EQ(app().state().InjuriesOn, c.inj ? 1 : 0);
        EXPECT_EQ(game.mnuSound.Checked, c.sound);
        EXPECT_EQ(app().state().SoundOn, c.sound ? 1 : 0);
        EXPECT_EQ(game.lblForA(4).Visible, c.fourth);
        EXPECT_EQ(game.lblForH(4).Visible, c.fourth);
        EXPECT_FALSE(game.Visible());
        EXPECT_FALSE(app().isLoaded<FrmSettings>());
        EXPECT_TRUE(app().frmLineupA().Visible());
        EXPECT_EQ(app().frmLineupA().Caption, "Visitors Lineups");
        EXPECT_FALSE(app().isLoaded<FrmLineupH>());
    }
}

TEST_F(SettingsTest, EachOpeningStartsFromTheDefaults) {
    FrmSettings& w = open();
    w.opt33.userClick();
    w.optNoSound.userClick();
    run([&] { w.Unload(); });
    EXPECT_EQ(selection(open()), "1010101000");
}

TEST(SettingsLine, ReadsTrueFalseAndDecimalNumbersOnly) {
    struct Case {
        const char* line;
        std::optional<bool> value;
    };
    for (const Case& c : std::vector<Case>{{"True", true},   {"false", false}, {"TRUE", true},  {"1", true},
                                           {"0", false},     {"-1", true},     {"0.0", false},  {"2e3", true},
                                           {" 0 ", false},   {"", std::nullopt}, {"yes", std::nullopt},
                                           {"Truer", std::nullopt}, {"1 2", std::nullopt}, {"&H1", std::nullopt},
                                           {"1.", true},     {".5", true},     {".", std::nullopt}, {"1e", std::nullopt},
                                           {"-", std::nullopt}, {"1e400", std::nullopt}, {"-1e400", std::nullopt}})
        EXPECT_EQ(settings::ReadLine(c.line), c.value) << '"' << c.line << '"';
    // A line of fifty thousand digits is read without recursion.
    EXPECT_EQ(settings::ReadLine(std::string(50000, '0')), false);
}

}  // namespace
