// Shared helpers of the engine tests: a fixture that resets the engine
// around each test and checks that no node outlives it, a frame stepper, and
// a picture loader that answers from a table of sizes with a distinct
// stand-in texture per picture (so draw lists show which sprite drew).
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/timing/Action.h"

#include "engine/assets/PictureSource.h"
#include "engine/core/Ticks.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/TransitionRoundFade.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "support/Frames.h"

namespace enginetest {

using namespace engine;

using testsupport::frames;
using testsupport::runUntil;

// A texture handle for picture `name`; never dereferenced by the scene layer.
inline const Texture* textureOf(const std::string& name) {
    static std::map<std::string, char> slots;
    return reinterpret_cast<const Texture*>(&slots[name]);
}

// Pictures the test loader knows; any other name gives an empty picture.
inline const std::map<std::string, Size>& pictureSizes() {
    static const std::map<std::string, Size> sizes = {
        {"a.png", {40, 20}},  {"b.png", {10, 10}},
        {"c.png", {30, 30}},  {"d.png", {50, 60}},
        {"f0.png", {8, 8}},   {"f1.png", {16, 16}},
        {"f2.png", {24, 24}}, {"f3.png", {32, 32}},
        {"f4.png", {40, 40}}, {TransitionRoundFade::pictureFile(), {64, 64}},
    };
    return sizes;
}

inline void installTestPictures() {
    PictureSource::install([](const std::string& name) {
        Picture p;
        auto it = pictureSizes().find(name);
        if (it == pictureSizes().end()) return p;
        p.size = it->second;
        p.texture = textureOf(name);
        return p;
    });
}

// What the recording actions and nodes of a test noted, in order.
inline std::vector<std::string>& notes() {
    static std::vector<std::string> log;
    return log;
}
// The frame number of the clock (whole frames since the start).
inline long frameNow() { return static_cast<long>(Clock::now() / kTicksPerFrame); }
inline void note(const std::string& what) { notes().push_back(what + "@" + std::to_string(frameNow())); }

// An interval action of the kind a game derives (a sound that plays for its
// duration): it notes its start and its stop with the frame number.
class RecordingAction : public ActionInterval {
public:
    static RecordingAction* create(const std::string& name, float seconds) {
        return createWithInit<RecordingAction>(name, seconds);
    }
    bool init(const std::string& name, float seconds) {
        if (!initWithDuration(seconds)) return false;
        name_ = name;
        return true;
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        note(name_ + " start");
    }
    void update(float t) override { progress = t; }
    void stop() override {
        ActionInterval::stop();
        note(name_ + " stop");
    }
    RecordingAction* clone() const override { return create(name_, getDuration()); }
    RecordingAction* reverse() const override { return create(name_ + "'", getDuration()); }

    float progress = -1;

private:
    std::string name_;
};

// Names parameterised cases after their `name` field (letters and digits kept).
struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::shared().reset();
        installTestPictures();
        notes().clear();
    }
    void TearDown() override {
        Engine::shared().reset();
        PictureSource::install({});
        EXPECT_EQ(Node::liveCount(), 0) << "nodes leaked";
    }

    // Runs `scene` and its zero-delta first frame: it is running at clock 0.
    void start(Scene* scene) {
        Director::shared().runWithScene(scene);
        frames(1);
    }
    // A running scene holding `layer` (a plain Layer when null); returns the layer.
    template <class L = Layer>
    L* startWith(L* layer = nullptr) {
        if (!layer) layer = L::create();
        Scene* scene = Scene::create();
        scene->addChild(layer);
        start(scene);
        return layer;
    }
};

}  // namespace enginetest
