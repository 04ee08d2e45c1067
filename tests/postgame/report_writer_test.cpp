// The report writer: where a name may put a file and what it may not, replacing a file,
// a write that fails, the kinds and their folders, and which text is written when.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "game/flow/frm_event_sum.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_pen_sum.h"
#include "game/flow/frm_score_sum.h"
#include "platform/files/files.h"
#include "postgame/frm_save_logs.h"
#include "postgame/report_files.h"
#include "report_game.h"
#include "seasonstats/frm_standings.h"
#include "seasonstats/frm_stats_view.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using report_test::ReportTest;

class ReportWriterTest : public ReportTest {
protected:
    FrmSaveLogs& writer() { return app().frmSaveLogs(); }
    // Every file under the program folder, relative to it.
    std::set<std::string> allFiles() const {
        std::set<std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(folder()))
            if (e.is_regular_file()) out.insert(e.path().string().substr(folder().size()));
        return out;
    }
    // Where the refused names would have put their files outside the report folder.
    std::vector<std::string> escapes() const {
        const std::string up = fs::path(folder()).parent_path().string();
        return {folder() + "/outside.txt", up + "/etc/report.txt", "/tmp/report.txt", gameLogs() + "/sub/inner.txt",
                gameLogs() + "/sub\\inner.txt"};
    }
    void penaltyText(const std::string& text) { app().frmPenSum().txtCom.Text = text; }
};

TEST_F(ReportWriterTest, TheWindowAsItOpensAndThatSaveIsTheOnlyWayOut) {
    FrmSaveLogs& w = writer();
    EXPECT_EQ(w.Caption, "Save Summary");
    EXPECT_FALSE(w.ControlBox);
    EXPECT_FALSE(w.MinButton);
    EXPECT_FALSE(w.MaxButton);
    EXPECT_EQ(w.Label1.Caption, "Enter filename to Save");
    EXPECT_EQ(w.txtSave.Text, " ");
    EXPECT_FALSE(w.txtSave.MultiLine);
    EXPECT_EQ(w.cmdSave.Caption, "Save");
    EXPECT_TRUE(w.cmdSave.Visible);
    EXPECT_TRUE(w.cmdSave.Enabled);
    EXPECT_FALSE(w.cmdSave.Default);  // Enter in the name box does not save
    // The name box comes first, so it has the focus.
    EXPECT_EQ(w.controls().front(), &w.Label1);
    EXPECT_EQ(w.controls().at(1), &w.txtSave);

    OpenReportWriter(app(), Report::PenaltyText, "Pen");
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(w.userClose());
    EXPECT_TRUE(w.Visible());
}

// Names typed into the box: where each one's file goes, or why it is refused.
TEST_F(ReportWriterTest, ANameKeepsItsFileInsideTheReportFolderOrIsRefused) {
    struct Case {
        std::string typed;
        std::string file;     // under the program folder; "" when refused
        std::string message;  // part of the refusal
    };
    const Case cases[] = {
        {"Lakers_Comets-Pen", "/GameLogs/Lakers_Comets-Pen.txt", ""},
        // Blanks and dots are a name's own: nothing leaves the folder without a separator.
        {" spaced name ", "/GameLogs/ spaced name .txt", ""},
        {"..", "/GameLogs/...txt", ""},
        {"Game 1 ... final", "/GameLogs/Game 1 ... final.txt", ""},
        {"Nystr\xC3\xB6m", "/GameLogs/Nystr\xC3\xB6m.txt", ""},
        // What would leave the folder, make a subfolder, or name no file of its own.
        {"../outside", "", "cannot contain"},
        {"../../etc/report", "", "cannot contain"},
        {"/tmp/report", "", "cannot contain"},
        {"sub/inner", "", "cannot contain"},
        {"sub\\inner", "", "cannot contain"},
        {"Team:One", "", "cannot contain"},
        {"Why?", "", "cannot contain"},
        {"<b>*</b>", "", "cannot contain"},
        {"tab\there", "", "cannot contain"},
        {"", "", "Please enter a name"},
        {"   ", "", "Please enter a name"},
    };
    penaltyText("Lakers vs. Comets\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE("typed \"" + c.typed + "\"");
        const std::set<std::string> before = allFiles();
        OpenReportWriter(app(), Report::PenaltyText, "Default");
        writer().txtSave.Text = c.typed;
        if (c.file.empty()) {
            host.expectMsgBox(c.message);
            writer().cmdSave.userClick();
            EXPECT_EQ(host.boxes().back().buttons, ui::vbExclamation);
            // Nothing written anywhere; the window stays open with the name for another try.
            EXPECT_EQ(allFiles(), before);
            for (const std::string& path : escapes()) EXPECT_FALSE(fs::exists(path)) << path;
            EXPECT_TRUE(writer().Visible());
            EXPECT_EQ(writer().txtSave.Text, c.typed);
        } else {
            host.expectMsgBox("Penalty Summary saved to " + folder() + "/GameLogs/");
            writer().cmdSave.userClick();
            EXPECT_EQ(bytes(folder() + c.file), "Lakers vs. Comets\r\n\r\n");
            std::set<std::string> expected = before;
            expected.insert(c.file);
            EXPECT_EQ(allFiles(), expected);
            EXPECT_FALSE(app().isLoaded<FrmSaveLogs>());
        }
    }
    EXPECT_EQ(host.pendingScripts(), 0u);
}

TEST_F(ReportWriterTest, TeamNamesThatAFileNameCannotHoldAreReplacedInTheDefaultName) {
    app().frmGame().lblTeamA(1).Caption = "St. Louis/Blues";
    app().frmGame().lblTeamH(1).Caption = "Why? Not: \"Now\" <3|*\\";
    app().frmPenSum().mnuSave.userClick();
    EXPECT_EQ(writer().txtSave.Text, "St. Louis_Blues_Why_ Not_ _Now_ _3___-Pen");
    host.expectMsgBox("Penalty Summary saved to ");
    writer().cmdSave.userClick();
    EXPECT_NE(bytes(gameLogs() + "/St. Louis_Blues_Why_ Not_ _Now_ _3___-Pen.txt"), "<missing>");
    // A name a file can hold goes in unchanged.
    EXPECT_EQ(CleanFileName("Hawks & Doves (2) 'A'"), "Hawks & Doves (2) 'A'");
}

TEST_F(ReportWriterTest, AnExistingFileIsReplacedOnlyAfterTheUserSaysSo) {
    const std::string file = gameLogs() + "/Game.txt";
    folder_.write("GameLogs/Game.txt", "the first save\r\n");
    penaltyText("the second save");

    OpenReportWriter(app(), Report::PenaltyText, "Game");
    host.expectMsgBox("Game.txt already exists in " + gameLogs() + "/.\r\nDo you want to replace it?", ui::vbNo);
    writer().cmdSave.userClick();
    EXPECT_EQ(host.boxes().back().buttons, ui::vbYesNo + ui::vbExclamation);
    EXPECT_EQ(host.boxes().back().title, "RKA");
    EXPECT_EQ(bytes(file), "the first save\r\n");
    EXPECT_TRUE(writer().Visible());

    host.expectMsgBox("already exists", ui::vbYes);
    host.expectMsgBox("Penalty Summary saved to ");
    writer().cmdSave.userClick();
    EXPECT_EQ(bytes(file), "the second save\r\n");
    EXPECT_FALSE(app().isLoaded<FrmSaveLogs>());
}

TEST_F(ReportWriterTest, AWriteThatFailsIsReportedAndTheWindowStaysOpen) {
    penaltyText("text");
    // A folder where the file would go.
    fs::create_directory(gameLogs() + "/Taken.txt");
    OpenReportWriter(app(), Report::PenaltyText, "Taken");
    host.expectMsgBox("The report could not be saved as " + gameLogs() + "/Taken.txt.\r\nA folder of that name stands in its place.");
    writer().cmdSave.userClick();
    EXPECT_EQ(host.boxes().back().buttons, ui::vbExclamation);
    EXPECT_TRUE(writer().Visible());
    EXPECT_EQ(app().state().ReportKind, 1);

    // The report folder removed while the program runs: the writer makes no folder.
    fs::remove_all(gameLogs());
    writer().txtSave.Text = "Other";
    host.expectMsgBox("The folder " + gameLogs() + " is missing.");
    writer().cmdSave.userClick();
    EXPECT_FALSE(fs::exists(gameLogs()));
    EXPECT_TRUE(writer().Visible());

    files::MakeFolder(gameLogs());
    // A disk that fills half way: the report saved before stays whole.
    folder_.write("GameLogs/Full.txt", "the first save\r\n");
    penaltyText(std::string(5000, 'p'));
    writer().txtSave.Text = "Full";
    host.expectMsgBox("already exists", ui::vbYes);
    host.expectMsgBox("The report could not be saved as " + gameLogs() + "/Full.txt.\r\nThere is not enough space on the disk.");
    {
        testing_support::DiskFullAfter full(1000);
        writer().cmdSave.userClick();
    }
    EXPECT_EQ(bytes(gameLogs() + "/Full.txt"), "the first save\r\n");
    EXPECT_TRUE(writer().Visible());
    fs::remove(gameLogs() + "/Full.txt");

    // A name too long for the file system.
    writer().txtSave.Text = std::string(300, 'x');
    host.expectMsgBox("could not be saved as " + gameLogs() + "/" + std::string(300, 'x') + ".txt.\r\nThe name is too long.");
    writer().cmdSave.userClick();
    EXPECT_TRUE(writer().Visible());
    EXPECT_TRUE(fs::is_empty(gameLogs()));
}

// A save killed half-way leaves its hidden file in the report folder, as a print does in
// Printouts: the next save into that folder removes what dead writers left there.
TEST_F(ReportWriterTest, ASaveRemovesWhatSavesKilledHalfWayLeftInItsFolder) {
    std::set<std::string> expected = allFiles();
    folder_.write("GameLogs/.copy-abc123", "half a game log");
    folder_.write("HTML/.copy-XYZ789", "half a box score");
    penaltyText("text");
    OpenReportWriter(app(), Report::PenaltyText, "Pen");
    host.expectMsgBox("Penalty Summary saved to " + gameLogs() + "/");
    writer().cmdSave.userClick();
    expected.insert({"/GameLogs/Pen.txt", "/HTML/.copy-XYZ789"});
    EXPECT_EQ(allFiles(), expected);
    OpenReportWriter(app(), Report::StandingsHtml, "Standings", "<B>standings</B>");
    host.expectMsgBox("Standings saved to " + html() + "/");
    writer().cmdSave.userClick();
    expected.erase("/HTML/.copy-XYZ789");
    expected.insert("/HTML/Standings.html");
    EXPECT_EQ(allFiles(), expected);
}

TEST_F(ReportWriterTest, AKindNoCommandSetsIsReportedAndWritesNothing) {
    for (int16_t kind : {int16_t{8}, int16_t{-1}, int16_t{300}}) {
        SCOPED_TRACE(kind);
        OpenReportWriter(app(), Report::ScoringText, "Name");
        app().state().ReportKind = kind;
        host.expectMsgBox("There is no report to save.");
        writer().cmdSave.userClick();
        EXPECT_FALSE(app().isLoaded<FrmSaveLogs>());
        EXPECT_TRUE(fs::is_empty(gameLogs()));
        EXPECT_TRUE(fs::is_empty(html()));
    }
    EXPECT_FALSE(FindReport(8));
    EXPECT_TRUE(FindReport(7));
}

// The kinds the season windows prepare: the text handed over with the request, the HTML
// folder.
TEST_F(ReportWriterTest, TheStandingsAndTheTeamStatisticsGoToTheHtmlFolder) {
    OpenReportWriter(app(), Report::StandingsHtml, "STANDINGS-Sample Le", "<B>standings</B>");
    EXPECT_EQ(app().state().ReportKind, 6);
    host.expectMsgBox("Standings saved to " + html() + "/");
    writer().cmdSave.userClick();
    EXPECT_EQ(bytes(html() + "/STANDINGS-Sample Le.html"), "<B>standings</B>\r\n");
    OpenReportWriter(app(), Report::TeamStatsHtml, "STATISTICS-Lakers", "<B>team</B>");
    EXPECT_EQ(app().state().ReportKind, 7);
    host.expectMsgBox("Statistics saved to " + html() + "/");
    writer().cmdSave.userClick();
    EXPECT_EQ(bytes(html() + "/STATISTICS-Lakers.html"), "<B>team</B>\r\n");
    // Neither window was needed for the save.
    EXPECT_FALSE(app().isLoaded<FrmStandings>());
    EXPECT_FALSE(app().isLoaded<FrmStatsView>());
}

// Installed, the program folder is the user's own and the shipped files lie apart: the
// reports go to the user's folder and nothing among the shipped files.
TEST_F(ReportWriterTest, InstalledTheReportsGoToTheUsersFolderNotAmongTheShippedFiles) {
    testing_support::TempFolder shipped;
    files::SetShippedFolder(shipped.path());
    OpenReportWriter(app(), Report::StandingsHtml, "STANDINGS-Sample Le", "<B>standings</B>");
    host.expectMsgBox("Standings saved to " + html() + "/");
    writer().cmdSave.userClick();
    EXPECT_EQ(bytes(html() + "/STANDINGS-Sample Le.html"), "<B>standings</B>\r\n");
    EXPECT_TRUE(fs::is_empty(shipped.path()));
}

TEST_F(ReportWriterTest, ThePenaltySummaryAsTextAndAsHtmlUnderOneNameMakesTwoFiles) {
    report_test::PlayReportGame(app());
    app().frmPenSum().mnuSave.userClick();
    host.expectMsgBox("Penalty Summary saved to " + gameLogs() + "/");
    writer().cmdSave.userClick();
    app().frmPenSum().mnuSaveHTML.userClick();
    host.expectMsgBox("Penalty Summary saved to " + html() + "/");
    writer().cmdSave.userClick();
    const std::string name = "/Lakers_Comets & Co-Pen";
    EXPECT_EQ(bytes(gameLogs() + name + ".txt"), files::ToWindows1252(app().frmPenSum().txtCom.Text + "\r\n"));
    EXPECT_EQ(bytes(html() + name + ".html").substr(0, 8), "<CENTER>");
}

TEST_F(ReportWriterTest, TheLastCommandChosenIsSavedWithTheTextAsItStandsAtSave) {
    report_test::PlayReportGame(app());
    app().frmEventSum().mnuSave.userClick();
    EXPECT_EQ(writer().txtSave.Text, "Lakers_Comets & Co-Summary");
    writer().txtSave.Text = "typed by the user";
    // The writer is still open for the game log when the scoring summary's HTML command
    // comes: it becomes that command's writer, with its default name.
    app().frmScoreSum().mnuSaveHTML.userClick();
    EXPECT_EQ(app().state().ReportKind, 5);
    EXPECT_EQ(writer().txtSave.Text, "Lakers_Comets & Co-Score");
    // The game goes on behind the writer: the file holds what the summary holds at Save.
    app().frmScoreSum().append("late\r\n", "late<BR>\r\n");
    host.expectMsgBox("Scoring Summary saved to " + html() + "/");
    writer().cmdSave.userClick();
    const std::string saved = bytes(html() + "/Lakers_Comets & Co-Score.html");
    EXPECT_EQ(saved.substr(saved.size() - 12), "late<BR>\r\n\r\n");
    EXPECT_TRUE(fs::is_empty(gameLogs()));
}

TEST_F(ReportWriterTest, AnEmptyTextGivesAFileOfOneLineEndAndCharactersGoAsSingleBytes) {
    OpenReportWriter(app(), Report::GameLogText, "Empty");
    app().frmEventSum().txtCom.Text = "";
    host.expectMsgBox("Game Log saved to ");
    writer().cmdSave.userClick();
    EXPECT_EQ(bytes(gameLogs() + "/Empty.txt"), "\r\n");

    OpenReportWriter(app(), Report::GameLogText, "Accents");
    app().frmEventSum().txtCom.Text = "C\xC3\xB4t\xC3\xA9 \xE2\x82\xAC \xE2\x98\x83\r\n";  // Côté € and a snowman
    host.expectMsgBox("Game Log saved to ");
    writer().cmdSave.userClick();
    EXPECT_EQ(bytes(gameLogs() + "/Accents.txt"), "C\xF4t\xE9 \x80 ?\r\n\r\n");
}

}  // namespace
