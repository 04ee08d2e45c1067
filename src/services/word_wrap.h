#pragma once
// Prints one long text on the program's printer as pages of word-wrapped lines, each
// page with a header centred in the top margin and a footer with the date on the left
// and "Page n" on the right. It prints in whatever font the printer has.
#include <string>

namespace ui {
class App;
}

class CWordWrap {
public:
    explicit CWordWrap(ui::App& app);

    // Printed centred in the top margin of every page.
    std::string HeaderText = "CWordWrap Class";
    // Twips.
    float MarginLeft = 720;
    float MarginTop = 1440;
    float MarginRight = 720;
    float MarginBottom = 1440;

    // Prints text from the current page on and ends the document. Line feeds start new
    // lines, tabs move to the next stop (every ten widths of "0" from 720 twips), blanks
    // print as blanks, other control characters are dropped. A word that would pass the
    // right margin starts a new line; a word wider than the whole line is cut at the
    // margin and carried on the lines below.
    void PrintText(const std::string& text);

private:
    void PrintPageFrame(bool newPage);
    void LineBreak();
    ui::App& app_;
};

// Today's date in the system's short date form.
std::string ShortDateToday();
