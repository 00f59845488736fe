// The user-default store: bool, int, float and string settings by key, kept
// in one file ("UserDefault.xml" in the writable folder for the shared store).
// Safe from any thread (one lock). flush() writes atomically: a temporary
// file, fsync, rename over the old file, fsync of the folder; so a crash
// loses nothing flushed before it. A file that cannot be read as a store is
// kept beside it with a ".corrupt" suffix and the store starts from defaults.
// Traces "store" {key, value} on each set and "store_flush" on each flush.
//
//   auto& store = UserDefault::shared();
//   if (!store.getBool("IsFirstTime", false)) { store.setBool("IsFirstTime", true); store.flush(); }
#pragma once

#include <mutex>
#include <string>

#include "engine/services/StoreFile.h"

namespace engine {

class UserDefault {
public:
    // The store of the writable folder, opened on first use.
    static UserDefault& shared();
    // "UserDefault.xml" in the writable folder as it is set now.
    static std::string defaultPath();

    explicit UserDefault(std::string path);

    bool getBool(const std::string& key, bool defaultValue = false) const;
    int getInt(const std::string& key, int defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    // Writes every value to the file; false (logged) when the file could not be written.
    bool flush();
    // Drops the values in memory and reads the file again.
    void reload();
    // Switches to another file and reads it (tests; a host that sets its folder late).
    void open(const std::string& path);
    std::string path() const;

private:
    void loadLocked();
    std::string rawValue(const std::string& key, bool& found) const;

    mutable std::mutex mutex_;
    std::string path_;
    StoreValues values_;
};

}  // namespace engine
