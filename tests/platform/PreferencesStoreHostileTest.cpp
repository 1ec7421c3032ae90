// The preferences store in a data folder that someone else has been at: planted links, pipes,
// devices, directories and huge files where the key files belong, and writes that fail.

#include "platform/storage/FileRead.h"
#include "platform/storage/PreferencesStore.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::PreferencesStore;
using testsupport::FileSizeLimit;
using testsupport::LogCapture;
using testsupport::readRaw;
using testsupport::ScratchDir;
namespace fs = std::filesystem;

// Sorted, because a directory is walked in no set order and the tests compare against exact lists.
std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> namesStartingWith(const fs::path& dir, std::string_view prefix) {
    std::vector<std::string> found;
    for (const std::string& name : namesIn(dir)) {
        if (name.starts_with(prefix)) {
            found.push_back(name);
        }
    }
    return found;
}

// lstat looks at a link itself and not at its target. The mask drops the file type and keeps the
// permission bits. If lstat fails, the test is marked failed and the zeroed struct gives 0.
mode_t permissions(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// What can sit where the save's file belongs, each set up in the data folder `dir`; `victim` is a
// file outside the folder that must never change.
struct Obstacle {
    const char* name;
    // Runs before the store is opened. An ASSERT inside returns from the plant function only, so
    // the test goes on after a failed set-up.
    std::function<void(const fs::path& file, const fs::path& victim)> plant;
};

const Obstacle kObstacles[] = {
    {"a pipe", [](const fs::path& file, const fs::path&) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
    {"a link to /dev/zero",
     [](const fs::path& file, const fs::path&) { fs::create_symlink("/dev/zero", file); }},
    {"a link to another file",
     [](const fs::path& file, const fs::path& victim) { fs::create_symlink(victim, file); }},
    {"a directory",
     [](const fs::path& file, const fs::path&) {
         fs::create_directory(file);
         std::ofstream(file / "inside") << "kept";
     }},
    {"a 300 MB file",
     [](const fs::path& file, const fs::path&) {
         // Sparse: the size is there without the disk space.
         const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT, 0644);
         ASSERT_GE(fd, 0);
         ASSERT_EQ(::ftruncate(fd, 300LL << 20), 0);
         ::close(fd);
     }},
};

// Plants each obstacle as save.pref, then opens a store on the folder. The key must count as
// absent, the obstacle must have moved to one new name, and a fresh value must land in a plain
// file. A store that opened the pipe for plain blocking reads would hang, as no writer ever comes;
// one that wrote through the link would change the victim.
TEST(PreferencesStoreHostile, WhatIsNotARegularFileOfSaneSizeIsMovedAsideNeverReadOrFollowed) {
    for (const Obstacle& obstacle : kObstacles) {
        SCOPED_TRACE(obstacle.name);
        ScratchDir dir("prefs-obstacle");
        const fs::path data = dir.path() / "data";
        const fs::path victim = dir.path() / "victim.txt";
        std::ofstream(victim) << "not yours";
        fs::create_directories(data);
        obstacle.plant(data / "save.pref", victim);
        // Set up before the store exists, so that messages logged while it opens are caught as
        // well.
        LogCapture log;
        {
            PreferencesStore store(data);
            EXPECT_FALSE(store.hasKey("save"));
            const std::vector<std::string> aside = namesStartingWith(data, "save.pref.unreadable-");
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_TRUE(log.contains("it was moved to " + (data / aside[0]).string()));
            store.setString("save", "fresh");
            EXPECT_TRUE(store.flush());
        }
        // Read after the store is gone, so a write made as it closes would show as well.
        EXPECT_EQ(readRaw(victim), "not yours");
        // symlink_status doesn't follow links, so a link to a regular file would fail here.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "save.pref")));
        EXPECT_EQ(readRaw(data / "save.pref"), "fresh");
    }
}

TEST(PreferencesStoreHostile, TheBoundedReaderTellsWhyItDidNotRead) {
    ScratchDir dir("file-read");
    const fs::path exact = dir.path() / "exact";
    std::ofstream(exact) << std::string(100, 'x');
    // The limit is inclusive: 100 bytes pass with a limit of 100 and are TooLarge with 99.
    EXPECT_TRUE(platform::readRegularFile(exact, 100).ok());
    EXPECT_EQ(platform::readRegularFile(exact, 100).contents.size(), 100u);
    EXPECT_EQ(platform::readRegularFile(exact, 99).status, platform::FileRead::Status::TooLarge);
    EXPECT_EQ(platform::readRegularFile(dir.path() / "none", 10).status, platform::FileRead::Status::Missing);
    const struct {
        const char* path;
        const char* reason;
    } refused[] = {{"/dev/zero", "(a device)"}, {"/tmp", "(a directory)"}};
    for (const auto& c : refused) {
        const platform::FileRead read = platform::readRegularFile(c.path, 10);
        EXPECT_EQ(read.status, platform::FileRead::Status::NotRegular) << c.path;
        EXPECT_NE(read.reason.find(c.reason), std::string::npos) << read.reason;
    }
}

TEST(PreferencesStoreHostile, LinksPlantedAtTemporaryNamesAreRemovedNotFollowed) {
    ScratchDir dir("prefs-links");
    const fs::path data = dir.path() / "data";
    const fs::path victim = dir.path() / "victim.txt";
    std::ofstream(victim) << "not yours";
    fs::create_directories(data);
    // The fixed name older versions used, and one in today's pattern.
    fs::create_symlink(victim, data / "save.pref.tmp");
    fs::create_symlink(victim, data / "save.pref.tmp-0123456789abcdef");
    // A plain file matching the pattern has to go too, while notes.tmp below lacks the .pref.tmp
    // part and must stay.
    std::ofstream(data / "save.pref.tmp-feedface") << "left by a kill";
    std::ofstream(data / "notes.tmp") << "not ours";
    LogCapture log;
    {
        PreferencesStore store(data);
        EXPECT_TRUE(log.contains("left over by an interrupted save"));
        store.setString("save", "new value");
        EXPECT_TRUE(store.flush());
    }
    EXPECT_EQ(readRaw(victim), "not yours");
    // The whole list is compared, so neither a planted link nor a new temporary file may remain.
    EXPECT_EQ(namesIn(data), (std::vector<std::string>{"notes.tmp", "save.pref"}));
    EXPECT_EQ(readRaw(data / "save.pref"), "new value");
}

TEST(PreferencesStoreHostile, ReplacedAndKeptAsideFilesKeepTheOriginalsPermissions) {
    // None of these is 0644, which a new file usually gets under a umask of 022, so a match has to
    // come from the original.
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0604}}) {
        SCOPED_TRACE(mode);
        ScratchDir dir("prefs-mode");
        {
            PreferencesStore store(dir.path());
            store.setString("save", "first");
            ASSERT_TRUE(store.flush());
        }
        ASSERT_EQ(::chmod((dir.path() / "save.pref").c_str(), mode), 0);
        // A second store on the same folder, opened after the chmod, so the mode has to be learned
        // from the disk.
        PreferencesStore store(dir.path());
        store.setString("save", "second");
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(permissions(dir.path() / "save.pref"), mode);
        // The last argument names the key whose file lends its mode; the text of the copy is
        // passed in by the caller.
        const std::optional<fs::path> aside = store.keepAside("save-unreadable", "second", "save");
        ASSERT_TRUE(aside);
        EXPECT_EQ(permissions(*aside), mode);
    }
    // With no original to copy, the copy is its owner's alone.
    ScratchDir dir("prefs-mode-none");
    PreferencesStore store(dir.path());
    const std::optional<fs::path> aside = store.keepAside("save-unreadable", "text", "save");
    ASSERT_TRUE(aside);
    EXPECT_EQ(permissions(*aside), 0600u);
}

// Both writers: the store's own thread, and the caller's in turn (the browser's).
constexpr PreferencesStore::Writer kWriters[] = {PreferencesStore::Writer::OwnThread,
                                                 PreferencesStore::Writer::InTurn};

// Makes a write fail by capping the file size, then lifts the cap and lets the next save succeed.
// In between, memory and disk differ on purpose: getString gives the new 4000 characters while
// save.pref still holds the old text.
TEST(PreferencesStoreHostile, AFailedWriteKeepsTheValueLeavesNoFileAndIsTriedAgain) {
    for (const PreferencesStore::Writer writer : kWriters) {
        SCOPED_TRACE(static_cast<int>(writer));
        ScratchDir dir("prefs-full");
        LogCapture log;
        PreferencesStore store(dir.path(), writer);
        store.setString("save", "old and small");
        ASSERT_TRUE(store.flush());
        const std::string latest(4000, 'n');
        {
            // Holds until the end of this block. The 4000 bytes can't fit under 1024, while the
            // first value's 13 would.
            FileSizeLimit limit(1024);
            store.setString("save", latest);
            // With a thread of its own the store may write after setString has returned, so flush
            // is where the failure is learned, with either writer.
            EXPECT_FALSE(store.flush());
            EXPECT_EQ(store.unwrittenFiles(), std::vector<std::string>{(dir.path() / "save.pref").string()});
            // The value is still the one the game sees, the old one is whole on disk, and no partial or
            // empty temporary file is left.
            EXPECT_EQ(store.getString("save"), latest);
            EXPECT_EQ(readRaw(dir.path() / "save.pref"), "old and small");
            EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"save.pref"});
            EXPECT_TRUE(log.contains("kept in memory and written again at the next save"));
        }
        // The next set of any key takes the unwritten value along.
        store.setString("other", "x");
        // Only "other" was set since the cap went, yet save.pref must catch up too, and a flush
        // that wrote both leaves the unwritten list empty.
        EXPECT_TRUE(store.flush());
        EXPECT_TRUE(store.unwrittenFiles().empty());
        EXPECT_EQ(readRaw(dir.path() / "save.pref"), latest);
    }
}

TEST(PreferencesStoreHostile, ARemovedDataFolderIsMadeAgainAndABlockedOneIsRetriedAtFlush) {
    for (const PreferencesStore::Writer writer : kWriters) {
        SCOPED_TRACE(static_cast<int>(writer));
        ScratchDir dir("prefs-gone");
        const fs::path data = dir.path() / "data";
        LogCapture log;
        PreferencesStore store(data, writer);
        store.setString("save", "one");
        ASSERT_TRUE(store.flush());
        // The store stays open while its folder goes, so it can't rely on the folder being there
        // from an earlier save.
        fs::remove_all(data);
        store.setString("save", "two");
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(readRaw(data / "save.pref"), "two");

        // A file where the folder was: nothing can be written until it goes.
        fs::remove_all(data);
        // With a regular file at the folder's path, no directory of that name can be made, nor a
        // file below it.
        std::ofstream(data) << "in the way";
        store.setString("save", "three");
        EXPECT_FALSE(store.flush());
        EXPECT_FALSE(store.unwrittenFiles().empty());
        fs::remove(data);
        // There is no setString in between: flush alone has to retry the pending value.
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(readRaw(data / "save.pref"), "three");
    }
}

} // namespace
