/*
 * Turns resource names into paths below the resource root and reads such files whole. Reading goes
 * through the same name check, so a refused name never reaches the file system.
 */
#include "engine/assets/ResourcePath.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {

std::optional<std::string> resourcePath(std::string_view name) {
    bool refused = name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos;
    // Walks the steps between slashes: "a/../b" is refused, while "a..b" passes because only a
    // whole step counts.
    for (size_t start = 0; !refused && start <= name.size();) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") refused = true;
        start = end + 1;
    }
    if (refused) {
        logOnce("resource name refused: " + std::string(name));
        return std::nullopt;
    }
    return Paths::resourceRoot() + "/" + std::string(name);
}

std::optional<std::string> readResourceText(std::string_view name) {
    auto path = resourcePath(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        logOnce("missing file: " + std::string(name));
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit of `text`, not of `in`, so it gives empty text.
    if (in.bad()) {
        logOnce("unreadable file: " + std::string(name));
        return std::nullopt;
    }
    return text.str();
}

}  // namespace engine
