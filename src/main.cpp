#include "platform/app/RenderTestScene.h"
#include "platform/core/Log.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"Skyfling"};
    platform::SdlBackendOptions window;
    std::string testScene;
    std::string screenshot;
    std::uint64_t frames = 0;
    std::vector<std::string> probe;
    std::vector<int> size;
    bool windowed = false;
    app.add_option("--test-scene", testScene, "Runs a renderer test scene (render, render-post)");
    app.add_option("--screenshot", screenshot, "Writes the last frame (see --frames) as PNG and exits");
    app.add_option("--frames", frames, "Stops after this many frames");
    app.add_flag("--fps", window.showFps, "Shows the frame time");
    app.add_option("--render-driver", window.renderDriver, "SDL render driver (software, opengl, ...)");
    app.add_flag("--fullscreen", window.fullscreen, "Starts in desktop fullscreen");
    app.add_flag("--windowed", windowed, "Starts in a window");
    app.add_option("--size", size, "Window size: WIDTH HEIGHT")->expected(2);
    app.add_option("--probe-png", probe, "Prints one pixel of a PNG: FILE X Y")->expected(3);
    CLI11_PARSE(app, argc, argv);

    if (!probe.empty()) {
        return platform::probePngPixel(probe[0], std::stoi(probe[1]), std::stoi(probe[2]));
    }
    if (windowed) {
        window.fullscreen = false;
    }
    if (size.size() == 2) {
        window.width = size[0];
        window.height = size[1];
    }
    if (!screenshot.empty()) {
        window.screenshotPath = screenshot;
        window.screenshotFrame = frames > 0 ? frames : 1;
        frames = window.screenshotFrame;
    }
    if (!testScene.empty()) {
        return platform::runRenderTestScene(testScene, window, frames);
    }
    platform::log("Skyfling");
    return 0;
}
