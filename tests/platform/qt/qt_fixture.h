#pragma once
// A window model on the Qt host, offscreen, with a form holding every control kind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QElapsedTimer>
#include <functional>
#include <memory>

#include "platform/qt/qt_host.h"
#include "platform/ui/ui.h"
#include "support/temp_folder.h"

namespace qt_testing {

// One application for the whole test program, deleted once the last test has run (while
// the program is still whole, so Qt frees what it made).
inline QApplication& qtApp() {
    // The program's own style, as its start names it when the user names none: the looks
    // compared are the program's, whatever style the environment asks for.
    static int argc = 3;
    static char name[] = "qt_tests";
    static char style[] = "-style";
    static char fusion[] = "Fusion";
    static char* argv[] = {name, style, fusion, nullptr};
    static QApplication* app = nullptr;
    if (!app) {
        app = new QApplication(argc, argv);
        struct DeleteAtEnd : ::testing::Environment {
            void TearDown() override {
                delete app;
                app = nullptr;
            }
        };
        ::testing::AddGlobalTestEnvironment(new DeleteAtEnd);
    }
    return *app;
}

// How long a test waits for what certainly comes (a window shown, resized, a list dropped
// down): long enough for a sanitizer build on a core it shares with others. A passing test
// never waits it out; only a failing one does.
constexpr int kPatience = 20000;

// Runs the event loop until pred holds or ms pass. The events due run once more after the
// time is seen to be up, so a wait that a busy machine holds up before its first look still
// runs them.
inline bool waitUntil(const std::function<bool()>& pred, int ms = kPatience) {
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        const bool late = t.elapsed() > ms;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (late) return pred();
    }
    return true;
}

// Stops every timer of the loaded windows, in the model. Through the Qt host the program's
// timers count real time: the splash's ten seconds, the title screen's twenty, the credits'
// twenty-five that end the program. A test that opens window after window takes as long as
// the machine needs, and none of them acts meanwhile.
inline void StopTimers(ui::App& app) {
    for (ui::Form* f : app.forms())
        if (f->loaded())
            for (ui::Control* c : f->controls())
                if (c->kind() == ui::Kind::Timer) c->Enabled = false;
}

class AllControls : public ui::Form {
public:
    AllControls(ui::App& app, const std::string& folder) : ui::Form(app) {
        Caption = "Every Control";
        ScaleWidth = 9000;
        ScaleHeight = 6300;
        BackColor = 0xFFFFCC;
        BorderStyle = ui::vbFixedSingle;
        MaxButton = false;

        lblTitle.Move(120, 120, 3000, 300);
        lblTitle.Caption = "Title";
        lblTitle.BackColor = ui::vbGreen;
        lblTitle.ForeColor = ui::vbRed;
        lblTitle.Font.Name = "Arial";
        lblTitle.Font.Size = 10;
        lblTitle.Font.Bold = true;
        lblTitle.Alignment = ui::vbCenter;
        lblTitle.ToolTipText = "Click for Delayed Penalty";
        lblTitle.MousePointer = ui::vbCustom;
        lblClear.Move(3240, 120, 1500, 300);
        lblClear.Caption = "see-through";
        lblClear.BackStyle = 0;
        for (int i = 1; i <= 3; ++i) {
            auto& l = lblCell.add(i);
            l.Move(120 + (i - 1) * 600, 540, 555, 255);
            l.Caption = std::to_string(i * 10);
            l.BackColor = ui::vbWhite;
            l.BorderStyle = 1;
            l.Alignment = ui::vbCenter;
        }
        lblHidden.Move(2100, 540, 600, 255);
        lblHidden.Caption = "hidden";
        lblHidden.Visible = false;

        txtName.Move(120, 960, 2400, 315);
        txtLog.Move(120, 1380, 2400, 1200);
        txtLog.MultiLine = true;
        txtLog.ScrollBars = 2;
        txtLocked.Move(120, 2700, 2400, 315);
        txtLocked.Locked = true;
        txtLocked.Text.setQuiet("read only");

        cmdGo.Move(2700, 960, 1215, 375);
        cmdGo.Caption = "Drop the Puck!";
        cmdGo.Default = true;
        cmdCancel.Move(2700, 1440, 1215, 375);
        cmdCancel.Caption = "Close";
        cmdCancel.Cancel = true;

        cboPick.Move(4080, 960, 1800, 315);
        cboPick.Style = 2;
        for (const char* s : {"LW", "LD", "C"}) cboPick.AddItem(s);
        cboEdit.Move(4080, 1380, 1800, 315);
        cboEdit.AddItem("one");
        lstItems.Move(4080, 1800, 1800, 900);
        for (const char* s : {"alpha", "beta", "gamma"}) lstItems.AddItem(s);

        fraGroup.Move(6060, 120, 2760, 1440);
        fraGroup.Caption = "Away Physical Play";
        fraGroup.BackColor = ui::vbWhite;
        optLow.Container = &fraGroup;
        optLow.Move(120, 300, 1200, 255);
        optLow.Caption = "Low";
        optMed.Container = &fraGroup;
        optMed.Move(120, 660, 1200, 255);
        optMed.Caption = "Med";
        optMed.ForeColor = ui::vbRed;
        optMed.Font.Bold = true;
        optMed.Value.setQuiet(true);
        optOther.Move(6060, 1680, 1500, 255);
        optOther.Caption = "Outside";
        chkOn.Move(6060, 2040, 1500, 255);
        chkOn.Caption = "Injuries";

        imgPic.Move(6060, 2400, 1200, 600);
        imgPic.Stretch = true;
        picBoard.Move(7380, 2400, 1440, 780);
        picBoard.BackColor = ui::vbWhite;
        linSep.X1 = 120;
        linSep.Y1 = 3120;
        linSep.X2 = 5880;
        linSep.Y2 = 3120;
        linSep.BorderColor = ui::vbBlue;

        filData.Move(120, 3300, 2400, 1200);
        filData.Pattern = "*.mdb";
        filData.Path = folder;
        tmrTick.Enabled = false;

        grdStats.Move(2700, 3300, 6120, 2880);
        grdStats.Caption = "Team Stats";
        grdStats.Columns = {{"       TEAM", "TEAMNAME", 1500}, {"WINS", "WINS", 600}, {" PP%", "PP%", 900}};

        mnuGame.Caption = "&Game";
        mnuNew.Caption = "&New Game";
        mnuSep.Caption = "-";
        mnuMove.Caption = "Move Player";
        mnuMove.Visible = false;
        mnuSound.Caption = "Sound";
        mnuSound.Checked = true;
        mnuOff.Caption = "Rules";
        mnuOff.Enabled = false;
        mnuView.Caption = "&View";
        mnuSort.Caption = "Sortable Stats";
        mnuSortTeam.Caption = "Team Stats";
    }

    void Form_QueryUnload(int& Cancel, int mode) override {
        if (onQueryUnload) onQueryUnload(mode);
    }

    ui::Label lblTitle{this, "lblTitle"};
    ui::Label lblClear{this, "lblClear"};
    ui::Array<ui::Label> lblCell{this, "lblCell"};
    ui::Label lblHidden{this, "lblHidden"};
    ui::TextBox txtName{this, "txtName"};
    ui::TextBox txtLog{this, "txtLog"};
    ui::TextBox txtLocked{this, "txtLocked"};
    ui::CommandButton cmdGo{this, "cmdGo"};
    ui::CommandButton cmdCancel{this, "cmdCancel"};
    ui::ComboBox cboPick{this, "cboPick"};
    ui::ComboBox cboEdit{this, "cboEdit"};
    ui::ListBox lstItems{this, "lstItems"};
    ui::Frame fraGroup{this, "fraGroup"};
    ui::OptionButton optLow{this, "optLow"};
    ui::OptionButton optMed{this, "optMed"};
    ui::OptionButton optOther{this, "optOther"};
    ui::CheckBox chkOn{this, "chkOn"};
    ui::Image imgPic{this, "imgPic"};
    ui::PictureBox picBoard{this, "picBoard"};
    ui::Line linSep{this, "linSep"};
    ui::FileListBox filData{this, "filData"};
    ui::Timer tmrTick{this, "tmrTick"};
    ui::DataGrid grdStats{this, "grdStats"};
    ui::MenuItem mnuGame{this, "mnuGame"};
    ui::MenuItem mnuNew{this, "mnuNew", &mnuGame};
    ui::MenuItem mnuSep{this, "mnuSep", &mnuGame};
    ui::MenuItem mnuMove{this, "mnuMove", &mnuGame};
    ui::MenuItem mnuSound{this, "mnuSound", &mnuGame};
    ui::MenuItem mnuOff{this, "mnuOff", &mnuGame};
    ui::MenuItem mnuView{this, "mnuView"};
    ui::MenuItem mnuSort{this, "mnuSort", &mnuView};
    ui::MenuItem mnuSortTeam{this, "mnuSortTeam", &mnuSort};
    std::function<void(int mode)> onQueryUnload;
};

// The QApplication exists before the host, the host outlives the App.
struct QtAppFirst {
    QtAppFirst() { qtApp(); }
};

class QtFront : public ::testing::Test {
protected:
    QtFront() {
        host.answerMessageBox = [](QMessageBox& box) -> QAbstractButton* {
            ADD_FAILURE() << "Unexpected message box: " << box.text().toStdString();
            return nullptr;
        };
        host.answerFileDialog = [](QFileDialog&) -> QString {
            ADD_FAILURE() << "Unexpected file dialog";
            return {};
        };
        host.openUrl = [](const QUrl& u) {
            ADD_FAILURE() << "Unexpected shell open: " << u.toString().toStdString();
            return false;
        };
    }
    AllControls& frm() {
        return app.form<AllControls>("frmAll", [this] { return std::make_unique<AllControls>(app, folder.path()); });
    }
    void showAll() {
        app.dispatch([&] { frm().Show(); });
    }
    template <class W>
    W* widget(const ui::Control& c) {
        return dynamic_cast<W*>(host.widgetOf(c));
    }
    QWidget* window() { return host.windowOf(frm()); }

    QtAppFirst first_;
    testing_support::TempFolder folder;
    rkqt::QtHost host;
    ui::App app{host, "RKA"};
};

}  // namespace qt_testing
