// Sequences, spawns and repeats (exact carry-over of time, zero-length steps,
// call-backs that stop or remove), and when an action's stop runs.
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Composite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/scene/Sprite.h"
#include "engine/timing/ActionManager.h"
#include "tests/engine/fixture.h"

using namespace enginetest;

namespace {

using Notes = std::vector<std::string>;

// Gives each test a running layer with one sprite at (0, 0), on which most actions run. The
// pointers own nothing: a node lives as long as its parent or a retain holds it, so a test that
// removes the sprite must not read it afterwards.
class Composites : public EngineTest {
protected:
    void SetUp() override {
        // The base class prepares the engine first; startWith and the nodes build on that.
        EngineTest::SetUp();
        layer = startWith();
        sprite = Sprite::create("a.png");
        layer->addChild(sprite);
    }
    Layer* layer = nullptr;
    Sprite* sprite = nullptr;
};

TEST_F(Composites, SequenceCarriesLeftOverTimeExactlyIntoTheNextChild) {
    // Children of 750 ticks against frames of 1000.
    sprite->runAction(Sequence::create(
        {MoveBy::create(0.0125f, {75, 0}), MoveBy::create(0.0125f, {0, 75}), MoveBy::create(0.0125f, {-75, 0})}));
    // Frame 1 has 1000 ticks: the first child uses 750 and the second gets 250, a third of its
    // way, so y is 25. At 2000 the second has ended and the third is 500 of 750 along: x is 75 -
    // 50 = 25. At 3000 all 2250 ticks are used up.
    frames(1);
    // A finished child lands exactly on its end value, so it is compared with equality; only the
    // child under way needs a tolerance.
    EXPECT_EQ(sprite->getPositionX(), 75);
    EXPECT_NEAR(sprite->getPositionY(), 25, 1e-4f);
    frames(1);
    EXPECT_EQ(sprite->getPositionY(), 75);
    EXPECT_NEAR(sprite->getPositionX(), 25, 1e-4f);
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(sprite->getPositionX(), 0);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(Composites, ZeroLengthChildrenRunInTheFrameThatReachesThem) {
    sprite->setVisible(false);
    sprite->runAction(
        Sequence::create({DelayTime::create(0.5f), MoveTo::create(0, {5, 6}), CallFunc::create([] { note("call"); }),
                          ScaleTo::create(0, 2), Show::create(), CallFunc::create([] { note("last"); })}));
    // The delay of 0.5 s is 30 frames. One frame earlier nothing may have happened; on the 30th
    // all five instant steps run in order, and the sequence is over in the same frame.
    frames(29);
    EXPECT_EQ(sprite->getPosition(), Vec2(0, 0));
    EXPECT_TRUE(notes().empty());
    frames(1);
    EXPECT_EQ(sprite->getPosition(), Vec2(5, 6));
    EXPECT_EQ(sprite->getScale(), 2);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(notes(), (Notes{"call@30", "last@30"}));
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

// A call-back in the middle of a sequence ends it; nothing after it runs.
struct HaltCase {
    const char* name;
    // Called from inside the running sequence with the node and the sequence itself, both looked
    // up at the moment of the call.
    std::function<void(Node* self, Action* sequence)> halt;
    bool nodeGoes;  // the node is freed by the call-back
};
void PrintTo(const HaltCase& c, std::ostream* os) { *os << c.name; }

// The tag 7 is the one the test gives its sequence. The last two rows drop the node, so its
// actions must go without a further step.
const HaltCase kHaltCases[] = {
    {"stops all actions of its node", [](Node* n, Action*) { n->stopAllActions(); }, false},
    {"stops its sequence", [](Node* n, Action* seq) { n->stopAction(seq); }, false},
    {"stops its sequence by tag", [](Node* n, Action*) { n->stopActionByTag(7); }, false},
    {"removes its node", [](Node* n, Action*) { n->removeFromParent(); }, true},
    {"removes the node's parent", [](Node* n, Action*) { n->getParent()->removeFromParent(); }, true},
};

class SequenceHalt : public Composites, public ::testing::WithParamInterface<HaltCase> {};

TEST_P(SequenceHalt, NothingAfterTheCallBackRuns) {
    const HaltCase& c = GetParam();
    Node* holder = Node::create();
    layer->addChild(holder);
    // The sprite is made anew under a holder, so that the row removing the parent takes away the
    // holder and leaves the layer in place.
    sprite->removeFromParentAndCleanup(true);
    sprite = Sprite::create("a.png");
    holder->addChild(sprite);
    Action* seq = nullptr;
    // The call-back captures seq by reference because the variable gets its value only after the
    // lambda is made. It runs during frames(30), when seq is set and the captured locals still
    // exist.
    seq = Sequence::create(
        {RecordingAction::create("before", 0.1f), CallFunc::create([this, &seq, &c] { c.halt(sprite, seq); }),
         CallFunc::create([] { note("after"); }), MoveTo::create(0, {9, 9}), RecordingAction::create("later", 0.1f)});
    seq->setTag(7);
    sprite->runAction(seq);
    // Counted once all nodes exist, so a lower number later can only come from nodes freed by the
    // call-back.
    int64_t before = Node::liveCount();
    frames(30);
    // The 0.1 s of "before" are 6 frames, and the call-back follows in frame 6. The remaining 24
    // frames would bring out "after" or "later" if the sequence went on.
    EXPECT_EQ(notes(), (Notes{"before start@1", "before stop@6"}));
    EXPECT_EQ(ActionManager::shared().runningCount(), 0u);
    // When the node goes, sprite points to freed memory, so its position is read only in the other
    // rows.
    if (c.nodeGoes) EXPECT_LT(Node::liveCount(), before);
    else EXPECT_EQ(sprite->getPosition(), Vec2(0, 0));
}

INSTANTIATE_TEST_SUITE_P(, SequenceHalt, ::testing::ValuesIn(kHaltCases), CaseName());

TEST_F(Composites, NodeTakenOutByItsOwnCallBackResumesWhereItStoppedWhenPutBack) {
    // Keeps the sprite alive while it has no parent; without this hold, leaving the layer would
    // free it.
    sprite->retain();
    sprite->runAction(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create([this] {
                              note("out");
                              // Without the clean-up the sprite keeps its actions, and they merely
                              // stand still while it is out of the scene.
                              sprite->removeFromParentAndCleanup(false);
                          }),
                          CallFunc::create([] { note("after"); }), RecordingAction::create("later", 0.1f)}));
    // The call-back comes at frame 6 and the sprite then stays out until frame 20. None of that
    // time counts: "after" and the start of "later" come at frame 21, and its 6 frames end at 26.
    frames(20);
    EXPECT_EQ(notes(), (Notes{"out@6"}));
    layer->addChild(sprite);
    // Released only after addChild has given the sprite a new owner.
    sprite->release();
    frames(20);
    EXPECT_EQ(notes(), (Notes{"out@6", "after@21", "later start@21", "later stop@26"}));
}

TEST_F(Composites, ANodeMovedToAnotherParentByItsOwnCallBackCarriesOn) {
    Node* elsewhere = Node::create();
    layer->addChild(elsewhere);
    sprite->runAction(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create([this, elsewhere] {
                              // The hold bridges the moment between the two parents, when nothing
                              // else would own the sprite.
                              sprite->retain();
                              sprite->removeFromParentAndCleanup(false);
                              elsewhere->addChild(sprite);
                              sprite->release();
                          }),
                          CallFunc::create([] { note("after"); }), RecordingAction::create("later", 0.1f)}));
    frames(20);
    EXPECT_EQ(sprite->getParent(), elsewhere);
    // Back in the scene before the call-back returns, the sprite loses no frame: the sequence goes
    // on within frame 6, unlike a sprite that is put back later.
    EXPECT_EQ(notes(), (Notes{"after@6", "later start@6", "later stop@12"}));
}

TEST_F(Composites, SpawnRunsItsChildrenTogetherForTheLongestDuration) {
    sprite->runAction(
        Spawn::create({MoveBy::create(1, {100, 0}), ScaleTo::create(0.5f, 2), RecordingAction::create("r", 0.25f)}));
    // After 15 of 60 frames the move is at 100 / 4 = 25, and the scaling, 15 of 30 frames along,
    // at 1.5. The recording of 0.25 s ends just here.
    frames(15);
    EXPECT_NEAR(sprite->getPositionX(), 25, 1e-3f);
    EXPECT_NEAR(sprite->getScale(), 1.5f, 1e-5f);
    EXPECT_EQ(notes(), (Notes{"r start@0", "r stop@15"}));
    frames(15);
    EXPECT_EQ(sprite->getScale(), 2);
    // This makes 59 frames, one short of the longest child, so the spawn must still be running
    // although the other two are done.
    frames(29);
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(sprite->getPositionX(), 100);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(Composites, RepeatRunsItsBodyNTimesBackToBack) {
    sprite->runAction(Repeat::create(MoveBy::create(0.0125f, {10, 0}), 4));
    Sprite* other = Sprite::create("b.png");
    layer->addChild(other);
    other->runAction(Repeat::create(RecordingAction::create("r", 0.25f), 3));
    // Four bodies of 750 ticks take 3000, so three frames. After the first frame 1000 / 750 =
    // 1.3333 passes are done, which is 13.3333 of the 40.
    frames(1);
    EXPECT_NEAR(sprite->getPositionX(), 13.3333f, 1e-3f);
    frames(2);
    EXPECT_NEAR(sprite->getPositionX(), 40, 1e-4f);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    frames(57);
    // The stop of one pass and the start of the next fall in the same frame, so three passes of 15
    // frames end at 45, not later.
    EXPECT_EQ(notes(), (Notes{"r start@0", "r stop@15", "r start@15", "r stop@30", "r start@30", "r stop@45"}));
    EXPECT_EQ(other->numberOfRunningActions(), 0u);
}

TEST_F(Composites, RepeatForeverCarriesExtraTimeIntoTheNextPass) {
    int passes = 0;
    sprite->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.0125f), CallFunc::create([&passes] { ++passes; })})));
    Sprite* mover = Sprite::create("b.png");
    layer->addChild(mover);
    mover->runAction(RepeatForever::create(MoveBy::create(0.0125f, {10, 0})));
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        frames(1);
        seen.push_back(passes);
    }
    // Whole passes after each frame: 1000 / 750 is 1.33, then 2.67, 4 and 5.33. The third frame
    // completes two at once, and a repeat that dropped the extra time would count just one a
    // frame.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 4, 5}));
    // The mover has done 4000 / 750 = 5.3333 passes of 10 each; the unfinished pass counts with
    // its part.
    EXPECT_NEAR(mover->getPositionX(), 53.3333f, 1e-3f);
    frames(596);  // 10 s: 800 passes, none lost to rounding
    EXPECT_EQ(passes, 800);
}

// As a sequence skips a null child, a repeat of a null action repeats nothing
// (a reverse that has none gives such a null): no crash, the action is done at
// once or, repeated forever, runs doing nothing until stopped; copies of it too.
TEST_F(Composites, RepeatsOfANullActionRepeatNothing) {
    Repeat* repeat = Repeat::create(nullptr, 3);
    RepeatForever* forever = RepeatForever::create(nullptr);
    EXPECT_EQ(repeat->durationTicks(), 0);
    EXPECT_EQ(forever->getInnerAction(), nullptr);
    // The copy and the reverse have to cope with the missing inner action just as the original
    // does.
    for (Action* action :
         {static_cast<Action*>(repeat), static_cast<Action*>(repeat->clone()), static_cast<Action*>(repeat->reverse())})
        sprite->runAction(action);
    Sprite* other = Sprite::create("b.png");
    layer->addChild(other);
    other->runAction(forever);
    other->runAction(forever->clone());
    frames(2);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u) << "the repeats are done";
    EXPECT_EQ(other->numberOfRunningActions(), 2u) << "repeated forever, until stopped";
    EXPECT_EQ(sprite->getPosition(), Vec2(0, 0));
    other->stopAllActions();
    EXPECT_EQ(other->numberOfRunningActions(), 0u);
}

// When a recording action's stop runs, by the way it ends.
struct StopCase {
    const char* name;
    std::function<FiniteTimeAction*(FiniteTimeAction* r)> wrap;  // null: run r itself
    std::function<void(Composites&, Action*)> atFrame10;         // null: nothing
    // The full list of notes in order, so a missing stop and a second one both fail.
    Notes expected;
};
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

// Run directly, or inside an ease, spawn or repeat, r starts at frame 0, before any frame has
// passed. As the first child of a sequence it starts with the first step, at 1, and behind a delay
// of 0.1 s at 6. Its own length is 60 frames.
const StopCase kStopCases[] = {
    {"runs to its end", nullptr, nullptr, {"r start@0", "r stop@60"}},
    {"stopAction", nullptr, [](Composites&, Action* a) { a->getTarget()->stopAction(a); }, {"r start@0", "r stop@10"}},
    {"stopAllActions",
     nullptr,
     [](Composites&, Action* a) { a->getTarget()->stopAllActions(); },
     {"r start@0", "r stop@10"}},
    {"stopActionByTag",
     nullptr,
     [](Composites&, Action* a) { a->getTarget()->stopActionByTag(3); },
     {"r start@0", "r stop@10"}},
    {"removeActionByTag: taken off, no stop",
     nullptr,
     [](Composites&, Action* a) { a->getTarget()->removeActionByTag(3); },
     {"r start@0"}},
    {"its sequence moves on",
     [](FiniteTimeAction* r) {
         // The delay keeps the sequence running past frame 60, so the stop noted there comes from
         // moving on to the next child and not from the end of the whole.
         return Sequence::create({r, DelayTime::create(0.5f)});
     },
     nullptr,
     {"r start@1", "r stop@60"}},
    {"its sequence is stopped",
     [](FiniteTimeAction* r) {
         // At frame 10 the delay is over and r is the child under way, so stopping the sequence
         // has to reach r.
         return Sequence::create({DelayTime::create(0.1f), r});
     },
     [](Composites&, Action* a) { a->getTarget()->stopAllActions(); },
     {"r start@6", "r stop@10"}},
    {"its ease is stopped",
     [](FiniteTimeAction* r) { return EaseSineIn::create(r); },
     [](Composites&, Action* a) { a->getTarget()->stopAllActions(); },
     {"r start@0", "r stop@10"}},
    {"its spawn is stopped",
     [](FiniteTimeAction* r) {
         // The longer delay makes the spawn outlast r; the stop at frame 10 catches both children
         // still running.
         return Spawn::create({r, DelayTime::create(2)});
     },
     [](Composites&, Action* a) { a->getTarget()->stopAllActions(); },
     {"r start@0", "r stop@10"}},
    {"its repeat is stopped",
     [](FiniteTimeAction* r) { return Repeat::create(r, 5); },
     [](Composites&, Action* a) { a->getTarget()->stopAllActions(); },
     {"r start@0", "r stop@10"}},
    {"removed with its node: no stop",
     nullptr,
     [](Composites&, Action* a) { a->getTarget()->removeFromParent(); },
     {"r start@0"}},
    {"freed with its scene: no stop",
     nullptr,
     [](Composites&, Action*) { Director::shared().replaceScene(Scene::create()); },
     {"r start@0"}},
};

class StopSemantics : public Composites, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopSemantics, StopRunsOnlyWhenTheActionEndsOrIsStopped) {
    const StopCase& c = GetParam();
    FiniteTimeAction* r = RecordingAction::create("r", 1);
    // The tag goes on the outermost action, which is the one the node runs and the one the by-tag
    // rows look up.
    Action* run = c.wrap ? c.wrap(r) : r;
    run->setTag(3);
    sprite->runAction(run);
    frames(10);
    // run is not touched after this call, since a row may have freed it together with its node or
    // scene.
    if (c.atFrame10) c.atFrame10(*this, run);
    // 70 frames in all, beyond the natural end at 60: an action that survived its removal would
    // show itself with a late stop.
    frames(60);
    EXPECT_EQ(notes(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(, StopSemantics, ::testing::ValuesIn(kStopCases), CaseName());

TEST_F(Composites, RepeatForeverStopsItsRunningPassOnce) {
    sprite->runAction(RepeatForever::create(RecordingAction::create("r", 0.25f)));
    // The first pass ends at 15, and frame 20 is 5 frames into the second. The stop goes to that
    // pass alone, and in the 30 frames after it no third pass begins.
    frames(20);
    sprite->stopAllActions();
    frames(30);
    EXPECT_EQ(notes(), (Notes{"r start@0", "r stop@15", "r start@15", "r stop@20"}));
}

// A stop that stops its own sequence (a game's stop handler calling stopAllActions) runs once.
class StopsItsNode : public RecordingAction {
public:
    static StopsItsNode* create() { return createWithInit<StopsItsNode>("s", 0.1f); }
    // Leaves its note first, then stops the node's actions from within. That reaches the sequence
    // or repeat whose stop call is still under way, which must not call this method again.
    void stop() override {
        RecordingAction::stop();
        getTarget()->stopAllActions();
    }
};

TEST_F(Composites, AStopThatStopsItsOwnSequenceRunsOnce) {
    sprite->runAction(Sequence::create({StopsItsNode::create(), CallFunc::create([] { note("after"); })}));
    Sprite* other = Sprite::create("b.png");
    layer->addChild(other);
    other->runAction(Repeat::create(StopsItsNode::create(), 3));
    Sprite* third = Sprite::create("b.png");
    layer->addChild(third);
    third->runAction(RepeatForever::create(StopsItsNode::create()));
    frames(20);
    // Three starts and three stops, all stops at frame 6: one for each wrapper. No "after" follows
    // in the sequence and no second pass in either repeat.
    EXPECT_EQ(notes(), (Notes{"s start@0", "s start@0", "s start@1", "s stop@6", "s stop@6", "s stop@6"}));
}

TEST_F(Composites, DerivedIntervalActionDelaysWhatFollowsByItsDurationAndClonesAndReverses) {
    // The test holds its own reference because it reads progress after the sequence has finished
    // and gone.
    RefPtr<RecordingAction> sound = RecordingAction::create("sound", 1.2f);
    sprite->runAction(Sequence::create({DelayTime::create(0.5f), sound.get(), sound->clone(), sound->reverse(),
                                        CallFunc::create([] { note("after"); })}));
    frames(300);
    // 1.2 s are 72 frames, so the three recordings begin at 30, 102 and 174, and the call-back
    // comes at 246. The primed name marks the reversed copy.
    EXPECT_EQ(notes(), (Notes{"sound start@30", "sound stop@102", "sound start@102", "sound stop@174",
                              "sound' start@174", "sound' stop@246", "after@246"}));
    EXPECT_EQ(sound->progress, 1.0f);
}

}  // namespace
