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
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextCursor>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/flow/frm_pen_sum.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/frm_stats.h"
#include "postgame/frm_game_over.h"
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

    // One print command without a printer: one PDF file, its jobs' pages in their order,
    // and one box that names the file.
    struct Page {
        QSizeF size;  // points
        std::string text;
    };
    auto printout = [&](const std::string& keep) {
        std::vector<std::string> pdfs;
        for (const auto& e : fs::directory_iterator(folder.file("Printouts"))) pdfs.push_back(e.path().string());
        EXPECT_EQ(pdfs.size(), 1u);
        std::vector<Page> pages;
        if (pdfs.size() != 1) return pages;
        const QString pdf = QString::fromStdString(pdfs[0]);
        QProcess info;
        info.start("pdfinfo", {"-f", "1", "-l", "99", pdf});
        info.waitForFinished();
        const QRegularExpression size(R"(^Page +(\d+) size: +([0-9.]+) x ([0-9.]+) pts)", QRegularExpression::MultilineOption);
        for (auto m = size.globalMatch(QString::fromUtf8(info.readAllStandardOutput())); m.hasNext();) {
            const auto page = m.next();
            QProcess text;
            text.start("pdftotext", {"-f", page.captured(1), "-l", page.captured(1), pdf, "-"});
            text.waitForFinished();
            pages.push_back({QSizeF(page.captured(2).toDouble(), page.captured(3).toDouble()),
                             text.readAllStandardOutput().toStdString()});
        }
        EXPECT_FALSE(pages.empty()) << "pdfinfo (poppler-utils) lists the pages";
        EXPECT_EQ(boxes.back(), "There is no printer on this computer. The printout was saved as a PDF file:\n" + pdfs[0]);
        if (const char* dir = std::getenv("RK_SCREENSHOTS"))
            fs::copy_file(pdfs[0], std::string(dir) + "/" + keep, fs::copy_options::overwrite_existing);
        fs::remove(pdfs[0]);
        return pages;
    };
    auto portrait = [](const Page& p) { return p.size.width() < p.size.height(); };
    auto holds = [](const Page& p, const std::string& text) { return p.text.find(text) != std::string::npos; };

    // The scoring summary: its text, then its tables page as a picture.
    boxes.clear();
    app.dispatch([&] { app.frmScoreSum().mnuPrint.Click(); });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Print Scoring Summary?");
    std::vector<Page> pages = printout("scoring_print.pdf");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(holds(pages[0], "Rinkora-Scoring Summary")) << pages[0].text;
    EXPECT_TRUE(portrait(pages[0]) && portrait(pages[1]));
    EXPECT_FALSE(holds(pages[1], "Rinkora")) << "the tables page is a picture";

    // A full game report that cannot be saved (a file where Printouts would be) says why
    // in one box, and the report stays unprinted.
    fs::remove(folder.file("Printouts"));
    std::ofstream(folder.file("Printouts")) << "in the way";
    boxes.clear();
    app.dispatch([&] { app.frmGameOver().mnuPrintSummaries.Click(); });
    ASSERT_EQ(boxes.size(), 1u) << boxes.back();
    EXPECT_EQ(boxes[0].rfind("The printout could not be saved in " + folder.file("Printouts") + ": ", 0), 0u) << boxes[0];
    EXPECT_EQ(app.state().ReportPrinted, 0);
    fs::remove(folder.file("Printouts"));

    // The full game report: the scoring and the penalty summaries upright, then the box
    // score across.
    boxes.clear();
    app.dispatch([&] { app.frmGameOver().mnuPrintSummaries.Click(); });
    ASSERT_EQ(boxes.size(), 1u) << (boxes.empty() ? "" : boxes.front());
    pages = printout("game_report_print.pdf");
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(holds(pages[0], "Rinkora-Scoring Summary") && portrait(pages[0])) << pages[0].text;
    EXPECT_TRUE(holds(pages[1], "Rinkora-Penalty Summary") && portrait(pages[1])) << pages[1].text;
    EXPECT_FALSE(portrait(pages[2]));
    EXPECT_EQ(app.state().ReportPrinted, 1);
    app.dispatch([&] {
        for (ui::Form* f : app.forms()) f->Hide();
    });
}

}  // namespace
