#pragma once
// Message boxes and the open-file dialog. Each is built fully first; a test may then
// answer it through its hook instead of letting it run modally.
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "platform/ui/host.h"

class QAbstractButton;
class QFileDialog;
class QMessageBox;

namespace rkqt {

using MessageBoxAnswer = std::function<QAbstractButton*(QMessageBox&)>;
using FileDialogAnswer = std::function<QString(QFileDialog&)>;

// The width a window needs for its title to show whole beside the title bar's icon and
// buttons.
int titleRoom(const QString& title);
// The button pressed, as the model's vbOK .. vbNo.
int runMessageBox(const std::string& prompt, int buttons, const std::string& title, const MessageBoxAnswer& answer);
// The chosen file, nothing when cancelled.
std::optional<std::string> runFileDialog(const ui::FileDialogRequest& request, const FileDialogAnswer& answer);
// "Settings (*.RKA)|*.RKA|All files (*.*)|*.*" as a file dialog's filter list.
QString fileDialogFilter(const std::string& filter);

}  // namespace rkqt
