// Every window of the program's one list, checked as it is designed (its constructor run,
// its load not): what the user sees lies inside the window, controls do not cover each
// other unless they say so, what can be clicked does something, names are unique, and
// every design caption fits its control in its font.
//
// How the checks judge:
// - Sizes are twips. Captions are measured as the Qt host draws them, in its fonts, to
//   the whole pixel: the headless host's fixed metric gives every letter one width and
//   takes capitals a fifth short (the checks' own test uses it). Two pixels (30
//   twips) are allowed wherever two edges meet: the original's grids lay neighbouring cells
//   one border over the other, and a few pictures meet the window's edge to the pixel.
// - A control counts as seen when it and every container around it are visible; timers are
//   never seen. A control of no size is a store cell: there is nothing to see, so it is
//   hidden at design; one left visible is a fault (a button never given its place), except
//   in the two roster stores, which are never shown at all.
// - Controls are compared with the other controls of their own container (the form, a frame
//   or a picture box); a child is checked against its container's inside instead. A control
//   with Overlay set is drawn over (or under) its container-mates on purpose and may overlap
//   one that is not an overlay only where one of the two lies wholly inside the other (the
//   names on their panel's picture, a sheet's picture under all its cells): one that
//   sticks out of what it lies on covers a neighbour. Overlays are compared with each
//   other, so two pictures or two families laid over the same ground do not cover one
//   another. Lines are drawn strokes, not areas: they are kept inside but never overlap.
// - A button that is visible itself (its frame may show it later) needs a Click handler, as
//   does every visible menu item without sub-items, separators aside.
// - Names: one control or menu item per name, or the elements of one array with distinct
//   indexes.
// - Captions: the drawn text ("&" marks an access key). Buttons, option buttons, check boxes
//   and frame captions take one line, inside the button's bevel (2 pixels a side), after the
//   option's or check box's mark (16 pixels) or beside the frame's corner (6 pixels a side).
//   A label that sizes itself to its caption always fits. Any other label wraps its caption
//   at blanks within its width, less its border (a pixel a side), and starts a new line at
//   each line end: it fits when no line is wider than the label (a word may run onto the
//   border, which is drawn under it) and all the lines are within its height. A label that keeps to one line (Ellipsis) fits when its caption does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/program.h"
#include "app/window_headers.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"
#include "support/look_fixture.h"
#include "support/program_fixture.h"

namespace {

constexpr double kEdge = 30;  // two pixels where edges meet

// The banner's moving pictures: their design places straddle the window's edge because they
// glide across it.
const std::set<std::string> kCrossTheEdge = {"frmStart.Image6", "frmStart.Image7"};

// Overlays laid over the edges of their neighbours on purpose: the team selections' "at"
// stands between the away and the home name boxes and covers the edges of both (of the one
// the away selection shows, and of both the home selection shows).
const std::set<std::string> kStraddle = {"frmLoadTeamsA.Label1", "frmLoadTeamsH.Label1"};

// The roster stores: windows that hold a team's cells and are never shown.
const std::set<std::string> kNeverShown = {"frmAway", "frmHome"};

struct Rect {
    double left, top, right, bottom;
};

std::string num(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

std::string show(const Rect& r) {
    return num(r.left) + ", " + num(r.top) + ", " + num(r.right - r.left) + " x " + num(r.bottom - r.top);
}

Rect rectOf(const ui::Control& c) {
    if (c.kind() == ui::Kind::Line) {
        const auto& l = static_cast<const ui::Line&>(c);
        return {std::min(l.X1, l.X2), std::min(l.Y1, l.Y2), std::max(l.X1, l.X2), std::max(l.Y1, l.Y2)};
    }
    return {c.Left, c.Top, c.Left + c.Width, c.Top + c.Height};
}

// The room a container gives its controls: the client area, a frame's inside, a picture
// box's drawing area.
Rect insideOf(const ui::Form& f, const ui::Control* container) {
    if (!container) return {0, 0, f.ScaleWidth, f.ScaleHeight};
    if (container->kind() == ui::Kind::PictureBox) {
        const auto& p = static_cast<const ui::PictureBox&>(*container);
        return {0, 0, p.ScaleWidth(), p.ScaleHeight()};
    }
    return {0, 0, container->Width, container->Height};
}

// Visible itself and inside every container around it; timers never are.
bool visible(const ui::Control& c) {
    if (c.kind() == ui::Kind::Timer) return false;
    for (const ui::Control* p = &c; p; p = p->Container)
        if (!p->Visible) return false;
    return true;
}

bool sized(const ui::Control& c) { return c.kind() == ui::Kind::Line || (c.Width > 0 && c.Height > 0); }

bool seen(const ui::Control& c) { return visible(c) && sized(c); }

std::string drawn(const std::string& caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 == caption.size()) break;
            ++i;
        }
        out += caption[i];
    }
    return out;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return lines;
        start = end + 2;
    }
}

// How wide a text is in a font, and how high a line of it, in twips.
struct Measure {
    std::function<double(const ui::Font&, const std::string&)> width;
    std::function<double(const ui::Font&)> height;
};

Measure MeasureOf(ui::Host& host) {
    return {[&host](const ui::Font& f, const std::string& s) { return host.textWidth(f, s); },
            [&host](const ui::Font& f) { return host.textHeight(f); }};
}

class DesignCheck {
public:
    DesignCheck(const std::string& window, const ui::Form& form, Measure measure)
        : window_(window), f_(form), measure_(std::move(measure)) {}

    std::vector<std::string> run() {
        for (const ui::Control* c : f_.controls())
            if (seen(*c)) seen_.push_back(c);
        inside();
        sizes();
        overlaps();
        wiring();
        names();
        for (const ui::Control* c : seen_) caption(*c);
        return out_;
    }

private:
    std::string at(const ui::Control& c) const { return window_ + "." + c.displayName(); }
    void fail(const ui::Control& c, const std::string& what) { out_.push_back(at(c) + ": " + what); }

    void inside() {
        for (const ui::Control* c : seen_) {
            if (kCrossTheEdge.count(at(*c))) continue;
            const Rect r = rectOf(*c), in = insideOf(f_, c->Container);
            if (r.left < in.left - kEdge || r.top < in.top - kEdge || r.right > in.right + kEdge || r.bottom > in.bottom + kEdge)
                fail(*c, "outside the " + (c->Container ? c->Container->displayName() : std::string("client area")) + " (" +
                             show(r) + " in " + num(in.right) + " x " + num(in.bottom) + ")");
        }
    }

    // A control the user may see has a size: a cell kept only to hold a value is hidden at
    // design. The roster stores are never shown, so their cells may stay visible.
    void sizes() {
        if (kNeverShown.count(window_)) return;
        for (const ui::Control* c : f_.controls())
            if (visible(*c) && !sized(*c))
                fail(*c, "visible with no size (" + num(c->Width) + " x " + num(c->Height) + ")");
    }

    void overlaps() {
        for (size_t i = 0; i < seen_.size(); ++i)
            for (size_t j = i + 1; j < seen_.size(); ++j) {
                const ui::Control& a = *seen_[i];
                const ui::Control& b = *seen_[j];
                if (a.Container != b.Container) continue;
                if (a.kind() == ui::Kind::Line || b.kind() == ui::Kind::Line) continue;
                const Rect ra = rectOf(a), rb = rectOf(b);
                const double w = std::min(ra.right, rb.right) - std::max(ra.left, rb.left);
                const double h = std::min(ra.bottom, rb.bottom) - std::max(ra.top, rb.top);
                if (w <= kEdge || h <= kEdge) continue;
                if (a.Overlay == b.Overlay) {
                    fail(a, "overlaps " + b.displayName() + " (" + show(ra) + " and " + show(rb) + ")");
                } else if (!within(ra, rb) && !within(rb, ra)) {
                    const ui::Control& over = a.Overlay ? a : b;
                    const ui::Control& under = a.Overlay ? b : a;
                    if (kStraddle.count(at(over))) continue;
                    fail(over, "an overlay partly over " + under.displayName() + " (" + show(rectOf(over)) + " and " +
                                   show(rectOf(under)) + ")");
                }
            }
    }

    // Wholly inside, to the two pixels where edges meet.
    static bool within(const Rect& r, const Rect& around) {
        return r.left >= around.left - kEdge && r.top >= around.top - kEdge && r.right <= around.right + kEdge &&
               r.bottom <= around.bottom + kEdge;
    }

    void wiring() {
        for (const ui::Control* c : f_.controls())
            if (c->kind() == ui::Kind::CommandButton && c->Visible && !c->Click) fail(*c, "a button without a Click handler");
        std::function<void(const ui::MenuItem&)> item = [&](const ui::MenuItem& m) {
            if (!m.Visible) return;
            if (m.children().empty() && !m.isSeparator() && !m.Click)
                out_.push_back(window_ + "." + m.Name + ": a menu item without a Click handler");
            for (const ui::MenuItem* child : m.children()) item(*child);
        };
        for (const ui::MenuItem* m : f_.menus()) item(*m);
    }

    void names() {
        std::map<std::string, std::vector<int>> indexes;
        for (const ui::Control* c : f_.controls()) indexes[c->Name].push_back(c->Index);
        std::function<void(const ui::MenuItem&)> item = [&](const ui::MenuItem& m) {
            indexes[m.Name].push_back(m.Index);
            for (const ui::MenuItem* child : m.children()) item(*child);
        };
        for (const ui::MenuItem* m : f_.menus()) item(*m);
        for (const auto& [name, used] : indexes) {
            const std::set<int> distinct(used.begin(), used.end());
            if (used.size() > 1 && (distinct.count(-1) || distinct.size() != used.size()))
                out_.push_back(window_ + "." + name + ": one name for " + std::to_string(used.size()) + " controls");
        }
    }

    double width(const ui::Control& c, const std::string& text) const { return measure_.width(c.Font, text); }

    void caption(const ui::Control& c) {
        std::string text;
        double pad = 0;
        bool wraps = false;
        switch (c.kind()) {
            case ui::Kind::Label: {
                const auto& l = static_cast<const ui::Label&>(c);
                if (l.AutoSize) return;
                text = l.Caption;
                pad = l.BorderStyle ? 30 : 0;
                wraps = !l.Ellipsis;
                break;
            }
            case ui::Kind::CommandButton:
                text = static_cast<const ui::CommandButton&>(c).Caption;
                pad = 60;
                break;
            case ui::Kind::OptionButton:
            case ui::Kind::CheckBox:
                text = static_cast<const ui::ToggleProps&>(static_cast<const ui::WithProps<ui::ToggleProps>&>(c)).Caption;
                pad = 240;
                break;
            case ui::Kind::Frame:
                text = static_cast<const ui::Frame&>(c).Caption;
                pad = 180;
                break;
            default: return;
        }
        text = drawn(text);
        if (text.find_first_not_of(" \r\n") == std::string::npos) return;
        const double room = c.Width - pad;
        const double line = measure_.height(c.Font);
        std::vector<std::string> shown;
        if (!wraps) {
            shown.push_back(text);
        } else {
            for (const std::string& paragraph : linesOf(text)) {
                std::istringstream words(paragraph);
                std::string word, current;
                while (words >> word) {
                    const std::string longer = current.empty() ? word : current + " " + word;
                    if (current.empty() || width(c, longer) <= room) {
                        current = longer;
                    } else {
                        shown.push_back(current);
                        current = word;
                    }
                }
                shown.push_back(current);
            }
        }
        double widest = 0;
        for (const std::string& s : shown) widest = std::max(widest, width(c, s));
        const double height = static_cast<double>(shown.size()) * line;
        const double tall = c.kind() == ui::Kind::Label ? c.Height - pad : c.Height;
        // A label's lines may run onto its border: the label is clipped at its edge.
        const double reach = c.kind() == ui::Kind::Label ? c.Width : room;
        if (widest > reach || height > tall)
            fail(c, "\"" + text + "\" does not fit (" + std::to_string(shown.size()) + (shown.size() == 1 ? " line " : " lines ") +
                        num(widest) + " x " + num(height) + " in " + num(reach) + " x " + num(tall) + ")");
    }

    std::string window_;
    const ui::Form& f_;
    Measure measure_;
    std::vector<const ui::Control*> seen_;
    std::vector<std::string> out_;
};

// The checks themselves, on a small window with one fault of each kind beside controls
// that are sound, so a check that reports nothing proves something.
class CheckedForm : public ui::Form {
public:
    explicit CheckedForm(ui::App& app) : ui::Form(app) {
        SetFrame({.caption = "Checked", .width = 3000, .height = 2000});
        cmdOut.Move(2500, 100, 600, 300);  // 100 past the right edge
        cmdOut.Caption = "Go";
        cmdOut.Click = [] {};
        cmdEdge.Move(2030, 1700, 1000, 330);  // 30 past the right and bottom edges: allowed
        cmdEdge.Caption = "OK";
        cmdEdge.Click = [] {};
        cmdIdle.Move(100, 100, 600, 300);
        cmdIdle.Caption = "Idle";  // no handler
        // A grid of cells whose borders lie one over the other: neighbours, not overlaps.
        for (int i = 1; i <= 2; ++i) {
            cell.add(i).Move(100 + (i - 1) * 500, 500, 520, 250);
            cell(i).Caption = std::to_string(i);
        }
        lblCover.Move(800, 500, 400, 400);  // over cell(2)
        lblPicture.Move(0, 0, 3000, 2000);
        lblPicture.Overlay = true;  // the window's background
        fraBox.Move(1300, 800, 1000, 800);
        fraBox.Caption = "A caption far too long";
        optIn.Container = &fraBox;
        optIn.Move(100, 250, 700, 255);  // on the form it would cover cmdIdle's column
        optIn.Caption = "Low";
        optOut.Container = &fraBox;
        optOut.Move(500, 600, 700, 255);  // past the frame's bottom and right
        optOut.Caption = "High";
        lblWrap.Move(100, 1000, 1100, 400);
        lblWrap.Caption = "Two short lines of text";  // two lines in 1100 x 400
        lblCut.Move(100, 1500, 1100, 200);
        lblCut.Caption = "Two short lines of text";  // the second line is cut
        lblWord.Move(2400, 1000, 500, 400);
        lblWord.Caption = "Unbreakable";  // one word wider than the label
        lblOneLine.Move(1300, 1700, 700, 200);
        lblOneLine.Caption = "Rafferty Thistlebrook";
        lblOneLine.Ellipsis = true;  // a design caption is still checked on its one line
        lblStore.Caption = "a store cell";  // no size, hidden: never seen
        lblStore.Visible = false;
        cmdFlat.Caption = "Release All";  // visible, but of no size
        cmdFlat.Click = [] {};
        lblTag.Move(2400, 600, 500, 300);  // over the background, which is an overlay too
        lblTag.Overlay = true;
        lblHidden.Move(100, 100, 600, 300);  // over cmdIdle, but hidden
        // Overlays on the frame's ground: a mark on the option (wholly inside it) and a
        // sticker that reaches past the option's edge onto the frame beside it.
        lblMark.Container = &fraBox;
        lblMark.Move(150, 300, 200, 150);
        lblMark.Overlay = true;
        lblSticker.Container = &fraBox;
        lblSticker.Move(600, 200, 300, 200);
        lblSticker.Overlay = true;
        lblHidden.Visible = false;
        mnuFile.Caption = "&File";
        mnuOpen.Caption = "&Open";
        mnuOpen.Click = [] {};
        mnuSep.Caption = "-";
        mnuQuit.Caption = "Quit";  // no handler
        mnuCell.Caption = "Cell";  // shares its name with the label array
        mnuCell.Click = [] {};
    }

    ui::CommandButton cmdOut{this, "cmdOut"};
    ui::CommandButton cmdEdge{this, "cmdEdge"};
    ui::CommandButton cmdIdle{this, "cmdIdle"};
    ui::Array<ui::Label> cell{this, "cell"};
    ui::Label lblCover{this, "lblCover"};
    ui::Label lblPicture{this, "lblPicture"};
    ui::Frame fraBox{this, "fraBox"};
    ui::OptionButton optIn{this, "optIn"};
    ui::OptionButton optOut{this, "optOut"};
    ui::Label lblWrap{this, "lblWrap"};
    ui::Label lblCut{this, "lblCut"};
    ui::Label lblWord{this, "lblWord"};
    ui::Label lblOneLine{this, "lblOneLine"};
    ui::Label lblStore{this, "lblStore"};
    ui::Label lblHidden{this, "lblHidden"};
    ui::CommandButton cmdFlat{this, "cmdFlat"};
    ui::Label lblTag{this, "lblTag"};
    ui::Label lblMark{this, "lblMark"};
    ui::Label lblSticker{this, "lblSticker"};
    ui::MenuItem mnuFile{this, "mnuFile"};
    ui::MenuItem mnuOpen{this, "mnuOpen", &mnuFile};
    ui::MenuItem mnuSep{this, "mnuSep", &mnuFile};
    ui::MenuItem mnuQuit{this, "mnuQuit", &mnuFile};
    ui::MenuItem mnuCell{this, "cell"};
};

TEST(WindowDesignCheck, ReportsEachFaultByWindowAndControlAndNothingSound) {
    ui::HeadlessHost host;
    ui::App app(host, "RKA");
    CheckedForm form(app);
    const std::vector<std::string> found = DesignCheck("frmChecked", form, MeasureOf(host)).run();
    const std::vector<std::string> expected = {
        "frmChecked.cmdOut: outside the client area (2500, 100, 600 x 300 in 3000 x 2000)",
        "frmChecked.optOut: outside the fraBox (500, 600, 700 x 255 in 1000 x 800)",
        "frmChecked.cmdFlat: visible with no size (0 x 0)",
        "frmChecked.lblPicture: an overlay partly over cmdOut (0, 0, 3000 x 2000 and 2500, 100, 600 x 300)",
        "frmChecked.lblCover: overlaps cell(2) (800, 500, 400 x 400 and 600, 500, 520 x 250)",
        "frmChecked.lblPicture: overlaps lblTag (0, 0, 3000 x 2000 and 2400, 600, 500 x 300)",
        "frmChecked.lblSticker: an overlay partly over optIn (600, 200, 300 x 200 and 100, 250, 700 x 255)",
        "frmChecked.cmdIdle: a button without a Click handler",
        "frmChecked.mnuQuit: a menu item without a Click handler",
        "frmChecked.cell: one name for 3 controls",
        "frmChecked.fraBox: \"A caption far too long\" does not fit (1 line 1815 x 198 in 820 x 800)",
        "frmChecked.lblCut: \"Two short lines of text\" does not fit (2 lines 1072.5 x 396 in 1100 x 200)",
        "frmChecked.lblWord: \"Unbreakable\" does not fit (1 line 907.5 x 198 in 500 x 400)",
        "frmChecked.lblOneLine: \"Rafferty Thistlebrook\" does not fit (1 line 1732.5 x 198 in 700 x 200)",
    };
    EXPECT_EQ(found, expected);
}

Measure QtMeasure();

// Capitals are wider than the headless host's one width for every letter: a button that
// fits "TRADE" by that width is too narrow for it as Qt draws it.
TEST(WindowDesignCheck, MeasuresCaptionsAsTheQtHostDrawsThem) {
    ui::HeadlessHost host;
    ui::App app(host, "RKA");
    ui::Form form(app);
    form.SetFrame({.caption = "Checked", .width = 3000, .height = 2000});
    ui::CommandButton cmdTrade{&form, "cmdTrade"};
    cmdTrade.Move(100, 100, 560, 375);
    cmdTrade.Caption = "TRADE";
    cmdTrade.Font.Bold = true;
    cmdTrade.Click = [] {};
    EXPECT_EQ(DesignCheck("frmChecked", form, MeasureOf(host)).run(), std::vector<std::string>{});
    const std::vector<std::string> found = DesignCheck("frmChecked", form, QtMeasure()).run();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].starts_with("frmChecked.cmdTrade: \"TRADE\" does not fit (1 line ")) << found[0];
    cmdTrade.Width = 720;
    EXPECT_EQ(DesignCheck("frmChecked", form, QtMeasure()).run(), std::vector<std::string>{});
}

class WindowDesign : public testing_support::ProgramTest, public ::testing::WithParamInterface<int> {};

struct BuiltWindow {
    const char* name;
    std::function<std::unique_ptr<ui::Form>(Program&)> build;
};

const std::vector<BuiltWindow>& everyBuiltWindow() {
    static const std::vector<BuiltWindow> windows = {
#define RK_WINDOW(Class, accessor, header) \
    {#accessor, [](Program& p) -> std::unique_ptr<ui::Form> { return std::make_unique<Class>(p); }},
#include "app/window_list.inc"
#undef RK_WINDOW
    };
    return windows;
}

// Text measured as the Qt host draws it, in the fonts it draws with, to the whole pixel
// (nothing is shown). The host lives to the end, past the application it was made in, so
// it is never destroyed.
Measure QtMeasure() {
    qt_testing::qtApp();
    static rkqt::QtHost* host = new rkqt::QtHost;
    return {[](const ui::Font& f, const std::string& s) { return std::round(host->textWidth(f, s) / 15) * 15; },
            [](const ui::Font& f) { return host->textHeight(f); }};
}

// The design is what the constructor leaves: the window is built on its own, not loaded,
// so no load handler moves or fills anything before the check. Captions are measured as
// the Qt host draws them.
TEST_P(WindowDesign, IsInsideUncoveredWiredUniquelyNamedAndReadable) {
    const BuiltWindow& w = everyBuiltWindow()[GetParam()];
    std::unique_ptr<ui::Form> form = w.build(app());
    for (const std::string& fault : DesignCheck(w.name, *form, QtMeasure()).run()) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowDesign, ::testing::Range(0, static_cast<int>(everyBuiltWindow().size())),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(everyBuiltWindow()[info.param].name); });

// Names from the league file on the real board, drawn by the Qt host: a name too long for
// its cell keeps to one line and ends in an ellipsis, so two players whose names begin
// alike read apart; the model keeps the whole name, and a wider cell shows it whole.
TEST(LongNames, ShowOnOneLineShortenedVisiblyOnTheBoard) {
    look::OnScreen screen;
    Program& app = screen.app;
    rkqt::QtHost& host = screen.host;
    FrmGame* game = nullptr;
    app.dispatch([&] {
        game = &app.frmGame();
        game->lblNameAway(1).Caption = "Rafferty Thistlebrook";
        game->lblNameAway(5).Caption = "Rafferty Umberfield";
        game->lblNameAway(3).Caption = "Ann Bo";
        game->lblAction(2).Caption = "Rafferty Thistlebrook";  // a two-line cell wraps as before
        game->Show();
    });
    rkqt::LabelWidget* first = look::LabelOf(host, game->lblNameAway(1));
    rkqt::LabelWidget* second = look::LabelOf(host, game->lblNameAway(5));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    for (rkqt::LabelWidget* l : {first, second}) {
        SCOPED_TRACE(l->objectName().toStdString());
        EXPECT_FALSE(l->wordWrap());
        EXPECT_TRUE(l->text().endsWith(QChar(0x2026))) << l->text().toStdString();
        EXPECT_TRUE(l->text().startsWith("Rafferty ")) << l->text().toStdString();
        EXPECT_LE(QFontMetrics(look::DrawnFont(l)).horizontalAdvance(l->text()), l->contentsRect().width());
    }
    EXPECT_NE(first->text(), second->text());
    EXPECT_EQ(look::LabelOf(host, game->lblNameAway(3))->text(), "Ann Bo");
    EXPECT_EQ(game->lblNameAway(1).Caption, "Rafferty Thistlebrook");
    EXPECT_TRUE(look::LabelOf(host, game->lblAction(2))->wordWrap());
    EXPECT_EQ(look::LabelOf(host, game->lblAction(2))->text(), "Rafferty Thistlebrook");

    app.dispatch([&] { game->lblNameAway(1).Width = 4000; });
    EXPECT_EQ(first->text(), "Rafferty Thistlebrook");
    app.dispatch([&] { game->Hide(); });
}

}  // namespace
