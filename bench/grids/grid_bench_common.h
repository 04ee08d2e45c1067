#pragma once
// What the grid benchmarks share: the big file, and the skater grid driven as a user does.
#include <string>

class Program;
class FrmSortSkaters;

namespace grid_bench {

// The skater grid's columns that the benchmarks click: a number column and a text column.
constexpr int kPtsColumn = 7;     // " PTS"
constexpr int kPlayerColumn = 1;  // "         PLAYER"

// The 32,767-row league file, built once in `folder` (kept between runs).
std::string BigFile(const std::string& folder);
// The folder for the benchmarks' files: RK_BENCH_DIR, or a folder under /tmp.
std::string Folder();

// Makes `folder` the program folder and shows the skater grid of `app`.
FrmSortSkaters& ShowGrid(Program& app, const std::string& folder);
// Clicks the file `name` in the grid's list (giving up the file shown before).
void OpenFile(FrmSortSkaters& w, const std::string& name);

}  // namespace grid_bench
