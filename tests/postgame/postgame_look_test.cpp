// The report windows through the Qt host, offscreen: the report writer and the summaries
// show, the user's selection in a summary reaches the model, a print goes to the PDF
// printer, and "Save" in the real window writes the file. With RK_SCREENSHOTS set to a
// folder, the pictures and the printouts are left there to be looked at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <cstdlib>
#include <filesystem>

#include "game/flow/frm_pen_sum.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/frm_stats.h"
#include "postgame/frm_save_logs.h"
#include "report_game.h"
#include "support/look_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(ReportWindowsLook, TheWriterAndTheSummariesShowPrintAndSaveThroughTheQtHost) {
    testing_support::TempFolder folder;
    files::MakeFolder(folder.file("GameLogs"));
    files::MakeFolder(folder.file("HTML"));
    look::OnScreen screen(folder.path());
    Program& app = screen.app;
    rkqt::QtHost& host = screen.host;
    host.printToFile = true;
    std::vector<std::string> boxes;
    host.answerMessageBox = [&](QMessageBox& box) {
        boxes.push_back(box.text().toStdString());
        return box.buttons().value(0);  // Yes to the question, OK to the rest
    };
    app.dispatch([&] {
        report_test::PlayReportGame(app);
        report_test::ChooseStars(app);
        app.frmScoreSum().Show();
        app.frmStats().mnuSaveHTML.Click();
    });
    FrmSaveLogs& writer = app.frmSaveLogs();
    QWidget* window = host.windowOf(writer);
    look::Keep(window, "save_window.png");
    EXPECT_EQ(window->windowTitle().toStdString(), "Save Summary");
    auto* name = qobject_cast<QLineEdit*>(host.widgetOf(writer.txtSave));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text().toStdString(), "Lakers_Comets & Co-Stats");
    look::Keep(host.windowOf(app.frmScoreSum()), "scoring_summary.png");

    // The user's own name, then "Save" in the window itself.
    name->setText("Final box score");
    auto* save = qobject_cast<QPushButton*>(host.widgetOf(writer.cmdSave));
    ASSERT_NE(save, nullptr);
    save->click();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), "Statistics Report saved to " + folder.path() + "/HTML/");
    EXPECT_TRUE(fs::exists(folder.file("HTML/Final box score.html")));
    EXPECT_FALSE(app.isLoaded<FrmSaveLogs>());

    // A selection made in the window is the model's.
    app.dispatch([&] { app.frmPenSum().Show(); });
    auto* pen = qobject_cast<QPlainTextEdit*>(host.widgetOf(app.frmPenSum().txtCom));
    ASSERT_NE(pen, nullptr);
    const QString plain = pen->toPlainText();
    const int at = plain.indexOf("Lakers  13:46");
    ASSERT_GE(at, 0);
    QTextCursor c = pen->textCursor();
    c.setPosition(at);
    c.setPosition(at + 13, QTextCursor::KeepAnchor);
    pen->setTextCursor(c);
    EXPECT_EQ(app.frmPenSum().txtCom.SelText(), "Lakers  13:46") << app.frmPenSum().txtCom.SelStart << " " << app.frmPenSum().txtCom.SelLength;
    look::Keep(host.windowOf(app.frmPenSum()), "penalty_summary.png");

    // The scoring summary's printout: two PDF files.
    boxes.clear();
    app.dispatch([&] { app.frmScoreSum().mnuPrint.Click(); });
    ASSERT_GE(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], "Print Scoring Summary?");
    std::vector<std::string> pdfs;
    for (const auto& e : fs::directory_iterator(folder.file("Printouts"))) pdfs.push_back(e.path().string());
    std::sort(pdfs.begin(), pdfs.end());
    EXPECT_EQ(pdfs.size(), 2u);
    if (const char* dir = std::getenv("RK_SCREENSHOTS"))
        for (size_t k = 0; k < pdfs.size(); ++k)
            fs::copy_file(pdfs[k], std::string(dir) + "/scoring_print_" + std::to_string(k + 1) + ".pdf",
                          fs::copy_options::overwrite_existing);
    app.dispatch([&] {
        for (ui::Form* f : app.forms()) f->Hide();
    });
}

}  // namespace
