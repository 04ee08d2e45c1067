#pragma once
// What every league tool window shares (the statistics viewer, the standings, the
// sortable grids, trades, releases, signings, the ratings viewer, the team editor, the
// file copy, and the team and save selections of a game): the main menu hidden while the
// tool is open and shown again at its close; a list of the data files of one folder; the
// data file chosen in it, open until another is chosen or the window closes; the team list
// of that file; the roster stores the tool loads teams into, dropped at its close; and the
// grid that shows a sorted query. See "Tool windows" in src/platform/ui/README.md.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/program.h"
#include "app/side.h"
#include "platform/data/database.h"
#include "platform/ui/ui.h"

class RosterStore;
struct RosterData;

// The folder a tool's list of data files shows.
enum class DataFolder {
    Current,  // the current folder when the window loads
    Program,  // the program folder
};

// The roster stores a tool drops at its close.
enum class DroppedStores { None, Away, AwayAndHome };

// A tool window's setup, in one statement:
// ToolWindow(a, {.folder = DataFolder::Program, .mainMenu = true, .drops = DroppedStores::Away}).
struct ToolSetup {
    DataFolder folder = DataFolder::Current;
    // The main menu hidden while the tool is open and shown at its close.
    bool mainMenu = true;
    DroppedStores drops = DroppedStores::None;
};

class ToolWindow : public ui::Form {
public:
    ~ToolWindow() override;

    // A tool's own load and unload steps go in onLoad and onUnload.
    void Form_Load() final;
    void Form_Unload(int& Cancel) final;

    // A file that the tool cannot work with, found while it opens (what() ends the
    // sentence "\"<file>\" is not a league data file: ").
    struct NotALeagueFile : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

protected:
    ToolWindow(Program& app, ToolSetup setup);

    // Makes `list` the window's list of data files: its click opens the chosen file
    // (closing the one before), and `nameBox`, when given, receives the file's name.
    // Called in the constructor; the list shows the setup's folder once the window loads.
    void useFileList(ui::FileListBox& list, ui::TextBox* nameBox = nullptr, const std::string& pattern = "*.mdb");
    // Makes `list` show the setup's folder once the window loads, leaving its clicks to the
    // window: for a tool that works on whole files and opens none.
    void listFolder(ui::FileListBox& list, const std::string& pattern = "*.mdb");

    // Hooks of a file click. fileChosen: the choice that belonged to the file before is
    // undone (run after that file is closed, and again when the new one fails to open).
    // fileOpened: the new file is open; check it and fill the window from it. A data::Error
    // or NotALeagueFile thrown here is reported, and the file is closed again.
    virtual void fileChosen() {}
    virtual void fileOpened() {}
    // The window's own steps of its load (after the work state was reset and the file
    // list points at its folder) and of its unload (before the file closes; it may cancel).
    virtual void onLoad() {}
    virtual void onUnload(int& Cancel) {}

    // The open data file; dataFile() throws data::Error kClosed while none is open.
    bool fileOpen() const { return db_.IsOpen(); }
    data::Database& dataFile();
    void closeDataFile();
    // Throws NotALeagueFile when the open file lacks the table, or its column.
    void requireTable(const std::string& table, const std::string& column = "");

    // Fills the lists with the "TEAM NAME" of every "TEAM INFO" row of the open file, in
    // table order (a sorted list sorts them). The lists are emptied first, so no team of
    // another file stays listed; an empty table shows "No Records Found". Throws
    // NotALeagueFile when the table or the column is missing.
    void listTeams(ui::ListBox& list, ui::ListBox* second = nullptr);

    // The roster store of a side: frmAway or frmHome.
    RosterStore& rosterStore(Side side);
    // Reads the team `name` of the open file and writes it into the side's store. A team
    // that cannot be loaded is reported and changes nothing. True when it was loaded;
    // `read`, when given, then receives the team as it was read.
    bool loadRoster(const std::string& name, Side side, RosterData* read = nullptr);

    // The sortable grids. Reads every row of a grid query from the open file and shows
    // them in `grid`, in the query's order; the rows are held, for sortGrid, until the data
    // file closes. Returns the number of rows.
    long showQuery(ui::DataGrid& grid, data::GridQuery query);
    // Puts the rows shown in the order of a clause ("PTS DESC") and shows them again,
    // without reading the file. Throws data::Error kClosed when no rows are held (no file,
    // or it was closed) and kColumnNotFound for a clause that names no field, leaving the
    // order as it was.
    void sortGrid(std::string_view clause);

    Program& app;

private:
    // Runs the window's work-state reset: see ToolWindowWith.
    virtual void resetWork() {}
    void chooseDataFile();
    void failedFile(const std::string& message);

    ToolSetup setup_;
    ui::FileListBox* fileList_ = nullptr;
    ui::TextBox* nameBox_ = nullptr;
    data::Database db_;  // not open until a file is chosen
    ui::DataGrid* grid_ = nullptr;
    // Shared with the grid, which keeps showing them after the file closes.
    std::shared_ptr<data::SortedResult> gridRows_;
};

// How the tools report a data file that fails while it is read: "The data file \"<file>\"
// could not be opened: " and the file's error.
std::string CouldNotBeOpened(const std::string& fileName, const data::Error& e);

// A tool with per-use work state: `work` starts from Work's member initialisers at every
// load of the window, in one statement, whatever the use before left in it. Base is
// ToolWindow or a frame built on it (LeagueTool).
template <class Work, class Base = ToolWindow>
class ToolWindowWith : public Base {
protected:
    using Base::Base;
    Work work;

private:
    void resetWork() final { work = Work{}; }
};
