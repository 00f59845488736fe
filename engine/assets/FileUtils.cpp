/*
 * Maps relative names to paths under the resource or writable folder, and reads and writes whole
 * files there. Names pass through normalizedName before they are joined to a root, and a refused
 * name is logged and ends the call. readFile is the exception: it takes a finished path and does
 * no such check.
 */
#include "engine/assets/FileUtils.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Trace.h"

namespace engine {
namespace {

std::optional<std::string> joinChecked(const std::string& root, std::string_view name, const char* where) {
    std::optional<std::string> relative = FileUtils::normalizedName(name);
    if (!relative) {
        // The explicit length is needed because a string_view need not end in a zero byte.
        log("Refused %s file name \"%.*s\"", where, static_cast<int>(name.size()), name.data());
        return std::nullopt;
    }
    if (root.empty()) return relative;
    return root.back() == '/' ? root + *relative : root + "/" + *relative;
}

}  // namespace

// Resolves a name piece by piece: "a/./b//../c" keeps a, adds b, drops b at ".." and yields "a/c".
// A name that climbs above its start, such as "a/../../b", gives nullopt.
std::optional<std::string> FileUtils::normalizedName(std::string_view name) {
    // A zero byte is refused because C file calls would end the path there.
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return std::nullopt;
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The <= lets a trailing slash produce one last empty part, which is dropped; start then
    // passes the size and ends the loop.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part == "..") {
            if (parts.empty()) return std::nullopt;
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    // Names such as "." or "a/.." leave nothing that could name a file.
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

bool FileUtils::resourceExists(std::string_view name) {
    std::optional<std::string> path = resourcePath(name);
    // With an error code the check returns false on failure instead of throwing.
    std::error_code ec;
    return path && std::filesystem::is_regular_file(*path, ec);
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

// An empty file gives an empty vector, a failure gives nullopt.
std::optional<Bytes> FileUtils::readFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // In blocks, not character by character: skeleton files run to 100 KB and are read at every build.
    Bytes bytes;
    // A file of 20000 bytes arrives as 16384 and then 3616. The short read sets the fail state, so
    // gcount decides whether its bytes are kept.
    char block[16384];
    while (in.read(block, sizeof block) || in.gcount() > 0) bytes.insert(bytes.end(), block, block + in.gcount());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Writes a neighbouring temporary file and renames it over the real one, so a failed write leaves
// the old content in place. Missing folders are not created.
bool FileUtils::writeWritable(std::string_view name, const void* data, size_t size) {
    std::optional<std::string> path = writablePath(name);
    if (!path) return false;
    std::string temporary = *path + ".tmp";
    bool ok = false;
    if (std::FILE* f = std::fopen(temporary.c_str(), "wb")) {
        ok = (size == 0 || std::fwrite(data, 1, size, f) == size);
        // Closing comes first in the expression so that it happens even after a failed write; it
        // can also report a late write error.
        ok = (std::fclose(f) == 0) && ok;
    }
    std::error_code ec;
    if (ok) std::filesystem::rename(temporary, *path, ec);
    if (!ok || ec) {
        std::filesystem::remove(temporary, ec);
        log("Could not write \"%s\"", path->c_str());
        return false;
    }
    Trace::shared().emit("file", {{"name", std::string(name)}, {"bytes", size}});
    return true;
}

}  // namespace engine
