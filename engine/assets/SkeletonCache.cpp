/*
 * Parsed skeletons are found by a linear search over names, scale and full texts; a miss parses
 * and adds an entry, which stays until removeUnused finds it unshared.
 */
#include "engine/assets/SkeletonCache.h"

#include "engine/assets/SkeletonAtlas.h"
#include "engine/assets/SkeletonJson.h"

namespace engine {

std::shared_ptr<const SkeletonData> SkeletonCache::load(const std::string& jsonFile, const std::string& atlasFile,
                                                        float scale, const std::optional<std::string>& jsonText,
                                                        const std::optional<std::string>& atlasText) {
    if (!jsonText) return std::make_shared<SkeletonData>();
    for (const Entry& e : entries_)
        if (e.scale == scale && e.jsonFile == jsonFile && e.atlasFile == atlasFile && e.jsonText == *jsonText &&
            e.atlasText == atlasText)
            return e.data;
    // Without an atlas text the skeleton still loads, but its attachments find no region.
    Atlas atlas = atlasText ? parseAtlas(*atlasText, atlasFile) : Atlas{};
    auto data = std::make_shared<const SkeletonData>(loadSkeletonData(*jsonText, std::move(atlas), scale, jsonFile));
    entries_.push_back({jsonFile, atlasFile, scale, *jsonText, atlasText, data});
    return data;
}

size_t SkeletonCache::removeUnused() {
    // A count of 1 is the entry's own pointer: no caller holds the data.
    return std::erase_if(entries_, [](const Entry& e) { return e.data.use_count() == 1; });
}

}  // namespace engine
