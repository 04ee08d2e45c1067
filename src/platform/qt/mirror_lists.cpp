// Combo boxes, list boxes, file lists and the data grid.
#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <functional>
#include <memory>

#include "platform/qt/form_window.h"
#include "platform/qt/mirror.h"
#include "platform/qt/qt_host.h"

namespace rkqt {
namespace {

// A combo box or a list widget gets the model's items afresh.
template <class W>
void fillItems(W* w, const std::vector<std::string>& items) {
    w->clear();
    QStringList l;
    l.reserve(static_cast<qsizetype>(items.size()));
    for (auto& s : items) l << qs(s);
    w->addItems(l);
}

// Tells when a combo box's list opens and closes, whoever opens or closes it: the user, the
// program, or the windowing system taking the list away.
class ListWatch : public QObject {
public:
    ListWatch(QObject* parent, std::function<void(bool open)> shown) : QObject(parent), shown_(std::move(shown)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) shown_(true);
        else if (e->type() == QEvent::Hide) shown_(false);
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void(bool)> shown_;
};

// A combo box whose list, with the window that holds it, is made when it first drops down:
// made with the box, it cost as much as eight labels, and most lists are never opened.
class ComboWidget : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> beforeFirstList;

    void showPopup() override {
        if (beforeFirstList) std::exchange(beforeFirstList, nullptr)();
        QComboBox::showPopup();
    }
};

class ComboMirror : public Mirror {
public:
    ComboMirror(FormWindow& win, ui::ComboBox& c) : Mirror(win, c) {
        w_ = new ComboWidget(win.parentFor(*ctl_));
        w_->setInsertPolicy(QComboBox::NoInsert);
        QObject::connect(w_, &QComboBox::activated, w_, [this](int i) {
            if (ctl_ && !win_.host().syncing()) combo().userSelect(i);
        });
        // The list's own window: it shows and hides with the list.
        w_->beforeFirstList = [this] {
            w_->view()->window()->installEventFilter(new ListWatch(w_, [this](bool open) { userListShown(open); }));
        };
        adopt(w_);
        setStyle(c.Style);
    }
    QList<QWidget*> parts() const override {
        if (w_->lineEdit()) return {w_, w_->lineEdit()};
        return {w_};
    }

protected:
    ui::ComboBox& combo() const { return static_cast<ui::ComboBox&>(*ctl_); }

    void syncOwn(bool force) override {
        const ui::ComboBox& c = combo();
        if (c.Style != style_) setStyle(c.Style);
        if (force || c.items() != items_) {
            items_ = c.items();
            fillItems(w_, items_);
        }
        if (force || w_->currentIndex() != c.ListIndex) w_->setCurrentIndex(c.ListIndex);
        if (w_->isEditable() && w_->currentText() != qs(c.Text)) w_->setEditText(qs(c.Text));
        if (c.DroppedDown != dropped_) {
            dropped_ = c.DroppedDown;
            // The list drops down once the widget stands shown in its place.
            if (dropped_) QTimer::singleShot(0, w_, [this] { openList(); });
            else if (listShown()) w_->hidePopup();
        }
    }
    void applyBack(const QColor& c) override {
        setRole(w_, QPalette::Base, c);
        if (!w_->isEditable()) setRole(w_, QPalette::Button, c);
    }
    void applyFore(const QColor& c) override {
        setRole(w_, QPalette::Text, c);
        setRole(w_, QPalette::ButtonText, c);
    }

private:
    void openList() {
        if (ctl_ && combo().DroppedDown && w_->isVisible() && !listShown()) w_->showPopup();
    }
    void userListShown(bool open) {
        if (!ctl_ || win_.host().syncing()) return;
        if (open) {
            combo().DroppedDown = true;
            dropped_ = true;
            return;
        }
        // A choice arrives as activated right after the list closes and closes the model's
        // list; a list the model still holds open afterwards was closed without a choice.
        QTimer::singleShot(0, w_, [this] {
            if (ctl_ && combo().DroppedDown) combo().userDismiss();
        });
    }

    void setStyle(int style) {
        style_ = style;
        // 0 and 1 take typed text; 2 is a pick list only.
        w_->setEditable(style != 2);
        if (QLineEdit* e = w_->lineEdit()) {
            QObject::connect(e, &QLineEdit::textEdited, e, [this](const QString& t) {
                if (ctl_ && !win_.host().syncing()) combo().userSetText(t.toStdString());
            });
            win_.watch(this, e);
        }
        invalidate();
    }

    // Asked without making the list: one never dropped down is not shown.
    bool listShown() const { return !w_->beforeFirstList && w_->view()->isVisible(); }

    ComboWidget* w_;
    std::vector<std::string> items_;
    int style_ = -1;
    bool dropped_ = false;
};

// A list that selects nothing when it takes the focus: a list of the original stood with
// no selection until the user chose an item, and choosing runs the program's Click.
class QuietFocusList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent* e) override {
        const bool hadCurrent = currentIndex().isValid();
        {
            QSignalBlocker quiet(this);
            QListWidget::focusInEvent(e);
            if (!hadCurrent) selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        }
    }
};

// List boxes and file lists: the same widget over different item sources.
class ListMirror : public Mirror {
public:
    ListMirror(FormWindow& win, ui::Control& c) : Mirror(win, c) {
        w_ = new QuietFocusList(win.parentFor(*ctl_));
        w_->setUniformItemSizes(true);
        // A mouse choice arrives as a press (also on the selected item, which the program
        // treats as a choice); keys that move the selection arrive as a row change.
        QObject::connect(w_, &QListWidget::itemPressed, w_, [this](QListWidgetItem* it) { userRow(w_->row(it)); });
        QObject::connect(w_, &QListWidget::currentRowChanged, w_, [this](int row) {
            if (QApplication::mouseButtons() != Qt::NoButton || !userRow(row)) return;
            // The key selects its row after this signal, over what the program made of the
            // choice meanwhile (a refused one puts the list back): once the key is done, the
            // list shows the model's choice again.
            QTimer::singleShot(0, w_, [this] {
                if (ctl_) win_.host().refresh();
            });
        });
        QObject::connect(w_, &QListWidget::itemSelectionChanged, w_, [this] { userSelection(); });
        adopt(w_);
    }
    QList<QWidget*> parts() const override { return {w_, w_->viewport()}; }

protected:
    bool dblClickFromMouse() const override { return true; }
    bool isFileList() const { return ctl_->kind() == ui::Kind::FileListBox; }
    const std::vector<std::string>& items() const {
        return isFileList() ? static_cast<ui::FileListBox&>(*ctl_).items() : static_cast<ui::ListBox&>(*ctl_).items();
    }
    int listIndex() const {
        return isFileList() ? static_cast<ui::FileListBox&>(*ctl_).ListIndex.get()
                            : static_cast<ui::ListBox&>(*ctl_).ListIndex.get();
    }

    void syncOwn(bool force) override {
        if (force || items() != items_) {
            items_ = items();
            fillItems(w_, items_);
        }
        int multi = 0;
        if (!isFileList()) {
            const ui::ListBox& lb = static_cast<ui::ListBox&>(*ctl_);
            multi = lb.MultiSelect;
            if (force || multi != multi_) {
                multi_ = multi;
                w_->setSelectionMode(multi == 0   ? QAbstractItemView::SingleSelection
                                     : multi == 1 ? QAbstractItemView::MultiSelection
                                                  : QAbstractItemView::ExtendedSelection);
            }
            if (force || lb.TopIndex != top_) {
                top_ = lb.TopIndex;
                if (QListWidgetItem* it = w_->item(top_)) w_->scrollToItem(it, QAbstractItemView::PositionAtTop);
            }
        }
        const int idx = listIndex();
        if (force || w_->currentRow() != idx || (multi == 0 && !showsOnly(idx))) {
            w_->setCurrentRow(idx);
            if (idx < 0 && multi == 0) w_->clearSelection();
        }
        if (multi) {
            const auto& sel = static_cast<ui::ListBox&>(*ctl_).Selected;
            for (int i = 0; i < w_->count(); ++i) {
                const bool s = i < static_cast<int>(sel.size()) && sel[i];
                if (w_->item(i)->isSelected() != s) w_->item(i)->setSelected(s);
            }
        }
    }
    void applyBack(const QColor& c) override { setRole(w_, QPalette::Base, c); }
    void applyFore(const QColor& c) override { setRole(w_, QPalette::Text, c); }

private:
    // True when the choice went to the model.
    bool userRow(int row) {
        if (!ctl_ || win_.host().syncing() || row < 0) return false;
        if (isFileList()) static_cast<ui::FileListBox&>(*ctl_).userSelect(row);
        else static_cast<ui::ListBox&>(*ctl_).userSelect(row);
        return true;
    }
    // A list of one choice highlights that row alone (none when nothing is chosen): the
    // user's keys may have highlighted another with the current row left on the choice.
    bool showsOnly(int row) const {
        const QItemSelection sel = w_->selectionModel()->selection();
        if (row < 0) return sel.isEmpty();
        return sel.size() == 1 && sel.first().top() == row && sel.first().bottom() == row;
    }
    // A multi-select list's marks are read by the program as plain values.
    void userSelection() {
        if (!ctl_ || win_.host().syncing() || isFileList()) return;
        ui::ListBox& lb = static_cast<ui::ListBox&>(*ctl_);
        if (lb.MultiSelect == 0) return;
        lb.Selected.assign(static_cast<size_t>(lb.ListCount()), false);
        for (int i = 0; i < w_->count() && i < lb.ListCount(); ++i) lb.Selected[i] = w_->item(i)->isSelected();
    }

    QListWidget* w_;
    std::vector<std::string> items_;
    int multi_ = -1, top_ = -1;
};

// The grid's rows as the table view reads them: straight from the rows the model's grid
// is bound to, one cell at a time as the view paints it, so a table of any length costs
// the same to show, re-sort and scroll. The model keeps its own hold on those rows, so what
// a view reads stays valid until the next sync resets it.
class GridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void set(const ui::DataGrid& g) {
        beginResetModel();
        headers_.clear();
        fieldOf_.clear();
        for (int c = 0; c < static_cast<int>(g.Columns.size()); ++c) {
            headers_ << qs(g.Columns[static_cast<size_t>(c)].Caption);
            fieldOf_.push_back(g.FieldIndex(c));
        }
        rows_ = g.source();
        count_ = rows_ ? static_cast<int>(std::min<long>(rows_->count(), INT_MAX)) : 0;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count_; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : headers_.size(); }
    QVariant data(const QModelIndex& i, int role) const override {
        if (role != Qt::DisplayRole || !i.isValid() || i.row() >= count_) return {};
        const int field = fieldOf_[static_cast<size_t>(i.column())];
        if (field < 0) return QString();
        const std::optional<std::string_view> v = rows_->cell(i.row(), field);
        return v ? QString::fromUtf8(v->data(), static_cast<qsizetype>(v->size())) : QString();
    }
    // Cells can be selected but never edited: the grid only shows its rows.
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }
    bool setData(const QModelIndex&, const QVariant&, int) override { return false; }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role == Qt::DisplayRole && o == Qt::Horizontal && section < headers_.size()) return headers_[section];
        return QAbstractTableModel::headerData(section, o, role);
    }

private:
    QStringList headers_;
    std::vector<int> fieldOf_;
    std::shared_ptr<const ui::GridRows> rows_;
    int count_ = 0;
};

bool sameColumns(const std::vector<ui::GridColumn>& a, const std::vector<ui::GridColumn>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].Caption != b[i].Caption || a[i].DataField != b[i].DataField || a[i].Width != b[i].Width ||
            a[i].Visible != b[i].Visible)
            return false;
    return true;
}

class GridMirror : public Mirror {
public:
    GridMirror(FormWindow& win, ui::DataGrid& g) : Mirror(win, g) {
        w_ = new QWidget(win.parentFor(*ctl_));
        // The grid's bars are the desktop's, not the form's colour (a copied palette would
        // still inherit: the roles must be set).
        QPalette desk = QApplication::palette();
        for (auto role : {QPalette::Window, QPalette::Button, QPalette::WindowText, QPalette::ButtonText})
            desk.setColor(role, desk.color(role));
        w_->setPalette(desk);
        auto* lay = new QVBoxLayout(w_);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->setSpacing(0);
        caption_ = new QLabel(w_);
        caption_->setAlignment(Qt::AlignCenter);
        caption_->setFrameStyle(QFrame::Panel | QFrame::Raised);
        caption_->setAutoFillBackground(true);
        caption_->setBackgroundRole(QPalette::Button);  // a bar of the grid, not of the form
        caption_->hide();
        table_ = new QTableView(w_);
        model_ = new GridModel(table_);
        table_->setModel(model_);
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // One cell at a time: a header click then marks no whole column, which would say
        // the rows were put in its order even when they could not be (no file shown).
        table_->setSelectionMode(QAbstractItemView::SingleSelection);
        table_->verticalHeader()->hide();
        // Rows of one height: the view finds any row by arithmetic, however many there are.
        table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table_->setWordWrap(false);
        QHeaderView* head = table_->horizontalHeader();
        head->setSectionsClickable(true);
        head->setHighlightSections(false);
        head->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        head->setStretchLastSection(false);
        QObject::connect(head, &QHeaderView::sectionClicked, table_, [this](int col) {
            if (ctl_ && !win_.host().syncing()) static_cast<ui::DataGrid&>(*ctl_).userHeadClick(col);
        });
        lay->addWidget(caption_);
        lay->addWidget(table_);
        adopt(w_);
    }
    QList<QWidget*> parts() const override { return {w_, table_->viewport()}; }

protected:
    void syncOwn(bool force) override {
        const ui::DataGrid& g = static_cast<ui::DataGrid&>(*ctl_);
        if (force || g.Caption != captionText_) {
            captionText_ = g.Caption;
            caption_->setText(qs(captionText_));
            caption_->setVisible(!captionText_.empty());
        }
        if (force || g.dataVersion() != version_ || !sameColumns(g.Columns, columns_)) {
            version_ = g.dataVersion();
            columns_ = g.Columns;
            model_->set(g);
            // A reset gives every column the default width again.
            for (size_t c = 0; c < columns_.size(); ++c) {
                table_->setColumnWidth(static_cast<int>(c), win_.toPx(columns_[c].Width));
                table_->setColumnHidden(static_cast<int>(c), !columns_[c].Visible);
            }
        }
    }
    void zoomChanged() override {
        for (size_t c = 0; c < columns_.size(); ++c) table_->setColumnWidth(static_cast<int>(c), win_.toPx(columns_[c].Width));
    }
    void applyFont(const QFont& f) override {
        table_->setFont(f);
        QFont bold = f;
        bold.setBold(true);
        table_->horizontalHeader()->setFont(bold);
        caption_->setFont(bold);
        table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(f).height() + 4);
    }
    void applyBack(const QColor& c) override { setRole(table_, QPalette::Base, c); }
    void applyFore(const QColor& c) override { setRole(table_, QPalette::Text, c); }

private:
    QWidget* w_;
    QLabel* caption_;
    QTableView* table_;
    GridModel* model_;
    std::string captionText_;
    std::vector<ui::GridColumn> columns_;
    uint64_t version_ = 0;
};

}  // namespace

std::unique_ptr<Mirror> makeListMirror(FormWindow& win, ui::Control& c) {
    switch (c.kind()) {
        case ui::Kind::ComboBox: return std::make_unique<ComboMirror>(win, static_cast<ui::ComboBox&>(c));
        case ui::Kind::ListBox:
        case ui::Kind::FileListBox: return std::make_unique<ListMirror>(win, c);
        case ui::Kind::DataGrid: return std::make_unique<GridMirror>(win, static_cast<ui::DataGrid&>(c));
        default: return nullptr;
    }
}

}  // namespace rkqt
