/*
 * Tests a window model on a headless host that records what a real screen would show. Each test
 * touches the window through frm(), which loads TestForm on first use and counts its loads. Work
 * that must finish with an event, such as an unload, runs inside app.dispatch. Timers run only as
 * the test moves the host's virtual clock with advance. Message boxes are answered from a script
 * set with expectMsgBox.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/runtime/basic.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"

namespace {

// A small window with a control of every kind, its design values and a few handlers.
class TestForm : public ui::Form {
public:
    // Values set in the constructor are the design values: an unload puts them back, and setting
    // them runs no events. A null loads pointer leaves the loads uncounted.
    explicit TestForm(ui::App& app, int* loads = nullptr) : ui::Form(app), loads_(loads) {
        Caption = "Test";
        ScaleWidth = 6000;
        ScaleHeight = 4000;
        lblTitle.Caption = "design";
        // Elements 1 to 3 only, so LBound is 1, UBound is 3 and index 0 does not exist.
        for (int i = 1; i <= 3; ++i) lblName.add(i).Caption = "n" + std::to_string(i);
        fraA.Caption = "A";
        // optA1 and optA2 share fraA as their group; optB has no container set, so marking it
        // leaves them alone.
        optA1.Container = &fraA;
        optA2.Container = &fraA;
        lstSorted.Sorted = true;
        // Disabled at design, so advancing the clock ticks nothing until a test enables it.
        tmr.Enabled = false;
        tmr.Interval = 100;
        mnuFile.Caption = "&File";
        mnuExit.Caption = "E&xit";
        // A caption of "-" is what makes isSeparator() true.
        mnuSep.Caption = "-";
    }
    void Form_Load() override {
        if (loads_) ++*loads_;
    }
    // A nonzero Cancel makes Unload return false and keeps the window loaded; the second argument
    // is ignored.
    void Form_QueryUnload(int& Cancel, int) override { Cancel = refuseUnload; }

    ui::Label lblTitle{this, "lblTitle"};
    ui::Array<ui::Label> lblName{this, "lblName"};
    ui::TextBox txtA{this, "txtA"};
    ui::CommandButton cmdGo{this, "cmdGo"};
    ui::ComboBox cbo{this, "cbo"};
    ui::ListBox lstSorted{this, "lstSorted"};
    ui::Frame fraA{this, "fraA"};
    ui::OptionButton optA1{this, "optA1"}, optA2{this, "optA2"}, optB{this, "optB"};
    ui::CheckBox chk{this, "chk"};
    ui::Image img{this, "img"};
    ui::PictureBox pic{this, "pic"};
    ui::Line line1{this, "line1"};
    ui::FileListBox fil{this, "fil"};
    ui::Timer tmr{this, "tmr"};
    ui::DataGrid grid{this, "grid"};
    ui::MenuItem mnuFile{this, "mnuFile"};
    // The third argument makes mnuSep and mnuExit children of mnuFile, so menus() holds only
    // mnuFile.
    ui::MenuItem mnuSep{this, "mnuSep", &mnuFile};
    ui::MenuItem mnuExit{this, "mnuExit", &mnuFile};
    int refuseUnload = 0;

private:
    int* loads_;
};

class WindowModel : public ::testing::Test {
protected:
    // Any message box the script does not answer fails the test with its text; tests that expect
    // such boxes set this back to null.
    WindowModel() : app(host, "RKA") { host.onUnscripted = [](const std::string& w) { ADD_FAILURE() << w; }; }
    // The factory builds the window when app.form needs one, and passes &loads so each Form_Load
    // is counted.
    TestForm& frm() { return app.form<TestForm>("frmTest", [this] { return std::make_unique<TestForm>(app, &loads); }); }
    // host is declared before app so it is built first; app's constructor takes it by reference.
    ui::HeadlessHost host;
    ui::App app;
    int loads = 0;
};

TEST_F(WindowModel, FirstTouchLoadsOnceAndUnloadGivesDesignValuesAgain) {
    frm().lblTitle.Caption = "changed";
    frm().lblName(2).Caption = "x";
    EXPECT_EQ(loads, 1);
    // A touch loads the window but does not show it.
    EXPECT_FALSE(frm().Visible());  // touched, not shown
    // The unload finishes only when the dispatched event ends, so it runs inside dispatch.
    app.dispatch([&] { frm().Unload(); });
    EXPECT_FALSE(app.isLoaded<TestForm>());
    EXPECT_EQ(frm().lblTitle.Caption, "design");
    EXPECT_EQ(frm().lblName(2).Caption, "n2");
    // The reads above touch the window again, so it loads a second time with its design captions.
    EXPECT_EQ(loads, 2);
}

TEST_F(WindowModel, UnloadIsDeferredUntilTheEventEndsAndMayBeCancelled) {
    app.dispatch([&] {
        TestForm& f = frm();
        f.Unload();
        EXPECT_EQ(f.lblTitle.Caption, "design");  // still alive inside the event
        EXPECT_TRUE(f.unloaded());
    });
    EXPECT_FALSE(app.isLoaded<TestForm>());
    frm().refuseUnload = 1;
    // Unload returns false when Form_QueryUnload sets Cancel, and the window stays loaded.
    app.dispatch([&] { EXPECT_FALSE(frm().Unload()); });
    EXPECT_TRUE(app.isLoaded<TestForm>());
}

TEST_F(WindowModel, ShowCentresAtTheFirstShowOnly) {
    frm().Show();
    // The first Show sets Left from the window's width; the later Show below keeps the Left the
    // code set.
    EXPECT_DOUBLE_EQ(frm().Left, (15360 - frm().Width()) / 2);
    frm().Left = 100;
    frm().Hide();
    frm().Show();
    EXPECT_EQ(frm().Left, 100);
}

TEST_F(WindowModel, PressRunsTheOtherHandlerBeforeTheNextStatement) {
    std::vector<std::string> order;
    frm().cmdGo.Click = [&] { order.push_back("click"); };
    app.dispatch([&] {
        order.push_back("before");
        // The Click handler runs inside press(), so "click" comes between "before" and "after".
        frm().cmdGo.press();
        order.push_back("after");
    });
    EXPECT_EQ(order, (std::vector<std::string>{"before", "click", "after"}));
}

TEST_F(WindowModel, ChangeFiresOnEveryRealChangeAndReentrantly) {
    auto& t = frm().txtA;
    std::vector<std::string> seen;
    t.Change = [&] {
        seen.push_back(t.Text);
        // Trace: setting "bad" runs Change, which sets "" and runs Change again, so seen gains
        // "bad" then "".
        if (t.Text == "bad") t.Text = "";  // a validator that empties its own box
    };
    t.Text = "a";
    t.Text = "a";  // same text: no change
    t.Text = "bad";
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "bad", ""}));
    EXPECT_EQ(t.Text, "");
    // A user key appends to the text and runs Change: "" becomes "x".
    t.userKey('x');
    EXPECT_EQ(seen.back(), "x");
    // A KeyPress handler that sets the key to 0 drops it, so 'q' never reaches the text.
    t.KeyPress = [](int& k) { if (k == 'q') k = 0; };
    t.userKey('q');
    EXPECT_EQ(t.Text, "x");
    // Locked stops only the user's keys; the write from code below still changes the text and runs
    // Change.
    t.Locked = true;
    t.userKey('y');
    EXPECT_EQ(t.Text, "x");
    t.Text = "code writes a locked box";
    EXPECT_EQ(seen.back(), "code writes a locked box");
}

TEST_F(WindowModel, OptionButtonsAreGroupedByContainer) {
    auto& f = frm();
    int clicks = 0;
    f.optA1.Click = [&] { ++clicks; };
    f.optB.Value = true;
    // Only the user's click and the handler on optA1 count; setting optA2 by code clears optA1
    // without adding a click.
    f.optA1.userClick();
    EXPECT_TRUE(f.optA1.Value);
    f.optA2.Value = true;
    EXPECT_FALSE(f.optA1.Value);
    EXPECT_TRUE(f.optB.Value);  // another container's button keeps its mark
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowModel, SortedListIgnoresCaseAndKeepsDuplicates) {
    auto& l = frm().lstSorted;
    for (const char* s : {"delta", "Bravo", "alpha", "bravo", "Charlie", "Bravo"}) l.AddItem(s);
    // Case is ignored in the order, and equal items keep the order they were added: the three
    // "bravo"s stay as given.
    EXPECT_EQ(l.items(), (std::vector<std::string>{"alpha", "Bravo", "bravo", "Bravo", "Charlie", "delta"}));
    int clicks = 0;
    l.Click = [&] { ++clicks; };
    l.ListIndex = 4;
    EXPECT_EQ(l.Text(), "Charlie");
    // Setting the index it already has runs no Click, so clicks stays 1.
    l.ListIndex = 4;
    EXPECT_EQ(clicks, 1);
    l.RemoveItem(0);
    // Removing an item above the selection moves the index down by one, from 4 to 3, still
    // "Charlie".
    EXPECT_EQ(l.ListIndex, 3);
    l.userSelect(3);  // the user choosing the selected item again is a choice too
    EXPECT_EQ(clicks, 2);
}

TEST_F(WindowModel, ArraysKeepTheirIndexRangesAndPassTheIndex) {
    auto& a = frm().lblName;
    EXPECT_EQ(a.LBound(), 1);
    EXPECT_EQ(a.UBound(), 3);
    EXPECT_FALSE(a.exists(0));
    // A missing index throws out_of_range, not a new element.
    EXPECT_THROW(a(0), std::out_of_range);
    int got = 0;
    // The array's handler gets the index of the element that was clicked.
    a.Click = [&](int i) { got = i; };
    a(3).userClick();
    EXPECT_EQ(got, 3);
}

TEST_F(WindowModel, TimersRunOnTheVirtualClock) {
    auto& t = frm().tmr;
    std::vector<long> ticks;
    t.Tick = [&] { ticks.push_back(host.now()); };
    host.advance(500);
    EXPECT_TRUE(ticks.empty());  // disabled at design
    t.Enabled = true;
    host.advance(250);
    // Trace: enabled at 500 with Interval 100, then advanced to 750, so ticks come at 600 and 700.
    EXPECT_EQ(ticks, (std::vector<long>{600, 700}));
    t.Enabled = true;  // re-enabling a running timer does not restart it
    host.advance(50);
    host.advance(50);
    EXPECT_EQ(ticks.back(), 800);
    // Set at 850, so the next tick is 1000 later, at 1850; at 1849 there is none.
    t.Interval = 1000;  // a new interval restarts the count
    host.advance(999);
    EXPECT_EQ(ticks.back(), 800);
    host.advance(1);
    EXPECT_EQ(ticks.back(), 1850);
}

TEST_F(WindowModel, TimersOfAnUnloadedWindowStop) {
    int n = 0;
    frm().tmr.Tick = [&] { ++n; frm().Unload(); };
    frm().tmr.Enabled = true;
    // The first tick unloads the window and its timer stops, so 1000 ms gives one tick, not ten.
    host.advance(1000);
    EXPECT_EQ(n, 1);
}

TEST_F(WindowModel, ColoursKeepTheirExactNumbers) {
    auto& l = frm().lblTitle;
    // The value is kept exactly as written, so it compares equal to ui::sys::WindowText.
    l.BackColor = 0x80000008u;
    EXPECT_EQ(l.BackColor, ui::sys::WindowText);
    l.BackColor = ui::RGB(0, 0x80, 0);
    EXPECT_EQ(l.BackColor, 0x008000u);
}

TEST_F(WindowModel, MessageBoxesComeFromTheScript) {
    host.onUnscripted = nullptr;
    // The scripted answer for "sure" answers the first box below; the box's title is the app's
    // name.
    host.expectMsgBox("sure", ui::vbYes);
    EXPECT_EQ(app.MsgBox("Are you sure?", ui::vbYesNo + ui::vbQuestion), ui::vbYes);
    EXPECT_EQ(host.boxes().back().title, "RKA");
    // An unscripted yes/no box answers vbNo and is recorded as "title: prompt".
    EXPECT_EQ(app.MsgBox("Not expected", ui::vbYesNo), ui::vbNo);
    ASSERT_EQ(host.unscripted().size(), 1u);
    EXPECT_EQ(host.unscripted()[0], "RKA: Not expected");
}

TEST_F(WindowModel, CloseBoxRefusedWithoutControlBoxOrCloseCommand) {
    frm().Show();
    frm().ControlBox = false;
    // userClose returns false when ControlBox is off or the close command is removed; only with
    // both in place does it close and unload.
    EXPECT_FALSE(frm().userClose());
    frm().ControlBox = true;
    frm().CloseCommandRemoved = true;
    EXPECT_FALSE(frm().userClose());
    frm().CloseCommandRemoved = false;
    EXPECT_TRUE(frm().userClose());
    EXPECT_FALSE(app.isLoaded<TestForm>());
}

TEST_F(WindowModel, EndStopsAtOnceWithoutUnloadHandlers) {
    frm().refuseUnload = 1;
    frm().tmr.Enabled = true;
    int ticks = 0;
    frm().tmr.Tick = [&] { ++ticks; };
    // End quits without asking Form_QueryUnload, so refuseUnload does not stop it, and no timer
    // ticks after it.
    app.End();
    host.advance(1000);
    EXPECT_TRUE(host.quitCalled());
    EXPECT_EQ(ticks, 0);
}

TEST_F(WindowModel, AHandlerFailureIsShownNotFatal) {
    host.onUnscripted = nullptr;
    // lblName(9) does not exist, so the handler throws; the failure becomes a message box whose
    // prompt says so, and the test goes on.
    frm().cmdGo.Click = [&] { frm().lblName(9).Caption = "x"; };
    frm().cmdGo.userClick();
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_NE(host.boxes()[0].prompt.find("doesn't exist"), std::string::npos);
}

TEST_F(WindowModel, PictureBoxDrawsAndMeasures) {
    auto& p = frm().pic;
    p.Font.Size = 10;
    p.ForeColor = 0xFF;
    p.CurrentX = 100;
    p.Print("abc");
    // At Font.Size 10 a line is 240 high; Print moves down one line and back to x 0.
    EXPECT_EQ(p.CurrentY, 240);
    EXPECT_EQ(p.CurrentX, 0);
    // "abcd" measures 400, 100 for each character at this size.
    EXPECT_EQ(p.TextWidth("abcd"), 400);
    ASSERT_EQ(p.drawing().size(), 1u);
    EXPECT_EQ(p.drawing()[0].x, 100);
    EXPECT_EQ(p.drawing()[0].color, 0xFFu);
    p.Cls();
    // Cls empties the drawing list.
    EXPECT_TRUE(p.drawing().empty());
}

TEST_F(WindowModel, GridShowsBoundFieldsAndReportsHeaderClicks) {
    auto& g = frm().grid;
    g.Columns = {{"       TEAM", "TEAMNAME", 1500}, {"WINS", "wins", 600}};
    // A null field shows as empty text; "wins" in the columns finds the "WINS" field.
    g.Bind({"ID", "TEAMNAME", "WINS"}, {{"1", "Otters", "3"}, {"2", std::nullopt, "5"}});
    EXPECT_EQ(g.CellText(0, 0), "Otters");
    EXPECT_EQ(g.CellText(1, 0), "");
    EXPECT_EQ(g.CellText(1, 1), "5");
    int col = -1;
    g.HeadClick = [&](int c) { col = c; };
    // HeadClick gets the index of the column whose header was clicked.
    g.userHeadClick(1);
    EXPECT_EQ(col, 1);
}

TEST_F(WindowModel, MenusFormATreeAndRunTheirClicks) {
    auto& f = frm();
    ASSERT_EQ(f.menus().size(), 1u);
    ASSERT_EQ(f.mnuFile.children().size(), 2u);
    EXPECT_TRUE(f.mnuSep.isSeparator());
    int n = 0;
    f.mnuExit.Click = [&] { ++n; };
    f.mnuExit.userClick();
    f.mnuExit.Enabled = false;
    // A disabled menu item ignores the user's click, so n stays 1.
    f.mnuExit.userClick();
    EXPECT_EQ(n, 1);
}

// A window whose load unloads itself, and one that writes its design values with their
// events already wired.
class SelfUnloading : public ui::Form {
public:
    explicit SelfUnloading(ui::App& app) : ui::Form(app) {
        Caption = "design";
        // The handler is wired before the text is set, yet the design write below runs no Change.
        txt.Change = [this] { ++changes; };
        txt.Text = "design text";  // a design value: no Change
        fil.Pattern = "*.none";     // lists nothing until the load
    }
    void Form_Load() override {
        ++loads;
        Caption = "loaded";
        // The unload from inside the load leaves the reference valid; the test below checks the
        // window afterwards.
        if (unloadInLoad) Unload();
    }
    ui::TextBox txt{this, "txt"};
    ui::FileListBox fil{this, "fil"};
    int loads = 0, changes = 0;
    bool unloadInLoad = true;
};

TEST_F(WindowModel, AWindowThatUnloadsItselfInItsLoadStaysSafeToTouch) {
    auto make = [this] { return std::make_unique<SelfUnloading>(app); };
    SelfUnloading& w = app.form<SelfUnloading>("frmSelf", make);
    EXPECT_TRUE(w.unloaded());
    // The Caption set in Form_Load is put back to its design value by the unload.
    EXPECT_EQ(w.Caption, "design");  // put back, and the reference is still the window
    EXPECT_EQ(w.loads, 1);
    EXPECT_EQ(w.changes, 0);
    w.unloadInLoad = false;  // a module variable survives the unload, as in the original
    // The same object is returned, so loads keeps counting and reaches 2.
    SelfUnloading& again = app.form<SelfUnloading>("frmSelf", make);
    EXPECT_EQ(&again, &w);
    EXPECT_TRUE(again.loaded());
    EXPECT_EQ(again.loads, 2);
    EXPECT_EQ(again.name(), "frmSelf");
}

TEST_F(WindowModel, DesignValuesRunNoEventsAndEventsStartWithTheLoad) {
    auto& w = app.form<SelfUnloading>("frmSelf", [this] {
        auto f = std::make_unique<SelfUnloading>(app);
        // Set before the load, so this window stays loaded.
        f->unloadInLoad = false;
        return f;
    });
    EXPECT_EQ(w.changes, 0);
    EXPECT_EQ(w.txt.Text, "design text");
    w.txt.Text = "typed";
    // Once the window has loaded, a write by code runs Change.
    EXPECT_EQ(w.changes, 1);
}

TEST_F(WindowModel, ATouchAfterUnloadInTheSameHandlerSeesTheDesignAndLoadsAgain) {
    std::string seen;
    frm().cmdGo.Click = [&] {
        TestForm& self = frm();
        self.lblTitle.Caption = "changed";
        self.Unload();
        seen = self.lblTitle.Caption;           // the original read the design value here
        self.lblTitle.Caption = "after unload";  // and this write went to the window loaded anew
    };
    frm().cmdGo.userClick();
    EXPECT_EQ(seen, "design");
    EXPECT_FALSE(app.isLoaded<TestForm>());
    // After the handler the window is not loaded, yet the next touch sees the write made after the
    // unload, with two loads in all.
    EXPECT_EQ(frm().lblTitle.Caption, "after unload");
    EXPECT_EQ(loads, 2);
}

TEST_F(WindowModel, RunTimeArrayElementsGoAtUnloadAndDesignOnesComeBack) {
    // add(7) creates an element at run time; the unload removes it and puts back the three design
    // elements.
    frm().lblName.add(7).Caption = "loaded at run time";
    frm().lblName(2).Caption = "x";
    app.dispatch([&] { frm().Unload(); });
    EXPECT_FALSE(frm().lblName.exists(7));
    EXPECT_EQ(frm().lblName(2).Caption, "n2");
    EXPECT_EQ(frm().lblName.Count(), 3);
}

TEST_F(WindowModel, RunTimeElementsTakeTheirPlaceInIndexOrderAndADesignIndexLoadedAgainStays) {
    auto& a = frm().lblName;
    int got = 0;
    a.Click = [&](int i) { got = i; };
    a.add(0).Caption = "before the first";
    a.add(5);
    a.add(4);
    // An index that already exists cannot be added again.
    EXPECT_THROW(a.add(4), std::logic_error);
    std::vector<int> order;
    a.each([&](int i, ui::Label&) { order.push_back(i); });
    // each visits elements by index, whatever order they were added in: 5 came before 4.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(a.LBound(), 0);
    EXPECT_EQ(a.UBound(), 5);
    a(4).userClick();  // a run-time element takes the array's handler
    EXPECT_EQ(got, 4);
    // An element's id finds it again through the app.
    EXPECT_EQ(app.controlById(a(4).id()), &a(4));

    // A design element removed and loaded again is born anew, and stays at unload with the
    // design of its second birth.
    app.dispatch([&] {
        ui::Label* gone = &a(2);
        a.remove(2);
        EXPECT_FALSE(a.exists(2));
        EXPECT_EQ(app.controlById(gone->id()), gone);  // freed when the event ends
        a.add(2).Caption = "born again";
    });
    a(2).Caption = "after its birth";
    app.dispatch([&] { frm().Unload(); });
    order.clear();
    a.each([&](int i, ui::Label&) { order.push_back(i); });
    // The run-time elements 0, 4 and 5 are gone; 2 stays, with the empty Caption it had when added
    // again.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(a(1).Caption, "n1");
    EXPECT_EQ(a(2).Caption, "");
    EXPECT_EQ(a(3).Caption, "n3");
}

TEST_F(WindowModel, AFailureInATimerTickDuringAMessageBoxIsReportedThereAndTheOuterHandlerGoesOn) {
    auto& f = frm();
    f.tmr.Interval = 100;
    f.tmr.Tick = [&] {
        // The tick disables its timer before throwing, so only one failure box appears.
        f.tmr.Enabled = false;
        throw std::runtime_error("tick failed");
    };
    bool outerFinished = false;
    f.cmdGo.Click = [&] {
        f.tmr.Enabled = true;
        f.MsgBox("Waiting", ui::vbOKOnly);
        outerFinished = true;
    };
    // The third argument keeps this box open for 250 ms of virtual time, in which the timer ticks.
    host.expectMsgBox("Waiting", ui::vbOK, 250);  // the user reads it for 250 ms
    // Unlike expectMsgBox, this answers every box matching "tick failed", however many appear.
    host.alwaysAnswer("tick failed", ui::vbOK);
    f.cmdGo.userClick();
    EXPECT_TRUE(outerFinished);
    ASSERT_EQ(host.boxes().size(), 2u);
    // The tick's failure is shown as a second box with the "Run-time error: " prefix, and the
    // Click handler then finishes.
    EXPECT_EQ(host.boxes()[1].prompt, "Run-time error: tick failed");
}

TEST_F(WindowModel, DoEventsRunsTheTimersThatAreDue) {
    auto& f = frm();
    int ticks = 0;
    f.tmr.Interval = 100;
    f.tmr.Tick = [&] { ++ticks; };
    // Each DoEvents moves the clock 50 ms: four calls make 200 ms, two ticks at Interval 100.
    host.doEventsMs = 50;
    app.dispatch([&] {
        f.tmr.Enabled = true;
        for (int i = 0; i < 4; ++i) app.DoEvents();
    });
    EXPECT_EQ(ticks, 2);
}

TEST_F(WindowModel, OneEnabledForEveryControlSoADisabledTimerStops) {
    auto& f = frm();
    int ticks = 0;
    f.tmr.Tick = [&] { ++ticks; };
    f.tmr.Enabled = true;
    // Enabled set through the Control base reaches the timer's own Enabled, so the host stops the
    // timer.
    for (ui::Control* c : f.controls()) c->Enabled = false;  // the loop that disables a window
    EXPECT_FALSE(host.timerRunning(f.tmr));
    host.advance(1000);
    EXPECT_EQ(ticks, 0);
}

TEST_F(WindowModel, PropertiesReadLikeTheirValues) {
    auto& f = frm();
    f.txtA.Text = "12";
    // The Text property reads as its string value, so rt::Val takes it directly.
    EXPECT_EQ(rt::Val(f.txtA.Text), 12);
    EXPECT_FALSE(f.txtA.Text.empty());
    int changes = 0;
    f.txtA.Change = [&] { ++changes; };
    // Appending through the property runs Change once, so changes is 1 at the end.
    f.txtA.Text += "5";
    EXPECT_EQ(f.txtA.Text, "125");
    EXPECT_EQ(f.txtA.Text.substr(1), "25");
    // A text compares with every kind of string, each way round (a view once recursed).
    const std::string same = "125", other = "12";
    EXPECT_TRUE(f.txtA.Text == std::string_view(same));
    EXPECT_FALSE(f.txtA.Text == std::string_view(other));
    EXPECT_TRUE(f.txtA.Text == same);
    EXPECT_TRUE(f.txtA.Text == "125");
    EXPECT_TRUE(std::string_view(same) == f.txtA.Text);
    EXPECT_FALSE(f.txtA.Text == f.lblTitle.Caption);
    f.cbo.AddItem("a");
    f.cbo.AddItem("b");
    int clicks = 0;
    f.cbo.Click = [&] { ++clicks; };
    // Two steps of one end at index 1, so ListIndex started at -1; each step runs Click, giving 2
    // clicks.
    f.cbo.ListIndex++;
    f.cbo.ListIndex += 1;
    EXPECT_EQ(f.cbo.ListIndex, 1);
    EXPECT_EQ(f.cbo.Text, "b");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clicks, 2);
}

// A long text that gains a line at a time (the game log) grows in place: a copy for every
// line made a whole game's log cost the square of its length.
TEST_F(WindowModel, AppendingToATextGrowsItInPlaceAndRunsChangeOnce) {
    auto& f = frm();
    int changes = 0;
    f.txtA.Change = [&] { ++changes; };
    std::string expected;
    int moved = 0;
    for (int i = 0; i < 2000; ++i) {
        // Comparing the buffer's address before and after each append counts the times the text
        // was moved.
        const char* before = f.txtA.Text.c_str();
        f.txtA.Text += "P-1 19:50 a play\r\n";
        expected += "P-1 19:50 a play\r\n";
        if (f.txtA.Text.c_str() != before) ++moved;
    }
    // Appending nothing changes nothing and runs no Change, so the count stays 2000.
    f.txtA.Text += "";
    EXPECT_EQ(f.txtA.Text, expected);
    EXPECT_EQ(changes, 2000);
    // Only when the text outgrows its room, not once a line.
    EXPECT_LT(moved, 40);
}

TEST_F(WindowModel, AComboBoxListOpenedByCodeClosesOnAChoiceOrADismissal) {
    auto& f = frm();
    f.cbo.AddItem("a");
    f.cbo.AddItem("b");
    int clicks = 0, dismissed = 0;
    f.cbo.Click = [&] { ++clicks; };
    f.cbo.Dismiss = [&] { ++dismissed; };
    f.cbo.DroppedDown = true;
    // A user's choice closes a list opened by code and runs Click.
    f.cbo.userSelect(1);
    EXPECT_FALSE(f.cbo.DroppedDown);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(f.cbo.Text, "b");
    // A list that is not open has nothing to dismiss.
    f.cbo.userDismiss();
    EXPECT_EQ(dismissed, 0);
    f.cbo.DroppedDown = true;
    // A dismissal closes the list and runs Dismiss, but runs no Click and keeps index 1.
    f.cbo.userDismiss();
    EXPECT_FALSE(f.cbo.DroppedDown);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(f.cbo.ListIndex, 1);
}

TEST_F(WindowModel, AnArrayElementForwardsOnlyTheEventsTheArrayHandles) {
    auto& a = frm().lblName;
    // An element has a MouseMove only while the array has one; setting the array's handler to null
    // clears it again.
    EXPECT_FALSE(a(1).MouseMove);  // a Host wires no hover for it
    EXPECT_FALSE(a(1).Click);
    int moved = 0;
    a.MouseMove = [&](int i, int, int, double, double) { moved = i; };
    EXPECT_TRUE(a(1).MouseMove);
    // The array's handler gets the element's index, 2, ahead of the position arguments.
    a(2).userMouseMove(0, 0, 1, 1);
    EXPECT_EQ(moved, 2);
    a.MouseMove = nullptr;
    EXPECT_FALSE(a(3).MouseMove);
}

TEST_F(WindowModel, TheFrameIsSetInOneStatement) {
    auto& f = frm();
    // Fields left out keep their defaults, so MinButton stays true; width and height set
    // ScaleWidth and ScaleHeight.
    f.SetFrame({.caption = "Options", .border = ui::vbFixedSingle, .controlBox = false, .showInTaskbar = false,
                .width = 5250, .height = 3735, .back = ui::vbWhite});
    EXPECT_EQ(f.Caption, "Options");
    EXPECT_EQ(f.BorderStyle, ui::vbFixedSingle);
    EXPECT_FALSE(f.ControlBox);
    EXPECT_TRUE(f.MinButton);
    EXPECT_FALSE(f.ShowInTaskbar);
    EXPECT_EQ(f.ScaleWidth, 5250);
    EXPECT_EQ(f.ScaleHeight, 3735);
    EXPECT_EQ(f.BackColor, ui::vbWhite);
}

}  // namespace
