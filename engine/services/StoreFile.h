// The user-default store's file format: an XML document
//   <userDefault><entry key="IsFirstTime" value="true"/>...</userDefault>
// Values are kept as text; the store's getters convert them. Keys and values
// are any text (escaped by the writer), so whatever is written reads back.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using StoreValues = std::map<std::string, std::string>;

// Reads a whole store file; nullopt when it is not a complete store document.
std::optional<StoreValues> parseStoreFile(std::string_view data);
std::string formatStoreFile(const StoreValues& values);

}  // namespace engine
