// zrk-stats: the search without a window; main only wires the standard streams to the tool.
#include <iostream>
#include <string>
#include <vector>

#include "cli/StatsTool.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // The page passes through byte for byte: no CR is added in front of LF, and none removed.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return zrk::RunStatsTool(args, std::cin, std::cout, std::cerr);
}
