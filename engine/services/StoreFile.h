// The user-default store's file format: an XML document
//   <userDefault><entry key="IsFirstTime" value="true"/>...</userDefault>
// Values are kept as text; the store's getters convert them. Keys and values
// are any text (escaped by the writer), so whatever is written reads back.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/FileUtils.h"

namespace engine {

using StoreValues = std::map<std::string, std::string>;

// Reads a whole store file; nullopt when it is not a complete store document.
std::optional<StoreValues> parseStoreFile(std::string_view data);
inline std::optional<StoreValues> parseStoreFile(const Bytes& data) {
    return parseStoreFile(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}
std::string formatStoreFile(const StoreValues& values);

}  // namespace engine
