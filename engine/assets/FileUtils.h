// File lookup under the resource root (read-only game files) and the writable
// folder (the store, the share picture). Names are used exactly as the game
// gives them: blanks, brackets and case are kept. A name that is absolute or
// that climbs out of its folder with ".." is refused and logged.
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
    static bool resourceExists(std::string_view name);
    // The file's bytes; nullopt when it is missing, unreadable or its name refused.
    static std::optional<Bytes> readResource(std::string_view name);
    static std::optional<Bytes> readWritable(std::string_view name);
    // Writes the whole file (through a temporary file and a rename, so a reader never sees
    // half of it) and emits "file" with the name and byte count; false (logged) on failure.
    static bool writeWritable(std::string_view name, const void* data, size_t size);
    static bool writeWritable(std::string_view name, const Bytes& data) {
        return writeWritable(name, data.data(), data.size());
    }
    // Reads any file by its full path.
    static std::optional<Bytes> readFile(const std::string& path);
};

}  // namespace engine
