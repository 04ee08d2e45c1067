#pragma once
// A control's design in one statement, and families of cells as rows of a table.
//
//   Design(lblTeam, {.at = {20, 20, 1920, 255}, .caption = "Team", .font = kBoxFont, .back = ui::vbWhite});
//
// Only the fields given change; the fields come in their declared order. A field the
// control's kind does not have (a caption for a text box) is a design fault and throws, so
// the test that builds every window finds it.
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ui/array.h"
#include "platform/ui/controls.h"

namespace ui {

// A control's place inside its container, in twips.
struct Rect {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

// A place that a design statement may leave out: .at = {left, top, width, height}.
class At {
public:
    constexpr At() = default;
    constexpr At(double left, double top, double width, double height) : rect_{left, top, width, height}, given_(true) {}
    constexpr At(const Rect& r) : rect_(r), given_(true) {}
    explicit operator bool() const { return given_; }
    const Rect& operator*() const { return rect_; }
    const Rect* operator->() const { return &rect_; }

private:
    Rect rect_{};
    bool given_ = false;
};

// The design values of one control; each field that is given is set, the rest are kept.
// A font is given whole: .font = ui::Font{.Name = "Arial", .Size = 12, .Bold = true}.
struct ControlDesign {
    At at{};
    // Caption of labels, buttons, frames, option buttons, check boxes and grids.
    std::optional<std::string> caption{};
    // Text of text boxes and combo boxes.
    std::optional<std::string> text{};
    std::optional<Font> font{};
    // Alignment of labels, text boxes, option buttons and check boxes.
    std::optional<int> align{};
    std::optional<Color> back{};
    std::optional<Color> fore{};
    // BorderStyle of labels, text boxes, frames, images and picture boxes.
    std::optional<int> border{};
    std::optional<int> backStyle{};  // labels: 0 transparent, 1 opaque
    std::optional<int> style{};      // combo boxes: 0 drop-down combo, 1 simple, 2 drop-down list
    std::optional<bool> wordWrap{};  // labels
    std::optional<bool> ellipsis{};  // labels: one line, shortened where it is drawn
    std::optional<bool> multiLine{}, locked{};
    std::optional<int> scrollBars{};  // text boxes
    std::optional<bool> sorted{};     // list and combo boxes
    std::optional<bool> visible{};
    std::optional<bool> enabled{};
    std::optional<std::string> tip{};      // ToolTipText
    std::optional<std::string> picture{};  // images and picture boxes
    std::optional<bool> stretch{};         // images
    std::optional<int> pointer{};          // MousePointer
    Control* in = nullptr;                 // the container, when given
    std::optional<bool> overlay{};         // drawn over other controls on purpose
};

// Sets the given design values of a control of any kind.
void Design(Control& c, const ControlDesign& d);
// A look several controls share, then this control's own values.
inline void Design(Control& c, const ControlDesign& look, const ControlDesign& d) {
    Design(c, look);
    Design(c, d);
}

// How far one cell of a row lies from the one before.
struct Step {
    double x = 0, y = 0;
};

// Where a row's rectangles are measured: a row given in grid units (column 1 of a card is
// left 0, width 1) is placed by a grid of columns and rows of a pitch, each cell a gap
// smaller than its pitch so the background shows between neighbours. The default grid
// takes rectangles as they are, in twips of the window or of the container `in`.
struct Grid {
    double left = 0, top = 0;
    double column = 1, row = 1;
    double gap = 0;
    Control* in = nullptr;
    Rect place(const Rect& r) const {
        return {left + r.left * column, top + r.top * row, r.width * column - gap, r.height * row - gap};
    }
};

// Where a table finds a family of cells in the object it is applied to: a control array
// member, a function that picks the array from a view (one side of the board), one single
// control member, or several single controls standing in a row.
template <class Owner, class T>
class Family {
public:
    using Pick = Array<T>& (*)(Owner&);
    template <class O>
        requires std::is_base_of_v<O, Owner>
    Family(Array<T> O::*member) : array_([member](Owner& o) -> Array<T>& { return o.*member; }) {}
    Family(Pick pick) : array_(pick) {}
    template <class O>
        requires std::is_base_of_v<O, Owner>
    Family(T O::*single) {
        singles_.push_back([single](Owner& o) -> T& { return o.*single; });
    }
    template <class O>
        requires std::is_base_of_v<O, Owner>
    Family(std::initializer_list<T O::*> singles) : Family(std::vector<T O::*>(singles)) {}
    template <class O>
        requires std::is_base_of_v<O, Owner>
    Family(const std::vector<T O::*>& singles) {
        for (T O::*s : singles) singles_.push_back([s](Owner& o) -> T& { return o.*s; });
    }

    bool isArray() const { return static_cast<bool>(array_); }
    Array<T>& array(Owner& o) const {
        if (!array_) throw std::logic_error("a row of single controls has no array");
        return array_(o);
    }
    // Cell i of a row that starts at first: the array's element i, or the single controls
    // counted from first.
    T& cell(Owner& o, int i, int first) const {
        if (array_) return array_(o)(i);
        const size_t k = static_cast<size_t>(i - first);
        if (i < first || k >= singles_.size()) throw std::out_of_range("no cell " + std::to_string(i) + " in the row");
        return singles_[k](o);
    }

private:
    std::function<Array<T>&(Owner&)> array_;
    std::vector<std::function<T&(Owner&)>> singles_;
};

// A family of cells as one row of a table: the cells and their index range, where the first
// cell lies and the step to the next (or every cell's own rectangle), the captions, the
// look every cell shares, and the colour the family rests in. A highlight puts the family
// back with toRest instead of naming its colour again.
template <class Owner, class T = Label>
struct Row {
    Family<Owner, T> cells;
    int first = 0, last = 0;
    Rect at{};                  // the first cell
    Step step{};                // from each cell to the next
    std::vector<Rect> rects{};  // instead of at and step: each cell's own, first to last
    // One caption each from the first cell on; the last one also serves the cells after it
    // (one caption alone serves them all). None: the captions are kept.
    std::vector<std::string> captions{};
    ControlDesign look{};
    // The back colour the family rests in, set with the design. A row without one gives
    // its back colour in its look, and no highlight puts it back.
    std::optional<Color> rest{};

    int count() const { return last - first + 1; }
    Rect rect(int i) const {
        if (!rects.empty()) {
            const size_t k = static_cast<size_t>(i - first);
            if (i < first || k >= rects.size()) throw std::out_of_range("no rectangle for cell " + std::to_string(i));
            return rects[k];
        }
        const double k = i - first;
        return {at.left + k * step.x, at.top + k * step.y, at.width, at.height};
    }
    const std::string* caption(int i) const {
        if (captions.empty()) return nullptr;
        const size_t k = static_cast<size_t>(i - first);
        return &captions[k < captions.size() ? k : captions.size() - 1];
    }
    T& cell(Owner& o, int i) const { return cells.cell(o, i, first); }

    // Designs cell i: the look, the rectangle placed by the grid, the caption, the rest
    // colour.
    void design(Owner& o, int i, const Grid& grid = {}) const {
        T& c = cell(o, i);
        Design(c, look);
        ControlDesign d{.at = grid.place(rect(i)), .back = rest, .in = grid.in};
        if (const std::string* text = caption(i)) d.caption = *text;
        Design(c, d);
    }
    // Designs every cell of the row.
    void design(Owner& o, const Grid& grid = {}) const {
        for (int i = first; i <= last; ++i) design(o, i, grid);
    }
    // Adds the row's elements to its array, first to last, and designs them.
    void build(Owner& o, const Grid& grid = {}) const {
        if (cells.isArray()) cells.array(o).reserve(count());
        for (int i = first; i <= last; ++i) {
            if (cells.isArray()) cells.array(o).add(i);
            design(o, i, grid);
        }
    }
    // Puts cells from..to back to the rest colour.
    void toRest(Owner& o, int from, int to) const {
        if (!rest) throw std::logic_error("the row has no rest colour");
        for (int i = from; i <= to; ++i) cell(o, i).BackColor = *rest;
    }
    void toRest(Owner& o) const { toRest(o, first, last); }
};

}  // namespace ui
