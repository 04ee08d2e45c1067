/*
 * Helpers the grid benchmarks share. They pick a folder, build the big data_bench file in it, show
 * the skater sort window with that folder as the program's, and open a file in that window's grid.
 */
#include "grid_bench_common.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/program.h"
#include "bench_files.h"
#include "platform/files/files.h"
#include "seasonstats/frm_sort_skaters.h"

namespace grid_bench {

// Uses RK_BENCH_DIR when it is set and not empty, otherwise rk_grid_bench under the temp folder,
// creating it if needed.
std::string Folder() {
    const char* d = std::getenv("RK_BENCH_DIR");
    std::string dir = d && *d ? d : (std::filesystem::temp_directory_path() / "rk_grid_bench").string();
    std::filesystem::create_directories(dir);
    return dir;
}

std::string BigFile(const std::string& folder) {
    const std::string f = folder + "/Big.mdb";
    data_bench::MakeBigFile(f);
    return f;
}

FrmSortSkaters& ShowGrid(Program& app, const std::string& folder) {
    files::SetProgramFolder(folder);
    FrmSortSkaters& w = app.frmSortSkaters();
    app.dispatch([&] { w.Show(); });
    return w;
}

void OpenFile(FrmSortSkaters& w, const std::string& name) {
    // cmdNew is clicked first whenever it is enabled.
    if (w.cmdNew.Enabled) w.cmdNew.userClick();
    const auto& items = w.File1.items();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == name) {
            // A click on the file already selected opens it again, as a second click does.
            w.File1.userSelect(static_cast<int>(i));
            // An empty grid throws, so a benchmark never times a file that loaded no rows.
            if (w.DataGrid1.RowCount() == 0) throw std::runtime_error(name + " showed no rows");
            return;
        }
    throw std::runtime_error(name + " is not in the grid's file list");
}

}  // namespace grid_bench
