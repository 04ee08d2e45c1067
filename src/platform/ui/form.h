#pragma once
// One window. A window class derives from Form, declares its controls as members with
// their design values, and overrides the Form_ handlers it has. Windows are owned by the
// App and created on first touch (see App::form).
#include <string>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/font.h"

namespace ui {

class App;
class Control;
class MenuItem;

// Border styles.
constexpr int vbBSNone = 0;
constexpr int vbFixedSingle = 1;
constexpr int vbSizable = 2;
constexpr int vbFixedDialog = 3;
constexpr int vbFixedToolWindow = 4;
constexpr int vbSizableToolWindow = 5;

// Why a window is being unloaded.
constexpr int vbFormControlMenu = 0;  // the user closed it from its title bar
constexpr int vbFormCode = 1;         // the program unloaded it

// Outer frame sizes in twips (the headless model's; a Host may know the real ones).
constexpr double kBorderTwips = 60;    // each side of a bordered window
constexpr double kTitleBarTwips = 345; // a window with a title bar
constexpr double kMenuBarTwips = 300;  // a window with a visible menu bar

class Form {
public:
    Form(App& app, std::string name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    App& app() const { return *app_; }
    const std::string& name() const { return name_; }

    std::string Caption;
    double Left = 0, Top = 0;
    // The client area (the inside of the window) in twips.
    double ScaleWidth = 4800, ScaleHeight = 3600;
    Color BackColor = sys::ButtonFace;
    Color ForeColor = sys::ButtonText;
    ui::Font Font;
    int BorderStyle = vbSizable;
    bool ControlBox = true;
    bool MinButton = true;
    bool MaxButton = true;
    int Opacity = 255;  // 0 transparent .. 255 opaque
    int MousePointer = 0;
    std::string Icon;  // picture file, "" for the program's icon
    bool KeyPreview = false;
    // The Close command was taken off the title bar: the user cannot close the window.
    bool CloseCommandRemoved = false;

    // The outer size, border and title bar included.
    double Width() const;
    double Height() const;
    bool hasTitleBar() const;
    bool hasMenuBar() const;
    // Sets the outer size (the client area follows).
    void SetWidth(double outer);
    void SetHeight(double outer);

    bool Visible() const { return visible_; }
    // Shows the window (centred on the screen at its first show after creation).
    void Show(int modal = 0);
    void Hide();
    // Unloads the window: QueryUnload and Unload may cancel; otherwise it is hidden and
    // destroyed when the current event ends, and the next touch creates it anew.
    // Returns false when a handler cancelled.
    bool Unload(int mode = vbFormCode);
    bool unloaded() const { return unloaded_; }
    bool shownOnce() const { return shownOnce_; }

    // Message box titled with the program's title when no title is given.
    int MsgBox(const std::string& prompt, int buttons = 0, const std::string& title = "");

    // The window's handlers, named as the original's.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) {}
    virtual void Form_Unload(int& Cancel) {}
    virtual void Form_KeyPress(int& KeyAscii) {}

    // The user asked to close the window from its title bar; refused when it has no
    // Close box or its Close command was removed. True when the window unloaded.
    bool userClose();

    // Controls and top-level menus in design order, for the Host.
    const std::vector<Control*>& controls() const { return controls_; }
    const std::vector<MenuItem*>& menus() const { return menus_; }

    // Registration, used by the controls' constructors.
    void addControl(Control* c);
    void removeControl(Control* c);
    void addMenu(MenuItem* m);
    void removeMenu(MenuItem* m);

    // Runs the load handler; used by App when the window is created.
    void runLoad();

private:
    App* app_;
    std::string name_;
    bool visible_ = false;
    bool unloaded_ = false;
    bool shownOnce_ = false;
    bool destroying_ = false;
    std::vector<Control*> controls_;
    std::vector<MenuItem*> menus_;
    friend class App;
};

}  // namespace ui
