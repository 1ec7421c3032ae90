// The two layers stay apart: only src/platform/ includes the libraries the engine is built on (SDL,
// Box2D, pugixml, CLI11, and ALSA for its error hook). The benchmarks are the one other place allowed to,
// because each measures our code beside the bare library doing the same work. The lowest floors
// include nothing above them: the engine only itself, the run's context only the engine and itself.

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The folder of src/ a quoted include of the game's tree names ("save" for "save/Options.h"), or
// nothing for an include of anything else.
std::string includedFolder(const std::string& line) {
    static const std::regex pattern(R"re(^\s*#\s*include\s*"([A-Za-z_]+)/)re");
    std::smatch match;
    return std::regex_search(line, match, pattern) ? match[1].str() : std::string();
}

TEST(LayeringTest, ReadsTheFolderAnIncludeNames) {
    struct Case {
        const char* line;
        const char* folder;
    };
    for (const Case& c : {Case{"#include \"save/Options.h\"", "save"},
                          Case{"  #  include \"platform/core/Engine.h\"", "platform"},
                          Case{"#include \"run/EffectsContext.h\"", "run"}, Case{"#include <vector>", ""},
                          Case{"#include \"GameFixture.h\"", ""}, Case{"// #include \"game/X.h\"", ""}}) {
        EXPECT_EQ(includedFolder(c.line), c.folder) << c.line;
    }
}

TEST(LayeringTest, TheLowestFloorsIncludeNothingAboveThem) {
    const fs::path src = testsupport::projectDir() / "src";
    const struct {
        const char* folder;
        std::vector<std::string> allowed;
    } floors[] = {{"platform", {"platform"}}, {"run", {"platform", "run"}}};
    std::string report;
    for (const auto& floor : floors) {
        ASSERT_TRUE(fs::is_directory(src / floor.folder)) << floor.folder;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src / floor.folder)) {
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; entry.is_regular_file() && std::getline(in, line); ++number) {
                const std::string folder = includedFolder(line);
                if (!folder.empty() &&
                    std::find(floor.allowed.begin(), floor.allowed.end(), folder) == floor.allowed.end()) {
                    report += "\n  " + entry.path().lexically_relative(src).string() + ":" +
                              std::to_string(number) + ": " + line;
                }
            }
        }
    }
    EXPECT_TRUE(report.empty()) << "includes from above their floor:" << report;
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
