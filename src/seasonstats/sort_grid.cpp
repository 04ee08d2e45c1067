#include "seasonstats/sort_grid.h"

#include "league/tool_looks.h"

SortGrid::SortGrid(Program& a, const SortGridDesign& d)
    : ToolWindow(a, {.folder = DataFolder::Program}), query_(d.query) {
    // The grid fills the window below the file list, with its own left margin all round.
    SetFrame({.caption = d.caption,
              .border = ui::vbFixedSingle,
              .width = d.gridAt.left * 2 + d.gridAt.width,
              .height = d.gridAt.top + d.gridAt.height + d.gridAt.left});
    ui::Design(Label1.add(1), {.at = d.promptAt, .caption = d.prompt});
    // Every other list of data files shows "*.mdb"; this one also lists names that go on
    // after the extension.
    useFileList(File1, nullptr, "*.mdb*");
    ui::Design(File1, {.at = d.fileAt, .back = ui::sys::WindowText, .fore = ui::vbWhite});
    ui::Design(cmdNew, {.at = d.newAt, .caption = "View New Record", .enabled = false});
    ui::Design(Label2, {.at = d.countAt, .font = looks::kBold});
    ui::Design(Label3, {.at = d.statusAt, .font = looks::kBold});
    ui::Design(DataGrid1, {.at = d.gridAt, .caption = d.gridCaption});
    DataGrid1.Columns = d.columns;

    cmdNew.Click = [this] { cmdNew_Click(); };
    DataGrid1.HeadClick = [this](int col) { DataGrid1_HeaderClick(col); };
}

// A file click, or a file that failed to open: no file is shown, another may be chosen.
// The rows, the count and the status of a file shown before stay in sight.
void SortGrid::fileChosen() {
    File1.Enabled = true;
    cmdNew.Enabled = false;
}

void SortGrid::fileOpened() {
    requireTable(std::string(data::GridQueryTable(query_)));
    const long n = showQuery(DataGrid1, query_);
    File1.Enabled = false;
    cmdNew.Enabled = true;
    Label2.Caption = std::to_string(n) + " Records";
    Label3.Caption = "";
    // The sort memory is kept: a new file keeps it, not the sort.
}

void SortGrid::DataGrid1_HeaderClick(int ColIndex) {
    if (ColIndex < 0 || ColIndex >= static_cast<int>(DataGrid1.Columns.size())) {
        Label3.Caption = "Can't sort!";
        return;
    }
    const std::string field = DataGrid1.Columns[static_cast<size_t>(ColIndex)].DataField;
    // The same field sorted ascending last turns to descending; anything else sorts
    // ascending. The memory changes before the sort, so a click that cannot sort (no
    // file yet, or given up) still counts.
    std::string clause;
    if (field != LastSortField || !LastSortAscending) {
        clause = field + " ASC";
        LastSortAscending = true;
    } else {
        clause = field + " DESC";
        LastSortAscending = false;
    }
    LastSortField = field;
    try {
        sortGrid(clause);
    } catch (const data::Error&) {
        Label3.Caption = "Can't sort!";
        return;
    }
    Label3.Caption = "Sorted by " + clause + "ENDING";
}

// Gives the file up; the count and the status keep what they show.
void SortGrid::cmdNew_Click() {
    closeDataFile();
    File1.Enabled = true;
    cmdNew.Enabled = false;
}
