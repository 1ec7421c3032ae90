/*
 * Checks a key-value store that keeps each key in a file of its own. A set changes what reads see
 * at once, while by default the file may follow later, so the tests look at raw files after
 * flush() or once the store has closed; a store opened with Writer::InTurn has written the file
 * when the set returns. Each test that opens a store works in its own scratch directory. The last
 * one runs stores in child processes and kills them while they write, with two helpers that build
 * a value from a number and tell whether it came back whole.
 */
#include "platform/storage/PreferencesStore.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using platform::PreferencesStore;
using testsupport::LogCapture;
using testsupport::readRaw;
using testsupport::ScratchDir;

TEST(PreferencesStore, ValuesAreSeenAtOnceAndSurviveAReopen) {
    ScratchDir dir("prefs");
    {
        PreferencesStore store(dir.path());
        EXPECT_FALSE(store.hasKey("save"));
        EXPECT_EQ(store.getString("save", "none"), "none");
        store.setString("save", "first");
        store.setString("save", "second \xC3\xA9");
        // An empty value still counts as stored: hasKey() must tell it from a key that was never
        // set, here and after the reopen.
        store.setString("other", "");
        EXPECT_TRUE(store.hasKey("save"));
        EXPECT_EQ(store.getString("save"), "second \xC3\xA9");
        EXPECT_TRUE(store.hasKey("other"));
    }
    // The first store has gone out of scope without a flush(), so its closing must have put the
    // queued values on disk.
    PreferencesStore reopened(dir.path());
    EXPECT_EQ(reopened.getString("save"), "second \xC3\xA9");
    EXPECT_TRUE(reopened.hasKey("other"));
    EXPECT_EQ(readRaw(dir.path() / "save.pref"), "second \xC3\xA9");
}

TEST(PreferencesStore, WritingInTurnPutsEachValueOnDiskBeforeTheSetReturns) {
    ScratchDir dir("prefs-in-turn");
    PreferencesStore store(dir.path(), PreferencesStore::Writer::InTurn);
    store.setString("save", "first");
    // No flush() comes before this read; with the default writer the file might not be there yet.
    EXPECT_EQ(readRaw(dir.path() / "save.pref"), "first");
    store.setString("save", "second");
    store.setString("options", "music=off");
    EXPECT_EQ(readRaw(dir.path() / "save.pref"), "second");
    EXPECT_EQ(readRaw(dir.path() / "options.pref"), "music=off");
    store.deleteAll();
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "save.pref"));
    store.setString("save", "after the erase");
    EXPECT_EQ(readRaw(dir.path() / "save.pref"), "after the erase");
    EXPECT_TRUE(store.flush());
}

TEST(PreferencesStore, UnsafeKeyNamesStayInsideTheDirectory) {
    // Bytes such as '.', '/', space and newline become '%' and two upper-case hex digits, so '.'
    // (0x2E) gives %2E. The percent sign is escaped too, which keeps a key holding a literal "%2E"
    // apart from one holding a dot.
    const std::vector<std::pair<std::string, std::string>> table = {
        {"save", "save.pref"},
        {"../escape", "%2E%2E%2Fescape.pref"},
        {"/etc/passwd", "%2Fetc%2Fpasswd.pref"},
        {".", "%2E.pref"},
        {"a.b", "a%2Eb.pref"},
        {"line\nfeed", "line%0Afeed.pref"},
        {"percent%", "percent%25.pref"},
        {"sky fling", "sky%20fling.pref"},
    };
    ScratchDir dir("prefs-keys");
    {
        PreferencesStore store(dir.path() / "data");
        for (const auto& [key, file] : table) {
            EXPECT_EQ(PreferencesStore::fileNameForKey(key), file) << key;
            store.setString(key, "value of " + key);
        }
        store.flush();
        for (const auto& [key, file] : table) {
            EXPECT_EQ(readRaw(dir.path() / "data" / file), "value of " + key) << key;
        }
        // Refused names store nothing anywhere.
        EXPECT_FALSE(PreferencesStore::fileNameForKey(""));
        EXPECT_FALSE(PreferencesStore::fileNameForKey(std::string(300, 'k')));
        // A key without a file name is dropped quietly: the set neither throws nor leaves a value
        // in memory.
        store.setString("", "nothing");
        EXPECT_FALSE(store.hasKey(""));
    }
    // The store lives one level down, in "data", so that an unescaped "../escape" would show up
    // here as a second entry.
    std::size_t outside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        outside += entry.path().filename() != "data";
    }
    EXPECT_EQ(outside, 0u);
    std::size_t inside = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path() / "data")) {
        ++inside;
    }
    // One file for each key: fewer would mean two keys share a name, more would mean something was
    // left behind.
    EXPECT_EQ(inside, table.size());
}

TEST(PreferencesStore, DeleteAllErasesQueuedAndStoredKeysButNotOtherFiles) {
    ScratchDir dir("prefs-delete");
    PreferencesStore store(dir.path());
    store.setString("old", "on disk");
    store.flush();
    std::ofstream(dir.path() / "skyfling.log") << "log line\n";
    const std::optional<std::filesystem::path> aside = store.keepAside("save-unreadable", "<broken", "old");
    ASSERT_TRUE(aside);
    EXPECT_EQ(aside->parent_path(), dir.path());
    EXPECT_EQ(readRaw(*aside), "<broken");
    // Many large writes to one key in quick succession, so that some may still be waiting when
    // deleteAll() is called.
    for (int i = 0; i < 200; ++i) {
        store.setString("save", std::string(1700, static_cast<char>('a' + i % 26)));
    }
    store.deleteAll();
    // Checked before the flush: the erase must show to readers at once, as a set does.
    EXPECT_FALSE(store.hasKey("save"));
    EXPECT_FALSE(store.hasKey("old"));
    store.flush();
    // A write that was queued before the erase must not bring the key back afterwards.
    PreferencesStore reopened(dir.path());
    EXPECT_FALSE(reopened.hasKey("save"));
    EXPECT_FALSE(reopened.hasKey("old"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "skyfling.log"));
    EXPECT_TRUE(std::filesystem::exists(*aside));
    store.setString("save", "after");
    store.flush();
    EXPECT_EQ(readRaw(dir.path() / "save.pref"), "after");
}

TEST(PreferencesStore, DefaultDirectoryFollowsXdgDataHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // Copied into a string because the setenv() calls below may invalidate the pointer getenv()
    // returned.
    const std::string kept = savedXdg ? savedXdg : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    EXPECT_EQ(platform::defaultDataDirectory(), std::filesystem::path("/tmp/xdg-data/skyfling"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative XDG_DATA_HOME is passed over, so the answer must now be built from HOME.
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(platform::defaultDataDirectory(), std::filesystem::path(home) / ".local/share/skyfling");
    if (savedXdg) {
        ::setenv("XDG_DATA_HOME", kept.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

// A value that shows whether it is whole: its number at both ends and a body made from the number.
std::string valueNumbered(long long n) {
    // For n = 1000000 the entries run from 31000000 upwards, 9 bytes each with the comma, so 189
    // of them make a body of 1701 bytes.
    std::string body;
    for (int i = 0; body.size() < 1700; ++i) {
        body += std::to_string(n * 31 + i) + ',';
    }
    return "begin " + std::to_string(n) + " " + body + " end " + std::to_string(n);
}

// Reads the number at the front, builds the value anew from it and compares all of it, so a cut,
// mixed or empty value gives -1. That is free as a failure mark because the numbers written start
// at 1000000.
long long wholeValueNumber(const std::string& value) {
    long long n = -1;
    if (std::sscanf(value.c_str(), "begin %lld ", &n) != 1 || valueNumbered(n) != value) {
        return -1;
    }
    return n;
}

TEST(PreferencesStore, AKillAtAnyInstantLeavesTheOldOrTheNewValueWhole) {
    ScratchDir dir("prefs-kill");
    std::mt19937 random(12345);
    long long lastSeen = -1;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PreferencesStore store(dir.path());
            // Round 0 counts up from 1000000 and round 1 from 2000000, so a later round's values
            // are the larger ones. The loop has no exit: the child ends by the kill and never
            // returns into the rest of the test.
            for (long long i = (round + 1) * 1000000LL;; ++i) {
                store.setString("save", valueNumbered(i));
            }
        }
        // Between 2 and just under 32 ms, with a fixed seed, so the series of waits is the same on
        // each run.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 30000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The child has been reaped by now, so nothing writes to the file while it is checked. An
        // ordinary exit would mean the child failed by itself.
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::filesystem::path file = dir.path() / "save.pref";
        // A kill may come before the very first value is stored. Once a round has seen a value,
        // though, the file has to be there in all later rounds.
        if (!std::filesystem::exists(file)) {
            EXPECT_EQ(lastSeen, -1) << "a stored value vanished in round " << round;
            continue;
        }
        const long long number = wholeValueNumber(readRaw(file));
        ASSERT_NE(number, -1) << "torn value after round " << round;
        // Equal is allowed: a child killed before its first write leaves the value of the round
        // before.
        EXPECT_GE(number, lastSeen) << "an older value came back in round " << round;
        lastSeen = number;
    }
    EXPECT_NE(lastSeen, -1) << "no value was ever written";
    PreferencesStore reopened(dir.path());
    EXPECT_EQ(wholeValueNumber(reopened.getString("save")), lastSeen);
}

} // namespace
