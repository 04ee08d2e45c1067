#pragma once
// The common part of every control: geometry in twips inside its container, colours,
// font, visibility, and the mouse and drag events the program handles.
//
// A control's properties live in a plain struct (ControlProps, LabelProps, ...) so that
// the window can keep a copy of its design values and put them back when it unloads.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/color.h"
#include "platform/ui/event.h"
#include "platform/ui/font.h"
#include "platform/ui/prop.h"

namespace ui {

class Form;
class App;
class Control;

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

// The design values every control has; a window keeps a copy of them and puts it back.
struct ControlProps {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
    // One Enabled for every kind: disabling a timer stops it.
    Prop<bool> Enabled{true};
    Color BackColor = sys::ButtonFace;
    Color ForeColor = sys::ButtonText;
    ui::Font Font;
    std::string ToolTipText;
    bool Overlay = false;
    int MousePointer = vbDefault;
    Control* Container = nullptr;  // a Frame or PictureBox; nullptr = the form itself
};

class Control : public ControlProps {
public:
    Control(Form* form, std::string name, int index, Kind kind);
    // Who the control is, not a design value: set once when it is made.
    std::string Name;
    int Index = -1;  // -1 when not part of a control array

    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    Kind kind() const { return kind_; }
    Form& form() const { return *form_; }
    App& app() const;
    uint64_t id() const { return id_; }
    // "lblName(7)" for an array element, "lblTitle" otherwise.
    std::string displayName() const;

    void Move(double left, double top, double width = -1, double height = -1);

    Event<void()> Click;
    Event<void()> DblClick;
    Event<void(int button, int shift, double x, double y)> MouseMove;
    Event<void(int button, int shift, double x, double y)> MouseDown;
    Event<void(int button, int shift, double x, double y)> MouseUp;
    Event<void(Control& source, double x, double y, int state)> DragOver;
    Event<void(Control& source, double x, double y)> DragDrop;

    // The Host and tests deliver user events through these; each runs in a dispatch.
    virtual void userClick();
    void userDblClick();
    void userMouseMove(int button, int shift, double x, double y);
    void userDragOver(Control& source, double x, double y, int state);
    void userDragDrop(Control& source, double x, double y);

    // The window keeps its controls' design values once it is built and puts them back
    // when it unloads. Event handlers are wiring, not values: they are never touched.
    virtual void saveDesign();
    virtual void restoreDesign();
    // The window has loaded: what a control does when it comes alive (a file list lists
    // its folder, a timer starts), and what it stops when the window unloads.
    virtual void loaded() {}
    virtual void unloaded() {}

protected:
    void dispatch(const std::function<void()>& f);
    // Runs an event handler of this control, unless its window is not loaded (design
    // values set in a constructor, values put back at unload run nothing).
    void raise(const std::function<void()>& handler) const;
    bool live() const;

private:
    Form* form_;
    Kind kind_;
    uint64_t id_;
    // Kept inline: every design control has one, and a window builds thousands.
    std::optional<ControlProps> design_;
};

// A control kind: the common part, the kind's own property struct, and the saving and
// restoring of both.
template <class Props, class Base = Control>
class WithProps : public Base, public Props {
public:
    using Base::Base;
    void saveDesign() override {
        Base::saveDesign();
        saved_.emplace(static_cast<const Props&>(*this));
    }
    void restoreDesign() override {
        Base::restoreDesign();
        if (saved_) static_cast<Props&>(*this) = *saved_;
    }

private:
    std::optional<Props> saved_;
};

}  // namespace ui
