// league_maker SOURCE_FOLDER OUTPUT_FILE
// Builds the sample league data file OUTPUT_FILE from the readable source in SOURCE_FOLDER
// (assets/league), unless OUTPUT_FILE exists: a played season is never overwritten.
#include <unistd.h>

#include <exception>
#include <iostream>

#include "league_source.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: league_maker SOURCE_FOLDER OUTPUT_FILE\n";
        return 2;
    }
    const std::string source = argv[1];
    const std::string out = argv[2];
    try {
        if (::access(out.c_str(), F_OK) == 0) {
            std::cout << "league_maker: " << out << " exists; kept as it is.\n";
            return 0;
        }
        league_maker::BuildLeague(source, out);
        std::cout << "league_maker: built " << out << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "league_maker: " << e.what() << "\n";
        return 1;
    }
}
