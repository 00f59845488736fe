// The scheduler through nodes: when schedules fire (remainders kept, made
// from anywhere in a frame), de-duplication, self-unscheduling, schedules of
// scenes that are not yet running, and the director's pause.
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "tests/engine/fixture.h"

using namespace enginetest;

namespace {

using Frames = std::vector<long>;

// A layer that logs the frame of every tick. A test fills in the fields and then calls arm(), at
// once or from inside a callback, so one class covers every kind of schedule in the tables.
class Timers : public Layer {
public:
    static Timers* create() { return createWithInit<Timers>(); }

    void tick(float) {
        fired.push_back(frameNow());
        if (!name.empty()) note(name);
        // The current firing is already in the list, so a stopAfter of 3 unschedules inside the
        // third call. Zero means never.
        if (stopAfter && fired.size() == stopAfter) unschedule(&Timers::tick);
    }
    void everyFrame(float dt) { deltas.push_back(dt); }
    // Makes the schedule of `tick` that the fields describe.
    void arm() {
        // A one-shot uses only the delay; interval and repeat are ignored.
        if (once) scheduleOnce(&Timers::tick, delay);
        else schedule(&Timers::tick, interval, repeat, delay);
    }
    // Gives arm() the signature of a timer callback. Being a different callback from tick, its own
    // schedule does not count as one of tick's.
    void armFromTimer(float) { arm(); }

    std::string name;  // when set, each tick is noted under it
    Frames fired;
    std::vector<float> deltas;
    size_t stopAfter = 0;
    float interval = 0;
    unsigned repeat = Scheduler::kRepeatForever;
    float delay = 0;
    bool once = false;
};

// The place the schedule is made from. An action and a timer make it in the middle of a frame's
// updates, where the new schedule must not gain or lose a frame.
enum class MadeIn { BetweenFrames, ActionCallBack, TimerCallBack };

struct TimerCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    bool once;
    size_t stopAfter;
    MadeIn where;
    // Both times are seconds on the engine clock, so 3.0 is frame 180. Only firings up to runTo
    // are expected.
    double madeAt;
    double runTo;
    Frames fires;  // frame numbers (60 a second) at which tick ran
};
// GoogleTest finds this by the argument's type, so it has to stay in the same namespace; a failure
// then shows the case's name instead of its raw bytes.
void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }

constexpr unsigned kForever = Scheduler::kRepeatForever;

// Without a delay the first firing comes after one interval; with one, it comes at the delay
// itself. So 0.5 s, repeat 2 and delay 1 give frames 60, 90 and 120: the repeat count is on top of
// the first firing. A seventh of a second is 8.57 frames, and the kept remainder gives 9, 18, 26,
// where restarting the count at each firing would give 9, 18, 27. At 0.004 s a frame of 16.7 ms
// holds four firings, and by frame 3 (50 ms) twelve are due.
const TimerCase kTimerCases[] = {
    {"interval made between frames", 1, kForever, 0, false, 0, MadeIn::BetweenFrames, 3.0, 6.5, {240, 300, 360}},
    {"interval made by an action", 1, kForever, 0, false, 0, MadeIn::ActionCallBack, 3.0, 6.5, {240, 300, 360}},
    {"interval made by a timer", 1, kForever, 0, false, 0, MadeIn::TimerCallBack, 3.0, 6.5, {240, 300, 360}},
    {"quarter second from the start", 0.25f, kForever, 0, false, 0, MadeIn::BetweenFrames, 0, 1.1, {15, 30, 45, 60}},
    {"a seventh of a second keeps its remainder",
     1 / 7.0f,
     kForever,
     0,
     false,
     0,
     MadeIn::BetweenFrames,
     0,
     1.0,
     {9, 18, 26, 35, 43, 52, 60}},
    {"shorter than a frame catches up",
     0.004f,
     kForever,
     0,
     false,
     0,
     MadeIn::BetweenFrames,
     0,
     0.05,
     {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}},
    {"every frame made by an action", 0, kForever, 0, false, 0, MadeIn::ActionCallBack, 3.0, 3.05, {181, 182, 183}},
    {"one-shot made by an action", 0, 0, 0.5f, true, 0, MadeIn::ActionCallBack, 3.0, 5, {210}},
    {"one-shot of no delay made by an action", 0, 0, 0, true, 0, MadeIn::ActionCallBack, 3.0, 5, {181}},
    {"one-shot of no delay made by a timer", 0, 0, 0, true, 0, MadeIn::TimerCallBack, 3.0, 5, {181}},
    {"repeat count with a delay", 0.5f, 2, 1, false, 0, MadeIn::BetweenFrames, 0, 4, {60, 90, 120}},
    {"every frame after a delay", 0, kForever, 0.05f, false, 0, MadeIn::BetweenFrames, 0, 0.08, {3, 4, 5}},
    {"every frame after a delay, three more times", 0, 3, 0.05f, false, 0, MadeIn::BetweenFrames, 0, 0.2, {3, 4, 5, 6}},
    {"unschedules itself", 0.5f, kForever, 0, false, 3, MadeIn::BetweenFrames, 0, 4, {30, 60, 90}},
    {"unschedules itself while catching up", 0.004f, kForever, 0, false, 1, MadeIn::BetweenFrames, 0, 0.1, {1}},
    {"every frame unschedules itself", 0, kForever, 0, false, 2, MadeIn::BetweenFrames, 0, 0.5, {1, 2}},
};

class TimerFires : public EngineTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerFires, OnTheFramesItsTimeReaches) {
    const TimerCase& c = GetParam();
    Timers* t = startWith<Timers>();
    t->interval = c.interval;
    t->repeat = c.repeat;
    t->delay = c.delay;
    t->once = c.once;
    t->stopAfter = c.stopAfter;
    // Each route makes the schedule at madeAt. The first runs up to that time here; the other two
    // only prepare it, and the runUntil after the switch reaches it.
    switch (c.where) {
        case MadeIn::BetweenFrames:
            runUntil(c.madeAt);
            t->arm();
            break;
        case MadeIn::ActionCallBack:
            t->runAction(Sequence::create(
                {DelayTime::create(static_cast<float>(c.madeAt)), CallFunc::create([t] { t->arm(); })}));
            break;
        case MadeIn::TimerCallBack: t->scheduleOnce(&Timers::armFromTimer, static_cast<float>(c.madeAt)); break;
    }
    runUntil(c.runTo);
    EXPECT_EQ(t->fired, c.fires);
}

INSTANTIATE_TEST_SUITE_P(, TimerFires, ::testing::ValuesIn(kTimerCases), CaseName());

// Scheduling a callback that is still scheduled on the node keeps that schedule.
struct AgainCase {
    const char* name;
    std::function<void(Timers*)> first;
    double againAt;
    std::function<void(Timers*)> again;
    double runTo;
    Frames fires;
};
void PrintTo(const AgainCase& c, std::ostream* os) { *os << c.name; }

// Times run from the first call. Asking for 2 s at 0.5 s, over a 1 s interval, fires at frame 120
// and not 150: the half second already passed counts. Over a pending one-shot the second call
// changes nothing, so a delay of 5 asked for at 1 s still gives frame 120, and an interval does
// not make it repeat. Once the one-shot has fired nothing is pending, so a new one made at 1.5 s
// fires at 2.5 s, frame 150.
const AgainCase kAgainCases[] = {
    {"same interval keeps its time",
     [](Timers* t) { t->schedule(&Timers::tick, 1); },
     0.5,
     [](Timers* t) { t->schedule(&Timers::tick, 1); },
     2.2,
     {60, 120}},
    {"a new interval counts from the first schedule",
     [](Timers* t) { t->schedule(&Timers::tick, 1); },
     0.5,
     [](Timers* t) { t->schedule(&Timers::tick, 2); },
     4.5,
     {120, 240}},
    {"a pending one-shot keeps its time",
     [](Timers* t) { t->scheduleOnce(&Timers::tick, 2); },
     1,
     [](Timers* t) { t->scheduleOnce(&Timers::tick, 5); },
     7,
     {120}},
    {"an interval over a pending one-shot",
     [](Timers* t) { t->scheduleOnce(&Timers::tick, 2); },
     1,
     [](Timers* t) { t->schedule(&Timers::tick, 0.5f); },
     4,
     {120}},
    {"a one-shot that has fired can be made again",
     [](Timers* t) { t->scheduleOnce(&Timers::tick, 1); },
     1.5,
     [](Timers* t) { t->scheduleOnce(&Timers::tick, 1); },
     4,
     {60, 150}},
};

class ScheduleAgain : public EngineTest, public ::testing::WithParamInterface<AgainCase> {};

TEST_P(ScheduleAgain, KeepsTheExistingScheduleAndAddsNoSecond) {
    const AgainCase& c = GetParam();
    Timers* t = startWith<Timers>();
    c.first(t);
    runUntil(c.againAt);
    c.again(t);
    // Checked straight after the second call, before any frame could remove a finished schedule
    // and hide a duplicate.
    EXPECT_LE(Scheduler::shared().scheduledCount(), 1u);
    runUntil(c.runTo);
    EXPECT_EQ(t->fired, c.fires);
}

INSTANTIATE_TEST_SUITE_P(, ScheduleAgain, ::testing::ValuesIn(kAgainCases), CaseName());

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, ActionsRunFirstThenCallbacksInTheOrderTheyWereScheduled) {
    Timers* a = startWith<Timers>();
    Timers* b = Timers::create();
    // The lower z-order puts b before a in the tree, yet a ticks first, so the order of the
    // callbacks comes from the scheduling calls and not from the tree.
    a->getParent()->addChild(b, -5);
    a->name = "tick a";
    b->name = "tick b";
    a->schedule(&Timers::tick, 0.5f);
    b->schedule(&Timers::tick, 0.5f);
    // The actions start in the opposite order to the timers, and after them. All four fall due on
    // frame 30, so the notes show that actions go first and that each group keeps its own order.
    b->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([] { note("action b"); })}));
    a->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([] { note("action a"); })}));
    frames(30);
    EXPECT_EQ(notes(), (std::vector<std::string>{"action b@30", "action a@30", "tick a@30", "tick b@30"}));
}

TEST_F(SchedulerTest, ASceneSchedulesStartWhenTheSceneStartsRunning) {
    startWith<Timers>();
    // The scene is not running for the first two seconds, so the test has to hold it itself.
    RefPtr<Scene> next = Scene::create();
    Timers* t = Timers::create();
    next->addChild(t);
    // Made at time 0 but not counted until the scene runs. The scene takes over at the end of
    // frame 121, so the first firing is at 121 + 60 = 181 and the next at 241.
    t->schedule(&Timers::tick, 1);
    Timers* loose = Timers::create();  // in no scene: never runs
    // With no parent to own it, the node needs this reference to live through the frames; the
    // release at the end matches it.
    loose->retain();
    loose->schedule(&Timers::tick, 0.1f);
    runUntil(2.0);
    EXPECT_TRUE(t->fired.empty());
    Director::shared().replaceScene(next.get());  // the switch comes at the end of frame 121
    runUntil(4.1);
    EXPECT_EQ(t->fired, (Frames{181, 241}));
    EXPECT_TRUE(loose->fired.empty());
    loose->release();
}

TEST_F(SchedulerTest, PausingTheDirectorFreezesTimeAndTheFirstFrameAfterResumeHasNoDelta) {
    Scene* scene = Scene::create();
    Timers* t = Timers::create();
    scene->addChild(t);
    t->schedule(&Timers::tick, 1);
    t->schedule(&Timers::everyFrame);
    t->runAction(MoveBy::create(1, {60, 0}));
    // Everything is scheduled before the scene starts, so the timer, the per-frame callback and
    // the move all count from the same moment.
    start(scene);  // the scene enters after the updates of its zero-delta first frame
    EXPECT_TRUE(t->deltas.empty());
    runUntil(0.5);
    Director::shared().pause();
    float x = t->getPositionX();
    // Frames still go by while paused, but the clock, the move and the per-frame callback all
    // stand still: the 30 deltas are those of the first half second.
    frames(100);
    EXPECT_EQ(Clock::now(), ticksFromSeconds(0.5));
    EXPECT_EQ(t->getPositionX(), x);
    EXPECT_EQ(t->deltas.size(), 30u);
    Director::shared().resume();
    // The first frame after the pause calls the per-frame callback with a delta of 0, so the count
    // grows to 31 while the clock stays at 0.5 s. The time spent paused never reaches the timers
    // as one large step.
    frames(1);
    EXPECT_EQ(t->deltas.size(), 31u);
    EXPECT_EQ(t->deltas.back(), 0);
    EXPECT_EQ(Clock::now(), ticksFromSeconds(0.5));
    EXPECT_TRUE(t->fired.empty());
    // Thirty frames more bring the clock to 1 s. The tick is logged as frame 60, since paused
    // frames are not counted, and the move ends at exactly 60.
    frames(30);
    EXPECT_EQ(t->fired, Frames{60});
    EXPECT_FLOAT_EQ(t->deltas.back(), 1 / 60.0f);
    EXPECT_EQ(t->getPositionX(), 60);
}

}  // namespace
