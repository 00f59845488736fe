/*
 * Holds one reference on each of two scenes, released on replacement or destruction.
 */
#include "engine/scene/Transition.h"

namespace engine {

Transition::~Transition() {
    if (incoming_) incoming_->release();
    if (outgoing_) outgoing_->release();
}

bool Transition::initWithIncoming(Scene* incoming) {
    if (!incoming || !Scene::init()) return false;
    incoming_ = incoming;
    incoming->retain();
    return true;
}

void Transition::setOutgoing(Scene* outgoing) {
    // Retaining before releasing keeps a scene alive when it is set again.
    if (outgoing) outgoing->retain();
    if (outgoing_) outgoing_->release();
    outgoing_ = outgoing;
}

}  // namespace engine
