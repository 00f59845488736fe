// Reads a skeleton file in the common JSON layout: "skeleton" (size),
// "bones", "slots", "skins" (an object of skins or an array of named skins;
// the "default" one is used) and "animations" (bone rotate / translate /
// scale and slot attachment / color timelines). Keys may be left out: times
// default to 0, offsets and angles to 0, scales to 1, curves to linear;
// "stepped" curves hold, bezier curves are taken as linear. Only region
// attachments are kept. The skeleton scale multiplies bone positions and
// lengths, translations and attachment offsets and sizes.
//
//   SkeletonData data = loadSkeletonData(jsonText, parseAtlas(atlasText), 1.0f, "boy.json");
#pragma once

#include <string_view>

#include "engine/assets/SkeletonData.h"

namespace engine {

// A malformed file is logged (with `sourceName`) and gives empty data (no
// bones, no animations). The atlas is moved into the result.
SkeletonData loadSkeletonData(std::string_view json, Atlas atlas, float scale,
                              std::string_view sourceName = "skeleton");

}  // namespace engine
