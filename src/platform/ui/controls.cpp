/*
 * Implements each control kind on top of Control. Property change hooks turn code and user edits
 * into the kind's events, while setQuiet changes a value without running them. User actions arrive
 * through user* methods, which queue work with dispatch and check Enabled and live() when it runs.
 * List controls keep items, ItemData and the selection aligned, calling hooks that list and combo
 * boxes override. Picture boxes and grids count a version that grows on every change.
 */
#include "platform/ui/controls.h"

#include <algorithm>
#include <stdexcept>

#include "platform/files/files.h"
#include "platform/runtime/basic.h"
#include "platform/ui/app.h"
#include "platform/ui/form.h"

namespace ui {

Label::Label(Form* form, std::string name, int index) : WithProps(form, std::move(name), index, Kind::Label) {}

TextBox::TextBox(Form* form, std::string name, int index) : WithProps(form, std::move(name), index, Kind::TextBox) {
    BackColor = sys::WindowBackground;
    ForeColor = sys::WindowText;
    // Every real change of Text, from code or the user, runs Change; raise skips it before the
    // form has loaded.
    Text.onChange([this] { raise(Change); });
}

void TextBox::userKey(int keyAscii) {
    dispatch([this, keyAscii] {
        if (!live()) return;
        int k = keyAscii;
        // With KeyPreview the form sees the key first and may change it or set it to 0, which
        // skips KeyPress and the edit.
        if (form().KeyPreview) form().Form_KeyPress(k);
        if (k != 0 && KeyPress) KeyPress(k);
        // A key cancelled to 0, a locked box or a disabled one changes nothing, though KeyPress
        // has already run.
        if (k == 0 || Locked || !Enabled) return;
        std::string t = Text;
        // Backspace (8) drops the last byte, Enter (13) adds CRLF only in a multi-line box, and
        // other keys below 32 are dropped.
        if (k == 8) {
            if (!t.empty()) t.pop_back();
        } else if (k == 13) {
            if (!MultiLine) return;
            t += "\r\n";
        } else if (k >= 32) {
            // With MaxLength 5 and Text "abcde" a typed character is ignored; MaxLength 0 means no
            // limit.
            if (MaxLength > 0 && static_cast<int>(t.size()) >= MaxLength) return;
            t += static_cast<char>(k);
        } else {
            return;
        }
        Text = t;
    });
}

void TextBox::userSetText(const std::string& text) {
    dispatch([this, text] {
        if (!Locked && live()) Text = text;
    });
}

std::string TextBox::SelText() const {
    const std::string& t = Text.get();
    // substr clamps the length: "hello" with SelStart 3 and SelLength 10 gives "lo", and a start
    // at or past the end gives "".
    if (SelLength <= 0 || SelStart < 0 || static_cast<size_t>(SelStart) >= t.size()) return "";
    return t.substr(static_cast<size_t>(SelStart), static_cast<size_t>(SelLength));
}

CommandButton::CommandButton(Form* form, std::string name, int index)
    : WithProps(form, std::move(name), index, Kind::CommandButton) {}

void CommandButton::press() {
    if (Click) Click();
}

ListControl::ListControl(Form* form, std::string name, int index, Kind kind)
    : WithProps(form, std::move(name), index, kind) {
    BackColor = sys::WindowBackground;
    ForeColor = sys::WindowText;
    // Any change of ListIndex, from code or the user, first lets the kind react (a combo box
    // copies the item into Text) and then runs Click.
    ListIndex.onChange([this] {
        chosen(ListIndex);
        raise(Click);
    });
}

void ListControl::AddItem(const std::string& item, int index) {
    int at;
    // A sorted list ignores index; upper_bound puts the item after all that compare equal ignoring
    // case, so "b" added to a, B, c lands at 2.
    if (Sorted) {
        auto it = std::upper_bound(items_.begin(), items_.end(), item,
                                   [](const std::string& a, const std::string& b) { return rt::CompareNoCase(a, b) < 0; });
        at = static_cast<int>(it - items_.begin());
    } else if (index < 0 || index > ListCount()) {
        if (index > ListCount()) throw std::out_of_range("Invalid procedure call or argument");
        at = ListCount();
    } else {
        at = index;
    }
    items_.insert(items_.begin() + at, item);
    // The position is clamped to ItemData's own size, since code can change that public vector
    // apart from the items.
    ItemData.insert(ItemData.begin() + std::min<size_t>(at, ItemData.size()), 0);
    itemInserted(at);
    // The selection then moves down with its item: with a, b, c and b selected (1), inserting at 0
    // or 1 makes it 2, quietly so Click does not run.
    NewIndex = at;
    // The selection follows its item.
    if (ListIndex >= at) ListIndex.setQuiet(ListIndex + 1);
}

void ListControl::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) throw std::out_of_range("Invalid procedure call or argument");
    items_.erase(items_.begin() + index);
    if (index < static_cast<int>(ItemData.size())) ItemData.erase(ItemData.begin() + index);
    itemRemoved(index);
    // Removing the selected item clears the selection and removing one above it shifts it up by
    // one, both without running Click.
    if (ListIndex == index) ListIndex.setQuiet(-1);
    else if (ListIndex > index) ListIndex.setQuiet(ListIndex - 1);
}

void ListControl::Clear() {
    items_.clear();
    ItemData.clear();
    itemsCleared();
    ListIndex.setQuiet(-1);
}

const std::string& ListControl::List(int index) const {
    // Out-of-range indexes, -1 included, read as a static empty string, so the returned reference
    // stays valid.
    static const std::string empty;
    if (index < 0 || index >= ListCount()) return empty;
    return items_[index];
}

void ListControl::SetList(int index, const std::string& item) {
    if (index < 0 || index >= ListCount()) throw std::out_of_range("Invalid procedure call or argument");
    items_[index] = item;
}

void ListControl::userSelect(int index) {
    dispatch([this, index] {
        if (!Enabled || !live()) return;
        // Choosing the item already selected is a choice all the same.
        if (ListIndex == index) {
            // Setting ListIndex to its current value runs no onChange, so choosing the same item
            // again calls chosen and Click directly.
            chosen(index);
            raise(Click);
        } else {
            ListIndex = index;
        }
    });
}

ListBox::ListBox(Form* form, std::string name, int index) : WithProps(form, std::move(name), index, Kind::ListBox) {}

std::string ListBox::Text() const { return ListIndex >= 0 ? List(ListIndex) : std::string(); }

void ListBox::itemInserted(int at) { Selected.insert(Selected.begin() + std::min<size_t>(at, Selected.size()), false); }
void ListBox::itemRemoved(int at) {
    if (at < static_cast<int>(Selected.size())) Selected.erase(Selected.begin() + at);
}
void ListBox::itemsCleared() { Selected.clear(); }

ComboBox::ComboBox(Form* form, std::string name, int index) : WithProps(form, std::move(name), index, Kind::ComboBox) {
    Text.onChange([this] { raise(Change); });
}

// Choosing an item shows it in the edit part; the list's Click follows.
void ComboBox::chosen(int index) { Text.setQuiet(List(index)); }
void ComboBox::itemsCleared() { Text.setQuiet(""); }

void ComboBox::userSetText(const std::string& text) {
    // A drop-down list (Style 2) takes no typed text.
    dispatch([this, text] { if (Style != 2 && live()) Text = text; });
}

void ComboBox::userSelect(int index) {
    // The list closes at once, before the queued choice runs.
    DroppedDown = false;
    ListControl::userSelect(index);
}

void ComboBox::userDismiss() {
    dispatch([this] {
        if (!DroppedDown || !live()) return;
        DroppedDown = false;
        raise(Dismiss);
    });
}

OptionButton::OptionButton(Form* form, std::string name, int index)
    : WithProps(form, std::move(name), index, Kind::OptionButton) {
    Value.onChange([this] {
        // Only a change to True acts; other buttons with the same Container are cleared quietly,
        // so only the chosen one runs Click.
        if (!Value) return;
        for (Control* c : this->form().controls())
            if (c != this && c->kind() == Kind::OptionButton && c->Container == Container)
                static_cast<OptionButton*>(c)->Value.setQuiet(false);
        raise(Click);
    });
}

void OptionButton::userClick() {
    dispatch([this] { if (Enabled && live()) Value = true; });
}

CheckBox::CheckBox(Form* form, std::string name, int index) : WithProps(form, std::move(name), index, Kind::CheckBox) {
    Value.onChange([this] { raise(Click); });
}

void CheckBox::userClick() {
    // Checked (1) becomes 0, and unchecked or grayed (2) becomes 1; the change runs Click.
    dispatch([this] { if (Enabled && live()) Value = Value == 1 ? 0 : 1; });
}

Frame::Frame(Form* form, std::string name, int index) : WithProps(form, std::move(name), index, Kind::Frame) {}

Image::Image(Form* form, std::string name, int index) : WithProps(form, std::move(name), index, Kind::Image) {}

PictureBox::PictureBox(Form* form, std::string name, int index)
    : WithProps(form, std::move(name), index, Kind::PictureBox) {}

// A bordered box loses 30 twips on each side: Width 1000 gives 940.
double PictureBox::ScaleWidth() const { return BorderStyle ? Width - 2 * 30 : Width; }
double PictureBox::ScaleHeight() const { return BorderStyle ? Height - 2 * 30 : Height; }

void PictureBox::Cls() {
    drawing_.clear();
    CurrentX = CurrentY = 0;
    // Every change to drawing_ bumps version_, so a changed drawing shows as a new drawingVersion.
    ++version_;
}

void PictureBox::Print(const std::string& text, bool newline) {
    drawing_.push_back({DrawItem::Text, CurrentX, CurrentY, 0, 0, text, ForeColor, Font});
    ++version_;
    // A newline returns to x 0 and moves down one text height; otherwise x moves past the text,
    // both measured by the Host in the current Font.
    if (newline) {
        CurrentX = 0;
        CurrentY += TextHeight(text);
    } else {
        CurrentX += TextWidth(text);
    }
}

void PictureBox::DrawLine(double x1, double y1, double x2, double y2, Color color) {
    drawing_.push_back({DrawItem::Line, x1, y1, x2, y2, "", color, Font});
    ++version_;
}

void PictureBox::DrawBox(double x1, double y1, double x2, double y2, Color color, bool filled) {
    drawing_.push_back({filled ? DrawItem::FilledBox : DrawItem::Box, x1, y1, x2, y2, "", color, Font});
    ++version_;
}

double PictureBox::TextWidth(const std::string& text) const { return app().host().textWidth(Font, text); }
double PictureBox::TextHeight(const std::string&) const { return app().host().textHeight(Font); }

void PictureBox::restoreDesign() {
    // drawing_ is part of PictureBoxProps, so restoring design values also puts back the drawing;
    // the version bump reports it.
    WithProps::restoreDesign();
    ++version_;
}

Line::Line(Form* form, std::string name, int index) : WithProps(form, std::move(name), index, Kind::Line) {}

FileListBox::FileListBox(Form* form, std::string name, int index)
    : WithProps(form, std::move(name), index, Kind::FileListBox) {
    BackColor = sys::WindowBackground;
    ForeColor = sys::WindowText;
    // setQuiet keeps the constructor from listing; the folder is listed in loaded().
    Path.setQuiet(files::CurrentFolder());
    Path.onChange([this] {
        // Before load a Path change only stores the value; after load it relists the folder, then
        // runs PathChange.
        if (!live()) return;
        Refresh();
        raise(PathChange);
    });
    Pattern.onChange([this] { if (live()) Refresh(); });
    ListIndex.onChange([this] { raise(Click); });
}

// A file list lists its folder when its window comes alive.
void FileListBox::loaded() { Refresh(); }

void FileListBox::Refresh() {
    items_ = files::ListFiles(Path, Pattern);
    ListIndex.setQuiet(-1);
}

const std::string& FileListBox::List(int index) const {
    static const std::string empty;
    if (index < 0 || index >= ListCount()) return empty;
    return items_[index];
}

// No selection passes -1, which List turns into "".
std::string FileListBox::FileName() const { return List(ListIndex); }

void FileListBox::userSelect(int index) {
    dispatch([this, index] {
        if (!Enabled || !live()) return;
        // As in ListControl, an equal ListIndex runs no onChange, so reselecting raises Click
        // directly, without chosen.
        if (ListIndex == index) {
            raise(Click);
        } else {
            ListIndex = index;
        }
    });
}

Timer::Timer(Form* form, std::string name, int index) : WithProps(form, std::move(name), index, Kind::Timer) {
    // Interval and Enabled changes reach the Host only while the form is loaded; loaded() reports
    // the timer when the form loads.
    Visible = false;
    Interval.onChange([this] { changed(); });
    Enabled.onChange([this] { changed(); });
}

Timer::~Timer() { app().host().timerRemoved(*this); }

bool Timer::running() const { return live() && Enabled && Interval > 0; }

void Timer::changed() {
    if (live()) app().host().timerChanged(*this);
}

void Timer::loaded() { app().host().timerChanged(*this); }
void Timer::unloaded() { app().host().timerRemoved(*this); }

void Timer::fire() {
    dispatch([this] {
        // running() is checked when the queued call runs, so a tick queued before the timer was
        // disabled, set to 0 or unloaded raises nothing.
        if (running()) raise(Tick);
    });
}

DataGrid::DataGrid(Form* form, std::string name, int index) : WithProps(form, std::move(name), index, Kind::DataGrid) {
    BackColor = sys::WindowBackground;
    ForeColor = sys::WindowText;
}

namespace {

// Rows handed over whole, for grids filled by code rather than from a query.
class OwnedRows : public GridRows {
public:
    OwnedRows(std::vector<std::string> fields, std::vector<std::vector<std::optional<std::string>>> rows)
        : fields_(std::move(fields)), rows_(std::move(rows)) {}
    const std::vector<std::string>& fields() const override { return fields_; }
    long count() const override { return static_cast<long>(rows_.size()); }
    std::optional<std::string_view> cell(long row, int field) const override {
        const auto& r = rows_[static_cast<size_t>(row)];
        // The row must be in range; a field past the row's end or an empty optional reads as Null.
        if (field >= static_cast<int>(r.size()) || !r[static_cast<size_t>(field)]) return std::nullopt;
        return *r[static_cast<size_t>(field)];
    }

private:
    std::vector<std::string> fields_;
    std::vector<std::vector<std::optional<std::string>>> rows_;
};

}  // namespace

void DataGrid::Bind(std::shared_ptr<const GridRows> rows) {
    // The grid shares ownership of the rows; bind, unbind, refresh and restore each bump version_
    // so dataVersion shows the change.
    rows_ = std::move(rows);
    ++version_;
}

void DataGrid::Bind(std::vector<std::string> fields, std::vector<std::vector<std::optional<std::string>>> rows) {
    Bind(std::make_shared<OwnedRows>(std::move(fields), std::move(rows)));
}

void DataGrid::Unbind() {
    rows_.reset();
    ++version_;
}

void DataGrid::Refresh() { ++version_; }

void DataGrid::restoreDesign() {
    WithProps::restoreDesign();
    ++version_;
}

const std::vector<std::string>& DataGrid::fields() const {
    static const std::vector<std::string> none;
    return rows_ ? rows_->fields() : none;
}

int DataGrid::FieldIndex(int column) const {
    // DataField is matched against the bound field names ignoring case, first match winning:
    // DataField "name" finds field "Name".
    if (!rows_ || column < 0 || column >= static_cast<int>(Columns.size())) return -1;
    const std::vector<std::string>& f = rows_->fields();
    for (size_t i = 0; i < f.size(); ++i)
        if (rt::EqualsNoCase(f[i], Columns[static_cast<size_t>(column)].DataField)) return static_cast<int>(i);
    return -1;
}

std::string DataGrid::CellText(long row, int column) const {
    const int field = FieldIndex(column);
    // FieldIndex gives -1 when unbound, so rows_ is only read when rows are bound; a row out of
    // range or a Null cell gives "".
    if (field < 0 || row < 0 || row >= rows_->count()) return "";
    const std::optional<std::string_view> v = rows_->cell(row, field);
    return v ? std::string(*v) : std::string();
}

void DataGrid::userHeadClick(int column) {
    dispatch([this, column] { if (Enabled && HeadClick && live()) HeadClick(column); });
}

}  // namespace ui
