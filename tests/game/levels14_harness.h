// Test harness of the levels 1-4 scene: the real placeholder resource pack
// (picture sizes, particle files and skeletons as the manifest gives them),
// the director driven frame by frame from clock 0, taps through the touch
// dispatcher, the trace recorded, and a probe class that finds the level's
// nodes for the tests (and shows them the state no node shows).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/input/Touch.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonNode.h"
#include "engine/scene/Sprite.h"
#include "levels/phase_1_2_3_4.h"
#include "screens/poping.h"
#include "screens_nodes.h"
#include "support/Frames.h"

namespace levels14 {

using namespace engine;
using phase_1_2_3_4_data::LevelTables;

// The level layer. Its state (found count and flags, the moods, the light switches, the snore's
// id, the current popup) and its scenery, some of which moves, are still read from its fields;
// everything else is found in its tree as a player sees it.
class LevelProbe : public phase_1_2_3_4 {
public:
    using phase_1_2_3_4::awakeFlag;
    using phase_1_2_3_4::currentPopup;
    using phase_1_2_3_4::foundCount;
    using phase_1_2_3_4::foundFlags;
    using phase_1_2_3_4::leftGlowState;
    using phase_1_2_3_4::leftScenery;
    using phase_1_2_3_4::rightGlowState;
    using phase_1_2_3_4::rightScenery;
    using phase_1_2_3_4::sadFlag;
    using phase_1_2_3_4::snoreEffectId;

    // The HUD, the marks and the hint particles as a player sees them: the four HUD sprites the
    // level hands its popup, the labels by their font size, the marks by their pictures, the last
    // hint's particles as the last two "hint.plist" systems (left, then right).
    Sprite* hintButton() const { return hudSprites().hintButton; }
    Sprite* timerPlate() const { return hudSprites().timerPlate; }
    Sprite* pauseButton() const { return hudSprites().pauseButton; }
    Sprite* scorePlate() const { return hudSprites().scorePlate; }
    Label* timeLabel() const { return labelOfSize(30); }
    Label* scoreLabel() const { return labelOfSize(20); }
    int secondsLeft() const { return std::stoi(timeLabel()->getString()); }
    Sprite* foundMark() { return screens_test::spriteShowing(this, "General_right.png"); }
    Sprite* wrongMark() { return screens_test::spriteShowing(this, "General_close.png"); }
    ParticleSystem* hintParticleLeft() { return lastOf("hint.plist", 2); }
    ParticleSystem* hintParticleRight() { return lastOf("hint.plist", 1); }
    // The latest find's sparkle and the completion burst.
    ParticleSystem* sparkleParticle() { return lastOf("ToolCompleteParticle.plist", 1); }
    ParticleSystem* completeParticle() { return lastOf("PhaseCompleteParticle.plist", 1); }
    // The invisible sprite whose box is the tap area.
    Sprite* touchProbe() const {
        for (Node* child : getChildren())
            if (auto* sprite = dynamic_cast<Sprite*>(child); sprite && sprite->getPictureName() == "close.png")
                return sprite;
        return nullptr;
    }
    // The level's character: its copy in the left picture and its copy in the right one.
    SkeletonNode* leftCharacter() const { return character(false); }
    SkeletonNode* rightCharacter() const { return character(true); }
    // Where pair i stands in the left picture, as the level's tables give it.
    Vec2 diffPosition(int i) const { return tables().diffs[i].left; }
    // The two sprites of pair i: at its place in each picture, showing its picture (or, on the
    // right until it is found, its changed one).
    Sprite* leftDiffSprite(int i) const { return spriteAt(diffPosition(i), tables().diffs[i].image, nullptr); }
    Sprite* rightDiffSprite(int i) const {
        const phase_1_2_3_4_data::DiffRow& row = tables().diffs[i];
        return spriteAt({row.left.x + 512, row.left.y}, row.image, row.changedImage);
    }

private:
    static const LevelTables& tables() { return *phase_1_2_3_4_data::tablesOf(Which_Page); }
    Sprite* spriteAt(Vec2 at, const std::string& picture, const char* orPicture) const {
        for (Node* child : getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child);
            if (!sprite || sprite->getPosition() != at) continue;
            if (sprite->getPictureName() == picture || (orPicture && sprite->getPictureName() == orPicture))
                return sprite;
        }
        return nullptr;
    }
    Label* labelOfSize(float size) const {
        for (Node* child : getChildren())
            if (auto* label = dynamic_cast<Label*>(child); label && label->getFontSize() == size) return label;
        return nullptr;
    }
    ParticleSystem* lastOf(const std::string& file, size_t fromEnd) {
        std::vector<ParticleSystem*> systems = screens_test::particlesOf(this, file);
        return systems.size() >= fromEnd ? systems[systems.size() - fromEnd] : nullptr;
    }
    SkeletonNode* character(bool right) const {
        for (Node* child : getChildren())
            if (auto* skeleton = dynamic_cast<SkeletonNode*>(child);
                skeleton && (skeleton->getPositionX() >= 512) == right)
                return skeleton;
        return nullptr;
    }
};

inline const LevelTables& tablesOf(int level) { return *phase_1_2_3_4_data::tablesOf(level); }

using testsupport::frames;
using testsupport::runUntil;

// A finger down and up at a design point, between two frames.
inline void tap(Vec2 p, int id = 0) {
    Touch touch(id, Director::shared().convertToUI(p));
    TouchDispatcher& d = Director::shared().touchDispatcher();
    d.dispatch(TouchPhase::Began, {&touch});
    d.dispatch(TouchPhase::Ended, {&touch});
}
inline void back() { Director::shared().keypadDispatcher().dispatchBack(); }

inline Vec2 rightOf(Vec2 p) { return {p.x + 512, p.y}; }

inline bool hasChild(const Node* parent, const Node* child) {
    for (Node* c : parent->getChildren())
        if (c == child) return true;
    return false;
}

// The layer of the running scene (the incoming one once a transition has ended).
inline Node* runningLayer() {
    Scene* s = Director::shared().getRunningScene();
    return s && !s->getChildren().empty() ? s->getChildren().front() : nullptr;
}

// The popup's panels, its children in the order it builds them.
enum class Panel { Pause = 0, Failed = 1, Completed = 2, None = -1 };
inline const char* panelName(Panel p) {
    switch (p) {
        case Panel::Pause: return "pause";
        case Panel::Failed: return "failed";
        case Panel::Completed: return "completed";
        default: return "none";
    }
}
// The panel of `popup` that has grown in (scale above 0), or None.
inline Panel shownPanel(const poping* popup) {
    if (!popup) return Panel::None;
    const auto& panels = popup->getChildren();
    for (size_t i = 0; i < panels.size() && i < 3; ++i)
        if (panels[i]->getScale() > 0) return static_cast<Panel>(i);
    return Panel::None;
}
// The popups that are children of the level, oldest first.
inline std::vector<poping*> popupsOf(const Node* level) {
    std::vector<poping*> out;
    for (Node* c : level->getChildren())
        if (auto* p = dynamic_cast<poping*>(c)) out.push_back(p);
    return out;
}

class LevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::shared().reset();
        Director::shared().setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
        Paths::setResourceRoot(VQ_RESOURCES_DIR);
        TextureCache::installAsPictureSource();
        RandomSource::game().seed(7);
        isTimerAllowed = true;
        mang_push_but = false;
        IsScaleWithAnimation = false;
        ScalePixels = 100.0f;
    }
    void TearDown() override {
        Engine::shared().reset();
        EXPECT_EQ(hint, nullptr) << "the hint layer pointer outlived its scene";
        EXPECT_EQ(Node::liveCount(), 0) << "nodes leaked";
        Paths::setResourceRoot("resources");
        PictureSource::install({});
        Which_Page = 1;
    }

    // Builds level `n` in a new scene and runs its first (zero-length) frame at clock 0.
    LevelProbe* start(int n) {
        Which_Page = n;
        Scene* scene = Scene::create();
        level = createWithInit<LevelProbe>();
        scene->addChild(level);
        Director::shared().runWithScene(scene);
        frames(1);
        return level;
    }
    // Runs the level to the moment taps are accepted.
    LevelProbe* startPlaying(int n) {
        start(n);
        runUntil(3.7);
        return level;
    }

    std::vector<std::string> effectsSince(size_t from) const {
        std::vector<std::string> files;
        std::vector<Json> all = trace.ofKind("effect");
        for (size_t i = from; i < all.size(); ++i) files.push_back(all[i]["file"]);
        return files;
    }
    size_t effectCount() const { return trace.ofKind("effect").size(); }
    // The log lines that tell of a missing file or an unknown animation.
    std::vector<std::string> missingResources() const {
        std::vector<std::string> lines;
        for (const Json& e : trace.ofKind("log")) {
            std::string text = e.value("text", "");
            if (text.find("issing") != std::string::npos || text.find("not found") != std::string::npos)
                lines.push_back(text);
        }
        return lines;
    }

    TraceRecorder trace;
    LevelProbe* level = nullptr;
};

}  // namespace levels14
