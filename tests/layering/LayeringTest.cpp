// The two layers stay apart: only src/platform/ includes the libraries the engine is built on (SDL,
// Box2D, pugixml, CLI11, and ALSA for its error hook). The benchmarks are the one other place allowed to,
// because each measures our code beside the bare library doing the same work.

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// An include of an engine library's header, in angle brackets or quotes.
bool includesEngineLibrary(const std::string& line) {
    static const std::regex pattern(
        R"(^\s*#\s*include\s*[<"](SDL[^/>"]*|SDL2/[^>"]*|box2d/[^>"]*|pugixml\.hpp|pugiconfig\.hpp|CLI/[^>"]*|CLI11\.hpp|alsa/[^>"]*)[>"])");
    return std::regex_search(line, pattern);
}

TEST(LayeringTest, RecognisesIncludesOfEngineLibraries) {
    struct Case {
        const char* line;
        bool flagged;
    };
    for (const Case& c :
         {Case{"#include <SDL.h>", true}, Case{"#include <SDL_ttf.h>", true},
          Case{"#include \"SDL_mixer.h\"", true}, Case{"#include <SDL2/SDL.h>", true},
          Case{"  #  include <box2d/box2d.h>", true}, Case{"#include <box2d/b2_body.h>", true},
          Case{"#include <pugixml.hpp>", true}, Case{"#include <CLI/CLI.hpp>", true},
          Case{"#include \"CLI11.hpp\"", true}, Case{"#include <alsa/asoundlib.h>", true},
          Case{"#include \"platform/physics/RigidBody.h\"", false},
          Case{"#include \"save/SaveReader.h\"", false}, Case{"#include <string>", false},
          Case{"// #include <SDL.h> is what platform/ does", false}}) {
        EXPECT_EQ(includesEngineLibrary(c.line), c.flagged) << c.line;
    }
}

TEST(LayeringTest, OnlyThePlatformIncludesEngineLibraries) {
    const fs::path root = testsupport::projectDir();
    const fs::path platform = root / "src" / "platform";
    std::vector<std::string> strays;
    for (const char* folder : {"src", "tests", "tools", "fuzz"}) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path& file = entry.path();
            const std::string ext = file.extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".hpp") ||
                file.lexically_relative(platform).string().rfind("..", 0) != 0) {
                continue;
            }
            std::ifstream in(file);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                if (includesEngineLibrary(line)) {
                    strays.push_back(file.lexically_relative(root).string() + ":" + std::to_string(number) +
                                     ": " + line);
                }
            }
        }
    }
    std::string report;
    for (const std::string& stray : strays) {
        report += "\n  " + stray;
    }
    EXPECT_TRUE(strays.empty()) << "engine libraries included outside src/platform/:" << report;
}

} // namespace
