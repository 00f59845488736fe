/*
 * Parses XML property lists into PlistValue trees and reads values back with defaults. pugixml
 * builds the element tree, parsePropertyList checks that the root holds one value, and Reader
 * walks it recursively, passing a failure up as nullopt. loadPropertyList does this for resource
 * files and turns failure into a log line and an empty dictionary. On the reading side, subscript
 * and index lookups return references into the tree or to shared empty constants, so they can be
 * chained without null checks. The conversions use the same number parsers as Reader.
 */
#include "engine/assets/PropertyList.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>

#include <pugixml.hpp>

#include "engine/assets/Base64.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// These four stand in for absent or mistyped values in getters that return references. They have
// static storage, so the references stay valid after the getter returns.
const PlistValue kNull;
const PlistValue::Dictionary kNoEntries;
const PlistValue::Array kNoItems;
const PlistValue::Bytes kNoBytes;

// Returns a view into the caller's characters, not a copy. Text of blanks alone gives an empty
// view; without that test the subtraction below would work on npos.
std::string_view trimmed(std::string_view s) {
    const char* blanks = " \t\r\n";
    size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// from_chars takes a minus sign but no plus sign, hence the removal of a leading one. " +42 "
// gives 42; "12px", an empty text and a number beyond 64 bits give nullopt.
std::optional<int64_t> parseInteger(std::string_view s) {
    s = trimmed(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// Takes what from_chars takes for a double, so "1e3" gives 1000 and "nan" and "inf" are accepted
// too. Callers that need a finite number must check for themselves.
std::optional<double> parseReal(std::string_view s) {
    s = trimmed(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // A value too large or too small for a double is kept as its infinity or zero.
    if (s.empty() || (ec != std::errc() && ec != std::errc::result_out_of_range) || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

// Casting a double outside the int64_t range is undefined, so large values are clamped first. The
// bound 9.2e18 lies a little below 2 to the power 63, about 9.223e18, and values between the two
// also become the limit. Inside the range the fraction is cut off: -2.9 gives -2.
int64_t clampToInteger(double d, int64_t fallback) {
    if (std::isnan(d)) return fallback;
    if (d >= 9.2e18) return std::numeric_limits<int64_t>::max();
    if (d <= -9.2e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(d);
}

// Joins message parts (in place of chains of operator+, which GCC 12 warns about wrongly).
std::string concat(std::initializer_list<std::string_view> parts) {
    // The parts are only views. Temporaries such as the result of to_string are fine as arguments,
    // since they live until the calling expression ends.
    std::string out;
    for (std::string_view part : parts) out += part;
    return out;
}

// Only `a` is folded, so `b` must already be lower case. Folding covers A to Z and does not depend
// on the locale.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

// Turns the XML tree into values; depth-limited so a hostile file cannot exhaust the stack.
class Reader {
public:
    // Holds the reason once value has returned nullopt; empty until then.
    std::string error;

    // Picks the conversion by element name. dict and array come back here for their children with
    // depth + 1. The top value has depth 0, so depth 256 still passes and 257 fails.
    std::optional<PlistValue> value(const pugi::xml_node& node, int depth) {
        if (depth > kMaxDepth) return fail(concat({"nesting deeper than ", std::to_string(kMaxDepth)}));
        std::string_view name = node.name();
        if (name == "dict") return dictionary(node, depth);
        if (name == "array") return array(node, depth);
        if (name == "true" || name == "false") {
            std::optional<std::string> text = textOf(node);
            if (!text) return std::nullopt;
            // textOf has already refused child elements; this refuses characters, while blanks
            // between the tags are allowed.
            if (!trimmed(*text).empty()) return fail(concat({"<", name, "> has content"}));
            return PlistValue(name == "true");
        }
        if (name == "string" || name == "integer" || name == "real" || name == "date" || name == "data") {
            std::optional<std::string> text = textOf(node);
            if (!text) return std::nullopt;
            // Strings keep their blanks, unlike dates and numbers, which are trimmed.
            if (name == "string") return PlistValue(std::move(*text));
            if (name == "date") return PlistValue(PlistValue::Date{std::string(trimmed(*text))});
            if (name == "integer") {
                if (auto v = parseInteger(*text)) return PlistValue(*v);
                return fail(concat({"bad integer \"", *text, "\""}));
            }
            if (name == "real") {
                if (auto v = parseReal(*text)) return PlistValue(*v);
                return fail(concat({"bad real \"", *text, "\""}));
            }
            if (auto bytes = decodeBase64(*text)) return PlistValue(std::move(*bytes));
            return fail("bad base64 data");
        }
        return fail(concat({"unknown element <", name, ">"}));
    }

private:
    static constexpr int kMaxDepth = 256;

    // Keeps only the first reason, which is the innermost one, as the callers above just pass
    // nullopt on. The nullopt_t result converts to whichever optional the caller returns.
    std::nullopt_t fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return std::nullopt;
    }

    // The text of a scalar element: its character data, with no elements inside.
    std::optional<std::string> textOf(const pugi::xml_node& node) {
        // Mixed plain text and CDATA arrive as separate nodes, so the pieces are joined: "ab"
        // followed by a CDATA "cd" gives "abcd".
        std::string text;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata)
                return fail(concat({"<", node.name(), "> holds an element"}));
            text += child.value();
        }
        return text;
    }

    std::optional<PlistValue> dictionary(const pugi::xml_node& node, int depth) {
        PlistValue dict = PlistValue::emptyDictionary();
        // The state of the loop: empty means a key element must come next, set means the next
        // element is that key's value.
        std::optional<std::string> key;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) {
                // The parse options keep a run of blanks when it is the only child, so a dict
                // holding just a line break reaches this test and must count as empty.
                if (child.type() == pugi::node_pcdata && trimmed(child.value()).empty()) continue;
                return fail("text between dictionary entries");
            }
            if (!key) {
                if (std::string_view(child.name()) != "key") return fail("dictionary value without a key");
                key = textOf(child);
                if (!key) return std::nullopt;
                continue;
            }
            std::optional<PlistValue> v = value(child, depth + 1);
            if (!v) return std::nullopt;
            // A repeated key replaces the earlier value and keeps the earlier position.
            dict.set(std::move(*key), std::move(*v));
            // Moving from the optional's string leaves the optional engaged. Without the reset the
            // next key element would be read as a value.
            key.reset();
        }
        if (key) return fail(concat({"key \"", *key, "\" without a value"}));
        return dict;
    }

    // One bad item fails the whole array, so a list is never returned with gaps that would shift
    // its indexes.
    std::optional<PlistValue> array(const pugi::xml_node& node, int depth) {
        PlistValue::Array items;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) {
                if (child.type() == pugi::node_pcdata && trimmed(child.value()).empty()) continue;
                return fail("text between array items");
            }
            std::optional<PlistValue> v = value(child, depth + 1);
            if (!v) return std::nullopt;
            items.push_back(std::move(*v));
        }
        return PlistValue(std::move(items));
    }
};

}  // namespace

// Numbers and booleans are not turned into text; they give the fallback.
std::string PlistValue::asString(const std::string& fallback) const {
    if (auto s = std::get_if<std::string>(&value_)) return *s;
    if (auto d = std::get_if<Date>(&value_)) return d->text;
    return fallback;
}

int64_t PlistValue::asInteger(int64_t fallback) const {
    switch (type()) {
        case Type::Integer: return std::get<int64_t>(value_);
        case Type::Real: return clampToInteger(std::get<double>(value_), fallback);
        case Type::Boolean: return std::get<bool>(value_) ? 1 : 0;
        case Type::String: {
            const std::string& s = std::get<std::string>(value_);
            // Integers are tried first because a double would round long ones: "9007199254740993"
            // stays exact here. Text such as "2.9" then goes through the real parser and gives 2.
            if (auto i = parseInteger(s)) return *i;
            if (auto d = parseReal(s)) return clampToInteger(*d, fallback);
            return fallback;
        }
        default: return fallback;
    }
}

// The result may be infinite or NaN, as neither is filtered here. Integers beyond 2 to the power
// 53 can be rounded.
double PlistValue::asReal(double fallback) const {
    switch (type()) {
        case Type::Integer: return static_cast<double>(std::get<int64_t>(value_));
        case Type::Real: return std::get<double>(value_);
        case Type::Boolean: return std::get<bool>(value_) ? 1.0 : 0.0;
        case Type::String: return parseReal(std::get<std::string>(value_)).value_or(fallback);
        default: return fallback;
    }
}

// Words are tried before numbers: " Yes " is true, "0.0" is false, "2" is true, and "on" gives the
// fallback.
bool PlistValue::asBool(bool fallback) const {
    switch (type()) {
        case Type::Boolean: return std::get<bool>(value_);
        case Type::Integer: return std::get<int64_t>(value_) != 0;
        case Type::Real: return std::get<double>(value_) != 0;
        case Type::String: {
            std::string_view s = trimmed(std::get<std::string>(value_));
            if (equalsIgnoringCase(s, "true") || equalsIgnoringCase(s, "yes")) return true;
            if (equalsIgnoringCase(s, "false") || equalsIgnoringCase(s, "no")) return false;
            if (auto d = parseReal(s)) return *d != 0;
            return fallback;
        }
        default: return fallback;
    }
}

const PlistValue::Bytes& PlistValue::asData() const {
    auto b = std::get_if<Bytes>(&value_);
    return b ? *b : kNoBytes;
}

// The reference points into this value unless the type differs, so it must not outlive the value
// or a change to it.
const PlistValue::Dictionary& PlistValue::entries() const {
    auto d = std::get_if<Dictionary>(&value_);
    return d ? *d : kNoEntries;
}

const PlistValue::Array& PlistValue::items() const {
    auto a = std::get_if<Array>(&value_);
    return a ? *a : kNoItems;
}

size_t PlistValue::size() const {
    if (isDictionary()) return entries().size();
    if (isArray()) return items().size();
    return 0;
}

const PlistValue* PlistValue::find(std::string_view key) const {
    // A linear search, since entries stay in file order. The pointer can dangle after a set that
    // adds an entry and makes the vector grow.
    for (const auto& [k, v] : entries())
        if (k == key) return &v;
    return nullptr;
}

// Unlike std::map, a lookup of an absent key inserts nothing.
const PlistValue& PlistValue::operator[](std::string_view key) const {
    const PlistValue* v = find(key);
    return v ? *v : kNull;
}

const PlistValue& PlistValue::at(size_t index) const {
    const Array& a = items();
    return index < a.size() ? a[index] : kNull;
}

void PlistValue::set(std::string key, PlistValue value) {
    if (isNull()) value_ = Dictionary{};
    auto d = std::get_if<Dictionary>(&value_);
    // An array or a scalar is left unchanged, with no error reported.
    if (!d) return;
    for (auto& [k, v] : *d) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    d->emplace_back(std::move(key), std::move(value));
}

std::string PlistValue::getString(std::string_view key, const std::string& fallback) const {
    return (*this)[key].asString(fallback);
}

int PlistValue::getInt(std::string_view key, int fallback) const {
    // Read in 64 bits and then clamped, so 3000000000 gives 2147483647 instead of wrapping to a
    // negative number.
    int64_t v = (*this)[key].asInteger(fallback);
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

float PlistValue::getFloat(std::string_view key, float fallback) const {
    return static_cast<float>((*this)[key].asReal(fallback));
}

bool PlistValue::getBool(std::string_view key, bool fallback) const { return (*this)[key].asBool(fallback); }

std::optional<PlistValue> parsePropertyList(const void* data, size_t size, std::string* error) {
    // Gives every failure the same exit; `error` may be null when the caller does not want the
    // reason.
    auto report = [error](std::string why) -> std::optional<PlistValue> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    pugi::xml_document doc;
    // Keep a string of blanks only as it is ("<string> </string>").
    pugi::xml_parse_result parsed = doc.load_buffer(data, size, pugi::parse_default | pugi::parse_ws_pcdata_single,
                                                    pugi::encoding_auto);
    if (!parsed) return report(std::string("XML error: ") + parsed.description());
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "plist") return report("no <plist> element");
    pugi::xml_node top;
    for (pugi::xml_node child : root.children()) {
        if (child.type() == pugi::node_pcdata && trimmed(child.value()).empty()) continue;
        // `top` is a null node until the first element is found, so a second element, or stray
        // text, ends up here.
        if (child.type() != pugi::node_element || top) return report("<plist> must hold one value");
        top = child;
    }
    if (!top) return report("empty <plist>");
    Reader reader;
    std::optional<PlistValue> value = reader.value(top, 0);
    if (!value) return report(reader.error);
    return value;
}

PlistValue loadPropertyList(const std::string& fileName) {
    std::optional<Bytes> bytes = FileUtils::readResource(fileName);
    if (!bytes) {
        logOnce("Missing property list \"" + fileName + "\"");
        return PlistValue::emptyDictionary();
    }
    std::string error;
    std::optional<PlistValue> value = parsePropertyList(bytes->data(), bytes->size(), &error);
    if (!value) {
        logOnce("Malformed property list \"" + fileName + "\": " + error);
        return PlistValue::emptyDictionary();
    }
    // An array or a scalar at the top parses correctly but is refused here, so callers can rely on
    // getting a dictionary.
    if (!value->isDictionary()) {
        logOnce("Property list \"" + fileName + "\" holds no dictionary");
        return PlistValue::emptyDictionary();
    }
    // The value sits inside an optional, so a plain return would copy the whole tree.
    return std::move(*value);
}

}  // namespace engine
