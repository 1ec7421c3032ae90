// The two layers stay apart: only src/platform/ includes the libraries the engine is built on (SDL,
// Box2D, pugixml, CLI11, libpng and zlib, libebur128, and ALSA for its error hook). The benchmarks are the
// one other place allowed to, because each measures our code beside the bare library doing the same work. The
// lowest floors include nothing above them: the engine only itself, the run's context only the engine and
// itself. Above them the game stands on the floors of tests/layering/floors.txt: a header never includes a
// floor above its own, and a .cpp file only for one of the rule calls listed there.

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// An include of an engine library's header, in angle brackets or quotes.
bool includesEngineLibrary(const std::string& line) {
    // Built once, on the first call, because a regex is slow to compile and this runs on each line
    // of each file read. The anchor at the line start keeps a commented-out include from matching,
    // and the library name must come right after the opening bracket or quote, so
    // "platform/render/PngFile.h" does not match either.
    static const std::regex pattern(
        R"(^\s*#\s*include\s*[<"](SDL[^/>"]*|SDL2/[^>"]*|box2d/[^>"]*|pugixml\.hpp|pugiconfig\.hpp|CLI/[^>"]*|CLI11\.hpp|png\.h|zlib\.h|ebur128\.h|alsa/[^>"]*)[>"])");
    // A search and not a full match, so text after the closing bracket, such as a trailing
    // comment, does not hide the include.
    return std::regex_search(line, pattern);
}

// Pins the pattern in both directions, since the tree scan below passes on a clean tree even if
// the pattern matches nothing.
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
          Case{"#include <png.h>", true}, Case{"#include <zlib.h>", true}, Case{"#include <ebur128.h>", true},
          Case{"#include \"platform/render/PngFile.h\"", false},
          Case{"#include \"platform/physics/RigidBody.h\"", false},
          Case{"#include \"save/SaveReader.h\"", false}, Case{"#include <string>", false},
          Case{"// #include <SDL.h> is what platform/ does", false}}) {
        EXPECT_EQ(includesEngineLibrary(c.line), c.flagged) << c.line;
    }
}

// The folder of src/ a quoted include of the game's tree names ("save" for "save/Options.h"), or
// nothing for an include of anything else.
std::string includedFolder(const std::string& line) {
    // The group stops at the first slash and needs one to match: "platform/core/Engine.h" gives
    // "platform", while "GameFixture.h" gives nothing. It takes letters and underscores only, the
    // same names the floor lines of floors.txt accept.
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

// The path a quoted include of the game's tree names ("save/Options.h"), or nothing.
std::string includedPath(const std::string& line) {
    // Same shape as in includedFolder, but the group runs to the closing quote. The result must
    // equal an allowance's include character for character, subfolders and extension too.
    static const std::regex pattern(R"re(^\s*#\s*include\s*"([A-Za-z_]+/[^"]+)")re");
    std::smatch match;
    return std::regex_search(line, match, pattern) ? match[1].str() : std::string();
}

// The floors and the rule calls allowed to reach up from them, as tests/layering/floors.txt has them.
struct FloorPlan {
    // One exception to the floors. The scan matches on file, given relative to src/, and on
    // include, spelled as in the source. The call and the reason are there for the reader, but a
    // line lacking either does not parse.
    struct Allowance {
        std::string file;
        std::string include;
        std::string call;
        std::string reason;
    };
    // Folders may share a floor, but each folder has exactly one.
    std::map<std::string, int> floorOf;
    // Kept in file order; the scan tracks by index which entries were used.
    std::vector<Allowance> allowed;
    /// Lines that say nothing the plan can use, with their numbers.
    std::string errors;

    /// The floor of src/main.cpp: above every folder.
    int top() const {
        // Floors 0, 2 and 2 give 3. A plan without folders gives 1.
        int highest = 0;
        for (const auto& [folder, floor] : floorOf) {
            highest = std::max(highest, floor);
        }
        return highest + 1;
    }
};

// Reads to the end even after a bad line, gathering the complaints in errors, so one run names
// them all. A caller must check errors before relying on the plan.
FloorPlan readFloorPlan(std::istream& in) {
    // Group 2 takes the whole folder list and is split by a stream below, because the repeated
    // group 3 keeps only its last folder. For "floor 2: shop   audio" group 1 is "2" and group 2
    // is "   shop   audio" without its first extra blanks, whatever the spacing.
    static const std::regex floorLine(R"(^floor\s+(\d+):((\s+[A-Za-z_]+)+)\s*$)");
    // The file must end in .cpp, so a header can never be granted an exception, and the reason
    // must hold at least one character that is not a blank.
    static const std::regex allowLine(R"(^allow\s+(\S+\.cpp)\s+(\S+)\s+([A-Z][A-Za-z]*):\s*(\S.*)$)");
    FloorPlan plan;
    std::string line;
    // Counts comments and blank lines too, so the numbers agree with an editor's.
    for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        // A comment needs its # in the first column; an indented one falls through to the errors.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (std::regex_match(line, match, floorLine)) {
            std::istringstream folders(match[2].str());
            for (std::string folder; folders >> folder;) {
                // emplace keeps the first floor when the folder is already known and reports
                // false. With save on floor 1 and then on floor 2, it stays on 1 and the second
                // line is named. A repeat on the same floor is an error too.
                if (!plan.floorOf.emplace(folder, std::stoi(match[1].str())).second) {
                    plan.errors += "\n  line " + std::to_string(number) + ": " + folder + " on two floors";
                }
            }
        } else if (std::regex_match(line, match, allowLine)) {
            plan.allowed.push_back({match[1].str(), match[2].str(), match[3].str(), match[4].str()});
        } else {
            plan.errors += "\n  line " + std::to_string(number) + ": " + line;
        }
    }
    return plan;
}

// Lets the tests feed a plan as text through the same reader the real file goes through.
FloorPlan floorPlanFrom(const std::string& text) {
    std::istringstream in(text);
    return readFloorPlan(in);
}

TEST(LayeringTest, ReadsTheFloorPlan) {
    const FloorPlan plan = floorPlanFrom("# comment\n"
                                         "floor 0: platform\n"
                                         "floor 2: shop   audio\n"
                                         "allow world/Teleport.cpp entities/SpawnEnemies.h SetDistTravelled: "
                                         "a portal moves the spawner on\n");
    EXPECT_EQ(plan.errors, "");
    // The run of blanks between shop and audio must not yield an empty folder name.
    EXPECT_EQ(plan.floorOf, (std::map<std::string, int>{{"platform", 0}, {"shop", 2}, {"audio", 2}}));
    EXPECT_EQ(plan.top(), 3);
    ASSERT_EQ(plan.allowed.size(), 1u);
    EXPECT_EQ(plan.allowed[0].file, "world/Teleport.cpp");
    EXPECT_EQ(plan.allowed[0].include, "entities/SpawnEnemies.h");
    EXPECT_EQ(plan.allowed[0].call, "SetDistTravelled");
    EXPECT_EQ(plan.allowed[0].reason, "a portal moves the spawner on");

    // Every line the plan cannot use is an error: a rule without a call or a reason, one for a
    // header, a floor without a number, a folder on two floors.
    for (const char* bad :
         {"allow world/Teleport.cpp entities/SpawnEnemies.h: no call",
          "allow world/Teleport.cpp entities/SpawnEnemies.h SetDistTravelled:",
          "allow world/Teleport.h entities/SpawnEnemies.h SetDistTravelled: a header", "floor: save",
          "floor 1:", "mutual shop audio: an old exception", "floor 1: save\nfloor 2: save"}) {
        // Only the presence of an error is checked, not its wording.
        EXPECT_NE(floorPlanFrom(bad).errors, "") << bad;
    }
}

// How an include line of a file on floor `from` stands to the plan.
enum class Reach { None, Level, Up, NoFloor };

// Looks at one line with no knowledge of allowances or file kinds; the scan applies those to the
// result. Level covers the file's own floor and all floors below it.
Reach judgeInclude(const FloorPlan& plan, int from, const std::string& line) {
    const std::string folder = includedFolder(line);
    if (folder.empty()) {
        return Reach::None;
    }
    // An unlisted folder is reported as such instead of counting as some default floor, which
    // would let a new folder slip past the plan.
    const auto found = plan.floorOf.find(folder);
    if (found == plan.floorOf.end()) {
        return Reach::NoFloor;
    }
    // From floor 3, progression on floor 4 is Up, while run on floor 1 and player on floor 3 are
    // Level.
    return found->second > from ? Reach::Up : Reach::Level;
}

// The highest floor here is 5, so plan.top() is 6 and a file there may include game/ without
// reaching up.
TEST(LayeringTest, JudgesAnIncludeByTheFloors) {
    const FloorPlan plan = floorPlanFrom("floor 0: platform\nfloor 1: save run\nfloor 3: player\n"
                                         "floor 4: progression\nfloor 5: game\n");
    struct Case {
        int from;
        const char* line;
        Reach reach;
    };
    for (const Case& c :
         {Case{3, "#include \"progression/Score.h\"", Reach::Up},
          Case{3, "#include \"game/GameController.h\"", Reach::Up},
          Case{0, "  #  include \"run/RunState.h\"", Reach::Up},
          Case{3, "#include \"player/PlayerMovement.h\"", Reach::Level},
          Case{3, "#include \"run/Feedback.h\"", Reach::Level},
          Case{1, "#include \"save/SaveManager.h\"", Reach::Level},
          Case{plan.top(), "#include \"game/SampleScene.h\"", Reach::Level},
          Case{3, "#include \"tools/Helper.h\"", Reach::NoFloor}, Case{3, "#include <vector>", Reach::None},
          Case{3, "#include \"PlayerParts.h\"", Reach::None},
          Case{3, "// #include \"game/GameController.h\"", Reach::None}}) {
        EXPECT_EQ(judgeInclude(plan, c.from, c.line), c.reach) << c.from << ": " << c.line;
    }
}

// The rule calls that may reach up stay few: a longer list would mean the floors no longer hold.
constexpr std::size_t kMostRuleCallsUp = 10;

// Judges each include of each source file by the floor of the file's first folder. Violations are
// collected in report and checked once at the end, so a single run lists them all.
TEST(LayeringTest, EveryFolderStaysOnItsFloor) {
    const fs::path root = testsupport::projectDir();
    const fs::path src = root / "src";
    std::ifstream planFile(root / "tests" / "layering" / "floors.txt");
    ASSERT_TRUE(planFile) << "tests/layering/floors.txt";
    const FloorPlan plan = readFloorPlan(planFile);
    // Stops here, since a plan with lines missing would produce misleading violations below.
    ASSERT_EQ(plan.errors, "") << "lines of floors.txt it cannot read:" << plan.errors;
    EXPECT_LE(plan.allowed.size(), kMostRuleCallsUp) << "rule calls allowed to reach up a floor";

    std::string report;
    // Pairs of different folders on one floor, as (including, included). One direction is fine;
    // both together are a cycle, which can only be judged after all files are read.
    std::set<std::pair<std::string, std::string>> sideways;
    // Runs parallel to plan.allowed.
    std::vector<bool> used(plan.allowed.size(), false);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) {
            continue;
        }
        // The generic form has forward slashes, as floors.txt and the include lines do.
        const std::string file = entry.path().lexically_relative(src).generic_string();
        // No slash means the file lies directly in src/ and belongs to no folder.
        const bool onTop = file.find('/') == std::string::npos;
        const std::string fromFolder = onTop ? std::string() : file.substr(0, file.find('/'));
        const auto fromFloor = plan.floorOf.find(fromFolder);
        // Must come before fromFloor is dereferenced below. A file without a floor has nothing to
        // be judged against, so its includes are skipped.
        if (!onTop && fromFloor == plan.floorOf.end()) {
            report += "\n  " + file + ": a folder without a floor";
            continue;
        }
        const int from = onTop ? plan.top() : fromFloor->second;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const Reach reach = judgeInclude(plan, from, line);
            const std::string where = "\n  " + file + ":" + std::to_string(number) + ": " + line;
            const std::string folder = includedFolder(line);
            if (reach == Reach::NoFloor) {
                // Level also holds lower floors, so the floor is compared again to keep only
                // neighbours. The lookup with at() cannot throw, because Level means the folder
                // was found.
                report += where + " (a folder without a floor)";
            } else if (reach == Reach::Level && !onTop && folder != fromFolder &&
                       plan.floorOf.at(folder) == from) {
                sideways.emplace(fromFolder, folder);
            } else if (reach == Reach::Up && ext == ".h") {
                report += where + " (a header reaching up a floor)";
            } else if (reach == Reach::Up) {
                const std::string included = includedPath(line);
                // Both file and include must fit, so an allowance for one .cpp file does not open
                // the same header to another.
                const auto rule = std::find_if(plan.allowed.begin(), plan.allowed.end(), [&](const auto& a) {
                    return a.file == file && a.include == included;
                });
                if (rule == plan.allowed.end()) {
                    report += where + " (reaching up a floor for no rule call of floors.txt)";
                } else {
                    // Only the first fitting entry is marked, so a duplicate entry stays unused
                    // and is reported below.
                    used[static_cast<std::size_t>(rule - plan.allowed.begin())] = true;
                }
            }
        }
    }
    for (const auto& [from, to] : sideways) {
        // The set holds a cycle in both directions. Taking only the alphabetical one reports it
        // once: (audio, shop) speaks for (shop, audio) as well.
        if (from < to && sideways.count({to, from}) > 0) {
            report += "\n  " + from + "/ and " + to + "/ include each other on one floor";
        }
    }
    // An allowance whose include has gone fails the test, so the list cannot gather exceptions
    // that would quietly permit a later include.
    for (std::size_t i = 0; i < plan.allowed.size(); ++i) {
        if (!used[i]) {
            report += "\n  floors.txt allows " + plan.allowed[i].file + " → " + plan.allowed[i].include +
                      ", which it no longer includes";
        }
    }
    EXPECT_TRUE(report.empty()) << "the floors do not hold:" << report;
}

// The permitted folders are written here and not read from floors.txt, so editing the plan cannot
// loosen these two floors.
TEST(LayeringTest, TheLowestFloorsIncludeNothingAboveThem) {
    const fs::path src = testsupport::projectDir() / "src";
    const struct {
        const char* folder;
        std::vector<std::string> allowed;
    } floors[] = {{"platform", {"platform"}}, {"run", {"platform", "run"}}};
    std::string report;
    for (const auto& floor : floors) {
        // Checked first because the directory iterator throws on a missing folder.
        ASSERT_TRUE(fs::is_directory(src / floor.folder)) << floor.folder;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src / floor.folder)) {
            std::ifstream in(entry.path());
            std::string line;
            // The file check sits in the loop condition, so a directory gets no pass at all. Files
            // are read whatever their extension.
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
