// Skeleton data read once and shared: the characters made from the same files
// share it (a level builds a dozen characters from a few files each time it
// starts). Like the texture cache it keeps what is in use, not everything
// ever loaded: the director drops the data no node holds whenever it has
// freed a scene (it is read again when next asked for).
//
//   auto data = SkeletonCache::shared().load("hero.json", "hero.atlas", 1.0f, jsonText, atlasText);
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/SkeletonData.h"

namespace engine {

class SkeletonCache {
public:
    static SkeletonCache& shared();

    // The data of the files' texts at `scale`, reused only for the same names, scale and
    // texts. Without a skeleton text: empty data, not cached.
    std::shared_ptr<const SkeletonData> load(const std::string& jsonFile, const std::string& atlasFile, float scale,
                                             const std::optional<std::string>& jsonText,
                                             const std::optional<std::string>& atlasText);
    // Drops the data only the cache holds; returns how many went.
    size_t removeUnused();
    size_t count() const { return entries_.size(); }

private:
    struct Entry {
        std::string jsonFile, atlasFile;
        float scale;
        std::string jsonText;
        std::optional<std::string> atlasText;
        std::shared_ptr<const SkeletonData> data;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
