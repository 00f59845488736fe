// The full path of a file under the resource root. Names are used exactly
// as given (blanks and case kept); an empty or absolute name, one holding a
// NUL or one with a ".." step is refused (nullopt, logged once).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> resourcePath(std::string_view name);
// The whole file as text; nullopt when refused, missing or unreadable (logged once).
std::optional<std::string> readResourceText(std::string_view name);

}  // namespace engine
