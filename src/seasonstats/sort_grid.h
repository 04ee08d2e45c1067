#pragma once
// The sortable statistics grids of teams, skaters and goalies, written once: the data
// files of the program folder in a list, the chosen file's season table in a grid, and a
// click on a column header that sorts the rows already read by that column. The three
// windows differ only in their design (SortGridDesign).
#include <string>
#include <vector>

#include "league/tool_window.h"

// The TEAM column of each grid: wide enough for the longest team name of the sample league
// ("Harborview Herons") in the grid's font, with the cell's margins; the grid and the
// window are wider by as much, so every column still shows without scrolling.
inline constexpr double kTeamColumnWidth = 1800;
inline constexpr double kTeamColumnWiden = kTeamColumnWidth - 1500;

// What one grid window has of its own.
struct SortGridDesign {
    std::string caption;
    std::string prompt;  // above the file list
    std::string gridCaption;
    data::GridQuery query;
    // Where the controls lie, in twips.
    ui::Rect promptAt, fileAt, newAt, countAt, statusAt, gridAt;
    // Header text (leading blanks included), the field it shows, the width.
    std::vector<ui::GridColumn> columns;
};

class SortGrid : public ToolWindow {
public:
    ui::Array<ui::Label> Label1{this, "Label1"};
    ui::FileListBox File1{this, "File1"};
    ui::CommandButton cmdNew{this, "cmdNew"};
    ui::Label Label2{this, "Label2"};
    ui::Label Label3{this, "Label3"};
    ui::DataGrid DataGrid1{this, "DataGrid1"};

    // The sort memory: the field of the last header click and whether it sorted ascending.
    // It lasts the whole run: no new file, "View New Record" or closing resets it.
    std::string LastSortField;
    bool LastSortAscending = false;

protected:
    SortGrid(Program& app, const SortGridDesign& design);

private:
    void fileChosen() override;
    void fileOpened() override;
    void DataGrid1_HeaderClick(int ColIndex);
    void cmdNew_Click();

    data::GridQuery query_;
};
