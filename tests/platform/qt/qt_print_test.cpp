// Whole-window prints through the Qt host: the page is the window as it is drawn, its
// pictures, colours and fonts, fitted to the page in the orientation the command set.
// The PDF file is turned back into pixels with pdftoppm and held against the window.
// With RK_SCREENSHOTS set to a folder, the pages are left there to be looked at.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/look_fixture.h"
#include "platform/qt/colours.h"
#include "seasonstats/frm_standings.h"
#include "seasonstats/frm_stats_view.h"
#include "season_file.h"
#include "shell/frm_main.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDpi = 72;  // the pages are looked at this fine

// A program folder of the test's own (its prints go there), with the pictures the windows
// show and a league file of eight teams in three divisions.
struct LeagueFolder {
    testing_support::TempFolder folder;
    LeagueFolder() {
        const fs::path program = testing_support::ProgramDir();
        fs::copy(program / "FAC_Data.txt", folder.file("FAC_Data.txt"));
        fs::copy(program / "pictures", folder.file("pictures"), fs::copy_options::recursive);
        std::vector<season_test::Team> teams = {season_test::HarborCity(), season_test::Northfield()};
        const char* more[] = {"Saltmarsh Otters", "Ironvale Smelters", "Redwater Rapids", "Kestrel Mariners"};
        for (int k = 0; k < 4; ++k)
            teams.push_back({.id = std::to_string(k + 3), .name = more[k], .div = k < 2 ? "1" : "3",
                             .stats = {{"WINS", std::to_string(k + 2)}, {"LOSSES", "3"}, {"TIES", "1"},
                                       {"GF", std::to_string(20 + k)}, {"GA", "21"}}});
        season_test::MakeFile(folder.file("League.mdb"), teams, true, {{"1", "at Northfield", "W", "4-2"}});
    }
};

class Printout : public ::testing::Test {
protected:
    Printout() {
        // The one box a print shows without a printer says where the file went.
        screen.host.printToFile = true;
        screen.host.answerMessageBox = [](QMessageBox& box) -> QAbstractButton* {
            if (!box.text().contains("The printout was saved as a PDF file"))
                ADD_FAILURE() << "Unexpected message box: " << box.text().toStdString();
            return box.buttons().value(0);
        };
    }
    ~Printout() override {
        screen.app.dispatch([&] {
            for (ui::Form* f : screen.app.forms()) f->Hide();
        });
    }

    // The page of the one printout made so far, as pixels; kept as `name`.
    QImage page(const std::string& name) {
        std::vector<fs::path> pdfs;
        for (const auto& e : fs::directory_iterator(league.folder.file("Printouts"))) pdfs.push_back(e.path());
        EXPECT_EQ(pdfs.size(), 1u);
        if (pdfs.empty()) return {};
        const std::string out = league.folder.file("page");
        const int rc = QProcess::execute("pdftoppm", {"-r", QString::number(kDpi), "-png", "-singlefile",
                                                      QString::fromStdString(pdfs[0].string()), QString::fromStdString(out)});
        EXPECT_EQ(rc, 0) << "pdftoppm (poppler-utils) turns the printout into pixels";
        QImage image(QString::fromStdString(out + ".png"));
        EXPECT_FALSE(image.isNull());
        look::Keep(image, name + ".png");
        if (const char* dir = std::getenv("RK_SCREENSHOTS"))
            fs::copy_file(pdfs[0], fs::path(dir) / (name + ".pdf"), fs::copy_options::overwrite_existing);
        fs::remove(pdfs[0]);
        return image.convertToFormat(QImage::Format_RGB32);
    }

    // The window's contents (no frame, no menu bar) as the screen draws them.
    QImage contents(const ui::Form& form) {
        QWidget* client = screen.window(form)->findChild<QWidget*>("client");
        EXPECT_NE(client, nullptr);
        if (!client) return {};
        QImage grab = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The page is laid out in the widget's own pixels.
        return grab.scaled(client->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    LeagueFolder league;
    look::OnScreen screen{league.folder.path()};
};

// Where the contents lie on a page of Letter paper with a quarter inch all round: as large
// as the printable area allows, at its top, centred across.
struct Placement {
    QRectF target;
    double k = 1;
    Placement(const QImage& page, QSize contents) {
        const double margin = 0.25 * kDpi;
        const QSizeF area(page.width() - 2 * margin, page.height() - 2 * margin);
        k = std::min(area.width() / contents.width(), area.height() / contents.height());
        target = QRectF(margin + (area.width() - contents.width() * k) / 2, margin, contents.width() * k,
                        contents.height() * k);
    }
    // A rectangle of the contents (widget pixels) on the page, a pixel in from its edges.
    QRect onPage(const QRect& r) const {
        return QRectF(target.left() + r.left() * k + 1, target.top() + r.top() * k + 1, r.width() * k - 2, r.height() * k - 2)
            .toAlignedRect();
    }
};

// The mean difference, over the channels, between a part of the window and the same part
// of the page (0 alike .. 255).
double Difference(const QImage& page, const Placement& at, const QImage& window, const QRect& part) {
    const QRect onPage = at.onPage(part) & page.rect();
    if (onPage.isEmpty()) return 255;
    const QImage want = window.copy(part).scaled(onPage.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int y = 0; y < onPage.height(); ++y)
        for (int x = 0; x < onPage.width(); ++x) {
            const QColor a = page.pixelColor(onPage.left() + x, onPage.top() + y), b = want.pixelColor(x, y);
            sum += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        }
    return sum / (3.0 * onPage.width() * onPage.height());
}

// How many pixels of a part of the window on the page are near the colour.
int Count(const QImage& page, const Placement& at, const QRect& part, const QColor& colour) {
    const QRect onPage = at.onPage(part) & page.rect();
    int n = 0;
    for (int y = onPage.top(); y <= onPage.bottom(); ++y)
        for (int x = onPage.left(); x <= onPage.right(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 60)
                ++n;
        }
    return n;
}

int IndexOf(const std::vector<std::string>& items, const std::string& item) {
    const auto it = std::find(items.begin(), items.end(), item);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

QRect Rect(const look::OnScreen& s, const ui::Control& c) {
    QWidget* w = s.widget(c);
    EXPECT_NE(w, nullptr) << c.displayName();
    return w ? QRect(w->mapTo(w->window()->findChild<QWidget*>("client"), QPoint()), w->size()) : QRect();
}

// The alikeness the page must have: the window drawn smaller and back, with its text
// smoothed by another hand. A part left white with an outline, or with its text in
// other fonts, lies far beyond it.
constexpr double kAlike = 24;

TEST_F(Printout, TheStandingsPrintTheirPicturesTitleAndShadingAcrossThePage) {
    screen.app.dispatch([&] { screen.app.frmMain().Show(); });
    screen.app.frmMain().mnuStandings.userClick();
    FrmStandings& w = screen.app.frmStandings();
    w.filData.userSelect(IndexOf(w.filData.items(), "League.mdb"));
    ASSERT_TRUE(w.mnuPrint.Enabled);
    w.mnuPrint.userClick();
    const QImage sheet = page("standings_print");
    ASSERT_FALSE(sheet.isNull());
    EXPECT_GT(sheet.width(), sheet.height()) << "landscape";
    const QImage window = contents(w);
    const Placement at(sheet, window.size());

    // The division pictures carry the headings (TEAM, GP, ... ROAD); the blocks of no
    // division print nothing.
    ASSERT_TRUE(w.imgDiv(1).Visible);
    const QRect heading = Rect(screen, w.imgDiv(1)).adjusted(0, 0, 0, -Rect(screen, w.imgDiv(1)).height() * 3 / 4);
    EXPECT_LT(Difference(sheet, at, window, heading), kAlike) << "division 1's headings";
    EXPECT_LT(Difference(sheet, at, window, Rect(screen, w.imgDiv(3))), kAlike) << "division 3";
    EXPECT_LT(Difference(sheet, at, window, Rect(screen, w.Image1)), kAlike) << "the logo";
    // The title in its red, the first rows on their grey.
    EXPECT_GT(Count(sheet, at, Rect(screen, w.txtDataFile), rkqt::toQColor(w.txtDataFile.ForeColor)), 20);
    const QRect firstRow = Rect(screen, w.lblGP1(1));
    EXPECT_GT(Count(sheet, at, firstRow, rkqt::toQColor(w.lblGP1(1).BackColor)), firstRow.width() * at.k * 2);
    // The file list stays off the page: there the page is white.
    const QRect list = Rect(screen, w.filData);
    EXPECT_EQ(Count(sheet, at, list, Qt::white), at.onPage(list).width() * at.onPage(list).height());
}

TEST_F(Printout, TheViewerPrintsItsHeaderBarsLegendAndHeadingsDownThePage) {
    screen.app.dispatch([&] { screen.app.frmMain().Show(); });
    screen.app.frmMain().mnuStats.userClick();
    FrmStatsView& v = screen.app.frmStatsView();
    v.filData.userSelect(IndexOf(v.filData.items(), "League.mdb"));
    v.lstTeams.userSelect(IndexOf(v.lstTeams.items(), "Harbor City"));
    ASSERT_TRUE(v.mnuPrint.Enabled);
    v.mnuPrint.userClick();
    const QImage sheet = page("stats_view_print");
    ASSERT_FALSE(sheet.isNull());
    EXPECT_LT(sheet.width(), sheet.height()) << "portrait";
    const QImage window = contents(v);
    const Placement at(sheet, window.size());

    // Every heading on its bar, in the window's own letters, none running into the next.
    ASSERT_GT(v.lblHead.Count(), 10);
    v.lblHead.each([&](int i, ui::Label& head) {
        const QRect r = Rect(screen, head);
        EXPECT_LT(Difference(sheet, at, window, r), kAlike) << head.Caption;
        const QRect onPage = at.onPage(r);
        EXPECT_GT(Count(sheet, at, r, rkqt::toQColor(head.BackColor)), onPage.width() * onPage.height() / 3) << head.Caption;
    });
    // The legend's red, and the injured player's name on it.
    const QRect legend = Rect(screen, v.Label8(1));
    EXPECT_GT(Count(sheet, at, legend, rkqt::toQColor(v.Label8(1).BackColor)),
              at.onPage(legend).width() * at.onPage(legend).height() / 3);
    EXPECT_LT(Difference(sheet, at, window, Rect(screen, v.lblName(2))), kAlike);
}

// A window a print needs while it is hidden (the box score of the game report) prints as
// it would be drawn, and stays hidden.
TEST_F(Printout, AHiddenWindowPrintsAsItWouldShow) {
    struct Card : ui::Form {
        explicit Card(ui::App& app) : ui::Form(app) {
            ScaleWidth = 4800;
            ScaleHeight = 2400;
            BackColor = ui::vbWhite;
            band.Move(0, 0, 4800, 1200);
            band.BackColor = ui::vbGreen;
            band.Caption = "Final";
        }
        ui::Label band{this, "band"};
    };
    ui::App& app = screen.app;
    Card& card = app.form<Card>("frmCard", [&] { return std::make_unique<Card>(app); });
    app.dispatch([&] {
        app.printer().Orientation = ui::vbPRORLandscape;
        app.printer().PrintForm(card);
    });
    EXPECT_TRUE(app.printer().LastJobPrinted());
    ASSERT_NE(screen.window(card), nullptr);
    EXPECT_FALSE(screen.window(card)->isVisible());
    const QImage sheet = page("hidden_print");
    ASSERT_FALSE(sheet.isNull());
    EXPECT_GT(sheet.width(), sheet.height());
    const Placement at(sheet, QSize(320, 160));
    const QRect band(0, 0, 320, 80);
    EXPECT_GT(Count(sheet, at, band, Qt::green), at.onPage(band).width() * at.onPage(band).height() / 2);
    EXPECT_EQ(Count(sheet, at, QRect(0, 85, 320, 75), Qt::white), at.onPage(QRect(0, 85, 320, 75)).width() *
                                                                    at.onPage(QRect(0, 85, 320, 75)).height());
}

}  // namespace
