#pragma once
// Every control kind the program's windows use, with the original's property names.
// Each kind's own properties sit in its XxxProps struct (see control.h for why).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/prop.h"

namespace ui {

// Alignment of labels and text boxes.
constexpr int vbLeftJustify = 0;
constexpr int vbRightJustify = 1;
constexpr int vbCenter = 2;

struct LabelProps {
    std::string Caption;
    int Alignment = vbLeftJustify;
    int BackStyle = 1;    // 0 transparent, 1 opaque
    int BorderStyle = 0;  // 0 none, 1 fixed single
    bool AutoSize = false;
    bool WordWrap = false;
    // One line only: a caption wider than the label is shortened with an ellipsis where it
    // is drawn, never wrapped and cut. For names from the league file, which no design can
    // size for; Caption itself keeps the whole text.
    bool Ellipsis = false;
};

class Label : public WithProps<LabelProps> {
public:
    Label(Form* form, std::string name, int index = -1);
};

struct TextBoxProps {
    // Setting Text to a different value runs Change at once, whoever sets it.
    TextProp Text;
    bool Locked = false;  // the user cannot type; code still writes it
    bool MultiLine = false;
    int ScrollBars = 0;  // 0 none, 1 horizontal, 2 vertical, 3 both
    int Alignment = vbLeftJustify;
    int MaxLength = 0;
    int BorderStyle = 1;
    // The user's selection: where it starts and how long it is, in bytes of Text (a line
    // end counts its two characters). The Host keeps them current; code reads them.
    int SelStart = 0;
    int SelLength = 0;
};

class TextBox : public WithProps<TextBoxProps> {
public:
    TextBox(Form* form, std::string name, int index = -1);
    Event<void()> Change;
    // KeyAscii may be changed or set to 0 to cancel the key.
    Event<void(int& KeyAscii)> KeyPress;

    // The user typed: the key first goes through KeyPress; a surviving key changes the text.
    void userKey(int keyAscii);
    // The user's edit of the whole text (a paste, a widget's edit): runs Change.
    void userSetText(const std::string& text);
    // The selected text, "" when nothing is selected; a selection the text no longer
    // reaches is cut at its end.
    std::string SelText() const;
};

struct CommandButtonProps {
    std::string Caption;
    bool Default = false;  // Enter presses it
    bool Cancel = false;   // Esc presses it
};

class CommandButton : public WithProps<CommandButtonProps> {
public:
    CommandButton(Form* form, std::string name, int index = -1);
    // Runs Click at once, inside the caller, as pressing another window's button does.
    void press();
};

struct ListProps {
    bool Sorted = false;
    // The selected item, -1 for none. Setting it to another value runs Click.
    Prop<int> ListIndex{-1};
    std::vector<long> ItemData;
    int NewIndex = -1;  // where the last AddItem put its item
    int TopIndex = 0;

protected:
    std::vector<std::string> items_;
};

// Items shared by list boxes and combo boxes.
class ListControl : public WithProps<ListProps> {
public:
    ListControl(Form* form, std::string name, int index, Kind kind);

    // Adds an item; a sorted list puts it in order (case ignored, equal items kept in
    // the order added); otherwise at the end, or at index when one is given.
    void AddItem(const std::string& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return static_cast<int>(items_.size()); }
    const std::string& List(int index) const;
    void SetList(int index, const std::string& item);
    const std::vector<std::string>& items() const { return items_; }

    // The user chose an item: Click runs, also when it was already the selected one.
    void userSelect(int index);

protected:
    virtual void itemInserted(int at) {}
    virtual void itemRemoved(int at) {}
    virtual void itemsCleared() {}
    virtual void chosen(int index) {}
};

struct ListBoxProps {
    int MultiSelect = 0;
    std::vector<bool> Selected;  // per item, for multi-select lists
};

class ListBox : public WithProps<ListBoxProps, ListControl> {
public:
    ListBox(Form* form, std::string name, int index = -1);
    // The text of the selected item, "" for none.
    std::string Text() const;

protected:
    void itemInserted(int at) override;
    void itemRemoved(int at) override;
    void itemsCleared() override;
};

struct ComboBoxProps {
    int Style = 0;  // 0 drop-down combo, 1 simple, 2 drop-down list
    // The edit text; for a list style it follows the selection. Setting it runs Change.
    TextProp Text;
    // The list is open. Code opens it (shown, the Host drops the list down); the user's
    // choice or dismissal closes it again.
    bool DroppedDown = false;
};

class ComboBox : public WithProps<ComboBoxProps, ListControl> {
public:
    ComboBox(Form* form, std::string name, int index = -1);
    Event<void()> Change;
    // The user closed the open list without choosing (Escape, a click elsewhere).
    Event<void()> Dismiss;
    void userSetText(const std::string& text);
    // The user chose an item of the list, which closes it.
    void userSelect(int index);
    // The user closed the open list without a choice: Dismiss runs.
    void userDismiss();

protected:
    void itemsCleared() override;
    void chosen(int index) override;
};

struct ToggleProps {
    std::string Caption;
    int Alignment = vbLeftJustify;
};

// Option buttons are grouped by their container: choosing one clears the others of the
// same container on the same form.
struct OptionValue {
    Prop<bool> Value{false};  // setting it True clears the group and runs Click
};
class OptionButton : public WithProps<OptionValue, WithProps<ToggleProps>> {
public:
    OptionButton(Form* form, std::string name, int index = -1);
    void userClick() override;  // chooses the button
};

struct CheckValue {
    Prop<int> Value{0};  // 0 unchecked, 1 checked, 2 grayed; a change runs Click
};
class CheckBox : public WithProps<CheckValue, WithProps<ToggleProps>> {
public:
    CheckBox(Form* form, std::string name, int index = -1);
    void userClick() override;  // toggles the mark
};

struct FrameProps {
    std::string Caption;
    int BorderStyle = 1;
};

class Frame : public WithProps<FrameProps> {
public:
    Frame(Form* form, std::string name, int index = -1);
};

struct ImageProps {
    std::string Picture;  // the picture file's path, "" for none
    bool Stretch = false;
    int BorderStyle = 0;
};

class Image : public WithProps<ImageProps> {
public:
    Image(Form* form, std::string name, int index = -1);
};

// One thing drawn on a picture box.
struct DrawItem {
    enum Type { Text, Line, Box, FilledBox } type = Text;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    std::string text;
    Color color = 0;
    Font font;
};

struct PictureBoxProps {
    std::string Picture;
    int BorderStyle = 1;
    bool AutoRedraw = false;
    double CurrentX = 0, CurrentY = 0;

protected:
    std::vector<DrawItem> drawing_;
};

// A drawing surface: Cls clears it, Print writes text at CurrentX/CurrentY in ForeColor.
class PictureBox : public WithProps<PictureBoxProps> {
public:
    PictureBox(Form* form, std::string name, int index = -1);
    // The inside of the box in twips (its size less the border).
    double ScaleWidth() const;
    double ScaleHeight() const;
    void Cls();
    // Prints text at the current position; with newline the position moves to the next
    // line's start, otherwise just past the text.
    void Print(const std::string& text, bool newline = true);
    void DrawLine(double x1, double y1, double x2, double y2, Color color);
    void DrawBox(double x1, double y1, double x2, double y2, Color color, bool filled);
    double TextWidth(const std::string& text) const;
    double TextHeight(const std::string& text = "Ag") const;
    const std::vector<DrawItem>& drawing() const { return drawing_; }
    uint64_t drawingVersion() const { return version_; }
    void restoreDesign() override;

private:
    uint64_t version_ = 0;  // only ever grows, so a Host sees every change
};

struct LineProps {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    Color BorderColor = sys::WindowText;
    int BorderWidth = 1;
};

class Line : public WithProps<LineProps> {
public:
    Line(Form* form, std::string name, int index = -1);
};

struct FileListProps {
    Prop<std::string> Path;
    Prop<std::string> Pattern{std::string("*.*")};
    Prop<int> ListIndex{-1};  // a change runs Click

protected:
    std::vector<std::string> items_;
};

// The files of one folder that match a pattern; Path and Pattern refresh the list once
// the window has loaded (a design value lists nothing).
class FileListBox : public WithProps<FileListProps> {
public:
    FileListBox(Form* form, std::string name, int index = -1);
    void Refresh();
    int ListCount() const { return static_cast<int>(items_.size()); }
    const std::string& List(int index) const;
    const std::vector<std::string>& items() const { return items_; }
    // The selected file's name, "" when none is selected.
    std::string FileName() const;
    Event<void()> PathChange;
    void userSelect(int index);
    void loaded() override;
};

struct TimerProps {
    // A change of Interval or Enabled restarts the countdown; enabling a running timer
    // changes nothing.
    Prop<int> Interval{0};
};

// Counts down only while its window is loaded.
class Timer : public WithProps<TimerProps> {
public:
    Timer(Form* form, std::string name, int index = -1);
    ~Timer() override;
    Event<void()> Tick;  // the original's Timer event
    // Called by the Host when the interval has passed.
    void fire();
    // True when the Host should be counting down.
    bool running() const;
    void loaded() override;
    void unloaded() override;

private:
    void changed();
};

// One column of a grid: header text, the bound field, width in twips.
struct GridColumn {
    std::string Caption;
    std::string DataField;
    double Width = 1000;
    bool Visible = true;
};

// The rows a grid shows, kept where they were read: the grid and the Host read the cells in
// place, so binding or re-sorting a table of tens of thousands of rows copies none of them.
class GridRows {
public:
    virtual ~GridRows() = default;
    // The field names, in the order cell() numbers them.
    virtual const std::vector<std::string>& fields() const = 0;
    virtual long count() const = 0;
    // The text of field `field` in row `row` (both in range); std::nullopt for a Null.
    virtual std::optional<std::string_view> cell(long row, int field) const = 0;
};

struct DataGridProps {
    std::string Caption;
    std::vector<GridColumn> Columns;

protected:
    std::shared_ptr<const GridRows> rows_;
};

// A grid bound to a query's rows, shown through its fixed Columns; a click on a column
// header runs HeadClick(column). It only shows: nothing in it edits, adds or deletes a row.
class DataGrid : public WithProps<DataGridProps> {
public:
    DataGrid(Form* form, std::string name, int index = -1);
    // Binds rows kept elsewhere; the grid shares them until it is bound again or unloads.
    void Bind(std::shared_ptr<const GridRows> rows);
    // Binds rows given whole: field names and, per row, one text per field (nullopt = Null).
    void Bind(std::vector<std::string> fields, std::vector<std::vector<std::optional<std::string>>> rows);
    void Unbind();
    // The bound rows changed their order: the grid shows them again.
    void Refresh();
    bool bound() const { return rows_ != nullptr; }
    const std::shared_ptr<const GridRows>& source() const { return rows_; }
    const std::vector<std::string>& fields() const;
    // The number of rows shown (0 when unbound).
    long RowCount() const { return rows_ ? rows_->count() : 0; }
    // The bound field a column shows (names compared ignoring case), -1 when the rows have
    // no such field or there is no such column.
    int FieldIndex(int column) const;
    // The text shown in a cell of a column, "" for Null or an unknown field.
    std::string CellText(long row, int column) const;
    uint64_t dataVersion() const { return version_; }
    Event<void(int ColIndex)> HeadClick;
    void userHeadClick(int column);
    void restoreDesign() override;

private:
    uint64_t version_ = 0;
};

}  // namespace ui
