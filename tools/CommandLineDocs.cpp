// skyfling_docs PAGE COMPLETION: writes the manual page skyfling(6) and the bash completion, both made
// from the command line's flag table, for the build to install beside the game.

#include "platform/app/CommandLineDocs.h"

#include <cstdio>
#include <fstream>

namespace {

bool writeText(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: skyfling_docs PAGE COMPLETION\n");
        return 2;
    }
    return writeText(argv[1], platform::manualPage(SKYFLING_VERSION)) &&
                   writeText(argv[2], platform::bashCompletion())
               ? 0
               : 1;
}
