// One print of a whole window without a printer, as the user's click makes it (the window
// drawn as a picture, put on a page of a PDF file in Printouts, the file written), for the
// season viewer and for the box score; beside each, its anchor: the same window drawn into
// one picture at 300 dpi and put on a PDF page, in the same process. A print should cost at
// most twice its anchor.
#include "bench_main.h"

#include <QCoreApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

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

    // The printouts made so far; removes them.
    int takePrintouts() {
        int n = 0;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder_ / "Printouts", ec)) {
            fs::remove(e.path(), ec);
            ++n;
        }
        return n;
    }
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

// One print an iteration, by the window's own print command.
void PrintEach(benchmark::State& state, Printing& p, ui::MenuItem& print) {
    for (auto _ : state) {
        print.userClick();
        state.PauseTiming();
        const int printouts = p.takePrintouts();
        state.ResumeTiming();
        if (!bench::Require(state, p.unexpected.empty(), "a message box: " + p.unexpected) ||
            !bench::Require(state, printouts == 1, std::to_string(printouts) + " printouts of one print"))
            return;
    }
}

void PrintViewer(benchmark::State& state) {
    Printing p;
    PrintEach(state, p, p.viewer().mnuPrint);
}
BENCHMARK(PrintViewer)->Unit(benchmark::kMillisecond);

void PrintBoxScore(benchmark::State& state) {
    Printing p;
    PrintEach(state, p, p.boxScore().mnuPrint);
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

void PictureEach(benchmark::State& state, Printing& p, const ui::Form& form, QPageLayout::Orientation orientation) {
    QWidget* contents = p.client(form);
    if (!bench::Require(state, contents != nullptr, "no window")) return;
    const QString file = QString::fromStdString(p.file("anchor.pdf"));
    for (auto _ : state) PictureOnAPage(*contents, file, orientation);
}

void ViewerPictureAt300Dpi(benchmark::State& state) {
    Printing p;
    PictureEach(state, p, p.viewer(), QPageLayout::Portrait);
}
BENCHMARK(ViewerPictureAt300Dpi)->Unit(benchmark::kMillisecond);

void BoxScorePictureAt300Dpi(benchmark::State& state) {
    Printing p;
    PictureEach(state, p, p.boxScore(), QPageLayout::Landscape);
}
BENCHMARK(BoxScorePictureAt300Dpi)->Unit(benchmark::kMillisecond);

}  // namespace
