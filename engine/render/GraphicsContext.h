// What the engine redoes when its GL context was created again (the surface
// was lost; the host's nativeInit runs once more): everything made in the old
// context is gone. The active renderer forgets its GL objects (state cache,
// shader, buffers, texture pages) and makes new ones on its next draw; the
// texture cache drops the textures no one holds and reads the held ones from
// their files again, each uploaded on its next draw. Only a new context calls
// for it: a foreground with the context alive keeps every GL name.
//
//   ... the new context is current:
//   GraphicsContext::restoreAfterLoss();
#pragma once

namespace engine {

class GraphicsContext {
public:
    // The renderer first, so that no texture dropped here frees a name in the new
    // context; with no renderer nothing was made in GL and nothing is done.
    static void restoreAfterLoss();
};

}  // namespace engine
