// The one rule for reading a file: only a regular file within its limit is read, never a pipe, a
// device or a directory; a symbolic link is followed to a file someone named, never in the data folder.

#include "platform/storage/FileRead.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace {

using platform::FileOrigin;
using platform::FileRead;
namespace fs = std::filesystem;

// Each name is tried against the origin that matters to it: link.txt is refused from the data
// folder and read when named, though the path is the same.
TEST(FileRead, ALinkIsFollowedOnlyToAFileSomeoneNamedAndOnlyARegularFileIsRead) {
    const testsupport::ScratchDir dir("file-read");
    // The temporary stream closes at the end of the statement, so the 22 bytes are on disk before
    // anything reads them.
    std::ofstream(dir.path() / "world.txt") << "camera x=0 y=0 zoom=6\n";
    fs::create_symlink(dir.path() / "world.txt", dir.path() / "link.txt");
    // This device yields zero bytes without end, so a read that trusted the link would never reach
    // an end of file.
    fs::create_symlink("/dev/zero", dir.path() / "zero.txt");
    // No writer ever opens this pipe, so a plain blocking open for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo((dir.path() / "pipe.txt").c_str(), 0600), 0);
    fs::create_symlink(dir.path() / "pipe.txt", dir.path() / "pipe-link.txt");
    fs::create_directory(dir.path() / "folder.txt");
    // A followed link is judged by its target: pipe-link.txt, when named, gives "a pipe", while a
    // link that is not followed gives "a symbolic link".
    const struct {
        const char* name;
        FileOrigin origin;
        FileRead::Status status;
        const char* reason;
    } cases[] = {
        {"world.txt", FileOrigin::DataFolder, FileRead::Status::Read, ""},
        {"world.txt", FileOrigin::Named, FileRead::Status::Read, ""},
        {"link.txt", FileOrigin::DataFolder, FileRead::Status::NotRegular,
         "not a regular file (a symbolic link)"},
        {"link.txt", FileOrigin::Named, FileRead::Status::Read, ""},
        {"zero.txt", FileOrigin::DataFolder, FileRead::Status::NotRegular,
         "not a regular file (a symbolic link)"},
        {"zero.txt", FileOrigin::Named, FileRead::Status::NotRegular, "not a regular file (a device)"},
        {"pipe.txt", FileOrigin::DataFolder, FileRead::Status::NotRegular, "not a regular file (a pipe)"},
        {"pipe.txt", FileOrigin::Named, FileRead::Status::NotRegular, "not a regular file (a pipe)"},
        {"pipe-link.txt", FileOrigin::Named, FileRead::Status::NotRegular, "not a regular file (a pipe)"},
        {"folder.txt", FileOrigin::Named, FileRead::Status::NotRegular, "not a regular file (a directory)"},
    };
    for (const auto& c : cases) {
        const bool named = c.origin == FileOrigin::Named;
        SCOPED_TRACE(std::string(c.name) + (named ? ", named" : ", in the data folder"));
        const FileRead read = platform::readRegularFile(dir.path() / c.name, 1000, c.origin);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.reason, c.reason);
        if (read.ok()) {
            // Every row that expects Read ends at world.txt, so one text serves them all.
            EXPECT_EQ(read.contents, "camera x=0 y=0 zoom=6\n");
        }
        // The reader must reach the same verdict as the whole-file read, and have it ready before
        // any content is asked for.
        const platform::RegularFileReader reader(dir.path() / c.name, 1000, c.origin);
        EXPECT_EQ(reader.status(), c.status);
    }
}

} // namespace
