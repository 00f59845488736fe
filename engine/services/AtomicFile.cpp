/*
 * Writes and reads whole files through POSIX descriptors. A write goes to path + ".tmp" in the
 * target's folder, then through fsync, close, rename and a sync of the folder, in that order; a
 * failed write, close or rename removes the temporary file. Reading collects chunks until end of
 * file.
 */
#include "engine/services/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

// write may take fewer bytes than asked, so the loop goes on from `done`: if 4 of 10 bytes are
// taken, the next call offers the 6 from offset 4. An interrupted call is retried; on failure
// errno is left for the caller.
bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool syncFolderOf(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent path, which means the current folder.
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& data, std::string& error) {
    const std::string temporary = path + ".tmp";
    // Reads errno, so the cleanup paths below save it before close and unlink can change it.
    auto fail = [&](const char* step) {
        error = std::string(step) + ": " + std::strerror(errno);
        return false;
    };
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("open");
    // The contents must be on disk before the rename, or a crash could leave the new name with
    // incomplete data.
    if (!writeAll(fd, data) || ::fsync(fd) != 0) {
        int saved = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        errno = saved;
        return fail("write");
    }
    if (::close(fd) != 0) {
        int saved = errno;
        ::unlink(temporary.c_str());
        errno = saved;
        return fail("close");
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ::unlink(temporary.c_str());
        errno = saved;
        return fail("rename");
    }
    // The rename is only durable once the folder entry is on disk.
    if (!syncFolderOf(path)) return fail("sync folder");
    return true;
}

std::optional<std::string> readWholeFile(const std::string& path, bool& missing) {
    missing = false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A file that exists but cannot be opened gives nullopt with `missing` false.
        missing = errno == ENOENT;
        return std::nullopt;
    }
    std::string data;
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        // read returns 0 at end of file, so an empty file gives an empty string, not nullopt.
        if (n == 0) break;
        data.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return data;
}

}  // namespace engine
