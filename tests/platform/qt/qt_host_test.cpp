// The Qt host shows the window model: widgets carry the model's properties, and the
// user's clicks, typing, choices and menu picks reach the model's handlers.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "platform/qt/colours.h"
#include "platform/qt/label_widget.h"
#include "platform/qt/mirror.h"
#include "qt_fixture.h"

namespace qt_testing {
namespace {

QRect pxRect(double l, double t, double w, double h) { return QRect(rkqt::px(l), rkqt::px(t), rkqt::px(w), rkqt::px(h)); }

QColor pixel(QWidget* w, QPoint p) { return w->grab().toImage().pixelColor(p); }

TEST_F(QtFront, ShowsTheFormAsAWindowWithTheModelsLook) {
    folder.write("Sample League.mdb", "x");
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(QColor(0x20, 0x40, 0xA0));
    logo.save(QString::fromStdString(folder.file("logo.png")));
    AllControls& f = frm();
    f.imgPic.Picture = folder.file("logo.png");
    f.grdStats.Bind({"TEAMNAME", "WINS", "PP%"}, {{"Comets", "3", "12.5"}, {"Yetis", "9", "20.5"}});
    f.picBoard.Print("Shot on goal");
    f.txtLog.Text = "Faceoff won by C\r\nPass to LW";
    showAll();
    QWidget* win = window();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(win->windowTitle(), "Every Control");
    auto* client = win->findChild<QWidget*>("client");
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->size(), QSize(600, 420));
    EXPECT_EQ(client->palette().color(QPalette::Window), QColor(0xCC, 0xFF, 0xFF));
    // A fixed layout: at its design size, never smaller, to be enlarged; a close box;
    // placed where Show centred it.
    EXPECT_EQ(win->size(), QSize(600, 420 + win->findChild<QMenuBar*>()->height()));
    EXPECT_EQ(win->minimumSize(), win->size());
    EXPECT_TRUE(win->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(win->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(win->pos(), QPoint(rkqt::px(f.Left), rkqt::px(f.Top)));

    struct Case {
        const ui::Control& c;
        const char* widgetClass;
        QRect rect;
    };
    const Case cases[] = {
        {f.lblTitle, "QWidget", pxRect(120, 120, 3000, 300)},  // a label's own widget: below
        {f.lblCell(2), "QWidget", pxRect(720, 540, 555, 255)},
        {f.txtName, "QLineEdit", pxRect(120, 960, 2400, 315)},
        {f.txtLog, "QPlainTextEdit", pxRect(120, 1380, 2400, 1200)},
        {f.cmdGo, "QPushButton", pxRect(2700, 960, 1215, 375)},
        {f.cboPick, "QComboBox", pxRect(4080, 960, 1800, 315)},
        {f.lstItems, "QListWidget", pxRect(4080, 1800, 1800, 900)},
        {f.fraGroup, "QGroupBox", pxRect(6060, 120, 2760, 1440)},
        {f.optLow, "QRadioButton", pxRect(120, 300, 1200, 255)},  // inside its frame
        {f.chkOn, "QCheckBox", pxRect(6060, 2040, 1500, 255)},
        {f.imgPic, "QWidget", pxRect(6060, 2400, 1200, 600)},
        {f.picBoard, "QWidget", pxRect(7380, 2400, 1440, 780)},
        {f.filData, "QListWidget", pxRect(120, 3300, 2400, 1200)},
        {f.grdStats, "QWidget", pxRect(2700, 3300, 6120, 2880)},
    };
    for (const Case& k : cases) {
        QWidget* w = host.widgetOf(k.c);
        ASSERT_NE(w, nullptr) << k.c.displayName();
        EXPECT_TRUE(w->inherits(k.widgetClass)) << k.c.displayName();
        EXPECT_EQ(w->geometry(), k.rect) << k.c.displayName();
        EXPECT_TRUE(w->isVisibleTo(win)) << k.c.displayName();
        EXPECT_EQ(w->objectName().toStdString(), k.c.displayName());
    }
    EXPECT_EQ(host.widgetOf(f.optLow)->parentWidget(), host.widgetOf(f.fraGroup));
    EXPECT_FALSE(host.widgetOf(f.lblHidden)->isVisibleTo(win));
    EXPECT_EQ(host.widgetOf(f.tmrTick), nullptr);

    EXPECT_NE(widget<rkqt::LabelWidget>(f.lblCell(2)), nullptr);
    auto* title = widget<rkqt::LabelWidget>(f.lblTitle);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Title");
    EXPECT_EQ(title->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(title->textColour(), QColor(Qt::red));
    EXPECT_EQ(title->drawnFont().family(), "Liberation Sans");
    EXPECT_TRUE(title->drawnFont().bold());
    EXPECT_EQ(title->drawnFont().pixelSize(), 13);
    EXPECT_EQ(title->toolTip(), "Click for Delayed Penalty");
    EXPECT_EQ(title->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(widget<QPushButton>(f.cmdGo)->text(), "Drop the Puck!");
    EXPECT_EQ(host.widgetOf(f.fraGroup)->property("title").toString(), "Away Physical Play");
    EXPECT_TRUE(widget<QRadioButton>(f.optMed)->isChecked());
    EXPECT_FALSE(widget<QRadioButton>(f.optLow)->isChecked());
    EXPECT_EQ(widget<QRadioButton>(f.optMed)->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(widget<QLineEdit>(f.txtLocked)->text(), "read only");
    EXPECT_TRUE(widget<QLineEdit>(f.txtLocked)->isReadOnly());
    EXPECT_EQ(widget<QComboBox>(f.cboPick)->count(), 3);
    EXPECT_FALSE(widget<QComboBox>(f.cboPick)->isEditable());
    EXPECT_TRUE(widget<QComboBox>(f.cboEdit)->isEditable());
    EXPECT_EQ(widget<QListWidget>(f.filData)->item(0)->text(), "Sample League.mdb");
    EXPECT_EQ(host.widgetOf(f.grdStats)->findChild<QTableView*>()->model()->rowCount(), 2);

    // Opaque labels paint their back colour; a transparent one shows the form through.
    const QImage shot = win->grab().toImage();
    const QPoint inClient = client->mapTo(win, QPoint());
    EXPECT_EQ(shot.pixelColor(inClient + QPoint(9, 9)), QColor(Qt::green));
    EXPECT_EQ(shot.pixelColor(inClient + QPoint(310, 26)), QColor(0xCC, 0xFF, 0xFF));
    if (const char* path = std::getenv("RK_SCREENSHOT")) shot.save(path);
}

// The title bar asks only for buttons that do something; a window of fixed layout with a
// title bar may be enlarged (resizable, never below its design size), others keep theirs.
TEST_F(QtFront, BorderStylesAndCloseBoxesBecomeWindowFlags) {
    struct Case {
        int border;
        bool controlBox, minButton, maxButton, inTaskbar, closeRemoved;
        std::string caption;
        Qt::WindowFlags present, absent;
        bool resizable;
    };
    const Qt::WindowFlags buttons = Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    const Case cases[] = {
        {ui::vbBSNone, false, false, false, true, false, "Rinkora", Qt::FramelessWindowHint, Qt::WindowTitleHint, false},
        // No caption and no control box: no title bar, so nothing to enlarge it by.
        {ui::vbFixedSingle, false, false, false, true, false, "", Qt::Window, Qt::WindowTitleHint | buttons, false},
        // No control box: a title bar without buttons, enlarged by its border.
        {ui::vbFixedSingle, false, true, true, true, false, "Lineups", Qt::WindowTitleHint, buttons, true},
        // The game screen: minimize, and maximize to enlarge it; its Close command removed.
        {ui::vbFixedSingle, true, true, false, true, true, "Rinkora",
         Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint, true},
        // Out of the taskbar: no minimize, or nothing would bring it back.
        {ui::vbFixedSingle, true, true, false, false, false, "FAC Deck",
         Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint, Qt::WindowMinimizeButtonHint, true},
        {ui::vbFixedDialog, true, true, true, true, false, "Dialog", Qt::WindowCloseButtonHint,
         Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint, false},
        {ui::vbFixedToolWindow, true, true, true, true, false, "Tool", Qt::Tool | Qt::WindowCloseButtonHint,
         Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint, false},
        {ui::vbSizable, true, false, true, true, true, "Rinkora", Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint,
         Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint, true},
        {ui::vbSizable, true, true, false, true, false, "Injury Report", Qt::WindowMinimizeButtonHint,
         Qt::WindowMaximizeButtonHint, true},
    };
    int n = 0;
    for (const Case& k : cases) {
        const std::string name = "case " + std::to_string(n++);
        // One plain window, shown anew for each case.
        auto& f = app.form<ui::Form>("frmPlain", [&] { return std::make_unique<ui::Form>(app); });
        f.BorderStyle = k.border;
        f.ControlBox = k.controlBox;
        f.MinButton = k.minButton;
        f.MaxButton = k.maxButton;
        f.ShowInTaskbar = k.inTaskbar;
        f.CloseCommandRemoved = k.closeRemoved;
        f.Caption = k.caption;
        app.dispatch([&] { f.Show(); });
        const Qt::WindowFlags fl = host.windowOf(f)->windowFlags();
        EXPECT_EQ(fl & k.present, k.present) << name;
        EXPECT_EQ(fl & k.absent, Qt::WindowFlags()) << name;
        EXPECT_EQ(host.windowOf(f)->minimumSize() != host.windowOf(f)->maximumSize(), k.resizable) << name;
        app.dispatch([&] { f.Unload(); });
    }
}

// Some desktops offer to minimize any window: one without a minimize button of its own
// comes straight back; one with it stays minimized.
TEST_F(QtFront, AWindowWithoutAMinimizeButtonComesBackWhenMinimized) {
    AllControls& f = frm();
    f.ShowInTaskbar = false;
    showAll();
    QWidget* win = window();
    ASSERT_FALSE(win->windowFlags() & Qt::WindowMinimizeButtonHint);
    win->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(qt_testing::waitUntil([&] { return !(win->windowState() & Qt::WindowMinimized); }));
    EXPECT_TRUE(win->isVisible());
    app.dispatch([&] { f.Unload(); });

    f.ShowInTaskbar = true;
    showAll();
    win = window();
    ASSERT_TRUE(win->windowFlags() & Qt::WindowMinimizeButtonHint);
    win->setWindowState(Qt::WindowMinimized);
    QTest::qWait(30);
    EXPECT_TRUE(win->windowState() & Qt::WindowMinimized);
}

// Enlarged by the user, a window of fixed layout draws everything larger by one factor:
// places, sizes, fonts, drawings and mouse positions; the model keeps its twips. A size of
// another shape gets the largest zoom that fits, centred.
TEST_F(QtFront, AnEnlargedWindowDrawsItsContentsLargerAndTheModelKeepsItsTwips) {
    AllControls& f = frm();
    showAll();
    app.dispatch([&] { f.picBoard.DrawBox(150, 150, 450, 450, ui::vbRed, true); });
    QWidget* win = window();
    auto* client = win->findChild<QWidget*>("client");
    const int mh = win->findChild<QMenuBar*>()->height();
    auto resizeTo = [&](QSize s) {
        win->resize(s);
        ASSERT_TRUE(qt_testing::waitUntil([&] { return win->size() == s; }));
    };

    resizeTo(QSize(1200, 840 + mh));
    EXPECT_EQ(client->geometry(), QRect(0, mh, 1200, 840));
    EXPECT_EQ(win->findChild<QMenuBar*>()->width(), 1200);
    EXPECT_EQ(host.widgetOf(f.lblTitle)->geometry(), QRect(16, 16, 400, 40));
    EXPECT_EQ(host.widgetOf(f.optLow)->geometry(), QRect(16, 40, 160, 34));  // inside its frame
    EXPECT_EQ(widget<rkqt::LabelWidget>(f.lblTitle)->drawnFont().pixelSize(), 27);  // 10 points twice as large
    EXPECT_EQ(host.widgetOf(f.grdStats)->findChild<QTableView*>()->columnWidth(0), 200);
    EXPECT_EQ(f.ScaleWidth, 9000);
    EXPECT_EQ(f.ScaleHeight, 6300);
    // The drawing: the box of 150..450 twips lies at 20..60 pixels.
    const QImage pic = host.widgetOf(f.picBoard)->grab().toImage();
    EXPECT_EQ(pic.pixelColor(2 + 50, 2 + 50), QColor(Qt::red));
    EXPECT_EQ(pic.pixelColor(2 + 70, 2 + 30), QColor(Qt::white));
    std::vector<std::pair<double, double>> moves;
    f.lblCell.MouseMove = [&](int, int, int, double x, double y) { moves.emplace_back(x, y); };
    QWidget* cell = host.widgetOf(f.lblCell(2));
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 6), cell->mapToGlobal(QPointF(4, 6)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(cell, &move);
    EXPECT_EQ(moves, (std::vector<std::pair<double, double>>{{30.0, 45.0}}));
    // A control loaded now comes up at the zoom too.
    app.dispatch([&] { f.lblCell.add(4).Move(1920, 540, 555, 255); });
    EXPECT_EQ(host.widgetOf(f.lblCell(4))->geometry(), QRect(256, 72, 74, 34));

    resizeTo(QSize(1600, 840 + mh));
    EXPECT_EQ(client->geometry(), QRect(200, mh, 1200, 840));
    EXPECT_EQ(win->grab().toImage().pixelColor(100, mh + 400), QColor(0xCC, 0xFF, 0xFF)) << "the form's colour round it";

    resizeTo(QSize(600, 420 + mh));
    EXPECT_EQ(client->geometry(), QRect(0, mh, 600, 420));
    EXPECT_EQ(host.widgetOf(f.lblTitle)->geometry(), pxRect(120, 120, 3000, 300));
    EXPECT_EQ(widget<rkqt::LabelWidget>(f.lblTitle)->drawnFont().pixelSize(), 13);
}

// The desktop's scale factor (QT_SCALE_FACTOR, or the desktop's own dpi setting) draws
// every window larger on the screen, the enlarged ones on top of it; a second run of this
// test sets one.
TEST_F(QtFront, TheDesktopsScaleFactorDrawsWindowsLarger) {
    showAll();
    QWidget* win = window();
    const double dpr = win->devicePixelRatioF();
    if (const char* factor = std::getenv("QT_SCALE_FACTOR")) {
        EXPECT_DOUBLE_EQ(dpr, std::atof(factor));
    }
    const QImage image = host.widgetOf(frm().lblTitle)->grab().toImage();
    EXPECT_EQ(image.size(), QSize(static_cast<int>(std::lround(200 * dpr)), static_cast<int>(std::lround(20 * dpr))));
}

// A bordered cell's lower and right edges show on a white window too, or the last row of
// a table there looks cut open.
TEST_F(QtFront, ABorderedLabelShowsItsWholeEdgeOnWhite) {
    showAll();
    const QImage cell = host.widgetOf(frm().lblCell(1))->grab().toImage();
    const int w = cell.width(), h = cell.height();
    for (QPoint edge : {QPoint(w / 2, 0), QPoint(0, h / 2), QPoint(w / 2, h - 1), QPoint(w - 1, h / 2)})
        EXPECT_NE(cell.pixelColor(edge), QColor(Qt::white)) << edge.x() << "," << edge.y();
    EXPECT_EQ(cell.pixelColor(w / 4, h / 2), QColor(Qt::white));
}

// A label's caption is in its own colour, and greyed in the palette's disabled text colour
// while it is disabled, whatever its own colour.
TEST_F(QtFront, ALabelsCaptionIsInItsColourAndGreyedWhenDisabled) {
    showAll();
    ui::Label& title = frm().lblTitle;
    QWidget* w = host.widgetOf(title);
    auto colours = [&] {
        std::set<QRgb> seen;
        const QImage image = w->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) seen.insert(image.pixel(x, y));
        return seen;
    };
    const QRgb greyed = w->palette().color(QPalette::Disabled, QPalette::WindowText).rgb();
    EXPECT_TRUE(colours().count(QColor(Qt::red).rgb()));
    app.dispatch([&] { title.Enabled = false; });
    const std::set<QRgb> disabled = colours();
    EXPECT_FALSE(disabled.count(QColor(Qt::red).rgb()));
    EXPECT_TRUE(disabled.count(greyed));
}

// A bordered label's edge is the style's sunken panel in the label's colours, at every size
// and enabled or not: the label draws it itself.
TEST_F(QtFront, ABorderedLabelsEdgeIsTheStylesSunkenPanel) {
    showAll();
    AllControls& f = frm();
    ui::Label& cell = f.lblCell(1);
    QWidget* w = host.widgetOf(cell);
    const struct {
        int width, height;
        bool enabled;
    } cases[] = {{30, 12, true}, {30, 12, false}, {2, 2, true}, {1, 9, true}, {9, 1, true}, {1, 1, true}, {3, 40, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.enabled ? "" : " disabled"));
        app.dispatch([&] {
            cell.Move(cell.Left, cell.Top, c.width * 15.0, c.height * 15.0);
            cell.Caption = "";
            cell.BackColor = ui::vbWhite;
            cell.Enabled = c.enabled;
        });
        const QImage shown = w->grab().toImage();
        QImage expected(shown.size(), shown.format());
        expected.setDevicePixelRatio(shown.devicePixelRatio());
        expected.fill(Qt::white);
        QPainter p(&expected);
        QFrame model;
        model.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        model.setLineWidth(1);
        model.resize(c.width, c.height);
        model.setEnabled(c.enabled);
        QStyleOptionFrame opt;
        opt.initFrom(&model);
        opt.rect = QRect(0, 0, c.width, c.height);
        opt.frameShape = QFrame::Panel;
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.state |= QStyle::State_Sunken;
        const QColor light = QApplication::palette().color(QPalette::Midlight);
        opt.palette.setColor(QPalette::Active, QPalette::Light, light);
        opt.palette.setColor(QPalette::Inactive, QPalette::Light, light);
        opt.palette.setCurrentColorGroup(c.enabled ? QPalette::Active : QPalette::Disabled);
        if (!w->isActiveWindow() && c.enabled) opt.palette.setCurrentColorGroup(QPalette::Inactive);
        QApplication::style()->drawControl(QStyle::CE_ShapedFrame, &opt, &p, &model);
        p.end();
        EXPECT_EQ(shown, expected);
    }
}

// A cell takes no palette or font of its own (a board of hundreds of cells would make
// hundreds): a label draws in its own colour and font, and a control in the desktop's
// colours and the program's font, standing on the window, takes them from the window.
// Inside a frame a control keeps its own, whatever the frame does.
TEST_F(QtFront, CellsInTheUsualColoursAndFontShareTheWindowsPalette) {
    showAll();
    AllControls& f = frm();
    for (const ui::Label* l : {&f.lblClear, &f.lblTitle}) {
        QWidget* w = host.widgetOf(*l);
        EXPECT_FALSE(w->testAttribute(Qt::WA_SetPalette)) << l->displayName();
        EXPECT_FALSE(w->testAttribute(Qt::WA_SetFont)) << l->displayName();
    }
    EXPECT_EQ(widget<rkqt::LabelWidget>(f.lblTitle)->textColour(), QColor(Qt::red));
    app.dispatch([&] {
        f.fraGroup.ForeColor = ui::vbBlue;
        f.BackColor = ui::vbRed;
    });
    EXPECT_EQ(widget<rkqt::LabelWidget>(f.lblClear)->textColour(), rkqt::toQColor(f.lblClear.ForeColor));
    EXPECT_EQ(widget<QRadioButton>(f.optLow)->palette().color(QPalette::WindowText), rkqt::toQColor(f.optLow.ForeColor));
    EXPECT_EQ(widget<QRadioButton>(f.optOther)->palette().color(QPalette::Window), rkqt::toQColor(f.optOther.BackColor));
}

// A label's widget is no QLabel, and shows what it offers: a font or palette set on the
// widget itself is drawn until the model gives the label another. A screen reader reads it
// as static text named by its caption, as it reads a QLabel.
TEST_F(QtFront, ALabelsWidgetDrawsAFontOrPaletteSetOnItAndReadsAsItsCaption) {
    showAll();
    AllControls& f = frm();
    auto* title = widget<rkqt::LabelWidget>(f.lblTitle);
    ASSERT_NE(title, nullptr);
    QFont big = title->drawnFont();
    big.setPixelSize(19);
    title->setFont(big);
    QPalette magenta = title->palette();
    magenta.setColor(QPalette::WindowText, Qt::magenta);
    title->setPalette(magenta);
    EXPECT_EQ(title->drawnFont().pixelSize(), 19);
    EXPECT_EQ(title->textColour(), QColor(Qt::magenta));
    const QImage image = title->grab().toImage();
    int magentaPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) magentaPixels += image.pixelColor(x, y) == QColor(Qt::magenta);
    EXPECT_GT(magentaPixels, 10);

    app.dispatch([&] {
        f.lblTitle.Font.Size = 12;
        f.lblTitle.ForeColor = ui::vbBlue;
    });
    EXPECT_EQ(title->drawnFont().pixelSize(), 16);
    EXPECT_EQ(title->textColour(), QColor(Qt::blue));

    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(title);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::StaticText);
    EXPECT_EQ(read->text(QAccessible::Name), "Title");
    app.dispatch([&] { f.lblTitle.Caption = "Renamed"; });
    EXPECT_EQ(read->text(QAccessible::Name), "Renamed");
}

// A screen reader hears once that a label's name changed whenever what it reads changes (a
// new caption, an elided one cut shorter by a narrower label), and reads the new name then.
// A change that leaves the caption as shown (the border, the ellipsis on a caption that
// fits) tells it nothing: a board's refresh would otherwise chatter of every cell.
TEST_F(QtFront, AScreenReaderHearsOnceOfEachLabelNameThatChangedAndOfNoOther) {
    struct Heard {
        QAccessible::Event type;
        QObject* object;
        QString name;
    };
    static std::vector<Heard> heard;
    struct Listening {
        decltype(rkqt::LabelWidget::tellReader) before = rkqt::LabelWidget::tellReader;
        ~Listening() {
            rkqt::LabelWidget::tellReader = before;
            heard.clear();
        }
    } listening;
    rkqt::LabelWidget::tellReader = [](QAccessibleEvent& e) {
        QAccessibleInterface* read = e.accessibleInterface();
        heard.push_back({e.type(), e.object(), read ? read->text(QAccessible::Name) : QString()});
    };
    showAll();
    AllControls& f = frm();
    ui::Label& title = f.lblTitle;
    auto* w = widget<rkqt::LabelWidget>(title);
    ASSERT_NE(w, nullptr);
    const struct {
        const char* change;
        std::function<void()> make;
        bool told;
    } cases[] = {
        {"a new caption", [&] { title.Caption = "Renamed"; }, true},
        {"the border", [&] { title.BorderStyle = 1; }, false},
        {"the ellipsis on a caption that fits", [&] { title.Ellipsis = true; }, false},
        {"a label too narrow for its elided caption", [&] { title.Move(title.Left, title.Top, 600, title.Height); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        heard.clear();
        app.dispatch(c.make);
        if (!c.told) {
            EXPECT_TRUE(heard.empty()) << "told of " << heard.front().name.toStdString();
            continue;
        }
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].type, QAccessible::NameChanged);
        EXPECT_EQ(heard[0].object, w);
        EXPECT_EQ(heard[0].name, w->text());
    }
    EXPECT_TRUE(w->text().endsWith(QChar(0x2026))) << w->text().toStdString();
}

// A hidden control's colours reach its widget when it shows: those it was made with and
// those it took while hidden, foreground and background alike.
TEST_F(QtFront, AHiddenControlShowsInTheColoursItTookWhileHidden) {
    showAll();
    AllControls& f = frm();
    app.dispatch([&] {
        f.lblHidden.ForeColor = ui::vbBlue;
        f.lblHidden.BackColor = ui::vbYellow;
        f.lblHidden.BackStyle = 1;
        f.txtName.Visible = false;
    });
    app.dispatch([&] { f.txtName.ForeColor = ui::vbRed; });
    app.dispatch([&] {
        f.lblHidden.Visible = true;
        f.txtName.Visible = true;
    });
    auto* cell = widget<rkqt::LabelWidget>(f.lblHidden);
    EXPECT_EQ(cell->textColour(), QColor(Qt::blue));
    const QImage image = cell->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() / 2), QColor(Qt::yellow));
    EXPECT_EQ(host.widgetOf(f.txtName)->palette().color(QPalette::Text), QColor(Qt::red));
}

TEST_F(QtFront, ClicksReachTheHandlersAndTheirChangesReachTheWidgets) {
    showAll();
    AllControls& f = frm();
    int cellClicked = 0, cellDouble = 0;
    f.cmdGo.Click = [&] {
        f.lblTitle.Caption = "Clicked";
        f.lblTitle.BackColor = ui::vbRed;
        f.lblCell(3).Visible = false;
    };
    f.lblCell.Click = [&](int i) { cellClicked = i; };
    f.lblCell.DblClick = [&](int) { ++cellDouble; };

    QTest::mouseClick(widget<QPushButton>(f.cmdGo), Qt::LeftButton);
    auto* title = widget<rkqt::LabelWidget>(f.lblTitle);
    EXPECT_EQ(title->text(), "Clicked");
    EXPECT_EQ(pixel(title, QPoint(2, 2)), QColor(Qt::red));
    EXPECT_FALSE(host.widgetOf(f.lblCell(3))->isVisibleTo(window()));

    QTest::mouseClick(host.widgetOf(f.lblCell(2)), Qt::LeftButton);
    EXPECT_EQ(cellClicked, 2);
    cellClicked = 0;
    QTest::mouseDClick(host.widgetOf(f.lblCell(1)), Qt::LeftButton);
    EXPECT_EQ(cellDouble, 1);
    EXPECT_EQ(cellClicked, 0);  // the double click's second press is no click

    // A widget is touched only where the model changed: a stray edit of the widget
    // survives refreshes until the model's caption changes.
    title->setCaption("stray", false);
    app.dispatch([] {});
    EXPECT_EQ(title->text(), "stray");
    app.dispatch([&] { f.lblTitle.Caption = "Model"; });
    EXPECT_EQ(title->text(), "Model");

    // Option buttons follow the model's groups; the check box toggles its mark.
    QTest::mouseClick(widget<QRadioButton>(f.optLow), Qt::LeftButton);
    EXPECT_TRUE(f.optLow.Value);
    EXPECT_FALSE(f.optMed.Value);
    EXPECT_TRUE(widget<QRadioButton>(f.optLow)->isChecked());
    EXPECT_FALSE(widget<QRadioButton>(f.optMed)->isChecked());
    QTest::mouseClick(widget<QRadioButton>(f.optLow), Qt::LeftButton);  // a chosen one stays chosen
    EXPECT_TRUE(widget<QRadioButton>(f.optLow)->isChecked());
    QTest::mouseClick(widget<QCheckBox>(f.chkOn), Qt::LeftButton);
    EXPECT_EQ(f.chkOn.Value, 1);
    EXPECT_TRUE(widget<QCheckBox>(f.chkOn)->isChecked());
    f.chkOn.Click = [&] { f.chkOn.Value = 0; };  // a handler that refuses the mark
    QTest::mouseClick(widget<QCheckBox>(f.chkOn), Qt::LeftButton);
    EXPECT_FALSE(widget<QCheckBox>(f.chkOn)->isChecked());
}

TEST_F(QtFront, MouseMovesCarryPositionAndButtonsAndDragsReachTheirTarget) {
    showAll();
    AllControls& f = frm();
    std::vector<std::tuple<int, int, int, double, double>> moves;
    f.lblCell.MouseMove = [&](int i, int b, int s, double x, double y) { moves.emplace_back(i, b, s, x, y); };
    QWidget* cell = host.widgetOf(f.lblCell(2));
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 6), cell->mapToGlobal(QPointF(4, 6)), Qt::NoButton, Qt::LeftButton,
                     Qt::ShiftModifier);
    QApplication::sendEvent(cell, &move);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], std::make_tuple(2, ui::vbLeftButton, 1, 60.0, 90.0));

    // Hovering a button inside a frame is the button's move, not the frame's as well.
    int frameMoves = 0, optionMoves = 0;
    f.fraGroup.MouseMove = [&](int, int, double, double) { ++frameMoves; };
    f.optLow.MouseMove = [&](int, int, double, double) { ++optionMoves; };
    QWidget* opt = host.widgetOf(f.optLow);
    QMouseEvent hover(QEvent::MouseMove, QPointF(5, 5), opt->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(opt, &hover);
    EXPECT_EQ(optionMoves, 1);
    EXPECT_EQ(frameMoves, 0);

    std::vector<std::pair<ui::Control*, int>> overs;
    ui::Control* dropped = nullptr;
    f.cmdGo.DragOver = [&](ui::Control& src, double, double, int state) { overs.emplace_back(&src, state); };
    f.cmdGo.DragDrop = [&](ui::Control& src, double, double) { dropped = &src; };
    QMimeData mime;
    mime.setData(rkqt::kControlMime, QByteArray::number(static_cast<qulonglong>(f.lblCell(1).id())));
    QWidget* target = host.widgetOf(f.cmdGo);
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent over(QPoint(6, 5), Qt::MoveAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &over);
    QDropEvent drop(QPointF(6, 5), Qt::MoveAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    EXPECT_EQ(overs, (std::vector<std::pair<ui::Control*, int>>{{&f.lblCell(1), 0}, {&f.lblCell(1), 2}}));
    EXPECT_EQ(dropped, &f.lblCell(1));
}

TEST_F(QtFront, TypingGoesThroughKeyPressAndFiresChange) {
    showAll();
    AllControls& f = frm();
    std::vector<std::string> changes;
    f.txtName.Change = [&] { changes.push_back(f.txtName.Text); };
    // Letters become capitals, digits are refused.
    f.txtName.KeyPress = [](int& k) {
        if (k >= 'a' && k <= 'z') k -= 32;
        if (k >= '0' && k <= '9') k = 0;
    };
    auto* edit = widget<QLineEdit>(f.txtName);
    edit->setFocus();
    QTest::keyClicks(edit, "ab1c");
    EXPECT_EQ(f.txtName.Text, "ABC");
    EXPECT_EQ(edit->text(), "ABC");
    EXPECT_EQ(changes, (std::vector<std::string>{"A", "AB", "ABC"}));
    // Keys go in at the caret, not at the end.
    edit->setCursorPosition(1);
    QTest::keyClick(edit, 'x');
    EXPECT_EQ(f.txtName.Text, "AXBC");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(f.txtName.Text, "ABC");

    // A Change handler that rewrites the box wins over what was typed.
    f.txtName.Change = [&] {
        if (f.txtName.Text.get().size() > 4) f.txtName.Text = "";
    };
    QTest::keyClicks(edit, "de");
    EXPECT_EQ(edit->text(), "");

    QTest::keyClicks(widget<QLineEdit>(f.txtLocked), "zz");
    EXPECT_EQ(f.txtLocked.Text, "read only");

    auto* log = widget<QPlainTextEdit>(f.txtLog);
    log->setFocus();
    QTest::keyClicks(log, "a");
    QTest::keyClick(log, Qt::Key_Return);  // a new line, not the Default button
    QTest::keyClicks(log, "b");
    EXPECT_EQ(f.txtLog.Text, "a\r\nb");
    app.dispatch([&] { f.txtLog.Text = "line 1\r\nline 2"; });
    EXPECT_EQ(log->toPlainText(), "line 1\nline 2");

    // Enter presses the Default button, Esc the Cancel button.
    int go = 0, cancel = 0;
    f.cmdGo.Click = [&] { ++go; };
    f.cmdCancel.Click = [&] { ++cancel; };
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(go, 1);
    EXPECT_EQ(cancel, 1);
}

TEST_F(QtFront, ListsCombosFileListsAndTheGridReportTheUsersChoice) {
    for (const char* n : {"b.mdb", "a.mdb", "notes.txt"}) folder.write(n, "x");
    showAll();
    AllControls& f = frm();
    std::vector<std::string> clicks;
    f.lstItems.Click = [&] { clicks.push_back("lst " + f.lstItems.Text()); };
    f.cboPick.Click = [&] { clicks.push_back("cbo " + f.cboPick.Text.get()); };
    f.filData.Click = [&] { clicks.push_back("fil " + f.filData.FileName()); };
    f.cboEdit.Change = [&] { clicks.push_back("edit " + f.cboEdit.Text.get()); };

    auto* list = widget<QListWidget>(f.lstItems);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    auto* combo = widget<QComboBox>(f.cboPick);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    auto* files = widget<QListWidget>(f.filData);
    ASSERT_EQ(files->count(), 2);
    EXPECT_EQ(files->item(0)->text(), "a.mdb");
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(1)).center());
    QTest::keyClicks(widget<QComboBox>(f.cboEdit)->lineEdit(), "xy");
    EXPECT_EQ(clicks, (std::vector<std::string>{"lst beta", "cbo LW", "fil b.mdb", "edit x", "edit xy"}));

    // The program's own choices and new items reach the widgets.
    app.dispatch([&] {
        f.lstItems.AddItem("delta");
        f.lstItems.ListIndex = 3;
        f.cboPick.ListIndex = 2;
    });
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->currentRow(), 3);
    EXPECT_EQ(combo->currentText(), "C");

    // The grid: its header, widths, rows, and header clicks with the column's position.
    std::vector<int> heads;
    f.grdStats.HeadClick = [&](int col) {
        heads.push_back(col);
        f.grdStats.Bind({"TEAMNAME", "WINS", "PP%"}, {{"Yetis", "9", "20.5"}, {"Comets", "3", std::nullopt}});
    };
    auto* grid = host.widgetOf(f.grdStats)->findChild<QTableView*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 0);  // the header row shows before any data
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "       TEAM");
    EXPECT_TRUE(grid->horizontalHeader()->font().bold());
    EXPECT_EQ(grid->columnWidth(0), 100);
    EXPECT_EQ(grid->columnWidth(2), 60);
    app.dispatch([&] { f.grdStats.Bind({"TEAMNAME", "WINS", "PP%"}, {{"Comets", "3", "1.0"}, {"Yetis", "9", "20.5"}}); });
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "Comets");
    QHeaderView* head = grid->horizontalHeader();
    QTest::mouseClick(head->viewport(), Qt::LeftButton, {}, QPoint(head->sectionViewportPosition(1) + 5, head->height() / 2));
    EXPECT_EQ(heads, std::vector<int>{1});
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "Yetis");
    EXPECT_EQ(grid->model()->index(1, 2).data().toString(), "");  // a Null shows empty
    EXPECT_EQ(grid->columnWidth(0), 100);                          // widths survive new data
}

TEST_F(QtFront, AComboListTheProgramOpensDropsDownAndClosesOnAChoiceOrEscape) {
    showAll();
    AllControls& f = frm();
    std::vector<std::string> events;
    f.cboPick.Click = [&] { events.push_back("pick " + f.cboPick.Text.get()); };
    f.cboPick.Dismiss = [&] {
        events.push_back("dismissed");
        f.cboPick.Visible = false;
    };
    auto* combo = widget<QComboBox>(f.cboPick);
    app.dispatch([&] { f.cboPick.DroppedDown = true; });
    ASSERT_TRUE(waitUntil([&] { return combo->view()->isVisible(); }));
    // Escape closes the list without a choice: the model hears of it once.
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, std::vector<std::string>{"dismissed"});
    EXPECT_FALSE(f.cboPick.DroppedDown);
    EXPECT_FALSE(combo->isVisible());

    // Opened again: a choice closes it and is no dismissal.
    app.dispatch([&] {
        f.cboPick.Visible = true;
        f.cboPick.DroppedDown = true;
    });
    ASSERT_TRUE(waitUntil([&] { return combo->view()->isVisible(); }));
    QAbstractItemView* view = combo->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(combo->model()->index(2, 0)).center());
    ASSERT_TRUE(waitUntil([&] { return events.size() >= 2; }));
    waitUntil([&] { return false; }, 100);  // time for a dismissal to follow, were there one
    EXPECT_EQ(events, (std::vector<std::string>{"dismissed", "pick C"}));
    EXPECT_FALSE(f.cboPick.DroppedDown);
    EXPECT_FALSE(view->isVisible());

    // Closed by the program: the list folds up and nothing is reported.
    app.dispatch([&] { f.cboPick.DroppedDown = true; });
    ASSERT_TRUE(waitUntil([&] { return combo->view()->isVisible(); }));
    app.dispatch([&] { f.cboPick.DroppedDown = false; });
    EXPECT_TRUE(waitUntil([&] { return !view->isVisible(); }));
    waitUntil([&] { return false; }, 100);  // time for a report to follow, were there one
    EXPECT_EQ(events.size(), 2u);
}

// A combo's list is made when it first drops down; the user's opening it tells the model.
TEST_F(QtFront, AComboListIsMadeWhenTheUserFirstDropsItDown) {
    showAll();
    AllControls& f = frm();
    auto* combo = widget<QComboBox>(f.cboPick);
    EXPECT_EQ(combo->findChild<QAbstractItemView*>(), nullptr);
    QTest::mouseClick(combo, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return combo->view()->isVisible(); }));
    EXPECT_TRUE(f.cboPick.DroppedDown);
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !f.cboPick.DroppedDown; }));
}

// A window without menus makes no menu bar, and its client area starts at its top.
TEST_F(QtFront, AWindowWithoutMenusHasNoMenuBar) {
    auto& f = app.form<ui::Form>("frmPlain", [&] { return std::make_unique<ui::Form>(app); });
    app.dispatch([&] { f.Show(); });
    QWidget* win = host.windowOf(f);
    EXPECT_EQ(win->findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(win->height(), static_cast<int>(f.ScaleHeight / 15));
    app.dispatch([&] { f.Unload(); });
}

TEST_F(QtFront, MenusMirrorTheTreeAndRunTheirClicks) {
    showAll();
    AllControls& f = frm();
    auto* bar = window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0]->text(), "&Game");
    QMenu* game = bar->actions()[0]->menu();
    ASSERT_NE(game, nullptr);
    const QList<QAction*> items = game->actions();
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[0]->text(), "&New Game");
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_FALSE(items[2]->isVisible());  // "Move Player" is never shown
    EXPECT_TRUE(items[3]->isChecked());
    EXPECT_FALSE(items[4]->isEnabled());
    EXPECT_FALSE(items[0]->isCheckable());  // an unchecked item shows no box
    QMenu* sort = host.actionOf(f.mnuSort)->menu();
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(sort->actions()[0]->text(), "Team Stats");

    int opened = 0;
    f.mnuGame.Click = [&] { ++opened; };
    f.mnuNew.Click = [&] {
        f.mnuSound.Checked = false;
        f.mnuSound.Caption = "Sound (off)";
        f.mnuMove.Visible = true;
    };
    game->popup(QPoint(0, 0));  // opening a menu is its Click
    game->hide();
    EXPECT_EQ(opened, 1);
    host.actionOf(f.mnuNew)->trigger();
    EXPECT_FALSE(items[3]->isChecked());
    EXPECT_EQ(items[3]->text(), "Sound (off)");
    EXPECT_TRUE(items[2]->isVisible());
    // Qt toggles a checkable action by itself; the model's mark wins.
    f.mnuSound.Checked = true;
    app.dispatch([] {});
    f.mnuSound.Click = [] {};
    host.actionOf(f.mnuSound)->trigger();
    EXPECT_TRUE(items[3]->isChecked());
    int rules = 0;
    f.mnuOff.Click = [&] { ++rules; };
    host.actionOf(f.mnuOff)->trigger();  // disabled: nothing runs
    EXPECT_EQ(rules, 0);
}

TEST_F(QtFront, TitleBarCloseAsksTheModelAndAHandlerMayUnloadItsOwnWindow) {
    showAll();
    std::vector<int> asked;
    frm().onQueryUnload = [&](int mode) { asked.push_back(mode); };
    window()->close();
    EXPECT_EQ(asked, std::vector<int>{ui::vbFormControlMenu});
    EXPECT_FALSE(app.isLoaded<AllControls>());

    auto& game = app.form<ui::Form>("frmGame", [&] { return std::make_unique<ui::Form>(app); });
    game.CloseCommandRemoved = true;
    app.dispatch([&] { game.Show(); });
    QWidget* gw = host.windowOf(game);
    gw->close();
    EXPECT_TRUE(gw->isVisible());
    EXPECT_TRUE(app.isLoaded<ui::Form>());

    showAll();
    AllControls& f = frm();
    QPointer<QWidget> win = window();
    f.cmdGo.Click = [&] {
        f.Unload();
        f.lblTitle.Caption = "still alive inside the event";
    };
    QTest::mouseClick(widget<QPushButton>(f.cmdGo), Qt::LeftButton);
    EXPECT_FALSE(app.isLoaded<AllControls>());
    EXPECT_FALSE(win->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(win.isNull());
}

TEST_F(QtFront, TimersTickThroughQTimersAndStopWhenTold) {
    showAll();
    AllControls& f = frm();
    int ticks = 0;
    f.tmrTick.Tick = [&] {
        f.lblTitle.Caption = "tick " + std::to_string(++ticks);
        if (ticks == 3) f.tmrTick.Enabled = false;
    };
    app.dispatch([&] {
        f.tmrTick.Interval = 20;
        f.tmrTick.Enabled = true;
    });
    ASSERT_NE(host.timerOf(f.tmrTick), nullptr);
    EXPECT_TRUE(host.timerOf(f.tmrTick)->isActive());
    EXPECT_EQ(host.timerOf(f.tmrTick)->interval(), 20);
    EXPECT_TRUE(waitUntil([&] { return ticks == 3; }));
    EXPECT_FALSE(host.timerOf(f.tmrTick)->isActive());
    EXPECT_EQ(widget<rkqt::LabelWidget>(f.lblTitle)->text(), "tick 3");
    QTest::qWait(80);
    EXPECT_EQ(ticks, 3);
}

TEST_F(QtFront, PictureBoxesPaintTheirDrawingAndImagesTheirPicture) {
    QImage blue(4, 4, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const std::string file = folder.file("puck.png");
    ASSERT_TRUE(blue.save(QString::fromStdString(file)));
    AllControls& f = frm();
    f.imgPic.Picture = file + " ";  // as the program may write it
    showAll();
    app.dispatch([&] {
        f.picBoard.DrawBox(150, 150, 450, 450, ui::vbRed, true);
        f.picBoard.CurrentX = 600;
        f.picBoard.CurrentY = 150;
        f.picBoard.Print("PP");
    });
    QImage pic = host.widgetOf(f.picBoard)->grab().toImage();
    EXPECT_EQ(pic.pixelColor(2 + 20, 2 + 20), QColor(Qt::red));  // inside the 2-pixel border
    EXPECT_EQ(pic.pixelColor(2 + 35, 2 + 30), QColor(Qt::white));
    bool ink = false;
    for (int x = 42; x < 60 && !ink; ++x)
        for (int y = 12; y < 24 && !ink; ++y) ink = pic.pixelColor(x, y).lightness() < 128;
    EXPECT_TRUE(ink) << "the printed text is drawn";
    EXPECT_EQ(pixel(host.widgetOf(f.imgPic), QPoint(70, 35)), QColor(Qt::blue));  // stretched

    app.dispatch([&] { f.picBoard.Cls(); });
    EXPECT_EQ(host.widgetOf(f.picBoard)->grab().toImage().pixelColor(22, 22), QColor(Qt::white));
}

// A picture is held while a control shows it and let go with the last one (the splash
// is not kept for the whole run), painted or not: showing it again reads the file afresh.
TEST_F(QtFront, APictureIsLetGoWithTheLastControlShowingIt) {
    const std::string file = folder.file("splash.png");
    const struct {
        QColor colour;
        bool painted;
    } rounds[] = {{Qt::blue, true}, {Qt::red, true}, {Qt::blue, false}, {Qt::red, true}};
    for (const auto& r : rounds) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(r.colour);
        ASSERT_TRUE(image.save(QString::fromStdString(file)));
        frm().imgPic.Picture = file;
        frm().imgPic.Visible = r.painted;
        showAll();
        if (r.painted) {
            EXPECT_EQ(pixel(host.widgetOf(frm().imgPic), QPoint(70, 35)), r.colour);
        }
        app.dispatch([&] { frm().Unload(); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(QtFront, HiddenWindowsCatchUpWhenShownAndOpacityFollowsTheModel) {
    showAll();
    AllControls& f = frm();
    app.dispatch([&] { f.Opacity = 127; });
    EXPECT_NEAR(window()->windowOpacity(), 127 / 255.0, 0.01);
    app.dispatch([&] { f.Hide(); });
    EXPECT_FALSE(window()->isVisible());
    app.dispatch([&] {
        f.Caption = "Changed while hidden";
        f.lblTitle.Caption = "new";
        f.Left = 1500;
    });
    app.dispatch([&] { f.Show(); });
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->windowTitle(), "Changed while hidden");
    EXPECT_EQ(widget<rkqt::LabelWidget>(f.lblTitle)->text(), "new");
    EXPECT_EQ(window()->x(), 100);
}

TEST_F(QtFront, ControlsLoadedAtRunTimeGetWidgets) {
    showAll();
    AllControls& f = frm();
    app.dispatch([&] {
        auto& l = f.lblCell.add(4);
        l.Move(2000, 540, 555, 255);
        l.Caption = "40";
    });
    auto* added = widget<rkqt::LabelWidget>(f.lblCell(4));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->text(), "40");
    EXPECT_TRUE(added->isVisibleTo(window()));
    QPointer<QWidget> gone = host.widgetOf(f.lblCell(1));
    app.dispatch([&] { f.lblCell.remove(1); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(widget<rkqt::LabelWidget>(f.lblCell(2))->text(), "20");
}

}  // namespace
}  // namespace qt_testing
