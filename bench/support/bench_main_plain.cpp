// The main of the benchmarks that need no Qt application.
#include "bench_main.h"

int main(int argc, char** argv) { return bench::RunAll(argc, argv); }
