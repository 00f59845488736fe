/*
 * Passes the node and name straight to renderNodeToJpeg() and returns its result.
 */
#include "screens/SharePicture.h"

#include "engine/render/RenderTexture.h"

bool saveLevelPicture(engine::Node& level, const std::string& fileName) {
    return engine::renderNodeToJpeg(level, fileName);
}
