/*
 * Plays the change as one action sequence on the disc, started in onEnter and advanced by the
 * director's timed updates. The callback at the midpoint flips showIncoming_, which visit reads to
 * choose the scene to draw; the last one calls finish(), after which the director swaps the
 * incoming scene in.
 */
#include "engine/runtime/TransitionRoundFade.h"

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/input/View.h"
#include "engine/scene/Sprite.h"

namespace engine {

const std::string& TransitionRoundFade::pictureFile() {
    static const std::string name = "engine_round_fade.png";
    return name;
}

TransitionRoundFade* TransitionRoundFade::create(float duration, Scene* incoming) {
    return createWithInit<TransitionRoundFade>(&TransitionRoundFade::initWithDuration, duration, incoming);
}

bool TransitionRoundFade::initWithDuration(float duration, Scene* incoming) {
    if (!initWithIncoming(incoming)) return false;
    duration_ = duration;
    return true;
}

void TransitionRoundFade::onEnter() {
    Scene::onEnter();
    Size win = View::shared().winSize();
    disc_ = Sprite::create(pictureFile());
    disc_->setPosition({win.width / 2, win.height / 2});
    disc_->setScale(kCoverScale);
    addChild(disc_, 0);
    showIncoming_ = false;
    incoming_->setVisible(false);
    // A scene that is already running must not be entered a second time.
    if (!incoming_->isRunning()) incoming_->onEnter();
    float half = duration_ / 2;
    // With a duration of 1, the disc shrinks for 0.5 s, the scenes swap, and it grows for 0.5 s.
    disc_->runAction(Sequence::create({
        ScaleTo::create(half, 1.0f),
        CallFunc::create([this] {
            showIncoming_ = true;
            if (outgoing_) outgoing_->setVisible(false);
            incoming_->setVisible(true);
        }),
        ScaleTo::create(half, kCoverScale),
        CallFunc::create([this] { finish(); }),
    }));
}

void TransitionRoundFade::visit(DrawList& list, const AffineTransform& parentToWorld) {
    // The scene is drawn first so that the disc, a child drawn by Node::visit, lies over it.
    // Without an outgoing scene the first half shows the disc alone.
    Scene* shown = showIncoming_ ? incoming_ : outgoing_;
    if (shown) shown->visit(list, parentToWorld);
    Node::visit(list, parentToWorld);
}

}  // namespace engine
