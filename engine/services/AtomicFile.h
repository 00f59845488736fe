// Whole-file writes that a crash cannot tear: the data goes to a temporary
// file beside the target, is synced, renamed over the target, and the folder
// is synced. Readers see the old file or the new one, never a part.
#pragma once

#include <optional>
#include <string>

namespace engine {

// Returns false and sets `error` (errno text) when any step fails; the old file then stays.
bool writeFileAtomically(const std::string& path, const std::string& data, std::string& error);
// The whole file; nullopt when it cannot be read (`missing` tells a file that is not there).
std::optional<std::string> readWholeFile(const std::string& path, bool& missing);

}  // namespace engine
