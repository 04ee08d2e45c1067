#include "league/tool_window.h"

#include <memory>
#include <vector>

#include "league/carry_step.h"
#include "league/frm_away.h"
#include "league/frm_home.h"
#include "league/roster_loader.h"
#include "league/roster_store.h"
#include "league/tables.h"
#include "league/tool_looks.h"
#include "platform/files/files.h"
#include "shell/frm_main.h"

namespace {

using looks::kErrorTitle;

// The rows of a query as a grid reads them: in place, in their present order.
class ResultRows : public ui::GridRows {
public:
    explicit ResultRows(std::shared_ptr<const data::SortedResult> rows) : rows_(std::move(rows)) {}
    const std::vector<std::string>& fields() const override { return rows_->ColumnNames(); }
    long count() const override { return rows_->RecordCount(); }
    std::optional<std::string_view> cell(long row, int field) const override { return rows_->View(row, field); }

private:
    std::shared_ptr<const data::SortedResult> rows_;
};

}  // namespace

std::string CouldNotBeOpened(const std::string& fileName, const data::Error& e) {
    return "The data file \"" + fileName + "\" could not be opened: " + e.description;
}

ToolWindow::ToolWindow(Program& a, ToolSetup setup) : ui::Form(a), app(a), setup_(setup) {}

ToolWindow::~ToolWindow() = default;

void ToolWindow::useFileList(ui::FileListBox& list, ui::TextBox* nameBox, const std::string& pattern) {
    listFolder(list, pattern);
    nameBox_ = nameBox;
    list.Click = [this] { chooseDataFile(); };
}

void ToolWindow::listFolder(ui::FileListBox& list, const std::string& pattern) {
    fileList_ = &list;
    list.Pattern = pattern;
}

void ToolWindow::Form_Load() {
    resetWork();
    // The opener may hide the main menu before or after showing the tool; either way it
    // is out of sight while the tool is open. A main menu that is not loaded stays so.
    if (setup_.mainMenu)
        if (FrmMain* menu = app.peek<FrmMain>()) menu->Hide();
    // A list of the current folder shows the folder of the moment the window opens, as a
    // window created afresh would.
    if (fileList_)
        fileList_->Path = setup_.folder == DataFolder::Program ? app.programFolder() : files::CurrentFolder();
    onLoad();
}

void ToolWindow::Form_Unload(int& Cancel) {
    onUnload(Cancel);
    if (Cancel) return;
    closeDataFile();
    if (setup_.mainMenu) app.frmMain().Show();
    if (setup_.drops != DroppedStores::None) app.frmAway().cmdClose.press();
    if (setup_.drops == DroppedStores::AwayAndHome) app.frmHome().cmdClose.press();
}

data::Database& ToolWindow::dataFile() {
    if (!db_.IsOpen()) throw data::Error(data::errc::kClosed, "No data file is open.", "");
    return db_;
}

void ToolWindow::closeDataFile() {
    db_.Close();
    // The rows read belong to the file: a sort after it closed has nothing to sort.
    gridRows_.reset();
}

void ToolWindow::chooseDataFile() {
    const std::string fileName = fileList_->FileName();
    if (fileName.empty()) return;
    if (nameBox_) nameBox_->Text = fileName;
    // A new file is a new choice: nothing chosen in the file before it may act on this one.
    closeDataFile();
    fileChosen();
    // The file is opened where the list found it, whatever the current folder is now.
    try {
        db_ = data::Database::Open(files::Join(fileList_->Path, fileName));
        fileOpened();
    } catch (const NotALeagueFile& e) {
        failedFile("\"" + fileName + "\" is not a league data file: " + e.what());
    } catch (const data::Error& e) {
        failedFile(CouldNotBeOpened(fileName, e));
    }
}

// The window stays usable: no file open, nothing of it listed, the list ready for another.
void ToolWindow::failedFile(const std::string& message) {
    closeDataFile();
    fileChosen();
    MsgBox(message, ui::vbExclamation, kErrorTitle);
}

void ToolWindow::requireTable(const std::string& table, const std::string& column) {
    if (const std::optional<tables::Lack> lack =
            tables::Lacking(dataFile(), table, column.empty() ? std::vector<std::string>{} : std::vector<std::string>{column}))
        throw NotALeagueFile(lack->ofIt());
}

void ToolWindow::listTeams(ui::ListBox& list, ui::ListBox* second) {
    list.Clear();
    if (second) second->Clear();
    requireTable("TEAM INFO", "TEAM NAME");
    data::Recordset rs = db_.OpenTable("TEAM INFO");
    if (rs.RecordCount() == 0) {
        NoRecordsFound(app);
        return;
    }
    for (; !rs.EOF_(); rs.MoveNext()) {
        // A Null name names no team that could be chosen.
        std::optional<std::string> name = rs.Value("TEAM NAME");
        if (!name) continue;
        list.AddItem(*name);
        if (second) second->AddItem(*name);
    }
}

RosterStore& ToolWindow::rosterStore(Side side) { return app.roster(side); }

bool ToolWindow::loadRoster(const std::string& name, Side side, RosterData* read) {
    RosterData roster;
    try {
        roster = ReadRoster(dataFile(), name, side == Side::Home, RosterStore::columnNames());
    } catch (const RosterLoadError& e) {
        MsgBox(e.what(), ui::vbExclamation, kErrorTitle);
        return false;
    }
    WriteRoster(roster, rosterStore(side));
    if (read) *read = std::move(roster);
    return true;
}

long ToolWindow::showQuery(ui::DataGrid& grid, data::GridQuery query) {
    auto rows = std::make_shared<data::SortedResult>(dataFile().Query(query));
    grid.Bind(std::make_shared<ResultRows>(rows));
    grid_ = &grid;
    gridRows_ = std::move(rows);
    return gridRows_->RecordCount();
}

void ToolWindow::sortGrid(std::string_view clause) {
    if (!gridRows_ || !grid_) throw data::Error(data::errc::kClosed, "No rows are shown to sort.", "");
    gridRows_->SortBy(clause);
    grid_->Refresh();
}
