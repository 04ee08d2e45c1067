// Every report of a seeded game saved as a user saves it: the window's save command, the
// report writer with its default name, "Save", the confirmation, and the file compared
// byte for byte with its golden file (code page and CR LF included).
#include <gtest/gtest.h>

#include <functional>

#include "game/flow/frm_event_sum.h"
#include "game/flow/frm_pen_sum.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/frm_stats.h"
#include "golden.h"
#include "postgame/frm_save_logs.h"
#include "report_game.h"

namespace {

using report_test::ReportTest;

struct Saved {
    const char* golden;
    bool stars;
    std::function<void(Program&)> command;
    int16_t kind;
    std::string defaultName;
    std::string folder, extension;
    std::string confirmation;
};

class ReportGoldenTest : public ReportTest {};

TEST_F(ReportGoldenTest, EveryReportOfTheGameIsSavedAsItsGoldenFile) {
    const std::string game = "Lakers_Comets & Co-";
    const Saved cases[] = {
        {"score.txt", false, [](Program& a) { a.frmScoreSum().mnuSave.userClick(); }, 0, game + "Score", "GameLogs", ".txt",
         "Scoring Summary saved to "},
        {"pen.txt", false, [](Program& a) { a.frmPenSum().mnuSave.userClick(); }, 1, game + "Pen", "GameLogs", ".txt",
         "Penalty Summary saved to "},
        {"game_log.txt", false, [](Program& a) { a.frmEventSum().mnuSave.userClick(); }, 2, game + "Summary", "GameLogs",
         ".txt", "Game Log saved to "},
        {"box_score.html", false, [](Program& a) { a.frmStats().mnuSaveHTML.userClick(); }, 3, game + "Stats", "HTML",
         ".html", "Statistics Report saved to "},
        {"pen.html", false, [](Program& a) { a.frmPenSum().mnuSaveHTML.userClick(); }, 4, game + "Pen", "HTML", ".html",
         "Penalty Summary saved to "},
        {"score.html", false, [](Program& a) { a.frmScoreSum().mnuSaveHTML.userClick(); }, 5, game + "Score", "HTML",
         ".html", "Scoring Summary saved to "},
        // After the end of the game, the stars and the goalies' marks, under the same name:
        // the writer asks before it replaces the first box score.
        {"box_score_stars.html", true, [](Program& a) { a.frmStats().mnuSaveHTML.userClick(); }, 3, game + "Stats",
         "HTML", ".html", "Statistics Report saved to "},
    };
    report_test::PlayReportGame(app());
    for (const Saved& c : cases) {
        SCOPED_TRACE(c.golden);
        if (c.stars) report_test::ChooseStars(app());
        c.command(app());
        EXPECT_EQ(app().state().ReportKind, c.kind);
        FrmSaveLogs& writer = app().frmSaveLogs();
        EXPECT_TRUE(writer.Visible());
        EXPECT_EQ(writer.txtSave.Text, c.defaultName);

        const std::string folderPath = folder() + "/" + c.folder + "/";
        if (c.stars) host.expectMsgBox(c.defaultName + ".html already exists", ui::vbYes);
        host.expectMsgBox(c.confirmation);
        writer.cmdSave.userClick();
        ASSERT_FALSE(host.boxes().empty());
        const auto& box = host.boxes().back();
        EXPECT_EQ(box.prompt, c.confirmation + folderPath);  // the folder, not the file
        EXPECT_EQ(box.buttons, ui::vbOKOnly);
        EXPECT_EQ(box.title, "RKA");
        EXPECT_FALSE(app().isLoaded<FrmSaveLogs>());
        EXPECT_EQ(app().state().ReportKind, c.kind);

        report_test::ExpectGolden(c.golden, bytes(folderPath + c.defaultName + c.extension));
    }
}

}  // namespace
