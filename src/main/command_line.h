#pragma once
// The command line, read before any window exists: --help and --version are answered and
// any option the program does not know is refused, all without a display and without
// making the user's folder. Qt's own options (-platform, -style, -display, ...) go on to Qt.
#include <QStringList>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace cli {

struct Answer {
    enum class Kind { Start, Help, Version, Refused };
    Kind kind = Kind::Start;
    // What is printed: the help or the version on standard output, a refusal on standard
    // error; nothing for a start.
    std::string text;
    // For a start, the arguments to make Qt's application with, the program's name first:
    // Qt's options as Qt reads them, each value after a blank (Qt takes few of them after
    // an equals sign).
    QStringList qtArguments;
};

// The command line's arguments, the program's name first.
Answer Read(const QStringList& arguments);

// An option Qt takes from the command line, and whether it takes a value.
struct QtOption {
    const char* name;
    bool value;
    // Taken by the X platform alone, not by every platform.
    bool x11Only = false;
};
std::span<const QtOption> QtOptions();

// Prints what the command line asks for and returns the exit status: 0 once printed, 1 for a
// refusal or a text that could not be written. Returns nothing when the program is to start,
// with the arguments to give Qt in `qtArguments`: the answer's, and the program's own style
// where the user names none.
std::optional<int> Respond(int argc, char** argv, std::vector<std::string>& qtArguments);

}  // namespace cli
