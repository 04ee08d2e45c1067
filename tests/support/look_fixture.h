#pragma once
// The whole program on the Qt host, offscreen, for the tests that look at its windows as a
// person would: the QApplication first, the program and current folders set to a program
// folder for the test's life, and a message box the test does not answer failing it. With
// RK_SCREENSHOTS set to a folder, Keep() leaves the pictures there to be looked at.
#include <gtest/gtest.h>

#include <QImage>
#include <QMessageBox>
#include <QWidget>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/files/files.h"
#include "platform/qt/label_widget.h"
#include "platform/qt/qt_host.h"
#include "qt_fixture.h"
#include "support/temp_folder.h"

namespace look {

// The font a widget's text is drawn in: a label draws in its own, not the one it inherits.
inline QFont DrawnFont(const QWidget* w) {
    if (const auto* label = dynamic_cast<const rkqt::LabelWidget*>(w)) return label->drawnFont();
    return w->font();
}

// A label's widget; null, and a failure, where the label has none.
inline rkqt::LabelWidget* LabelOf(const rkqt::QtHost& host, const ui::Label& label) {
    auto* w = dynamic_cast<rkqt::LabelWidget*>(host.widgetOf(label));
    EXPECT_NE(w, nullptr) << label.displayName();
    return w;
}

// The text a label's widget shows.
inline std::string Shown(const rkqt::QtHost& host, const ui::Label& label) {
    const rkqt::LabelWidget* w = LabelOf(host, label);
    return w ? w->text().toStdString() : std::string();
}

// Saves the picture as `file` in the RK_SCREENSHOTS folder, when one is set.
inline void Keep(const QImage& image, const std::string& file) {
    if (const char* dir = std::getenv("RK_SCREENSHOTS")) {
        EXPECT_TRUE(image.save(QString::fromStdString(std::string(dir) + "/" + file))) << file;
    }
}

// The window as it is painted now, kept as `file`.
inline QImage Keep(QWidget* window, const std::string& file) {
    EXPECT_NE(window, nullptr) << file;
    if (!window) return {};
    const QImage image = window->grab().toImage();
    EXPECT_FALSE(image.isNull()) << file;
    Keep(image, file);
    return image;
}

// The program and current folders, for the life of the object.
class Folders {
public:
    explicit Folders(const std::string& folder)
        : savedProgram_(files::ProgramFolder()), savedCurrent_(files::CurrentFolder()) {
        files::SetProgramFolder(folder);
        files::SetCurrentFolder(folder);
    }
    ~Folders() {
        files::SetProgramFolder(savedProgram_);
        files::SetCurrentFolder(savedCurrent_);
    }
    Folders(const Folders&) = delete;
    Folders& operator=(const Folders&) = delete;

private:
    std::string savedProgram_, savedCurrent_;
};

// The program on the Qt host, in the built program folder unless the test gives one of its
// own. The program goes before the host, the folders are put back last.
class OnScreen {
    struct QtAppFirst {
        QtAppFirst() { qt_testing::qtApp(); }
    } first_;
    Folders folders_;

public:
    explicit OnScreen(const std::string& programFolder = testing_support::ProgramDir()) : folders_(programFolder) {
        host.answerMessageBox = [](QMessageBox& box) -> QAbstractButton* {
            ADD_FAILURE() << "Unexpected message box: " << box.text().toStdString();
            return box.buttons().value(0);
        };
    }

    // Every message box answered with its first button, each kept as "title: text".
    void answerFirstButton() {
        host.answerMessageBox = [this](QMessageBox& box) {
            boxes.push_back(box.windowTitle().toStdString() + ": " + box.text().toStdString());
            return box.buttons().value(0);
        };
    }

    QWidget* window(const ui::Form& form) const { return host.windowOf(form); }
    QWidget* widget(const ui::Control& control) const { return host.widgetOf(control); }
    // The text a label's widget shows.
    std::string shown(const ui::Label& label) const { return Shown(host, label); }
    // The window as it is painted now, kept as `file`.
    QImage keep(const ui::Form& form, const std::string& file) const { return Keep(window(form), file); }

    rkqt::QtHost host;
    Program app{host};
    std::vector<std::string> boxes;
};

}  // namespace look
