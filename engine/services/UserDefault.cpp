/*
 * Settings live as text in one in-memory map: setters turn values into text, and getters parse it
 * back, returning the caller's default when the text does not fit. The constructor, open() and
 * reload() fill the map from the file, and only flush() writes it back, so sets made since the
 * last flush are lost on a reload. One non-recursive mutex guards both path and map, so code that
 * holds it must not call a method that takes it.
 */
#include "engine/services/UserDefault.h"

#include <charconv>
#include <cstdio>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace engine {
namespace {

// Succeeds only when the whole text is one number in range: "12px" stops before the end and an int
// out of range reports an error, so both give false. In the first case `out` already holds 12, so
// callers must ignore it on false.
template <typename T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Without a precision, to_chars gives the shortest text that parses back to the same float,
// whatever the locale: 0.1f becomes "0.1".
std::string floatText(float value) {
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

constexpr const char* kStoreFileName = "UserDefault.xml";

void traceSet(const std::string& key, Json value) { Trace::shared().emit("store", {{"key", key}, {"value", value}}); }

}  // namespace

std::string UserDefault::defaultPath() { return *FileUtils::writablePath(kStoreFileName); }

UserDefault::UserDefault(std::string path) : path_(std::move(path)) {
    std::lock_guard lock(mutex_);
    loadLocked();
}

// The caller must hold mutex_. Values are cleared first, so a failed load leaves an empty store,
// not the old values.
void UserDefault::loadLocked() {
    values_.clear();
    // Tells a file that does not exist yet from one that cannot be read; only the second is
    // logged.
    bool missing = false;
    std::optional<Bytes> data = FileUtils::readFile(path_, &missing);
    if (!data) {
        if (!missing) log("user-default store: cannot read %s; starting from defaults", path_.c_str());
        return;
    }
    std::optional<StoreValues> parsed = parseStoreFile(*data);
    if (parsed) {
        values_ = std::move(*parsed);
        return;
    }
    // Keep the unreadable file for a look later; the next flush writes a good one.
    const std::string kept = path_ + ".corrupt";
    if (std::rename(path_.c_str(), kept.c_str()) == 0)
        log("user-default store: %s is corrupt; kept as %s, starting from defaults", path_.c_str(), kept.c_str());
    else log("user-default store: %s is corrupt and could not be kept aside; starting from defaults", path_.c_str());
}

// Returns a copy, because another thread may change the map once the lock is released. `found`
// tells a stored empty string from an absent key.
std::string UserDefault::rawValue(const std::string& key, bool& found) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    found = it != values_.end();
    return found ? it->second : std::string();
}

bool UserDefault::getBool(const std::string& key, bool defaultValue) const {
    bool found = false;
    std::string text = rawValue(key, found);
    // Only these exact words count; "1", "TRUE" or an absent key gives the default.
    if (text == "true") return true;
    if (text == "false") return false;
    return defaultValue;
}

int UserDefault::getInt(const std::string& key, int defaultValue) const {
    bool found = false;
    int value = 0;
    return parseNumber(rawValue(key, found), value) ? value : defaultValue;
}

float UserDefault::getFloat(const std::string& key, float defaultValue) const {
    bool found = false;
    float value = 0;
    return parseNumber(rawValue(key, found), value) ? value : defaultValue;
}

std::string UserDefault::getString(const std::string& key, const std::string& defaultValue) const {
    bool found = false;
    std::string text = rawValue(key, found);
    return found ? text : defaultValue;
}

void UserDefault::setBool(const std::string& key, bool value) {
    {
        std::lock_guard lock(mutex_);
        values_[key] = value ? "true" : "false";
    }
    traceSet(key, value);
}

void UserDefault::setInt(const std::string& key, int value) {
    {
        std::lock_guard lock(mutex_);
        values_[key] = std::to_string(value);
    }
    traceSet(key, value);
}

void UserDefault::setFloat(const std::string& key, float value) {
    {
        std::lock_guard lock(mutex_);
        values_[key] = floatText(value);
    }
    traceSet(key, value);
}

void UserDefault::setString(const std::string& key, const std::string& value) {
    {
        std::lock_guard lock(mutex_);
        values_[key] = value;
    }
    traceSet(key, value);
}

bool UserDefault::flush() {
    bool ok;
    std::string error;
    {
        // Held across the write so two flushes cannot land out of order.
        std::lock_guard lock(mutex_);
        const std::string text = formatStoreFile(values_);
        ok = FileUtils::writeFileAtomically(path_, text.data(), text.size(), error);
    }
    // path() locks mutex_ itself, so it may be called only after the block above has released it.
    if (!ok) log("user-default store: cannot write %s (%s)", path().c_str(), error.c_str());
    Trace::shared().emit("store_flush", {{"ok", ok}});
    return ok;
}

void UserDefault::reload() {
    std::lock_guard lock(mutex_);
    loadLocked();
}

void UserDefault::open(const std::string& path) {
    std::lock_guard lock(mutex_);
    path_ = path;
    loadLocked();
}

std::string UserDefault::path() const {
    std::lock_guard lock(mutex_);
    return path_;
}

}  // namespace engine
