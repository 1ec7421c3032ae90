// Skyfling's entry point: reads the command line, then plays, or runs a save command.

#include "game/LaunchOptions.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/app/MainLoop.h"
#include "platform/core/Engine.h"

int main(int argc, char** argv) {
    const Game::LaunchOptions options = Game::parseCommandLine(argc, argv);
    if (options.mode == Game::LaunchMode::Exit) {
        return options.exitCode;
    }
    platform::Engine engine(options.seed);
    platform::HeadlessBackend backend;
    engine.setInputSource(&backend.inputSource());
    platform::runMainLoop(engine, backend, {options.frames, options.seconds});
    return 0;
}
