/*
 * Converts the user-default store between its XML text and a map of strings, using pugixml.
 * Reading is all or nothing: one bad entry rejects the whole file rather than returning part of
 * the values.
 */
#include "engine/services/StoreFile.h"

#include <cstring>
#include <sstream>

#include <pugixml.hpp>

namespace engine {
namespace {

constexpr const char* kRoot = "userDefault";
constexpr const char* kEntry = "entry";
// Escapes only: no whitespace folding in attributes, so values read back exactly.
constexpr unsigned kParseFlags = pugi::parse_minimal | pugi::parse_escapes;

}  // namespace

std::optional<StoreValues> parseStoreFile(std::string_view data) {
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(data.data(), data.size(), kParseFlags, pugi::encoding_utf8);
    if (!result) return std::nullopt;
    pugi::xml_node root = doc.document_element();
    // The parse flags skip declarations and comments, so a sibling here is further top-level
    // content. An absent root has an empty name and fails the first test.
    if (std::strcmp(root.name(), kRoot) != 0 || root.next_sibling()) return std::nullopt;
    StoreValues values;
    for (pugi::xml_node entry : root.children(kEntry)) {
        pugi::xml_attribute key = entry.attribute("key");
        pugi::xml_attribute value = entry.attribute("value");
        if (!key || !value) return std::nullopt;
        // With a repeated key, the last entry wins.
        values[key.value()] = value.value();
    }
    return values;
}

std::string formatStoreFile(const StoreValues& values) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child(kRoot);
    // The map iterates in key order, so equal stores give identical text. pugixml escapes on
    // saving: a&b is written as a&amp;b.
    for (const auto& [key, value] : values) {
        pugi::xml_node entry = root.append_child(kEntry);
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = value.c_str();
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

}  // namespace engine
