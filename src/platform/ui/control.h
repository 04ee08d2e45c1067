#pragma once
// The common part of every control: geometry in twips inside its container, colours,
// font, visibility, and the mouse and drag events the program handles.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/color.h"
#include "platform/ui/font.h"

namespace ui {

class Form;
class App;

enum class Kind {
    Label, TextBox, CommandButton, ComboBox, ListBox, OptionButton, CheckBox, Frame, Image,
    PictureBox, Line, FileListBox, Timer, DataGrid
};

// Mouse pointers the program sets.
constexpr int vbDefault = 0;
constexpr int vbArrow = 1;
constexpr int vbHourglass = 11;
constexpr int vbCustom = 99;  // the pointing hand of links

// Mouse buttons and shift state as the original passed them.
constexpr int vbLeftButton = 1;
constexpr int vbRightButton = 2;

class Control {
public:
    Control(Form* form, std::string name, int index, Kind kind);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    Kind kind() const { return kind_; }
    Form& form() const { return *form_; }
    App& app() const;
    uint64_t id() const { return id_; }
    // "lblName(7)" for an array element, "lblTitle" otherwise.
    std::string displayName() const;

    std::string Name;
    int Index = -1;  // -1 when not part of a control array
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
    bool Enabled = true;
    Color BackColor = sys::ButtonFace;
    Color ForeColor = sys::ButtonText;
    ui::Font Font;
    std::string ToolTipText;
    std::string Tag;
    int MousePointer = vbDefault;
    Control* Container = nullptr;  // a Frame or PictureBox; nullptr = the form itself

    void Move(double left, double top, double width = -1, double height = -1);

    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(int button, int shift, double x, double y)> MouseMove;
    std::function<void(int button, int shift, double x, double y)> MouseDown;
    std::function<void(int button, int shift, double x, double y)> MouseUp;
    std::function<void(Control& source, double x, double y, int state)> DragOver;
    std::function<void(Control& source, double x, double y)> DragDrop;

    // The Host and tests deliver user events through these; each runs in a dispatch.
    virtual void userClick();
    void userDblClick();
    void userMouseMove(int button, int shift, double x, double y);
    void userDragOver(Control& source, double x, double y, int state);
    void userDragDrop(Control& source, double x, double y);

protected:
    void dispatch(const std::function<void()>& f);

private:
    Form* form_;
    Kind kind_;
    uint64_t id_;
};

}  // namespace ui
