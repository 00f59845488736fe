// Fonts by the names the game gives labels: "<name>.ttf" under the resource
// root (a name that already ends in ".ttf" is a file name), and where there
// is none, the system's DejaVu Sans (its Bold face for a name containing
// "bold" in any case), logged once per name. Each font is opened once.
//
//   std::shared_ptr<Font> font = FontCache::shared().font("Arial Rounded MT Bold");
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/assets/Font.h"

namespace engine {

class FontCache {
public:
    static FontCache& shared();

    // Null only when neither the resource font nor the fallback opens (logged once).
    std::shared_ptr<Font> font(const std::string& name);
    // Forgets every font (a new resource root; tests).
    void clear();
    // Makes labels lay out and draw with these fonts (their picture: white text, coverage as alpha).
    static void installAsTextSource();

    static constexpr const char* kFallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kFallbackBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

private:
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Font>> fonts_;
};

}  // namespace engine
