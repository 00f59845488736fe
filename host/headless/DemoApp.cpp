/*
 * Builds a small animated scene and passes the host's lifecycle calls on to the shared Director.
 * DemoApp::start gives the director its frame and design sizes, then creates the layer and runs
 * the scene. The layer's init adds the sprites with actions that repeat for ever, and touches
 * later move the one sprite it keeps a pointer to.
 */
#include "host/headless/DemoApp.h"

#include "engine/actions/Composite.h"
#include "engine/actions/Interval.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace headless {

using namespace engine;

// The demo's layer. Its pictures are not in the resource pack, so the
// sprites are given their size here (a missing picture has size 0).
class DemoLayer : public Layer {
public:
    static DemoLayer* create() { return createWithInit<DemoLayer>(); }

    bool init() override {
        if (!Layer::init()) return false;
        addChild(LayerColor::create({90, 160, 220}, 255), -1);
        Label* title = Label::create("Velloquins engine demo", "DejaVuSans.ttf", 32);
        title->setPosition({512, 720});
        addChild(title, 2);

        Sprite* sun = makeSprite("demo_sun.png", {160, 160}, {880, 640});
        sun->runAction(RepeatForever::create(RotateBy::create(4.0f, 360)));
        Sprite* fish = makeSprite("demo_fish.png", {200, 120}, {200, 300});
        // The second move undoes the first: the fish goes from x 200 to 800 and is back at 200
        // after 4 seconds. Without it each repeat would start 600 further right.
        fish->runAction(RepeatForever::create(
            Sequence::create({MoveBy::create(2.0f, {600, 0}), MoveBy::create(2.0f, {-600, 0})})));
        star_ = makeSprite("demo_star.png", {64, 64}, {512, 560});
        // One pulse lasts a second, and the star dims to 64 out of 255, so it does not vanish.
        star_->runAction(RepeatForever::create(Sequence::create({FadeTo::create(0.5f, 64), FadeTo::create(0.5f, 255)})));
        star_->setZOrder(1);

        setTouchEnabled(true);
        setKeypadEnabled(true);
        return true;
    }

    void ccTouchesBegan(const TouchSet& touches, Event*) override {
        // Only the first touch of the set counts, and the set must not be empty.
        Vec2 p = touches.front()->getLocation();
        log("demo: touch at (%.1f, %.1f)", p.x, p.y);
        // Ends a move still under way, so that two moves do not pull the star to different points.
        // Stopping by tag leaves the untagged fade running.
        star_->stopActionByTag(kStarMoveTag);
        Action* move = MoveTo::create(0.3f, p);
        move->setTag(kStarMoveTag);
        star_->runAction(move);
    }

    void keyBackClicked() override { log("demo: back key"); }

private:
    static constexpr int kStarMoveTag = 1;

    Sprite* makeSprite(const char* picture, Size size, Vec2 position) {
        Sprite* sprite = Sprite::create(picture);
        sprite->setContentSize(size);
        sprite->setPosition(position);
        addChild(sprite);
        return sprite;
    }

    // Set by init before touches are enabled, so ccTouchesBegan can use it without a check.
    Sprite* star_ = nullptr;
};

void DemoApp::start(int width, int height) {
    Director& director = Director::shared();
    director.setFrameSize(static_cast<float>(width), static_cast<float>(height));
    director.setOpenGLView();
    // Positions in the layer are in these 1024 x 768 units whatever the surface's size, so the
    // title at x 512 is centred.
    director.setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
    director.setAnimationInterval(1.0 / 60);
    Scene* scene = Scene::create();
    scene->addChild(DemoLayer::create());
    director.runWithScene(scene);
}

void DemoApp::background() { Director::shared().pause(); }
void DemoApp::foreground() { Director::shared().resume(); }
void DemoApp::glLost() { Director::shared().setGLDefaultValues(); }

void DemoApp::hostCallback(const std::string& name, const std::optional<std::string>& arg) {
    // Without an argument the last two strings are empty, so the line ends right after the name.
    log("demo: host callback %s%s%s", name.c_str(), arg ? " " : "", arg ? arg->c_str() : "");
}

std::unique_ptr<HostApp> makeDemoApp(const HostSettings& settings) { return std::make_unique<DemoApp>(settings); }

}  // namespace headless
