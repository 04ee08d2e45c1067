#include "platform/qt/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

namespace rkqt {
namespace {

std::vector<std::pair<QString, int>> buttonSet(int buttons) {
    switch (buttons & 7) {
        case ui::vbOKCancel: return {{"OK", ui::vbOK}, {"Cancel", ui::vbCancel}};
        case ui::vbAbortRetryIgnore: return {{"&Abort", ui::vbAbort}, {"&Retry", ui::vbRetry}, {"&Ignore", ui::vbIgnore}};
        case ui::vbYesNoCancel: return {{"&Yes", ui::vbYes}, {"&No", ui::vbNo}, {"Cancel", ui::vbCancel}};
        case ui::vbYesNo: return {{"&Yes", ui::vbYes}, {"&No", ui::vbNo}};
        case ui::vbRetryCancel: return {{"&Retry", ui::vbRetry}, {"Cancel", ui::vbCancel}};
        default: return {{"OK", ui::vbOK}};
    }
}

QMessageBox::Icon iconFor(int buttons) {
    switch (buttons & 0x70) {
        case ui::vbCritical: return QMessageBox::Critical;
        case ui::vbQuestion: return QMessageBox::Question;
        case ui::vbExclamation: return QMessageBox::Warning;
        case ui::vbInformation: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

QString patternsFor(const QString& pats) {
    QStringList out;
    for (QString p : pats.split(';', Qt::SkipEmptyParts)) {
        p = p.trimmed();
        if (p == "*.*") p = "*";  // the original's "every file"
        out << p;
        // The original's file system ignored case.
        if (p.toLower() != p && !out.contains(p.toLower())) out << p.toLower();
        if (p.toUpper() != p && !out.contains(p.toUpper())) out << p.toUpper();
    }
    return out.join(' ');
}

}  // namespace

int titleRoom(const QString& title) {
    // The desktop draws the title in a face of its own, often bolder and wider than the
    // program's: the program's bold face and a fifth more, and room for the icon and the
    // three buttons.
    QFont f = QApplication::font();
    f.setBold(true);
    return static_cast<int>(QFontMetrics(f).horizontalAdvance(title) * 1.2) + 120;
}

int runMessageBox(const std::string& prompt, int buttons, const std::string& title, const MessageBoxAnswer& answer) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromStdString(title));
    box.setTextFormat(Qt::PlainText);
    QString text = QString::fromStdString(prompt);
    text.replace("\r\n", "\n").replace('\r', '\n');
    box.setText(text);
    box.setIcon(iconFor(buttons));
    // A box sized to a short prompt would cut its title; a spacer over the whole width
    // makes it wide enough.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleRoom(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    // One role for all keeps the original's button order on every desktop.
    std::vector<std::pair<QPushButton*, int>> made;
    for (auto& [caption, result] : buttonSet(buttons)) made.emplace_back(box.addButton(caption, QMessageBox::ActionRole), result);
    const size_t def = static_cast<size_t>((buttons >> 8) & 3);
    box.setDefaultButton(made[def < made.size() ? def : 0].first);
    // Esc answers Cancel where there is one, OK when OK is alone, and nothing otherwise.
    for (auto& [b, r] : made)
        if (r == ui::vbCancel || (made.size() == 1 && r == ui::vbOK)) box.setEscapeButton(b);

    QAbstractButton* pressed = nullptr;
    if (answer) {
        pressed = answer(box);
    } else {
        box.exec();
        pressed = box.clickedButton();
    }
    for (auto& [b, r] : made)
        if (b == pressed) return r;
    for (auto& [b, r] : made)
        if (r == ui::vbCancel) return r;
    return made.front().second;
}

QString fileDialogFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i].trimmed();
        const QString pats = patternsFor(parts[i + 1]);
        // The dialog reads the patterns from the last parentheses of each entry.
        const int open = desc.lastIndexOf('(');
        if (open >= 0 && desc.endsWith(')')) desc = desc.left(open).trimmed();
        out << desc + " (" + pats + ")";
    }
    return out.join(";;");
}

std::optional<std::string> runFileDialog(const ui::FileDialogRequest& r, const FileDialogAnswer& answer) {
    QFileDialog dlg(QApplication::activeWindow(), QString::fromStdString(r.title.empty() ? (r.save ? "Save As" : "Open") : r.title),
                    QString::fromStdString(r.initialDir));
    if (!r.filter.empty()) dlg.setNameFilter(fileDialogFilter(r.filter));
    dlg.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!r.defaultExt.empty()) dlg.setDefaultSuffix(QString::fromStdString(r.defaultExt));
    QString chosen;
    if (answer) {
        chosen = answer(dlg);
    } else if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
        chosen = dlg.selectedFiles().first();
    }
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdString();
}

}  // namespace rkqt
