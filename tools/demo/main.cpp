// "tallvik_demo_history PLAYERS_INI [SIMULATOR_PLAYERS_DIR]": seeds the demo's history beside that
// Players.ini.
#include "tools/demo/DemoHistory.h"

#include <cstdio>
#include <ctime>
#include <exception>

int main(int argc, char** argv) {
    // Exactly one or two arguments; anything else prints the usage and exits with 2.
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: tallvik_demo_history PLAYERS_INI [SIMULATOR_PLAYERS_DIR]\n");
        return 2;
    }
    try {
        // Without a second argument the simulator directory is empty, so no evenings or fixture
        // totals are seeded.
        int written = tallvik::tools::SeedDemoHistory(argv[1], std::time(nullptr), 28,
                                                      argc == 3 ? argv[2] : "");
        // A negative count means the history store could not be opened or written.
        if (written < 0) {
            std::fprintf(stderr, "tallvik_demo_history: the history cannot be used\n");
            return 1;
        }
        std::printf("%d snapshots\n", written);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tallvik_demo_history: %s\n", e.what());
        return 1;
    }
    return 0;
}
