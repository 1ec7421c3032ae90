/*
 * Runs the save store and the two save commands against scratch folders on disk, and checks the
 * stored text, the log, the printed output and the exit status. The store tests seed or change the
 * key "save" through one PreferencesStore, let it go out of scope, and then open another on the
 * same folder, so the two share nothing but the files. The command tests pass in streams and read
 * back the record and the messages. Expected records are built with SaveWriter, so these tests
 * follow its format and do not fix it.
 */
#include "save/SaveStore.h"

#include "platform/core/Log.h"
#include "save/SaveCommands.h"
#include "save/SaveReader.h"
#include "save/SaveWriter.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace {

using testsupport::LogCapture;
using testsupport::readRaw;
using testsupport::ScratchDir;

// Copies set aside are told from the live save.pref by their .txt extension alone. Directory order
// is unspecified, so callers assert that there is exactly one before they use it.
std::vector<std::filesystem::path> keptAside(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() == ".txt") {
            found.push_back(entry.path());
        }
    }
    return found;
}

TEST(SaveStore, FirstStartStoresANewRecordAndLaterStartsLoadIt) {
    ScratchDir dir("save-first");
    LogCapture log;
    {
        // This store has to be gone before the folder is opened again below. Nothing here calls
        // flush, so the changes must be on disk by the end of the scope at the latest.
        platform::PreferencesStore prefs(dir.path());
        SaveStore save(prefs);
        save.Load();
        // The whole log is compared, so a first start may say this one line and nothing more.
        EXPECT_EQ(log.lines, std::vector<std::string>{"Creating new save file"});
        EXPECT_EQ(prefs.getString("save"), Game::SaveWriter::write(Game::PlayerSave{}));
        // The money is changed in memory only and Save is not called. The 1234 expected after
        // reopening shows that storing the high score does not leave the other fields behind.
        save.state.money = 1234;
        save.SetHighscore(777);
    }
    platform::PreferencesStore prefs(dir.path());
    SaveStore save(prefs);
    save.Load();
    EXPECT_EQ(save.state.money, 1234);
    EXPECT_EQ(save.state.highScore, 777);
    // The log capture spans both starts, so a count still at 1 means the second Load created
    // nothing.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(SaveStore, UnreadableTextIsKeptAsideAndTheGameStartsFresh) {
    ScratchDir dir("save-unreadable");
    // The money element is complete but the root is not closed. The 99999 must not be taken over
    // from a text that is refused whole.
    const std::string broken = "<PlayerSave><money>99999</money>";
    {
        platform::PreferencesStore prefs(dir.path());
        prefs.setString("save", broken);
    }
    LogCapture log;
    platform::PreferencesStore prefs(dir.path());
    SaveStore save(prefs);
    save.Load();
    EXPECT_EQ(save.state.money, 0);
    const std::vector<std::filesystem::path> aside = keptAside(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readRaw(aside[0]), broken);
    EXPECT_TRUE(log.contains("could not be read (line 1"));
    EXPECT_TRUE(log.contains(aside[0].string()));
    EXPECT_TRUE(log.contains("Creating new save file"));
    // Load stores the fresh record by itself; the test calls no Save.
    EXPECT_EQ(prefs.getString("save"), Game::SaveWriter::write(Game::PlayerSave{}));
}

TEST(SaveStore, ABadValueKeepsItsDefaultWhileTheRestLoads) {
    ScratchDir dir("save-badvalue");
    const std::string text = "<PlayerSave>\n  <money>500</money>\n  <juice>x</juice>\n</PlayerSave>";
    {
        platform::PreferencesStore prefs(dir.path());
        prefs.setString("save", text);
    }
    LogCapture log;
    platform::PreferencesStore prefs(dir.path());
    SaveStore save(prefs);
    save.Load();
    EXPECT_EQ(save.state.money, 500);
    EXPECT_EQ(save.state.juice, 15);
    EXPECT_TRUE(log.contains("juice (line 3)"));
    const std::vector<std::filesystem::path> aside = keptAside(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    // Load replaces the stored text with one written from the record, where juice is 15 again. The
    // copy is the one place where the original "x" survives.
    EXPECT_EQ(readRaw(aside[0]), text);
    EXPECT_EQ(prefs.getString("save"), Game::SaveWriter::write(save.state));
}

TEST(SaveStore, AfterTheEraseTheOldRecordIsNeverWrittenBack) {
    ScratchDir dir("save-erase");
    LogCapture log;
    platform::PreferencesStore prefs(dir.path());
    SaveStore save(prefs);
    save.Load();
    save.state.money = 5000;
    save.Save();
    save.eraseAll();
    EXPECT_FALSE(prefs.hasKey("save"));
    // Whatever still holds the old record and saves, before the scene is rebuilt, writes nothing.
    save.state.money = 5000;
    save.Save();
    save.SetHighscore(10);
    // Forces out a write that might still be pending, so that the checks after it cover the disk
    // as well as memory.
    prefs.flush();
    EXPECT_FALSE(prefs.hasKey("save"));
    {
        platform::PreferencesStore reopened(dir.path());
        EXPECT_FALSE(reopened.hasKey("save"));
    }
    // Loading ends the silence after the erase: it creates a record anew, and the Save after it is
    // written again, as the final money of 1 shows.
    save.Load();
    EXPECT_EQ(save.state.money, 0);
    // One line comes from the first Load and one from the Load after the erase.
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "Creating new save file"), 2);
    save.state.money = 1;
    save.Save();
    EXPECT_EQ(Game::SaveReader::read(prefs.getString("save")).record.money, 1);
}

TEST(SaveStore, ADirectoryInThePlaceOfTheSaveIsMovedAsideAndTheGameStartsFresh) {
    ScratchDir dir("save-directory");
    std::filesystem::create_directories(dir.path() / "save.pref");
    // The file inside lets the test tell a folder moved whole from one emptied or made anew.
    std::ofstream(dir.path() / "save.pref" / "inside.txt") << "kept";
    LogCapture log;
    {
        platform::PreferencesStore prefs(dir.path());
        SaveStore save(prefs);
        save.Load();
        EXPECT_EQ(save.state.money, 0);
        EXPECT_TRUE(log.contains("(not a regular file (a directory)); it was moved to"));
        EXPECT_TRUE(log.contains("Creating new save file"));
        save.state.money = 42;
        save.Save();
    }
    // Read straight from the disk once the store is gone: save.pref is now an ordinary file.
    EXPECT_EQ(Game::SaveReader::read(readRaw(dir.path() / "save.pref")).record.money, 42);
    bool keptWhole = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        // The name is tested first, so inside.txt is looked for only in the folder moved aside.
        // The result is gathered with |= because that folder may come at any point of the listing.
        keptWhole |= entry.path().filename().string().starts_with("save.pref.unreadable-") &&
                     readRaw(entry.path() / "inside.txt") == "kept";
    }
    EXPECT_TRUE(keptWhole);
}

TEST(SaveCommands, CheckRefusesWhatIsNotASaveFileWithAClearError) {
    ScratchDir dir("save-check-refused");
    const std::filesystem::path huge = dir.path() / "huge.xml";
    // 300 MB without the disk space: a sparse file.
    std::ofstream(huge) << "<PlayerSave>";
    // 300 << 20 is 314572800 bytes, well over the limit of 67108864, which is 64 << 20.
    std::filesystem::resize_file(huge, 300u << 20);
    const struct {
        std::filesystem::path file;
        const char* message;
    } cases[] = {
        {dir.path(), "not a regular file (a directory)"},
        {"/dev/zero", "not a regular file (a device)"},
        {huge, "larger than 67108864 bytes"},
        {dir.path() / "missing.xml", "No such file"},
    };
    // /dev/zero has no end, so the kind of file must be settled before its content is read.
    for (const auto& c : cases) {
        std::istringstream unused;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runSaveCheck(c.file.string(), unused, out, err), 1) << c.file;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        // A refused file prints no record at all, unlike a text with errors, for which a record is
        // still printed.
        EXPECT_EQ(out.str(), "");
    }
}

// Every file under a folder with its bytes, to show that nothing was written, moved or created.
std::map<std::string, std::string> snapshot(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    // A missing folder gives an empty map instead of an exception from the iterator.
    if (std::filesystem::exists(dir)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            // Folders get an entry too, so even a new empty folder changes the map.
            files[entry.path().string()] = entry.is_regular_file() ? readRaw(entry.path()) : "<folder>";
        }
    }
    return files;
}

TEST(SaveCommands, ShowPrintsWhatTheGameWouldLoadAndOnlyReads) {
    Game::PlayerSave rich;
    rich.money = 77;
    rich.highScore = 1234;
    Game::PlayerSave partlyBad;
    partlyBad.money = 7;
    struct Case {
        const char* what;
        // Empty means that no save.pref is written for the case.
        std::optional<std::string> stored;
        std::string shown;
        // Part of the expected message, or null when the error stream must stay empty.
        const char* found;
        int status;
    };
    const Case cases[] = {
        {"no save", std::nullopt, Game::SaveWriter::write(Game::PlayerSave{}), "No save is stored", 0},
        {"a healthy save", Game::SaveWriter::write(rich), Game::SaveWriter::write(rich), nullptr, 0},
        {"text that is not XML", std::string("<PlayerSave>\n<money>5"),
         Game::SaveWriter::write(Game::PlayerSave{}), "save.pref:2: not well-formed XML", 1},
        {"a bad value", std::string("<PlayerSave>\n<money>7</money>\n<xp>lots</xp>\n</PlayerSave>"),
         Game::SaveWriter::write(partlyBad), "save.pref:3: field xp: bad value \"lots\"", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir scratch("save-show");
        // With no save the data folder does not exist either, and must not be made.
        const std::filesystem::path dir = c.stored ? scratch.path() : scratch.path() / "data";
        if (c.stored) {
            // Binary mode keeps the bytes as given. The temporary stream closes at the end of the
            // statement, so the file is complete before the snapshot.
            std::ofstream(dir / "save.pref", std::ios::binary) << *c.stored;
        }
        // Taken from the scratch folder and not from dir, so that a data folder made by mistake
        // would show up.
        const auto before = snapshot(scratch.path());
        LogCapture log;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runSaveShow(dir, out, err), c.status);
        EXPECT_EQ(out.str(), c.shown);
        if (c.found == nullptr) {
            EXPECT_EQ(err.str(), "");
        } else {
            EXPECT_NE(err.str().find(c.found), std::string::npos) << err.str();
            EXPECT_NE(err.str().find("at its next start the game will"), std::string::npos) << err.str();
        }
        EXPECT_EQ(snapshot(scratch.path()), before);
    }
}

TEST(SaveCommands, CheckPrintsWhatTheGameWouldStoreAndReportsProblems) {
    ScratchDir dir("save-commands");
    LogCapture log;
    const std::string defaultText = Game::SaveWriter::write(Game::PlayerSave{});
    std::istringstream good(defaultText);
    std::ostringstream goodOut;
    std::ostringstream goodErr;
    EXPECT_EQ(runSaveCheck("-", good, goodOut, goodErr), 0);
    EXPECT_EQ(goodOut.str(), defaultText);
    EXPECT_EQ(goodErr.str(), "");

    const std::filesystem::path file = dir.path() / "bad.xml";
    std::ofstream(file) << "<PlayerSave>\n<money>7</money>\n<xp>lots</xp>\n</PlayerSave>";
    std::istringstream unused;
    std::ostringstream badOut;
    std::ostringstream badErr;
    EXPECT_EQ(runSaveCheck(file.string(), unused, badOut, badErr), 1);
    Game::PlayerSave expected;
    expected.money = 7;
    EXPECT_EQ(badOut.str(), Game::SaveWriter::write(expected));
    EXPECT_NE(badErr.str().find(":3: field xp"), std::string::npos) << badErr.str();

    // The text breaks off on its second line, where the error is reported. The default record is
    // still printed, though the status is 1.
    std::istringstream broken("<PlayerSave>\n<money>");
    std::ostringstream brokenOut;
    std::ostringstream brokenErr;
    EXPECT_EQ(runSaveCheck("-", broken, brokenOut, brokenErr), 1);
    EXPECT_EQ(brokenOut.str(), Game::SaveWriter::write(Game::PlayerSave{}));
    EXPECT_NE(brokenErr.str().find("<stdin>:2:"), std::string::npos) << brokenErr.str();
}

} // namespace
