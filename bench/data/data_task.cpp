// One piece of the benchmarks' work per run, to time as a whole process beside the sqlite3
// shell doing the same:
//   data_task make-big FILE      build the 32,767-row file (once)
//   data_task make-league FILE   build the 8-team league file (once)
//   data_task read FILE [TABLE]  read every row and column of TABLE (SKATERSTATS)
//   data_task game FILE          add one game's statistics (58 rows, one transaction)
//   data_task game-sql           print the same game as SQL for the shell
// The shell's side: `sqlite3 FILE "SELECT * FROM SKATERS"` (output thrown away) for a read,
// `data_task game-sql | sqlite3 FILE` for a game.
#include <cstring>
#include <exception>
#include <iostream>

#include "bench_files.h"

int main(int argc, char** argv) {
    try {
        const std::string cmd = argc > 1 ? argv[1] : "";
        if (cmd == "make-big" && argc == 3) {
            data_bench::MakeBigFile(argv[2]);
        } else if (cmd == "make-league" && argc == 3) {
            data_bench::MakeLeagueFile(argv[2]);
        } else if (cmd == "read" && (argc == 3 || argc == 4)) {
            std::cout << data_bench::ReadWholeTable(argv[2], argc == 4 ? argv[3] : "SKATERSTATS") << "\n";
        } else if (cmd == "game" && argc == 3) {
            std::cout << data_bench::AddOneGame(argv[2], 2, 5) << "\n";
        } else if (cmd == "game-sql" && argc == 2) {
            std::cout << data_bench::OneGameSql(2, 5);
        } else {
            std::cerr << "usage: data_task make-big|make-league|read|game FILE [TABLE] | game-sql\n";
            return 2;
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "data_task: " << e.what() << "\n";
        return 1;
    }
}
