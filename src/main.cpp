// Skyfling's entry point: reads the command line, then plays, or runs a save command.

#include "game/LaunchOptions.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/app/MainLoop.h"
#include "platform/core/Engine.h"
#include "platform/storage/PreferencesStore.h"
#include "save/SaveCommands.h"

#include <iostream>

int main(int argc, char** argv) {
    const Game::LaunchOptions options = Game::parseCommandLine(argc, argv);
    const std::filesystem::path dataDir = options.dataDir.value_or(platform::defaultDataDirectory());
    switch (options.mode) {
    case Game::LaunchMode::Exit: return options.exitCode;
    case Game::LaunchMode::SaveShow: return runSaveShow(dataDir, std::cout, std::cerr);
    case Game::LaunchMode::SaveCheck: return runSaveCheck(options.saveCheckFile, std::cin, std::cout, std::cerr);
    case Game::LaunchMode::Play: break;
    }
    platform::Engine engine(options.seed);
    platform::HeadlessBackend backend;
    engine.setInputSource(&backend.inputSource());
    platform::runMainLoop(engine, backend, {options.frames, options.seconds});
    return 0;
}
