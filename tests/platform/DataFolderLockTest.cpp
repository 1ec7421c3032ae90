// One game per data folder: the lock is held by one holder at a time, is free again once its holder
// has gone (whatever file it left), and a lock file that someone replaced by a link, a pipe or a
// directory is moved aside, never followed, and made afresh.

#include "platform/storage/DataFolderLock.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::DataFolderLock;
using testsupport::LogCapture;
using testsupport::readRaw;
using testsupport::ScratchDir;
namespace fs = std::filesystem;

TEST(DataFolderLock, OneHolderAtATimeAndTheNextOnceItHasGone) {
    const ScratchDir dir("lock-holders");
    auto first = std::make_unique<DataFolderLock>(dir.path());
    ASSERT_EQ(first->status(), DataFolderLock::Status::Held) << first->reason();
    {
        // Each lock is an open file of its own, so a second one in this process is kept out like
        // another game would be, and told who holds the folder.
        const DataFolderLock second(dir.path());
        EXPECT_EQ(second.status(), DataFolderLock::Status::Taken);
        EXPECT_EQ(second.holder(), static_cast<long>(::getpid()));
    }
    first.reset();
    // The file is still there; the lock is not.
    ASSERT_TRUE(fs::is_regular_file(dir.path() / "skyfling.lock"));
    const DataFolderLock third(dir.path());
    EXPECT_EQ(third.status(), DataFolderLock::Status::Held) << third.reason();
}

TEST(DataFolderLock, AFileLeftByAnEndedGameNeverBlocks) {
    const ScratchDir dir("lock-stale");
    std::ofstream(dir.path() / "skyfling.lock") << "4000000\n";
    const DataFolderLock lock(dir.path());
    ASSERT_EQ(lock.status(), DataFolderLock::Status::Held) << lock.reason();
    EXPECT_EQ(readRaw(lock.file()), std::to_string(::getpid()) + "\n");
}

TEST(DataFolderLock, ALockFileThatIsNoPlainFileIsMovedAsideAndMadeAfresh) {
    const struct {
        const char* name;
        std::function<void(const fs::path& file, const fs::path& victim)> plant;
        const char* why;
    } obstacles[] = {
        {"a link", [](const fs::path& file, const fs::path& victim) { fs::create_symlink(victim, file); },
         "a symbolic link"},
        {"a pipe", [](const fs::path& file, const fs::path&) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         "a pipe"},
        {"a directory", [](const fs::path& file, const fs::path&) { fs::create_directory(file); },
         "a directory"},
    };
    for (const auto& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.name);
        const ScratchDir dir("lock-obstacle");
        const fs::path data = dir.path() / "data";
        fs::create_directory(data);
        const fs::path victim = dir.path() / "victim";
        std::ofstream(victim) << "not yours";
        obstacle.plant(data / "skyfling.lock", victim);
        const LogCapture log;
        const DataFolderLock lock(data);
        EXPECT_EQ(lock.status(), DataFolderLock::Status::Held) << lock.reason();
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock.file())));
        EXPECT_EQ(readRaw(victim), "not yours");
        EXPECT_TRUE(log.contains(std::string("not a regular file (") + obstacle.why + ")); it was moved to"));
    }
}

TEST(DataFolderLock, AFolderThatIsNotThereCannotBeLocked) {
    const ScratchDir dir("lock-missing");
    const DataFolderLock lock(dir.path() / "gone");
    EXPECT_EQ(lock.status(), DataFolderLock::Status::Unavailable);
    EXPECT_NE(lock.reason().find("skyfling.lock"), std::string::npos) << lock.reason();
}

} // namespace
