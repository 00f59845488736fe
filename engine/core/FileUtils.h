// The engine's one way to find, read and write files. Resource files (pictures,
// sounds, property lists, fonts, skeletons) are looked up under the resource
// root; the files the game writes (the store, the share picture) go to the
// writable folder. One rule for every name: it is relative, holds no ".." step
// that climbs out of its folder and no NUL; blanks, brackets and case are kept.
// A refused name is logged and behaves as a missing file. Every write is
// atomic: a temporary file beside the target, fsync, rename over the target,
// fsync of the folder; so a reader or a crash sees the old file or the new one.
//
//   auto bytes = FileUtils::readResource("hint.plist");   // nullopt: missing or refused
//   FileUtils::writeWritable("Image_Save.png", data);       // emits the trace event "file"
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;

class FileUtils {
public:
    // The name with "." and inner ".." steps folded away; nullopt when the name is empty,
    // absolute, holds a NUL or climbs above its folder.
    static std::optional<std::string> normalizedName(std::string_view name);
    // Full path of a resource or writable file; nullopt (logged) when the name is refused.
    static std::optional<std::string> resourcePath(std::string_view name);
    static std::optional<std::string> writablePath(std::string_view name);
    // Full path of a resource that is a regular file; nullopt when it is missing (not
    // logged: each caller says what is missing) or its name refused (logged).
    static std::optional<std::string> findResource(std::string_view name);
    static bool resourceExists(std::string_view name) { return findResource(name).has_value(); }
    // The file's bytes; nullopt when it is missing, unreadable or its name refused.
    static std::optional<Bytes> readResource(std::string_view name);
    static std::optional<Bytes> readWritable(std::string_view name);
    // Writes the whole file atomically and emits "file" with the name and byte count;
    // false (logged) on failure, and the old file is left as it was.
    static bool writeWritable(std::string_view name, const void* data, size_t size);
    static bool writeWritable(std::string_view name, const Bytes& data) {
        return writeWritable(name, data.data(), data.size());
    }

    // By full path, for the paths a host gives (the store file, screenshots) and the
    // steps above. A read sets `missing` when there is no file at the path.
    static std::optional<Bytes> readFile(const std::string& path, bool* missing = nullptr);
    // No trace event; false with `error` (the failed step and errno text) on failure.
    static bool writeFileAtomically(const std::string& path, const void* data, size_t size, std::string& error);
};

}  // namespace engine
