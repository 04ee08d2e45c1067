// One use of the skater grid per run, to time as a whole process beside the sqlite3 shell:
//   grid_task make FOLDER            build FOLDER/Big.mdb (32,767 skater rows), once
//   grid_task open-sort FOLDER [COL] open Big.mdb in the grid and click header COL (" PTS")
// The shell's side, the same two orders on the same file:
//   sqlite3 FOLDER/Big.mdb "SELECT * FROM SKATERSTATS ORDER BY TEAM COLLATE NOCASE, rowid;
//                           SELECT * FROM SKATERSTATS ORDER BY PTS, rowid;"
#include <exception>
#include <iostream>
#include <string>

#include "app/program.h"
#include "grid_bench_common.h"
#include "platform/ui/headless_host.h"
#include "seasonstats/frm_sort_skaters.h"

int main(int argc, char** argv) {
    try {
        const std::string cmd = argc > 2 ? argv[1] : "";
        if (cmd == "make" && argc == 3) {
            grid_bench::BigFile(argv[2]);
        } else if (cmd == "open-sort" && (argc == 3 || argc == 4)) {
            grid_bench::BigFile(argv[2]);
            ui::HeadlessHost host;
            Program app(host);
            FrmSortSkaters& w = grid_bench::ShowGrid(app, argv[2]);
            grid_bench::OpenFile(w, "Big.mdb");
            w.DataGrid1.userHeadClick(argc == 4 ? std::stoi(argv[3]) : grid_bench::kPtsColumn);
            std::cout << w.Label2.Caption << ", " << w.Label3.Caption << ", first " << w.DataGrid1.CellText(0, 1)
                      << "\n";
        } else {
            std::cerr << "usage: grid_task make|open-sort FOLDER [COLUMN]\n";
            return 2;
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "grid_task: " << e.what() << "\n";
        return 1;
    }
}
