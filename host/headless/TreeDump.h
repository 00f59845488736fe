// The `dump` command: the running scene's node tree as the trace's `tree`
// event. `nodes` is a flat list in drawing order (children with z < 0, the
// node, then its other children; invisible nodes too), each with `parent`
// (an index into the list, or null), `type`, `class` (the game class, null
// for engine classes), `picture`, `text`, `x`, `y`, `scalex`, `scaley`,
// `rotation`, `z`, `tag`, `visible`, `opacity`, `color` [r, g, b] and `box`
// (the world box in design units [x, y, w, h]). During a round fade the scene
// it shows is listed first, with the transition as its parent.
#pragma once

#include "engine/core/Trace.h"

namespace engine {
class Node;
}

namespace headless {

// The `nodes` list of the tree under `root` (an empty list for null).
engine::Json dumpNodes(const engine::Node* root);
// Emits the `tree` event of the running scene.
void emitTree();

}  // namespace headless
