// Text boxes, buttons, option buttons and check boxes.
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include "platform/qt/form_window.h"
#include "platform/qt/mirror.h"
#include "platform/qt/qt_host.h"
#include "platform/ui/app.h"
#include "platform/ui/form.h"

namespace rkqt {
namespace {


// The character code a key press hands to KeyPress, -1 for keys that have none.
int keyAscii(const QKeyEvent* ke) {
    // Backspace, Return, Enter and Escape are mapped here first because their text is a control
    // character, which the check at the end would turn into -1 (Enter's text is "\r", 13).
    switch (ke->key()) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Escape: return 27;
        default: break;
    }
    // A Ctrl or Meta chord types no character, so it returns -1 and the widget keeps the key for
    // its own shortcuts.
    if (ke->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return -1;
    const QString t = ke->text();
    if (t.isEmpty()) return -1;
    const int code = t.at(0).unicode();
    // Only the first UTF-16 unit is read. Codes below 32 and 127 are dropped, so Tab (text "\t",
    // 9) gives -1 and is left to the widget.
    return code >= 32 && code != 127 ? code : -1;
}

class TextMirror : public Mirror {
public:
    // Exactly one of line_ and multi_ is made, chosen by MultiLine here; every later method tests
    // line_ or multi_ to pick its path.
    TextMirror(FormWindow& win, ui::TextBox& tb) : Mirror(win, tb) {
        if (tb.MultiLine) {
            multi_ = new QPlainTextEdit(win.parentFor(*ctl_));
            QObject::connect(multi_, &QPlainTextEdit::textChanged, multi_, [this] { edited(); });
            QObject::connect(multi_, &QPlainTextEdit::selectionChanged, multi_, [this] { selected(); });
            adopt(multi_);
        } else {
            line_ = new QLineEdit(win.parentFor(*ctl_));
            QObject::connect(line_, &QLineEdit::textChanged, line_, [this] { edited(); });
            QObject::connect(line_, &QLineEdit::selectionChanged, line_, [this] { selected(); });
            adopt(line_);
        }
    }
    QList<QWidget*> parts() const override {
        // The viewport is listed too, because a plain text edit's mouse events arrive on its
        // viewport and not on the edit itself.
        if (multi_) return {multi_, multi_->viewport()};
        return {line_};
    }

    bool handleEvent(QWidget* part, QEvent* e) override {
        // A key press goes through key() only while the model control still exists; a true result
        // means the event is consumed.
        if (e->type() == QEvent::KeyPress && ctl_) return key(static_cast<QKeyEvent*>(e));
        return Mirror::handleEvent(part, e);
    }

protected:
    ui::TextBox& box() const { return static_cast<ui::TextBox&>(*ctl_); }
    bool clickFromMouse() const override { return true; }
    bool consumesMouse() const override { return false; }

    // Each property is compared with its cached copy, so the widget is touched only when the model
    // changed; force applies them all again.
    void syncOwn(bool force) override {
        const ui::TextBox& tb = box();
        if (force || tb.Text.get() != text_) {
            text_ = tb.Text;
            // A user's edit is already in the widget: setting it again would move the caret.
            if (widgetText() != text_) setWidgetText(text_);
        }
        if (force || tb.Locked != locked_) {
            locked_ = tb.Locked;
            if (line_) line_->setReadOnly(locked_);
            else multi_->setReadOnly(locked_);
        }
        if (force || tb.Alignment != align_) {
            align_ = tb.Alignment;
            if (line_) {
                line_->setAlignment(horizontal(align_) | Qt::AlignVCenter);
            } else {
                QTextOption o = multi_->document()->defaultTextOption();
                o.setAlignment(horizontal(align_));
                multi_->document()->setDefaultTextOption(o);
            }
        }
        if (force || tb.MaxLength != maxLength_) {
            maxLength_ = tb.MaxLength;
            // Setting it lays the text out again even when it is the same length.
            const int length = maxLength_ > 0 ? maxLength_ : 32767;
            if (line_ && line_->maxLength() != length) line_->setMaxLength(length);
        }
        if (force || tb.BorderStyle != border_) {
            border_ = tb.BorderStyle;
            if (line_) line_->setFrame(border_ != 0);
            else multi_->setFrameShape(border_ ? QFrame::StyledPanel : QFrame::NoFrame);
        }
        if (multi_ && (force || tb.ScrollBars != scrollBars_)) {
            scrollBars_ = tb.ScrollBars;
            // Bit 1 turns on the horizontal bar and bit 2 the vertical one: 3 shows both, 2 only
            // the vertical.
            const bool h = scrollBars_ & 1, v = scrollBars_ & 2;
            multi_->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            multi_->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            // Lines wrap unless the box scrolls sideways.
            multi_->setLineWrapMode(h ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        }
    }
    void applyBack(const QColor& c) override { setRole(widget_, QPalette::Base, c); }
    void applyFore(const QColor& c) override { setRole(widget_, QPalette::Text, c); }

private:
    std::string widgetText() const {
        if (line_) return line_->text().toStdString();
        // The model's line ends are CR LF and the plain text edit's are LF, so "a\nb" is read back
        // as "a\r\nb"; setWidgetText converts the other way.
        return multi_->toPlainText().replace('\n', "\r\n").toStdString();
    }

    void setWidgetText(const std::string& text) {
        if (line_) {
            line_->setText(qs(text));
            return;
        }
        QString t = qs(text);
        t.replace("\r\n", "\n");
        const QString now = multi_->toPlainText();
        // If the widget holds "ab" and the new text is "abc", only "c" is inserted, through a
        // separate cursor, so the user's caret stays put. An empty widget or any other change
        // replaces the whole text.
        if (!now.isEmpty() && t.startsWith(now)) {
            // Text added at the end (a log growing) keeps the view where it is.
            QTextCursor c(multi_->document());
            c.movePosition(QTextCursor::End);
            c.insertText(t.mid(now.size()));
        } else {
            multi_->setPlainText(t);
        }
    }

    void edited() {
        // Changes made while the host syncs come from setWidgetText, so they are not reported back
        // as user edits; an unchanged text is not reported either.
        if (!ctl_ || win_.host().syncing()) return;
        const std::string t = widgetText();
        if (t != box().Text.get()) box().userSetText(t);
    }

    // The selection as the model counts it: bytes of its text, where a line end is CR LF.
    // A plain value, no event: it is kept current also while the host syncs.
    void selected() {
        if (!ctl_) return;
        int start = 0, end = 0;
        QString text;
        if (line_) {
            text = line_->text();
            // With nothing selected, start and end are both the caret, so SelLength comes out as
            // 0.
            start = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
            end = line_->hasSelectedText() ? line_->selectionEnd() : start;
        } else {
            text = multi_->toPlainText();
            const QTextCursor c = multi_->textCursor();
            start = c.selectionStart();
            end = c.selectionEnd();
        }
        // Turns a count of UTF-16 units into the UTF-8 byte length of that prefix, with each LF
        // counted as CR LF in a multi-line box. For "é\nx" with chars 3, "é\r\nx" is 2+2+1 = 5
        // bytes.
        auto bytes = [&text, this](int chars) {
            QString head = text.left(chars);
            if (multi_) head.replace('\n', "\r\n");
            return static_cast<int>(head.toUtf8().size());
        };
        ui::TextBox& tb = box();
        tb.SelStart = bytes(start);
        // The length is the difference of the two prefix byte counts, so multi-byte characters
        // inside the selection are counted correctly.
        tb.SelLength = bytes(end) - tb.SelStart;
    }

    // The key goes through the window's and the box's KeyPress first, which may change
    // or cancel it; the widget then applies what is left at its caret.
    bool key(QKeyEvent* ke) {
        const int k = keyAscii(ke);
        // A key with no code is not consumed, so the widget handles it normally.
        if (k < 0) return false;
        ui::TextBox* tb = &box();
        int out = k;
        // Each handler gets the code by reference. The form's Form_KeyPress runs first when
        // KeyPreview is set, and the box's KeyPress runs only if the form left the code nonzero.
        tb->app().dispatch([tb, k, &out] {
            int kk = k;
            if (tb->form().KeyPreview) tb->form().Form_KeyPress(kk);
            if (kk != 0 && tb->KeyPress) tb->KeyPress(kk);
            out = kk;
        });
        // A code set to 0 cancels the key: the event is consumed and nothing is typed. The event
        // is also consumed if the control went away while the handlers ran.
        if (!ctl_ || out == 0) return true;
        // An unchanged code is given back to the widget, which types it itself. A changed one is
        // applied by hand below: for example 'a' (97) turned into 'A' (65) inserts "A".
        if (out == k) return false;
        if (line_) {
            if (out == 8) line_->backspace();
            else if (out >= 32) line_->insert(QString(QChar(out)));
        } else {
            QTextCursor c = multi_->textCursor();
            if (out == 8) c.deletePreviousChar();
            else if (out == 13) c.insertText("\n");
            else if (out >= 32) c.insertText(QString(QChar(out)));
            multi_->setTextCursor(c);
        }
        return true;
    }

    QLineEdit* line_ = nullptr;
    QPlainTextEdit* multi_ = nullptr;
    std::string text_;
    bool locked_ = false;
    // These start at -1, which differs from any non-negative model value, so the first comparison
    // in syncOwn applies them.
    int align_ = -1, maxLength_ = -1, border_ = -1, scrollBars_ = -1;
};

class ButtonMirror : public Mirror {
public:
    ButtonMirror(FormWindow& win, ui::CommandButton& b) : Mirror(win, b) {
        w_ = new QPushButton(win.parentFor(*ctl_));
        // Without auto-default the button does not become the default when it takes focus; only
        // the model's Default, applied in syncOwn, decides that.
        w_->setAutoDefault(false);
        QObject::connect(w_, &QPushButton::clicked, w_, [this] {
            if (ctl_) ctl_->userClick();
        });
        adopt(w_);
    }

protected:
    void syncOwn(bool force) override {
        const ui::CommandButton& b = static_cast<ui::CommandButton&>(*ctl_);
        if (force || b.Caption != caption_) {
            caption_ = b.Caption;
            w_->setText(qs(caption_));
        }
        // Default is compared with the widget's own state, so it needs no cached copy.
        if (force || b.Default != w_->isDefault()) w_->setDefault(b.Default);
    }
    // A standard button keeps the desktop's face; only its text colour follows.
    void applyFore(const QColor& c) override { setRole(w_, QPalette::ButtonText, c); }

private:
    QPushButton* w_;
    std::string caption_;
};

// The model decides the mark: a click only reports itself.
template <class Base>
class ModelChecked : public Base {
public:
    using Base::Base;

protected:
    // With an empty nextCheckState, a click no longer toggles the mark. The mark changes only when
    // syncMark copies it from the model.
    void nextCheckState() override {}
};

// Option buttons and check boxes: a caption beside a mark the model sets.
template <class Widget, class Model>
class ToggleMirror : public Mirror {
public:
    ToggleMirror(FormWindow& win, Model& c) : Mirror(win, c) {
        w_ = new ModelChecked<Widget>(win.parentFor(*ctl_));
        // The background is filled so that the Window colour set by applyBack is actually painted
        // behind the caption.
        w_->setAutoFillBackground(true);
        QObject::connect(w_, &Widget::clicked, w_, [this] {
            if (ctl_) ctl_->userClick();
        });
        adopt(w_);
    }

protected:
    // The two subclasses differ only in how they read the model's value into the mark.
    virtual void syncMark(const Model& c, bool force) = 0;
    void syncOwn(bool force) override {
        const Model& c = static_cast<Model&>(*ctl_);
        if (force || c.Caption != caption_) {
            caption_ = c.Caption;
            w_->setText(qs(caption_));
        }
        syncMark(c, force);
        if (force || c.Alignment != align_) {
            align_ = c.Alignment;
            // Right-to-left direction puts the caption on the left and the mark on the right for
            // vbRightJustify.
            w_->setLayoutDirection(align_ == ui::vbRightJustify ? Qt::RightToLeft : Qt::LeftToRight);
        }
    }
    void applyBack(const QColor& c) override { setRole(w_, QPalette::Window, c); }
    void applyFore(const QColor& c) override {
        setRole(w_, QPalette::WindowText, c);
        setRole(w_, QPalette::ButtonText, c);
    }

    Widget* w_;

private:
    std::string caption_;
    int align_ = -1;
};

class OptionMirror : public ToggleMirror<QRadioButton, ui::OptionButton> {
public:
    OptionMirror(FormWindow& win, ui::OptionButton& o) : ToggleMirror(win, o) {
        // Left on, Qt would clear the sibling buttons under the same parent itself, without going
        // through the model.
        w_->setAutoExclusive(false);  // the model groups by container
    }

protected:
    void syncMark(const ui::OptionButton& o, bool force) override {
        if (force || o.Value.get() != w_->isChecked()) w_->setChecked(o.Value);
    }
};

class CheckMirror : public ToggleMirror<QCheckBox, ui::CheckBox> {
public:
    using ToggleMirror::ToggleMirror;

protected:
    void syncMark(const ui::CheckBox& c, bool force) override {
        // A Value of 1 is checked, 2 is partially checked, and anything else (0, or for example 5)
        // is unchecked.
        const Qt::CheckState s = c.Value == 1 ? Qt::Checked : c.Value == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
        if (force || s != w_->checkState()) {
            // The tristate mode is turned on only while the partial state is shown.
            w_->setTristate(s == Qt::PartiallyChecked);
            w_->setCheckState(s);
        }
    }
};

}  // namespace

// Any kind other than these four yields nullptr.
std::unique_ptr<Mirror> makeInputMirror(FormWindow& win, ui::Control& c) {
    switch (c.kind()) {
        case ui::Kind::TextBox: return std::make_unique<TextMirror>(win, static_cast<ui::TextBox&>(c));
        case ui::Kind::CommandButton: return std::make_unique<ButtonMirror>(win, static_cast<ui::CommandButton&>(c));
        case ui::Kind::OptionButton: return std::make_unique<OptionMirror>(win, static_cast<ui::OptionButton&>(c));
        case ui::Kind::CheckBox: return std::make_unique<CheckMirror>(win, static_cast<ui::CheckBox&>(c));
        default: return nullptr;
    }
}

}  // namespace rkqt
