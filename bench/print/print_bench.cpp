// One print of a whole window without a printer, as the user's click makes it (the window
// drawn as a picture, put on a page of a PDF file in Printouts, the file written), for the
// season viewer and for the box score; beside each, its anchor: the same window drawn into
// one picture at 300 dpi and put on a PDF page, in the same process. A print should cost at
// most twice its anchor. Each checks, untimed, what it printed: one page, with ink where
// the window has it and nowhere else.
#include "bench_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QWidget>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/program.h"
#include "game/flow/frm_stats.h"
#include "platform/files/files.h"
#include "platform/qt/qt_host.h"
#include "season_file.h"
#include "seasonstats/frm_stats_view.h"
#include "shell/frm_main.h"

namespace {

namespace fs = std::filesystem;

// A program folder of its own (the prints go into it) with the windows' pictures and a
// league file whose first team has 24 skaters and 3 goalies with figures.
class Printing {
public:
    Printing() {
        const char* d = std::getenv("RK_BENCH_DIR");
        folder_ = fs::path(d ? d : fs::temp_directory_path().string()) / ("print-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        const fs::path program = RK_PROGRAM_DIR_DEFAULT;
        fs::copy(program / "FAC_Data.txt", folder_ / "FAC_Data.txt", fs::copy_options::overwrite_existing);
        fs::copy(program / "pictures", folder_ / "pictures",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        season_test::Team team = season_test::HarborCity();
        team.skaters.clear();
        for (int i = 1; i <= 24; ++i)
            team.skaters.push_back({"Skater Number" + std::to_string(i),
                                    {{"GAMES", "80"}, {"G", std::to_string(i % 30)}, {"AST", std::to_string(i * 2 % 40)},
                                     {"SOG", std::to_string(100 + i)}, {"PIM", std::to_string(i * 3)},
                                     {"+/-", std::to_string(i % 9 - 4)}, {"PTS", std::to_string(i % 30 + i * 2 % 40)}}});
        season_test::MakeFile((folder_ / "League.mdb").string(), {team, season_test::Northfield()}, true,
                              {{"1", "at Northfield", "W", "4-2"}});
        files::SetProgramFolder(folder_.string());
        files::SetCurrentFolder(folder_.string());
        host.printToFile = true;
        host.answerMessageBox = [this](QMessageBox& box) {
            if (!box.text().contains("The printout was saved as a PDF file")) unexpected = box.text().toStdString();
            return box.buttons().value(0);
        };
        app = std::make_unique<Program>(host);
    }
    ~Printing() {
        app.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    // The season viewer on the league's first team, shown.
    FrmStatsView& viewer() {
        app->dispatch([&] { app->frmMain().Show(); });
        app->frmMain().mnuStats.userClick();
        FrmStatsView& v = app->frmStatsView();
        v.filData.userSelect(index(v.filData.items(), "League.mdb"));
        v.lstTeams.userSelect(index(v.lstTeams.items(), "Harbor City"));
        QCoreApplication::processEvents();
        return v;
    }
    // The box score of a game, every row of both teams filled, shown.
    FrmStats& boxScore() {
        FrmStats& box = app->frmStats();
        for (Side s : {Side::Away, Side::Home}) {
            FrmStats::SideCells c = box.side(s);
            for (int i = 1; i <= FrmStats::kSkaterRows; ++i) {
                c.lblName(i).Caption = (s == Side::Away ? "Away Skater " : "Home Skater ") + std::to_string(i);
                for (ui::Array<ui::Label>* f : {&c.lblMin, &c.lblG, &c.lblAst, &c.lblSog, &c.lblHit, &c.lblPim})
                    (*f)(i).Caption = std::to_string((i * 7) % 23);
            }
            for (int g = 1; g <= FrmStats::kGoalieRows; ++g) {
                c.lblNameG(g).Caption = (s == Side::Away ? "Away Goalie " : "Home Goalie ") + std::to_string(g);
                c.lblSvPer(g).Caption = ".912";
            }
        }
        app->dispatch([&] { box.Show(); });
        QCoreApplication::processEvents();
        return box;
    }

    // The printouts made so far; removes them, or with `keep` moves them to kept().
    int takePrintouts(bool keep = false) {
        int n = 0;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder_ / "Printouts", ec)) {
            if (keep) fs::rename(e.path(), kept(), ec);
            else fs::remove(e.path(), ec);
            ++n;
        }
        return n;
    }
    std::string kept() const { return file("printed.pdf"); }
    QWidget* client(const ui::Form& form) { return host.windowOf(form)->findChild<QWidget*>("client"); }
    std::string file(const std::string& name) const { return (folder_ / name).string(); }

    rkqt::QtHost host;
    std::unique_ptr<Program> app;
    std::string unexpected;  // a message box other than the print's own

private:
    static int index(const std::vector<std::string>& items, const std::string& item) {
        return int(std::find(items.begin(), items.end(), item) - items.begin());
    }
    fs::path folder_;
};

// The darkest grey in `r` of a grey picture (255 for none of it).
int Darkest(const QImage& grey, QRect r) {
    r &= grey.rect();
    int dark = 255;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = r.left(); x <= r.right(); ++x) dark = std::min<int>(dark, row[x]);
    }
    return dark;
}

// What a print put on paper, looked at cheaply: the PDF's pages drawn small and grey by
// pdftoppm (poppler-utils), counted, and the one page compared with the window as it shows
// now, block by block: ink on the page wherever the window has ink and none where the window
// is blank or where a control lies that the print leaves off (`leftOff`), so that a page blank
// in part (a band of the picture lost) or drawn from another window fails. The window itself
// must show each of `texts`, so that an empty window never passes as its own blank page. The
// page is Letter less a quarter inch all round, upright or across, the window on it as large
// as fits, at the top, centred across. Empty when the print holds what it should, else what
// is wrong.
std::string CheckPrintout(const std::string& pdf, QWidget& client, const std::vector<const ui::Label*>& texts,
                          rkqt::QtHost& host, bool across, const std::vector<const ui::Control*>& leftOff = {}) {
    constexpr int kDpi = 72;
    const QString prefix = QString::fromStdString(pdf + ".page");
    QProcess draw;
    draw.start("pdftoppm", {"-r", QString::number(kDpi), "-gray", QString::fromStdString(pdf), prefix});
    if (!draw.waitForFinished(60000) || draw.exitStatus() != QProcess::NormalExit || draw.exitCode() != 0)
        return "pdftoppm (poppler-utils) could not draw " + pdf + ": " + draw.readAllStandardError().toStdString();
    const QFileInfo base(prefix);
    const QStringList pages = QDir(base.path()).entryList({base.fileName() + "*.pgm"}, QDir::Files, QDir::Name);
    std::vector<QImage> drawn;
    for (const QString& page : pages) {
        drawn.emplace_back(QDir(base.path()).filePath(page));
        QFile::remove(QDir(base.path()).filePath(page));
    }
    if (drawn.size() != 1) return std::to_string(drawn.size()) + " pages, not one";
    const QImage page = drawn[0].convertToFormat(QImage::Format_Grayscale8);
    const QSizeF paper = across ? QSizeF(11, 8.5) : QSizeF(8.5, 11);
    if (std::abs(page.width() - paper.width() * kDpi) > 2 || std::abs(page.height() - paper.height() * kDpi) > 2)
        return "a page of " + std::to_string(page.width()) + " x " + std::to_string(page.height()) + " dots";

    // The window as it shows, in grey, in its own pixels.
    QImage shown = client.grab().toImage();
    const double dpr = shown.devicePixelRatio();
    shown = shown.convertToFormat(QImage::Format_Grayscale8);
    auto placeOf = [&](const ui::Control& c) -> QRect {
        QWidget* w = host.widgetOf(c);
        if (!w || !w->isVisible()) return {};
        return QRectF(QPointF(w->mapTo(&client, QPoint(0, 0))) * dpr, QSizeF(w->size()) * dpr).toAlignedRect();
    };
    for (const ui::Label* label : texts) {
        const QRect at = placeOf(*label);
        if (at.isEmpty()) return "no label showing \"" + std::string(label->Caption) + "\"";
        if (Darkest(shown, at) >= 128) return "the window shows nothing where \"" + std::string(label->Caption) + "\" is";
    }
    std::vector<QRect> offPage;
    for (const ui::Control* c : leftOff) offPage.push_back(placeOf(*c));

    const QSizeF area((paper.width() - 0.5) * kDpi, (paper.height() - 0.5) * kDpi);
    const QSize size = client.size();
    const double k = std::min(area.width() / size.width(), area.height() / size.height());
    const QPointF origin(0.25 * kDpi + (area.width() - size.width() * k) / 2, 0.25 * kDpi);
    const QRect onPage = QRectF(origin, QSizeF(size) * k).toAlignedRect();
    // Ink on the window is darker than mid-grey, and on the page any grey short of near white:
    // the page's text is drawn from a finer picture and smoothed down again, so a thin stroke
    // may come out light. Blank is near white on the window, lighter than mid-grey on the
    // page. A block at the edge of a text or a line may still go either way: one in 50 may.
    constexpr int kBlock = 6;
    int inked = 0, missing = 0, blank = 0, stray = 0;
    for (int y = onPage.top(); y + kBlock <= onPage.bottom(); y += kBlock)
        for (int x = onPage.left(); x + kBlock <= onPage.right(); x += kBlock) {
            const QRect block(x, y, kBlock, kBlock);
            const QPointF from = (QPointF(x, y) - origin) / k * dpr;
            const QRect under = QRectF(from, QSizeF(kBlock, kBlock) / k * dpr).toAlignedRect();
            const bool off = std::any_of(offPage.begin(), offPage.end(), [&](QRect r) { return r.intersects(under); });
            if (!off && Darkest(shown, under) < 96) {
                ++inked;
                missing += Darkest(page, block.adjusted(-1, -1, 1, 1)) > 200;
            } else if (off || Darkest(shown, under.adjusted(-2, -2, 2, 2)) > 200) {
                ++blank;
                stray += Darkest(page, block) < 128;
            }
        }
    if (inked == 0) return "the window shows no ink at all";
    if (missing > inked / 50)
        return "no ink in " + std::to_string(missing) + " of the " + std::to_string(inked) + " places the window has it";
    if (stray > blank / 50)
        return "ink in " + std::to_string(stray) + " of the " + std::to_string(blank) + " places the window is blank";
    // Nothing on the page round the window.
    const QRect round = onPage.adjusted(-2, -2, 2, 2);
    for (const QRect strip : {QRect(0, 0, page.width(), round.top()), QRect(0, round.bottom() + 1, page.width(), page.height()),
                              QRect(0, 0, round.left(), page.height()), QRect(round.right() + 1, 0, page.width(), page.height())})
        if (Darkest(page, strip) < 128) return "ink on the page outside the window's place";
    return {};
}

// One print an iteration, by the window's own print command; the first one's printout is
// checked once they are done. `leftOff` are the controls the command keeps off the page.
void PrintEach(benchmark::State& state, Printing& p, ui::Form& window, ui::MenuItem& print,
               const std::vector<const ui::Label*>& texts, const std::vector<const ui::Control*>& leftOff,
               bool across) {
    bool first = true;
    for (auto _ : state) {
        print.userClick();
        state.PauseTiming();
        const int printouts = p.takePrintouts(first);
        first = false;
        state.ResumeTiming();
        if (!bench::Require(state, p.unexpected.empty(), "a message box: " + p.unexpected) ||
            !bench::Require(state, printouts == 1, std::to_string(printouts) + " printouts of one print"))
            return;
    }
    QWidget* contents = p.client(window);
    if (!bench::Require(state, contents != nullptr, "no window")) return;
    const std::string fault = CheckPrintout(p.kept(), *contents, texts, p.host, across, leftOff);
    bench::Require(state, fault.empty(), "the printout: " + fault);
}

// The texts whose ink a printout of the window must hold: its first and last rows, at its
// left and right.
std::vector<const ui::Label*> ViewerTexts(FrmStatsView& v) {
    return {&v.lblTeam, &v.lblName(1), &v.lblName(24), &v.lblPTS(24)};
}
std::vector<const ui::Label*> BoxScoreTexts(FrmStats& box) {
    FrmStats::SideCells away = box.side(Side::Away), home = box.side(Side::Home);
    return {&away.lblName(1), &away.lblNameG(FrmStats::kGoalieRows), &home.lblName(1),
            &home.lblPim(FrmStats::kSkaterRows)};
}

void PrintViewer(benchmark::State& state) {
    Printing p;
    FrmStatsView& v = p.viewer();
    PrintEach(state, p, v, v.mnuPrint, ViewerTexts(v), {&v.Label26, &v.filData, &v.Label27, &v.lstTeams}, false);
}
BENCHMARK(PrintViewer)->Unit(benchmark::kMillisecond);

void PrintBoxScore(benchmark::State& state) {
    Printing p;
    FrmStats& box = p.boxScore();
    PrintEach(state, p, box, box.mnuPrint, BoxScoreTexts(box), {&box.cmdClose}, true);
}
BENCHMARK(PrintBoxScore)->Unit(benchmark::kMillisecond);

// The anchor: the window's contents drawn into one picture of 300 dpi as large as the page
// allows, put on a page of Letter less a quarter inch in a PDF file.
void PictureOnAPage(QWidget& contents, const QString& file, QPageLayout::Orientation orientation) {
    QPdfWriter pdf(file);
    pdf.setResolution(1200);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), orientation, QMarginsF(0.25, 0.25, 0.25, 0.25),
                                  QPageLayout::Inch));
    QPainter p(&pdf);
    const QSize size = contents.size();
    const double k = std::min(pdf.width() / double(size.width()), pdf.height() / double(size.height()));
    const QRectF target((pdf.width() - size.width() * k) / 2, 0, size.width() * k, size.height() * k);
    QImage image(int(std::lround(target.width() / 4)), int(std::lround(target.height() / 4)), QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(int(std::lround(contents.logicalDpiX() / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(contents.logicalDpiY() / 0.0254)));
    {
        QPainter ip(&image);
        ip.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        ip.scale(image.width() / double(size.width()), image.height() / double(size.height()));
        contents.render(&ip, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    p.drawImage(target, image);
}

void PictureEach(benchmark::State& state, Printing& p, const ui::Form& form, const std::vector<const ui::Label*>& texts,
                 QPageLayout::Orientation orientation) {
    QWidget* contents = p.client(form);
    if (!bench::Require(state, contents != nullptr, "no window")) return;
    const std::string file = p.file("anchor.pdf");
    for (auto _ : state) PictureOnAPage(*contents, QString::fromStdString(file), orientation);
    const std::string fault = CheckPrintout(file, *contents, texts, p.host, orientation == QPageLayout::Landscape);
    bench::Require(state, fault.empty(), "the picture's page: " + fault);
}

void ViewerPictureAt300Dpi(benchmark::State& state) {
    Printing p;
    FrmStatsView& v = p.viewer();
    PictureEach(state, p, v, ViewerTexts(v), QPageLayout::Portrait);
}
BENCHMARK(ViewerPictureAt300Dpi)->Unit(benchmark::kMillisecond);

void BoxScorePictureAt300Dpi(benchmark::State& state) {
    Printing p;
    FrmStats& box = p.boxScore();
    PictureEach(state, p, box, BoxScoreTexts(box), QPageLayout::Landscape);
}
BENCHMARK(BoxScorePictureAt300Dpi)->Unit(benchmark::kMillisecond);

}  // namespace
