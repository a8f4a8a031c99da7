// zrk-stats: the search without a window; main only wires the standard streams to the tool.
#include <iostream>
#include <string>
#include <vector>

#include "cli/StatsTool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return zrk::RunStatsTool(args, std::cin, std::cout, std::cerr);
}
