/*
 * Renders a node at the window's size and passes on whether the file was written.
 */
#include "screens/SharePicture.h"

#include "engine/render/RenderTexture.h"
#include "engine/runtime/Director.h"

bool saveLevelPicture(engine::Node& level, const std::string& fileName) {
    return engine::renderNodeToJpeg(level, engine::Director::shared().getWinSize(), fileName);
}
