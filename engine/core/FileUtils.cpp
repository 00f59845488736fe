/*
 * Turns relative names into paths under a root, and reads or writes whole files through POSIX
 * calls. The by-name methods pass through joinChecked, which relies on normalizedName, so a
 * refused name stops before the disk is touched. Reads then meet in readFile and writes in
 * writeFileAtomically; those two take a full path as given, with no name check. Failures come back
 * as nullopt or false, not as exceptions from the file calls.
 */
#include "engine/core/FileUtils.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Trace.h"

namespace engine {
namespace {

// The log call passes the length with the text because a string_view need not end in a NUL.
std::optional<std::string> joinChecked(const std::string& root, std::string_view name, const char* where) {
    std::optional<std::string> relative = FileUtils::normalizedName(name);
    if (!relative) {
        log("Refused %s file name \"%.*s\"", where, static_cast<int>(name.size()), name.data());
        return std::nullopt;
    }
    // An empty root leaves the path relative to the process's working directory. Otherwise exactly
    // one slash joins the two: "res" and "res/" both give "res/a.png" for "a.png".
    if (root.empty()) return relative;
    return root.back() == '/' ? root + *relative : root + "/" + *relative;
}

// write() may take fewer bytes than asked, so the loop goes on from where it stopped; a signal
// that interrupts the call (EINTR) only repeats it. On false, errno still holds the reason, which
// the caller reports.
bool writeAll(int fd, const uint8_t* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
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
    // A bare file name has no parent part, and its folder is then the working directory.
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

// Works on the text alone and never looks at the disk, so symbolic links are not resolved.
// "a/./b//c/../d" gives "a/b/d", "../a" is refused at the first step, and "a/.." is refused at the
// end because nothing is left.
std::optional<std::string> FileUtils::normalizedName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return std::nullopt;
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The bound includes name.size() so that the last part, which has no slash after it, is also
    // taken; start then becomes size + 1 and ends the loop.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part == "..") {
            // With nothing left to pop, this step would leave the root, even if later parts came
            // back into it.
            if (parts.empty()) return std::nullopt;
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    if (parts.empty()) return std::nullopt;
    std::string out;
    for (std::string_view part : parts) {
        if (!out.empty()) out += '/';
        out += part;
    }
    return out;
}

std::optional<std::string> FileUtils::resourcePath(std::string_view name) {
    return joinChecked(Paths::resourceRoot(), name, "resource");
}

std::optional<std::string> FileUtils::writablePath(std::string_view name) {
    return joinChecked(Paths::writableFolder(), name, "writable");
}

std::optional<std::string> FileUtils::findResource(std::string_view name) {
    std::optional<std::string> path = resourcePath(name);
    // The error_code overload makes a failed lookup answer false instead of throwing.
    std::error_code ec;
    if (!path || !std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
    return path;
}

std::optional<Bytes> FileUtils::readResource(std::string_view name) {
    std::optional<std::string> path = resourcePath(name);
    if (!path) return std::nullopt;
    return readFile(*path);
}

std::optional<Bytes> FileUtils::readWritable(std::string_view name) {
    std::optional<std::string> path = writablePath(name);
    if (!path) return std::nullopt;
    return readFile(*path);
}

std::optional<Bytes> FileUtils::readFile(const std::string& path, bool* missing) {
    std::error_code ec;
    std::filesystem::file_status status = std::filesystem::status(path, ec);
    // Set only by a definite "not found". A folder at the path, or one that may not be searched,
    // also gives nullopt but leaves this false, so a caller can tell an absent file from an
    // unreadable one.
    if (missing) *missing = status.type() == std::filesystem::file_type::not_found;
    if (status.type() != std::filesystem::file_type::regular) return std::nullopt;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // In blocks: skeleton files run to 100 KB and are read at every build.
    Bytes bytes;
    uint8_t block[16384];
    for (;;) {
        ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        // Zero bytes means end of file. A file of 40000 bytes arrives as 16384, 16384 and 7232,
        // then 0; an empty file gives an empty vector, not nullopt.
        if (n == 0) break;
        bytes.insert(bytes.end(), block, block + n);
    }
    ::close(fd);
    return bytes;
}

bool FileUtils::writeWritable(std::string_view name, const void* data, size_t size) {
    std::optional<std::string> path = writablePath(name);
    if (!path) return false;
    std::string error;
    if (!writeFileAtomically(*path, data, size, error)) {
        log("Could not write \"%s\"", path->c_str());
        return false;
    }
    // Reached only after the write succeeded; the event carries the name as the caller gave it,
    // not the full path.
    Trace::shared().emit("file", {{"name", std::string(name)}, {"bytes", size}});
    return true;
}

bool FileUtils::writeFileAtomically(const std::string& path, const void* data, size_t size, std::string& error) {
    // The temporary file sits in the target's own folder because rename() cannot move a file
    // across file systems.
    const std::string temporary = path + ".tmp";
    auto fail = [&](const char* step) {
        error = std::string(step) + ": " + std::strerror(errno);
        return false;
    };
    // Each failed step removes the temporary file, keeping the errno of the step.
    auto failAndRemove = [&](const char* step) {
        int saved = errno;
        ::unlink(temporary.c_str());
        errno = saved;
        return fail(step);
    };
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("open");
    // The data must be on disk before the rename; otherwise a crash could leave the new name
    // pointing at incomplete contents.
    if (!writeAll(fd, static_cast<const uint8_t*>(data), size) || ::fsync(fd) != 0) {
        // close() may overwrite errno, and the message needs the one from the failed write or
        // fsync.
        int saved = errno;
        ::close(fd);
        errno = saved;
        return failAndRemove("write");
    }
    if (::close(fd) != 0) return failAndRemove("close");
    if (::rename(temporary.c_str(), path.c_str()) != 0) return failAndRemove("rename");
    // The rename is only durable once the folder entry is on disk.
    if (!syncFolderOf(path)) return fail("sync folder");
    return true;
}

}  // namespace engine
