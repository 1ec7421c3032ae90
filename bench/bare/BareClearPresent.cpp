// The floor under every frame of scripts/frametime: a window and renderer opened the way the game
// opens its own, and each frame only cleared and presented. Writes each frame's busy time in
// milliseconds, a line a frame.
//
//   skyfling_bare_present WIDTHxHEIGHT DRIVER FRAMES OUTPUT

#include "BareWindow.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    int width = 0;
    int height = 0;
    if (argc != 5 || !readBareSize(argv[1], width, height)) {
        std::fprintf(stderr, "usage: %s WIDTHxHEIGHT DRIVER FRAMES OUTPUT\n", argv[0]);
        return 2;
    }
    BareWindow bare;
    if (!openBareWindow(width, height, argv[2], bare)) {
        return 1;
    }
    const int status = runBareFrames(bare, std::atoi(argv[3]), argv[4], 0, {});
    closeBareWindow(bare);
    return status;
}
