// The Qt host's services: colours and fonts, message boxes and the file dialog, printing,
// sound, the desktop shell, and the end of the event loop.
#include <QAbstractButton>
#include <QPushButton>
#include <QFile>
#include <QFontInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QSoundEffect>
#include <QTimer>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>

#include <fstream>
#include <regex>

#include "platform/files/files.h"
#include "platform/qt/colours.h"
#include "platform/qt/fonts.h"
#include "platform/qt/printing.h"
#include "qt_fixture.h"

namespace qt_testing {
namespace {

namespace fs = std::filesystem;

TEST_F(QtFront, ColoursAndFontsMapToTheDesktop) {
    EXPECT_EQ(rkqt::toQColor(0x80FFFF), QColor(0xFF, 0xFF, 0x80));  // &H00BBGGRR: light yellow
    EXPECT_EQ(rkqt::toQColor(ui::RGB(1, 2, 3)), QColor(1, 2, 3));
    const QPalette pal = QApplication::palette();
    EXPECT_EQ(rkqt::toQColor(ui::sys::ButtonFace), pal.color(QPalette::Button));
    EXPECT_EQ(rkqt::toQColor(ui::sys::ButtonText), pal.color(QPalette::ButtonText));
    EXPECT_EQ(rkqt::toQColor(ui::sys::WindowBackground), pal.color(QPalette::Base));
    EXPECT_EQ(rkqt::toQColor(ui::sys::WindowText), pal.color(QPalette::Text));
    EXPECT_EQ(rkqt::toQColor(ui::sys::Highlight), pal.color(QPalette::Active, QPalette::Highlight));

    struct Case {
        const char* face;
        double size;
        const char* family;
        int pixels;
    };
    const Case cases[] = {
        {"MS Sans Serif", 8.25, "Liberation Sans", 11}, {"Arial", 10, "Liberation Sans", 13},
        {"Arial Narrow", 8, "Liberation Sans Narrow", 11}, {"Arial Black", 12, "Liberation Sans", 16},
        {"MS Serif", 24, "Liberation Serif", 32},        {"Times New Roman", 12, "Liberation Serif", 16},
    };
    for (const Case& k : cases) {
        ui::Font f;
        f.Name = k.face;
        f.Size = k.size;
        const QFont q = rkqt::screenFont(f);
        EXPECT_EQ(QFontInfo(q).family(), k.family) << k.face;
        EXPECT_EQ(q.pixelSize(), k.pixels) << k.face;
        EXPECT_DOUBLE_EQ(rkqt::printerFont(f).pointSizeF(), k.size) << k.face;
    }
    ui::Font black;
    black.Name = "Arial Black";
    EXPECT_EQ(rkqt::screenFont(black).weight(), QFont::Black);
    // Text is measured with the faces the windows show.
    ui::Font plain;
    EXPECT_GT(host.textWidth(plain, "Drop the Puck!"), host.textWidth(plain, "Drop"));
    EXPECT_DOUBLE_EQ(host.textHeight(plain), QFontMetricsF(rkqt::screenFont(plain)).height() * 15);
}

TEST_F(QtFront, MessageBoxesShowTheModelsButtonsIconAndTitle) {
    struct Case {
        int buttons;
        std::string title;
        QStringList captions;
        QMessageBox::Icon icon;
        QString defaultCaption;
        QString press;  // "" closes the box with no button
        int result;
    };
    const Case cases[] = {
        {ui::vbOKOnly, "", {"OK"}, QMessageBox::NoIcon, "OK", "OK", ui::vbOK},
        {ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, "Reset", {"&Yes", "&No"}, QMessageBox::Question, "&No",
         "&Yes", ui::vbYes},
        {ui::vbYesNoCancel + ui::vbExclamation, "Save", {"&Yes", "&No", "Cancel"}, QMessageBox::Warning, "&Yes", "",
         ui::vbCancel},
        {ui::vbOKCancel + ui::vbInformation, "Error", {"OK", "Cancel"}, QMessageBox::Information, "OK", "Cancel",
         ui::vbCancel},
        {ui::vbAbortRetryIgnore + ui::vbCritical, "", {"&Abort", "&Retry", "&Ignore"}, QMessageBox::Critical, "&Abort",
         "&Ignore", ui::vbIgnore},
        {ui::vbRetryCancel, "x", {"&Retry", "Cancel"}, QMessageBox::NoIcon, "&Retry", "&Retry", ui::vbRetry},
    };
    for (const Case& k : cases) {
        QString title, text, def;
        QStringList captions;
        QMessageBox::Icon icon{};
        host.answerMessageBox = [&](QMessageBox& box) -> QAbstractButton* {
            title = box.windowTitle();
            text = box.text();
            icon = box.icon();
            def = box.defaultButton() ? box.defaultButton()->text() : QString();
            QAbstractButton* press = nullptr;
            for (QAbstractButton* b : box.buttons()) {
                captions << b->text();
                if (b->text() == k.press) press = b;
            }
            return press;
        };
        const int got = app.MsgBox("Are you sure?\r\nReally", k.buttons, k.title);
        EXPECT_EQ(got, k.result) << k.buttons;
        EXPECT_EQ(title.toStdString(), k.title.empty() ? "RKA" : k.title);
        EXPECT_EQ(text, "Are you sure?\nReally");
        EXPECT_EQ(captions, k.captions) << k.buttons;
        EXPECT_EQ(icon, k.icon) << k.buttons;
        EXPECT_EQ(def, k.defaultCaption) << k.buttons;
    }
}

// A short prompt under a long title: the box is wide enough for the title beside the
// title bar's buttons, even in a wider face than the program's.
TEST_F(QtFront, AMessageBoxIsWideEnoughForItsTitle) {
    for (const std::string title : {"Penalty Is Over", "Error Message", "Select Extra Skater For The Power Play"}) {
        int width = 0;
        host.answerMessageBox = [&](QMessageBox& box) -> QAbstractButton* {
            box.show();
            width = box.width();
            return box.buttons().value(0);
        };
        app.MsgBox("Done", ui::vbInformation, title);
        QFont bold = QApplication::font();
        bold.setBold(true);
        EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(QString::fromStdString(title)) * 6 / 5 + 100) << title;
    }
}

TEST_F(QtFront, TheFileDialogGetsTheFilterAndFolderAndReturnsTheChoice) {
    ui::FileDialogRequest req;
    req.title = "Load Settings";
    req.filter = "Settings (*.RKA)|*.RKA|All files (*.*)|*.*";
    req.initialDir = folder.path();
    QStringList filters;
    QString dir, title;
    host.answerFileDialog = [&](QFileDialog& d) {
        filters = d.nameFilters();
        dir = d.directory().absolutePath();
        title = d.windowTitle();
        return QString::fromStdString(folder.file("Settings.RKA"));
    };
    EXPECT_EQ(host.openFileDialog(req), folder.file("Settings.RKA"));
    EXPECT_EQ(filters, (QStringList{"Settings (*.RKA *.rka)", "All files (*)"}));
    EXPECT_EQ(dir.toStdString(), folder.path());
    EXPECT_EQ(title, "Load Settings");
    host.answerFileDialog = [](QFileDialog&) { return QString(); };  // cancelled
    EXPECT_EQ(host.openFileDialog(req), std::nullopt);
}

class ProgramFolder {
public:
    explicit ProgramFolder(const std::string& f) : saved_(files::ProgramFolder()) { files::SetProgramFolder(f); }
    ~ProgramFolder() { files::SetProgramFolder(saved_); }

private:
    std::string saved_;
};

TEST_F(QtFront, PrintingWithoutAPrinterMakesAPdfAndSaysWhere) {
    ProgramFolder pf(folder.path());
    host.printToFile = true;
    std::string said, title;
    host.answerMessageBox = [&](QMessageBox& box) {
        said = box.text().toStdString();
        title = box.windowTitle().toStdString();
        return box.buttons().value(0);
    };
    auto& p = app.printer();
    p.Orientation = ui::vbPRORLandscape;
    p.Print("Box Score");
    p.PrintBox(0, 300, 5000, 900);
    p.NewPage();
    p.Print("page two");
    p.EndDoc();

    const auto pdfs = files::ListFiles(folder.file("Printouts"), "*.pdf");
    ASSERT_EQ(pdfs.size(), 1u);
    const std::string path = folder.file("Printouts/" + pdfs[0]);
    EXPECT_NE(said.find(path), std::string::npos) << said;
    EXPECT_EQ(title, "RKA");
    std::ifstream in(path, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_NE(pdf.find("/Count 2"), std::string::npos) << "two pages";
    // Letter paper across: wider than high.
    std::smatch box;
    ASSERT_TRUE(std::regex_search(pdf, box, std::regex(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])")));
    EXPECT_NEAR(std::stod(box[1]), 792, 1);
    EXPECT_NEAR(std::stod(box[2]), 612, 1);

    // A second printout beside the first, never over it.
    p.Orientation = ui::vbPRORPortrait;
    p.Print("again");
    p.EndDoc();
    EXPECT_EQ(files::ListFiles(folder.file("Printouts"), "*.pdf").size(), 2u);
}

// A folder on a disk with only `left` bytes free: a small tmpfs mounted there where the test
// may mount one (as root), otherwise a limit on the size of every file the process writes,
// which the system reports as "File too large" instead.
class TightFolder {
public:
    TightFolder(const std::string& path, long long left) : path_(path) {
        files::MakeFolder(path);
        constexpr long long kSize = 4 << 20;
        const std::string size = "size=" + std::to_string(kSize);
        if (::mount("tmpfs", path.c_str(), "tmpfs", 0, size.c_str()) == 0) {
            mounted_ = true;
            reason = std::strerror(ENOSPC);
            std::ofstream(path + "/filler", std::ios::binary) << std::string(size_t(kSize - left), 'x');
        } else {
            reason = std::strerror(EFBIG);
            limit_ = left;
        }
    }
    ~TightFolder() {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    }
    // Runs f with the disk as tight as asked.
    template <class F>
    void write(F&& f) {
        if (mounted_) return f();
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        const rlimit tight{rlim_t(limit_), saved.rlim_max};
        auto* was = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &tight);
        f();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, was);
    }
    std::string reason;  // what the system says of a write beyond the space left

private:
    std::string path_;
    bool mounted_ = false;
    long long limit_ = 0;
};

// A printout that cannot be put on the disk whole leaves no file, nor part of one, and says
// so with the system's reason; one that fits is saved whole.
TEST_F(QtFront, APrintoutThatDoesNotFitOnTheDiskSaysWhyAndLeavesNothing) {
    host.printToFile = true;
    std::vector<std::string> said;
    host.answerMessageBox = [&](QMessageBox& box) {
        said.push_back(box.text().toStdString());
        return box.buttons().value(0);
    };
    auto print = [&] {
        auto& p = app.printer();
        p.Print("Standings");
        p.PrintBox(0, 300, 5000, 900);
        p.NewPage();
        p.Print("page two");
        p.EndDoc();
        return p.LastJobPrinted();
    };
    long long whole = 0;
    {
        ProgramFolder pf(folder.path());
        ASSERT_TRUE(print());
        const auto pdfs = files::ListFiles(folder.file("Printouts"), "*.pdf");
        ASSERT_EQ(pdfs.size(), 1u);
        whole = static_cast<long long>(fs::file_size(folder.file("Printouts/" + pdfs[0])));
    }
    ASSERT_GT(whole, 0);

    const long long kLeft[] = {0, whole / 2, whole - 1, whole + 65536};
    for (long long left : kLeft) {
        SCOPED_TRACE("bytes left: " + std::to_string(left));
        const std::string disk = folder.file("disk" + std::to_string(left));
        TightFolder tight(disk, left);
        ProgramFolder pf(disk);
        said.clear();
        bool printed = false;
        tight.write([&] { printed = print(); });
        ASSERT_EQ(said.size(), 1u);
        std::vector<std::string> left_there;
        for (const auto& e : fs::directory_iterator(disk + "/Printouts")) left_there.push_back(e.path().string());
        if (left > whole) {
            EXPECT_TRUE(printed);
            ASSERT_EQ(left_there.size(), 1u);
            EXPECT_EQ(said[0], "There is no printer on this computer. The printout was saved as a PDF file:\n" + left_there[0]);
            EXPECT_EQ(static_cast<long long>(fs::file_size(left_there[0])), whole);
            continue;
        }
        EXPECT_FALSE(printed);
        EXPECT_TRUE(left_there.empty()) << left_there.front();
        const std::string start = "The printout could not be saved as " + disk + "/Printouts/Printout ";
        EXPECT_EQ(said[0].rfind(start, 0), 0u) << said[0];
        EXPECT_TRUE(said[0].ends_with(".pdf: " + tight.reason)) << said[0];
    }
}

// Where the Printouts folder cannot be made, the box says so, with the system's reason.
TEST_F(QtFront, APrintoutWhoseFolderCannotBeMadeSaysWhy) {
    ProgramFolder pf(folder.path());
    host.printToFile = true;
    std::ofstream(folder.file("Printouts")) << "a file where the folder would be";
    std::string said;
    host.answerMessageBox = [&](QMessageBox& box) {
        said = box.text().toStdString();
        return box.buttons().value(0);
    };
    auto& p = app.printer();
    p.Print("Standings");
    p.EndDoc();
    EXPECT_FALSE(p.LastJobPrinted());
    EXPECT_EQ(said, "The printout could not be saved in " + folder.file("Printouts") + ": A file is in the way");
}

// A print clears what prints killed half-way left in Printouts (a hidden file no process
// holds), but neither the hidden file of a print still being made (its writer's lock held)
// nor any printout.
TEST_F(QtFront, APrintClearsWhatKilledPrintsLeftAndKeepsEveryPrintout) {
    ProgramFolder pf(folder.path());
    host.printToFile = true;
    host.answerMessageBox = [](QMessageBox& box) { return box.buttons().value(0); };
    files::MakeFolder(folder.file("Printouts"));
    const std::string old = "Printouts/Printout 2020-01-01 10.00.00.pdf";
    std::ofstream(folder.file(old)) << "%PDF an earlier printout";
    std::ofstream(folder.file("Printouts/.copy-dead01")) << "%PDF the whole of a killed print";
    std::ofstream(folder.file("Printouts/.copy-empty1"));
    std::ofstream(folder.file("Printouts/.copy-live01")) << "%PDF being written";
    const int live = ::open(folder.file("Printouts/.copy-live01").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);

    auto& p = app.printer();
    p.Print("Standings");
    p.EndDoc();
    ASSERT_TRUE(p.LastJobPrinted());
    std::vector<std::string> left = files::ListFiles(folder.file("Printouts"), "*");
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0], ".copy-live01");
    EXPECT_EQ("Printouts/" + left[1], old);
    EXPECT_TRUE(left[2].starts_with("Printout ") && left[2] != left[1]) << left[2];
    ::close(live);
}

// Another copy of the program saving a printout of the same second takes its name first:
// this one gets the next free name, and neither file is lost.
TEST_F(QtFront, APrintoutWhoseNameIsTakenMeanwhileGetsTheNextFreeOne) {
    ProgramFolder pf(folder.path());
    rkqt::PrintDocument doc(QString::fromStdString(folder.path()), true);
    ui::PrintJob job;
    job.width = ui::Printer::kPortraitWidth;
    job.height = ui::Printer::kPortraitHeight;
    job.pages.push_back({{{ui::PrintItem::Text, 0, 0, 0, 0, "Standings", {}, 0}}});
    const rkqt::PrintOutcome added = doc.addJob(job);
    ASSERT_TRUE(added.ok);
    const std::string chosen = added.pdfFile.toStdString();
    ASSERT_TRUE(chosen.ends_with(".pdf")) << chosen;
    std::ofstream(chosen) << "the other copy's printout";

    const rkqt::PrintOutcome saved = doc.finish();
    ASSERT_TRUE(saved.ok) << saved.failure.toStdString();
    EXPECT_EQ(saved.pdfFile.toStdString(), chosen.substr(0, chosen.size() - 4) + " (2).pdf");
    std::ifstream other(chosen);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(other), {}), "the other copy's printout");
    std::ifstream mine(saved.pdfFile.toStdString(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(mine), {}).rfind("%PDF", 0), 0u);
}

// Each job's printer gets the job's orientation and duplex mode, and the page the model
// lays the report out on is the printable area of that printer.
TEST_F(QtFront, EachJobsPrinterHasItsOrientationDuplexAndPage) {
    ProgramFolder pf(folder.path());
    host.printToFile = true;
    host.answerMessageBox = [](QMessageBox& box) { return box.buttons().value(0); };
    struct Seen {
        QPageLayout::Orientation orientation;
        QPrinter::DuplexMode duplex;
        QSizeF area;  // twips
    };
    std::vector<Seen> seen;
    host.printerReady = [&](const QPrinter& printer) {
        const QRect r = printer.pageLayout().paintRectPixels(printer.resolution());
        const double k = 1440.0 / printer.resolution();
        seen.push_back({printer.pageLayout().orientation(), printer.duplex(), QSizeF(r.width() * k, r.height() * k)});
    };
    // A PDF file is Letter less a quarter inch, the figures the reports were laid out on.
    const ui::PrinterPage page = host.printerPage();
    EXPECT_NEAR(page.width, 11520, 1);
    EXPECT_NEAR(page.height, 15120, 1);

    // The orientation procedures ask for one-sided printing; a printer left at its own
    // default might print both sides. (A PDF file reports one side whatever is asked,
    // so the two-sided modes are checked on the mapping alone.)
    auto& p = app.printer();
    for (int orientation : {ui::vbPRORLandscape, ui::vbPRORPortrait}) {
        p.Orientation = orientation;
        p.Duplex = 1;  // one-sided, as the orientation procedures set it
        p.Print("x");
        const double w = p.ScaleWidth(), h = p.ScaleHeight();
        p.EndDoc();
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().orientation,
                  orientation == ui::vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        EXPECT_EQ(seen.back().duplex, QPrinter::DuplexNone) << orientation;
        EXPECT_NEAR(seen.back().area.width(), w, 1) << orientation;
        EXPECT_NEAR(seen.back().area.height(), h, 1) << orientation;
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(rkqt::duplexMode(1), QPrinter::DuplexNone);
    EXPECT_EQ(rkqt::duplexMode(2), QPrinter::DuplexLongSide);
    EXPECT_EQ(rkqt::duplexMode(3), QPrinter::DuplexShortSide);
}

// A short, silent, valid sound file.
std::string writeWav(const std::string& path) {
    const uint32_t samples = 800;
    std::string h = "RIFF";
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) h += static_cast<char>((v >> (8 * i)) & 0xFF); };
    auto u16 = [&](uint16_t v) { h += static_cast<char>(v & 0xFF); h += static_cast<char>(v >> 8); };
    u32(36 + samples * 2);
    h += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    h += "data";
    u32(samples * 2);
    h += std::string(samples * 2, '\0');
    std::ofstream(path, std::ios::binary) << h;
    return path;
}

// The audio stack is loaded where a server can play, never before (a machine without one
// never carries it) and never inside the call that asks for a sound: the load runs from the
// event loop, and the sound asked for meanwhile plays once the module is there.
TEST_F(QtFront, TheAudioModuleLoadsFromTheEventLoopWhereAServerCanPlay) {
    const std::string horn = writeWav(folder.file("horn.wav"));
    const QUrl hornUrl = QUrl::fromLocalFile(QString::fromStdString(horn));
    rkqt::Sound& sound = host.sound();
    sound.modulePath = RK_SOUND_MODULE;
    int asked = 0;
    bool server = false;
    sound.serverAvailable = [&] {
        ++asked;
        return server;
    };
    auto settle = [] { waitUntil([] { return false; }, 50); };
    host.playSound(folder.file("missing.wav"));
    settle();
    EXPECT_EQ(asked, 0) << "no file, no question";
    host.playSound(horn);
    EXPECT_TRUE(waitUntil([&] { return asked == 1; }));
    EXPECT_EQ(host.soundEffect(), nullptr);
    server = true;  // a server that starts later is used
    host.playSound(horn);
    EXPECT_EQ(host.soundEffect(), nullptr) << "the call waited for the module";
    ASSERT_TRUE(waitUntil([&] { return host.soundEffect() != nullptr; }));
    EXPECT_EQ(host.soundEffect()->source(), hornUrl) << "the sound asked for while loading";
    host.playSound(horn);
    settle();
    EXPECT_EQ(asked, 2) << "asked no more once loaded";

    // Asked for while the module loads, a later sound takes the place of the first, and a
    // stop leaves none; a missing module gives silence and no further tries.
    const std::string whistle = writeWav(folder.file("whistle.wav"));
    struct Case {
        const char* what;
        std::function<void(rkqt::Sound&)> ask;
        QUrl played;
    } cases[] = {
        {"a later sound", [&](rkqt::Sound& s) { s.play(horn), s.play(whistle); },
         QUrl::fromLocalFile(QString::fromStdString(whistle))},
        {"a stop", [&](rkqt::Sound& s) { s.play(horn), s.stop(); }, QUrl()},
        {"nothing yet", [](rkqt::Sound& s) { s.prepare(); }, QUrl()},
    };
    for (const Case& c : cases) {
        rkqt::Sound s;
        s.modulePath = RK_SOUND_MODULE;
        s.serverAvailable = [] { return true; };
        c.ask(s);
        EXPECT_EQ(s.effect(), nullptr) << c.what;
        ASSERT_TRUE(waitUntil([&] { return s.effect() != nullptr; })) << c.what;
        EXPECT_EQ(s.effect()->source(), c.played) << c.what;
    }
    rkqt::Sound lost;
    lost.modulePath = QString::fromStdString(folder.file("no_such_module.so"));
    int tries = 0;
    lost.serverAvailable = [&] { return ++tries, true; };
    lost.play(horn);
    EXPECT_TRUE(waitUntil([&] { return tries == 1; }));
    lost.play(horn);
    settle();
    EXPECT_EQ(lost.effect(), nullptr);
    EXPECT_EQ(tries, 1);
}

// The first window shown has the module loaded before the user can click anything.
TEST_F(QtFront, TheFirstWindowShownLoadsTheAudioModule) {
    host.sound().modulePath = RK_SOUND_MODULE;
    host.sound().serverAvailable = [] { return true; };
    showAll();
    EXPECT_TRUE(waitUntil([&] { return host.soundEffect() != nullptr; }));
}

TEST(SoundServer, FoundByItsSettingItsSocketItsConfigurationOrADaemonToStart) {
    testing_support::TempFolder t;
    const std::string socket = t.write("native", "");
    const std::string named = t.write("named.conf", "; default-server = commented\n default-server = tcp:box\n");
    const std::string unnamed = t.write("plain.conf", "; default-server = commented\nautospawn = yes\n");
    const std::string daemon = t.write("pulseaudio", "#!/bin/sh\n");
    ASSERT_EQ(chmod(daemon.c_str(), 0755), 0);
    const std::string missing = t.file("missing");
    struct Case {
        const char* what;
        rkqt::SoundServerPlaces places;
        bool found;
    } cases[] = {
        {"nothing anywhere", {"", {missing}, {unnamed, missing}, {missing}}, false},
        {"the server setting", {"unix:/tmp/x", {}, {}, {}}, true},
        {"a socket", {"", {missing, socket}, {}, {}}, true},
        {"a configured server", {"", {}, {unnamed, named}, {}}, true},
        {"a daemon to start", {"", {}, {}, {missing, daemon}}, true},
        {"a daemon file that cannot run", {"", {}, {}, {unnamed}}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(rkqt::soundServerAvailable(c.places), c.found) << c.what;
}

TEST_F(QtFront, SoundsAndTheDesktopShellFindTheFilesTheProgramNames) {
    const std::string horn = writeWav(folder.file("horn.wav"));
    host.sound().modulePath = RK_SOUND_MODULE;
    host.sound().serverAvailable = [] { return true; };
    host.playSound(horn + " ");  // the original's lookup ignored a trailing blank
    ASSERT_TRUE(waitUntil([&] { return host.soundEffect() != nullptr; }));
    EXPECT_EQ(host.soundEffect()->source(), QUrl::fromLocalFile(QString::fromStdString(horn)));
    host.playSound(folder.file("HORN.WAV"));  // and case
    EXPECT_EQ(host.soundEffect()->source(), QUrl::fromLocalFile(QString::fromStdString(horn)));
    host.playSound(folder.file("missing.wav"));  // silent: the one playing stops, nothing new starts
    EXPECT_FALSE(host.soundEffect()->isPlaying());

    std::vector<QUrl> opened;
    host.openUrl = [&](const QUrl& u) {
        opened.push_back(u);
        return true;
    };
    const std::string rules = folder.write("RKA-rules.pdf", "%PDF");
    EXPECT_TRUE(host.shellOpen("www.example.com"));
    EXPECT_TRUE(host.shellOpen(rules));
    EXPECT_FALSE(host.shellOpen(folder.file("absent.pdf")));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QUrl("http://www.example.com"));
    EXPECT_EQ(opened[1], QUrl::fromLocalFile(QString::fromStdString(rules)));
}

TEST_F(QtFront, TheEventLoopEndsWhenNoWindowIsLoadedOrTheProgramEnds) {
    // Nothing loaded at start-up: the loop does not wait for ever.
    EXPECT_EQ(host.exec(), 0);

    // A hidden window keeps the program running until it is unloaded.
    showAll();
    AllControls& f = frm();
    app.dispatch([&] { f.Hide(); });
    bool stillRunning = false;
    QTimer::singleShot(300, [&] {
        stillRunning = true;
        app.dispatch([&] { f.Unload(); });
    });
    // Only a loop that never ends meets the guard; it stops with the loop it guards.
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(kPatience);
    EXPECT_EQ(host.exec(), 0);
    guard.stop();
    EXPECT_TRUE(stillRunning);

    showAll();
    f.tmrTick.Tick = [&] { app.End(); };
    app.dispatch([&] {
        f.tmrTick.Interval = 10;
        f.tmrTick.Enabled = true;
    });
    EXPECT_EQ(host.exec(), 0);
    EXPECT_TRUE(app.ended());
    EXPECT_FALSE(window()->isVisible());
}

}  // namespace
}  // namespace qt_testing
