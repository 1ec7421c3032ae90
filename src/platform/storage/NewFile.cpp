/*
 * Creates files that must not exist yet and renames files without replacing others. Both
 * writeNewFile forms end in the one taking pieces, which creates, sets permissions, writes, syncs
 * and closes in that order, and logs most failures itself. renameNoReplace logs nothing and leaves
 * the cause in errno, so callers must read it before another call changes it.
 */
#include "platform/storage/NewFile.h"

#include "platform/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool writeNewFile(const std::filesystem::path& path, std::string_view bytes, mode_t mode, bool durable) {
    return writeNewFile(path, std::span<const std::string_view>(&bytes, 1), mode, durable);
}

bool writeNewFile(const std::filesystem::path& path, std::span<const std::string_view> pieces, mode_t mode,
                  bool durable) {
    const auto failed = [&path](const char* what) {
        log(std::string("Could not ") + what + " " + path.string() + ": " + std::strerror(errno));
    };
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    // Returns before the unlink below, so a file that already had this name is left alone.
    if (fd < 0) {
        failed("create");
        return false;
    }
    // The mode given to open is cut down by the umask; fchmod sets exactly the bits asked for.
    bool ok = ::fchmod(fd, mode) == 0;
    for (std::size_t piece = 0; ok && piece < pieces.size(); ++piece) {
        const std::string_view bytes = pieces[piece];
        std::size_t done = 0;
        // write may take fewer bytes than offered, so the loop goes on from done; an empty piece
        // writes nothing.
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                failed("write");
                ok = false;
                break;
            }
            done += static_cast<std::size_t>(n);
        }
    }
    if (ok && durable && ::fsync(fd) != 0) {
        failed("sync");
        ok = false;
    }
    // close can report a late write error, but an earlier failure has already been logged and is
    // not logged over.
    if (::close(fd) != 0 && ok) {
        failed("close");
        ok = false;
    }
    if (!ok) {
        ::unlink(path.c_str());
    }
    return ok;
}

std::string randomTag() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device device;
    std::string tag;
    // Each draw gives 32 bits, eight digits of four bits, so four draws fill the 32 digits.
    while (tag.size() < kRandomTagLength) {
        const unsigned bits = device();
        for (int shift = 0; shift < 32; shift += 4) {
            tag += kHex[(bits >> shift) & 0x0F];
        }
    }
    return tag;
}

bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef __EMSCRIPTEN__
    // The browser's file system has no such call; a page's files are its own, so nobody can make
    // the name between the look and the rename.
    struct stat info {};
    if (::lstat(to.c_str(), &info) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
#else
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
#endif
}

} // namespace platform
