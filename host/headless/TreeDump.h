// The `dump` command: the running scene's node tree as the trace's `tree`
// event. `nodes` is a flat list in drawing order (children with z < 0, the
// node, then its other children; invisible nodes too), each with `parent`
// (an index into the list, or null), `type`, `class` (the game class, null
// for engine classes), `picture` (a sprite's picture; a particle system's or
// a skeleton's file), `text`, `x`, `y`, `scalex`, `scaley`, `rotation`, `z`,
// `tag`, `visible`, `opacity`, `color` [r, g, b], `box` (the world box in
// design units [x, y, w, h]) and `scene`: "running", or during a round fade,
// which runs both scenes, "outgoing" and "incoming" for their nodes (listed
// first, in that order, with the transition as their parent) and
// "transition" for the transition and its disc.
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
