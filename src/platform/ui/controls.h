#pragma once
// Every control kind the program's windows use, with the original's property names.
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/prop.h"

namespace ui {

// Alignment of labels and text boxes.
constexpr int vbLeftJustify = 0;
constexpr int vbRightJustify = 1;
constexpr int vbCenter = 2;

class Label : public Control {
public:
    Label(Form* form, std::string name, int index = -1);
    std::string Caption;
    int Alignment = vbLeftJustify;
    int BackStyle = 1;    // 0 transparent, 1 opaque
    int BorderStyle = 0;  // 0 none, 1 fixed single
    bool AutoSize = false;
    bool WordWrap = false;
};

class TextBox : public Control {
public:
    TextBox(Form* form, std::string name, int index = -1);
    // Setting Text to a different value runs Change at once, whoever sets it.
    TextProp Text;
    bool Locked = false;  // the user cannot type; code still writes it
    bool MultiLine = false;
    int ScrollBars = 0;  // 0 none, 1 horizontal, 2 vertical, 3 both
    int Alignment = vbLeftJustify;
    int MaxLength = 0;
    int BorderStyle = 1;
    std::function<void()> Change;
    // KeyAscii may be changed or set to 0 to cancel the key.
    std::function<void(int& KeyAscii)> KeyPress;

    // The user typed: the key first goes through KeyPress; a surviving key changes the text.
    void userKey(int keyAscii);
    // The user's edit of the whole text (a paste, a widget's edit): runs Change.
    void userSetText(const std::string& text);
};

class CommandButton : public Control {
public:
    CommandButton(Form* form, std::string name, int index = -1);
    std::string Caption;
    bool Default = false;  // Enter presses it
    bool Cancel = false;   // Esc presses it
    // Runs Click at once, inside the caller, as pressing another window's button does.
    void press();
};

// Items shared by list boxes and combo boxes.
class ListControl : public Control {
public:
    ListControl(Form* form, std::string name, int index, Kind kind);
    bool Sorted = false;
    // The selected item, -1 for none. Setting it to another value runs Click.
    Prop<int> ListIndex{-1};

    // Adds an item; a sorted list puts it in order (case ignored, equal items kept in
    // the order added); otherwise at the end, or at index when one is given.
    void AddItem(const std::string& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return static_cast<int>(items_.size()); }
    const std::string& List(int index) const;
    void SetList(int index, const std::string& item);
    const std::vector<std::string>& items() const { return items_; }
    std::vector<long> ItemData;
    int NewIndex = -1;  // where the last AddItem put its item
    int TopIndex = 0;

    // The user chose an item: Click runs, also when it was already the selected one.
    void userSelect(int index);

protected:
    std::vector<std::string> items_;
};

class ListBox : public ListControl {
public:
    ListBox(Form* form, std::string name, int index = -1);
    int MultiSelect = 0;
    std::vector<bool> Selected;  // per item, for multi-select lists
    // The text of the selected item, "" for none.
    std::string Text() const;
};

class ComboBox : public ListControl {
public:
    ComboBox(Form* form, std::string name, int index = -1);
    int Style = 0;  // 0 drop-down combo, 1 simple, 2 drop-down list
    // The edit text; for a list style it follows the selection. Setting it runs Change.
    TextProp Text;
    std::function<void()> Change;
    void userSetText(const std::string& text);
};

// Option buttons are grouped by their container: choosing one clears the others of the
// same container on the same form.
class OptionButton : public Control {
public:
    OptionButton(Form* form, std::string name, int index = -1);
    std::string Caption;
    Prop<bool> Value{false};  // setting it True clears the group and runs Click
    int Alignment = vbLeftJustify;
    void userClick() override;  // chooses the button
};

class CheckBox : public Control {
public:
    CheckBox(Form* form, std::string name, int index = -1);
    std::string Caption;
    Prop<int> Value{0};  // 0 unchecked, 1 checked, 2 grayed; a change runs Click
    int Alignment = vbLeftJustify;
    void userClick() override;  // toggles the mark
};

class Frame : public Control {
public:
    Frame(Form* form, std::string name, int index = -1);
    std::string Caption;
    int BorderStyle = 1;
};

class Image : public Control {
public:
    Image(Form* form, std::string name, int index = -1);
    std::string Picture;  // the picture file's path, "" for none
    bool Stretch = false;
    int BorderStyle = 0;
};

// One thing drawn on a picture box.
struct DrawItem {
    enum Type { Text, Line, Box, FilledBox } type = Text;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    std::string text;
    Color color = 0;
    Font font;
};

// A drawing surface: Cls clears it, Print writes text at CurrentX/CurrentY in ForeColor.
class PictureBox : public Control {
public:
    PictureBox(Form* form, std::string name, int index = -1);
    std::string Picture;
    int BorderStyle = 1;
    bool AutoRedraw = false;
    double CurrentX = 0, CurrentY = 0;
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

private:
    std::vector<DrawItem> drawing_;
    uint64_t version_ = 0;
};

class Line : public Control {
public:
    Line(Form* form, std::string name, int index = -1);
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    Color BorderColor = sys::WindowText;
    int BorderWidth = 1;
};

// The files of one folder that match a pattern; Path and Pattern refresh the list.
class FileListBox : public Control {
public:
    FileListBox(Form* form, std::string name, int index = -1);
    Prop<std::string> Path;
    Prop<std::string> Pattern{std::string("*.*")};
    Prop<int> ListIndex{-1};  // a change runs Click
    void Refresh();
    int ListCount() const { return static_cast<int>(items_.size()); }
    const std::string& List(int index) const;
    const std::vector<std::string>& items() const { return items_; }
    // The selected file's name, "" when none is selected.
    std::string FileName() const;
    std::function<void()> PathChange;
    void userSelect(int index);

private:
    std::vector<std::string> items_;
};

class Timer : public Control {
public:
    Timer(Form* form, std::string name, int index = -1);
    ~Timer() override;
    // A change of either restarts the countdown; enabling a running timer changes nothing.
    Prop<int> Interval{0};
    Prop<bool> Enabled{true};
    std::function<void()> Tick;  // the original's Timer event
    // Called by the Host when the interval has passed.
    void fire();
};

// One column of a grid: header text, the bound field, width in twips.
struct GridColumn {
    std::string Caption;
    std::string DataField;
    double Width = 1000;
    bool Visible = true;
};

// A grid bound to a query's rows; a click on a column header runs HeadClick(column).
class DataGrid : public Control {
public:
    DataGrid(Form* form, std::string name, int index = -1);
    std::string Caption;
    std::vector<GridColumn> Columns;
    // The bound rows: field names and, per row, one text per field (nullopt = Null).
    void Bind(std::vector<std::string> fields, std::vector<std::vector<std::optional<std::string>>> rows);
    void Unbind();
    bool bound() const { return bound_; }
    const std::vector<std::string>& fields() const { return fields_; }
    const std::vector<std::vector<std::optional<std::string>>>& rows() const { return rows_; }
    // The text shown in a cell of a visible column, "" for Null or an unknown field.
    std::string CellText(int row, int column) const;
    uint64_t dataVersion() const { return version_; }
    std::function<void(int ColIndex)> HeadClick;
    void userHeadClick(int column);

private:
    bool bound_ = false;
    std::vector<std::string> fields_;
    std::vector<std::vector<std::optional<std::string>>> rows_;
    uint64_t version_ = 0;
};

}  // namespace ui
