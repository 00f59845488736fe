// The share picture: a level drawn, with everything under it, into a picture
// of the design space (1024 x 768) and saved as JPEG in the writable folder.
#pragma once

#include <string>

namespace engine {
class Node;
}

// Draws `level` into the picture and saves it under `fileName`; true only when the file was written.
bool saveLevelPicture(engine::Node& level, const std::string& fileName);
