#pragma once
// One window. A window class derives from Form, declares its controls as members, sets
// their design values in its constructor (quietly: no event runs before Form_Load) and
// overrides the Form_ handlers it has. Windows are owned by the App, created on first
// touch and kept for the program's life: unloading one puts its design values back, and
// the next touch loads it again. See README.md beside this file for the rules.
#include <memory>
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

// Where a window opens (StartUpPosition).
constexpr int vbStartUpManual = 0;
constexpr int vbStartUpScreen = 2;

// Why a window is being unloaded.
constexpr int vbFormControlMenu = 0;  // the user closed it from its title bar
constexpr int vbFormCode = 1;         // the program unloaded it

// Outer frame sizes in twips (the headless model's; a Host may know the real ones).
constexpr double kBorderTwips = 60;    // each side of a bordered window
constexpr double kTitleBarTwips = 345; // a window with a title bar
constexpr double kMenuBarTwips = 300;  // a window with a visible menu bar

struct FormProps {
    std::string Caption;
    double Left = 0, Top = 0;
    // Where the window opens: vbStartUpScreen centres it at its first show after loading;
    // vbStartUpManual leaves it at Left and Top as the program set them.
    int StartUpPosition = vbStartUpScreen;
    // The client area (the inside of the window) in twips.
    double ScaleWidth = 4800, ScaleHeight = 3600;
    Color BackColor = sys::ButtonFace;
    Color ForeColor = sys::ButtonText;
    ui::Font Font;
    int BorderStyle = vbSizable;
    bool ControlBox = true;
    bool MinButton = true;
    bool MaxButton = true;
    bool ShowInTaskbar = true;
    int Opacity = 255;  // 0 transparent .. 255 opaque
    int MousePointer = 0;
    std::string Icon;  // picture file, "" for the program's icon
    bool KeyPreview = false;
    // The Close command was taken off the title bar: the user cannot close the window.
    bool CloseCommandRemoved = false;
};

// A window's frame in one statement: SetFrame({.caption = "About", .border = vbFixedDialog,
// .width = 5000, .height = 3000}). Sizes are the client area's, in twips.
struct WindowFrame {
    std::string caption{};
    int border = vbSizable;
    bool controlBox = true;
    bool minButton = true;
    bool maxButton = true;
    bool showInTaskbar = true;
    double width = 4800, height = 3600;
    Color back = sys::ButtonFace;
    Color fore = sys::ButtonText;
};

// What a form needs of a control array: its design elements kept, run-time ones dropped.
class ArrayBase {
public:
    virtual ~ArrayBase() = default;
    virtual void saveDesign() = 0;
    virtual void restoreDesign() = 0;
};

class Form : public FormProps {
public:
    explicit Form(App& app);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    App& app() const { return *app_; }
    // The window's name, from the program's list of windows.
    const std::string& name() const { return name_; }

    void SetFrame(const WindowFrame& frame);

    // The outer size, border and title bar included.
    double Width() const;
    double Height() const;
    bool hasTitleBar() const;
    bool hasMenuBar() const;
    // Sets the outer size (the client area follows).
    void SetWidth(double outer);
    void SetHeight(double outer);

    bool Visible() const { return visible_; }
    // Shows the window (centred on the screen at its first show after loading, unless it
    // opens where the program put it); an unloaded window loads first.
    void Show(int modal = 0);
    void Hide();
    // Unloads the window: QueryUnload and Unload may cancel; otherwise it is hidden, its
    // design values are put back at once, and the next touch loads it again.
    // Returns false when a handler cancelled.
    bool Unload(int mode = vbFormCode);
    bool loaded() const { return loaded_; }
    bool unloaded() const { return !loaded_; }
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

    // Registration, used by the controls' and arrays' constructors.
    void addControl(Control* c);
    void removeControl(Control* c);
    void addMenu(MenuItem* m);
    void removeMenu(MenuItem* m);
    void addArray(ArrayBase* a);
    void removeArray(ArrayBase* a);
    // A run-time control leaves the window now and is freed when the event ends.
    void discard(std::unique_ptr<Control> c);
    bool designSaved() const { return designSaved_; }

private:
    friend class App;
    // Used by App: the design values are kept once the constructor has run; a load runs
    // Form_Load; an unload puts the design back.
    void saveDesign();
    void restoreDesign();
    void load();
    void unload();

    App* app_;
    std::string name_;
    bool visible_ = false;
    bool loaded_ = false;
    bool shownOnce_ = false;
    bool designSaved_ = false;
    std::unique_ptr<FormProps> design_;
    std::vector<Control*> controls_;
    std::vector<MenuItem*> menus_;
    std::vector<ArrayBase*> arrays_;
};

}  // namespace ui
