#pragma once
// The command line, read before any window exists: --help and --version are answered and
// any option the program does not know is refused, all without a display and without
// making the user's folder. Qt's own options (-platform, -style, -display, ...) go on to Qt.
#include <QStringList>

#include <optional>
#include <span>
#include <string>

namespace cli {

struct Answer {
    enum class Kind { Start, Help, Version, Refused };
    Kind kind = Kind::Start;
    // What is printed: the help or the version on standard output, a refusal on standard
    // error; nothing for a start.
    std::string text;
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

// Prints what the command line asks for and returns the exit status, or nothing when the
// program is to start.
std::optional<int> Respond(int argc, char** argv);

}  // namespace cli
