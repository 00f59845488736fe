// Property lists: the value type (dictionary, array, string, integer, real,
// boolean, date, data) and the XML reader. A dictionary keeps its keys in file
// order; lookups by key take typed getters with defaults, so a missing or
// mistyped entry gives the default rather than an error.
//
//   PlistValue table = loadPropertyList("MultiLanguage.plist");  // {} when missing or malformed
//   const PlistValue& row = table["Pause"];
//   std::string text = row.at(10).asString();
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class PlistValue {
public:
    enum class Type { Null, Dictionary, Array, String, Integer, Real, Boolean, Date, Data };
    using Array = std::vector<PlistValue>;
    using Dictionary = std::vector<std::pair<std::string, PlistValue>>;
    using Bytes = std::vector<uint8_t>;
    // A date keeps the text of the file ("2014-03-01T10:00:00Z").
    struct Date {
        std::string text;
        bool operator==(const Date&) const = default;
    };

    PlistValue() = default;
    PlistValue(std::string s) : value_(std::move(s)) {}  // NOLINT: implicit, like the literals below
    PlistValue(const char* s) : value_(std::string(s)) {}
    PlistValue(int64_t i) : value_(i) {}
    PlistValue(int i) : value_(static_cast<int64_t>(i)) {}
    PlistValue(double d) : value_(d) {}
    PlistValue(bool b) : value_(b) {}
    PlistValue(Date d) : value_(std::move(d)) {}
    PlistValue(Bytes b) : value_(std::move(b)) {}
    PlistValue(Array a) : value_(std::move(a)) {}
    PlistValue(Dictionary d) : value_(std::move(d)) {}
    static PlistValue emptyDictionary() { return PlistValue(Dictionary{}); }

    Type type() const { return static_cast<Type>(value_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isDictionary() const { return type() == Type::Dictionary; }
    bool isArray() const { return type() == Type::Array; }

    // Scalars, converted where the meaning is plain: numbers from integers, reals, booleans
    // and numeric strings; text from strings and dates. Anything else gives the default.
    std::string asString(const std::string& fallback = {}) const;
    int64_t asInteger(int64_t fallback = 0) const;
    double asReal(double fallback = 0) const;
    bool asBool(bool fallback = false) const;
    // The data bytes; empty for other types.
    const Bytes& asData() const;
    const Date* asDate() const { return std::get_if<Date>(&value_); }

    // Dictionary entries in file order, or array items; empty for other types.
    const Dictionary& entries() const;
    const Array& items() const;
    // Entries of a dictionary, items of an array, 0 otherwise.
    size_t size() const;
    // The value under `key`, or null when this is no dictionary or has no such key.
    const PlistValue* find(std::string_view key) const;
    // The value under `key`, or a null value.
    const PlistValue& operator[](std::string_view key) const;
    // The array item at `index`, or a null value.
    const PlistValue& at(size_t index) const;
    // Adds an entry to a dictionary, replacing one with the same key (a null value turns into one).
    void set(std::string key, PlistValue value);

    std::string getString(std::string_view key, const std::string& fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;

    bool operator==(const PlistValue&) const = default;

private:
    std::variant<std::monostate, Dictionary, Array, std::string, int64_t, double, bool, Date, Bytes> value_;
};

// Parses an XML property list from memory; nullopt (with the reason in `error`) when it
// is not well formed or holds an element or value that a property list does not allow.
std::optional<PlistValue> parsePropertyList(const void* data, size_t size, std::string* error = nullptr);

// The dictionary of a resource property list. A missing or malformed file, or one whose
// top value is no dictionary, gives an empty dictionary and is logged once by name.
PlistValue loadPropertyList(const std::string& fileName);

}  // namespace engine
