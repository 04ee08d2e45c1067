/*
 * Applies a ControlDesign to one control, writing each given field in the order the struct
 * declares them and leaving absent fields as they were. Fields that every Control carries, such as
 * place, font, colours, visibility, tip, pointer, container and overlay, are assigned directly.
 * Fields that belong to one kind go through setOwn, which tries the listed property structs in
 * turn and throws std::logic_error naming the control and the field when none of them applies. A
 * Label is recognised by its kind before any dynamic_cast is tried.
 */
#include "platform/ui/design.h"

#include <type_traits>

#include "platform/ui/controls.h"

namespace ui {

namespace {

// Sets a kind's own property through the first of the property structs the control has;
// a control with none of them cannot take the value.
template <class... Props, class Set>
void setOwn(Control& c, const char* what, Set&& set) {
    // Labels are most of what a window designs (a box score, thousands): theirs is found by
    // kind, without a search of the type at run time.
    if constexpr ((std::is_same_v<Props, LabelProps> || ...)) {
        // The branch exists only when LabelProps is in the list; otherwise a Label falls through
        // to the dynamic_cast search below like any other control.
        if (c.kind() == Kind::Label) {
            set(static_cast<LabelProps&>(static_cast<Label&>(c)));
            return;
        }
    }
    // The comma fold runs one lambda per listed struct, left to right, and done skips the rest, so
    // the first struct the control derives from is the only one set.
    bool done = false;
    (
        [&] {
            if (done) return;
            if (auto* p = dynamic_cast<Props*>(&c)) {
                set(*p);
                done = true;
            }
        }(),
        ...);
    // An example message is the control's displayName followed by " has no Caption", so a design
    // fault names both the control and the field.
    if (!done) throw std::logic_error(c.displayName() + " has no " + what);
}

}  // namespace

void Design(Control& c, const ControlDesign& d) {
    // An At is true only when a place was given, so an explicit {0, 0, 0, 0} still moves and sizes
    // the control.
    if (d.at) {
        c.Left = d.at->left;
        c.Top = d.at->top;
        c.Width = d.at->width;
        c.Height = d.at->height;
    }
    if (d.caption)
        setOwn<LabelProps, CommandButtonProps, ToggleProps, FrameProps, DataGridProps>(
            c, "Caption", [&](auto& p) { p.Caption = *d.caption; });
    if (d.text) setOwn<TextBoxProps, ComboBoxProps>(c, "Text", [&](auto& p) { p.Text = *d.text; });
    if (d.font) c.Font = *d.font;
    if (d.align) setOwn<LabelProps, TextBoxProps, ToggleProps>(c, "Alignment", [&](auto& p) { p.Alignment = *d.align; });
    if (d.back) c.BackColor = *d.back;
    if (d.fore) c.ForeColor = *d.fore;
    if (d.border)
        setOwn<LabelProps, TextBoxProps, FrameProps, ImageProps, PictureBoxProps>(
            c, "BorderStyle", [&](auto& p) { p.BorderStyle = *d.border; });
    if (d.backStyle) setOwn<LabelProps>(c, "BackStyle", [&](auto& p) { p.BackStyle = *d.backStyle; });
    if (d.style) setOwn<ComboBoxProps>(c, "Style", [&](auto& p) { p.Style = *d.style; });
    if (d.wordWrap) setOwn<LabelProps>(c, "WordWrap", [&](auto& p) { p.WordWrap = *d.wordWrap; });
    if (d.ellipsis) setOwn<LabelProps>(c, "Ellipsis", [&](auto& p) { p.Ellipsis = *d.ellipsis; });
    if (d.multiLine) setOwn<TextBoxProps>(c, "MultiLine", [&](auto& p) { p.MultiLine = *d.multiLine; });
    if (d.locked) setOwn<TextBoxProps>(c, "Locked", [&](auto& p) { p.Locked = *d.locked; });
    if (d.scrollBars) setOwn<TextBoxProps>(c, "ScrollBars", [&](auto& p) { p.ScrollBars = *d.scrollBars; });
    if (d.sorted) setOwn<ListProps>(c, "Sorted", [&](auto& p) { p.Sorted = *d.sorted; });
    if (d.visible) c.Visible = *d.visible;
    if (d.enabled) c.Enabled = *d.enabled;
    if (d.tip) c.ToolTipText = *d.tip;
    if (d.picture) setOwn<ImageProps, PictureBoxProps>(c, "Picture", [&](auto& p) { p.Picture = *d.picture; });
    if (d.stretch) setOwn<ImageProps>(c, "Stretch", [&](auto& p) { p.Stretch = *d.stretch; });
    if (d.pointer) c.MousePointer = *d.pointer;
    // A null pointer means the container was not given, so this cannot clear a Container already
    // set.
    if (d.in) c.Container = d.in;
    if (d.overlay) c.Overlay = *d.overlay;
}

}  // namespace ui
