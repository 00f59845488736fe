// Touch and keypad dispatch: handler order, claims and swallows, changes of
// registration during a dispatch, layers deleted mid-dispatch, and the quiet
// while a scene transition runs.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/TransitionRoundFade.h"
#include "tests/engine/fixture.h"

using namespace enginetest;

namespace {

using Calls = std::vector<std::string>;

// One log is shared by the pads, so the order of entries across different pads is what the tests
// compare. It outlives a test, which is why the fixture's SetUp clears it.
Calls& calls() {
    static Calls log;
    return log;
}

// Both puts the same layer in the targeted and the standard list, so one touch reaches it twice
// per phase if it claims.
enum class Kind { Standard, Targeted, Both };

// A layer that notes every touch and key it gets.
class Pad : public Layer {
public:
    // The fields are filled in before touch is turned on, because registerWithTouchDispatcher
    // reads kind, priority and swallows. A registration made with the defaults would put the pad
    // in the wrong list or order. The claims flag is read later, when a touch begins.
    static Pad* make(const std::string& name, Kind kind, int priority = 0, bool claims = false, bool swallows = false) {
        Pad* p = createWithInit<Pad>();
        p->name = name;
        p->kind = kind;
        p->priority = priority;
        p->claims = claims;
        p->swallows = swallows;
        p->setTouchEnabled(true);
        return p;
    }
    void registerWithTouchDispatcher() override {
        TouchDispatcher& d = Director::shared().touchDispatcher();
        // The two conditions are independent, not an if and else, so Kind::Both passes both and
        // registers twice.
        if (kind != Kind::Standard) d.addTargetedDelegate(this, priority, swallows, this);
        if (kind != Kind::Targeted) d.addStandardDelegate(this, priority, this);
    }
    // The return value is the claim. A pad that returns false here hears no "moved" or "ended" for
    // that touch.
    bool ccTouchBegan(Touch*, Event*) override {
        heard("began");
        return claims;
    }
    void ccTouchMoved(Touch*, Event*) override { heard("moved"); }
    void ccTouchEnded(Touch*, Event*) override { heard("ended"); }
    // The "all" prefix sets the calls of a standard handler apart from those of a targeted one, so
    // a pad of kind Both shows in the log which route each call took.
    void ccTouchesBegan(const TouchSet&, Event*) override { heard("all began"); }
    void ccTouchesMoved(const TouchSet&, Event*) override { heard("all moved"); }
    void ccTouchesEnded(const TouchSet&, Event*) override { heard("all ended"); }
    void keyBackClicked() override { heard("back"); }

    std::string name;
    Kind kind = Kind::Standard;
    int priority = 0;
    bool claims = false, swallows = false;
    std::function<void()> onFirstCall;  // runs inside the first call this pad gets

private:
    void heard(const char* what) {
        calls().push_back(name + " " + what);
        // The exchange empties the slot before the function runs, so a callback that leads to
        // another call of this pad can't start itself again. The entry is logged first, so
        // whatever the callback causes comes after it.
        if (auto once = std::exchange(onFirstCall, nullptr)) once();
    }
};

// Sends one finger through down, move and up. The same Touch object serves the three phases, so a
// claim made at Began still belongs to the touch that moves and ends.
void tap() {
    Touch t(1, {100, 100});
    TouchDispatcher& d = Director::shared().touchDispatcher();
    d.dispatch(TouchPhase::Began, {&t});
    t.moveTo({110, 100});
    d.dispatch(TouchPhase::Moved, {&t});
    d.dispatch(TouchPhase::Ended, {&t});
}

void back() { Director::shared().keypadDispatcher().dispatchBack(); }

class Dispatch : public EngineTest {
protected:
    void SetUp() override {
        // The base SetUp comes first because it resets the engine. A scene started before it would
        // be lost.
        EngineTest::SetUp();
        calls().clear();
        root = startWith();
    }
    // The root layer is already running, so a pad added here can receive input at once.
    Pad* add(Pad* p) {
        root->addChild(p);
        return p;
    }
    Layer* root = nullptr;
};

struct PadSpec {
    const char* name;
    Kind kind;
    int priority;
    bool claims, swallows;
};

struct OrderCase {
    const char* name;
    std::vector<PadSpec> pads;  // in registration order
    Calls expected;             // for one touch: down, move, up
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

// In the priority case B at -3 comes first, then D before C because both are at 0 and D was added
// later, then A at 5. None of them claims, so the log ends after the four "began" entries.
const OrderCase kOrderCases[] = {
    {"targeted before standard",
     {{"S", Kind::Standard, 0, false, false}, {"T", Kind::Targeted, 0, false, false}},
     {"T began", "S all began", "S all moved", "S all ended"}},
    {"ascending priority and the newest first among equals",
     {{"A", Kind::Targeted, 5, false, false},
      {"B", Kind::Targeted, -3, false, false},
      {"C", Kind::Targeted, 0, false, false},
      {"D", Kind::Targeted, 0, false, false}},
     {"B began", "D began", "C began", "A began"}},
    {"standard handlers in the same order",
     {{"S1", Kind::Standard, 0, false, false},
      {"S2", Kind::Standard, -1, false, false},
      {"S3", Kind::Standard, 0, false, false}},
     {"S2 all began", "S3 all began", "S1 all began", "S2 all moved", "S3 all moved", "S1 all moved", "S2 all ended",
      "S3 all ended", "S1 all ended"}},
    {"a claim without swallowing leaves the touch to the standard handlers",
     {{"T", Kind::Targeted, 0, true, false}, {"S", Kind::Standard, 0, false, false}},
     {"T began", "S all began", "T moved", "S all moved", "T ended", "S all ended"}},
    {"moves and the end go only to claimers",
     {{"T1", Kind::Targeted, 0, true, false}, {"T2", Kind::Targeted, 1, false, false}},
     {"T1 began", "T2 began", "T1 moved", "T1 ended"}},
    {"a swallowing claim stops the touch",
     {{"T1", Kind::Targeted, -1, true, true},
      {"T2", Kind::Targeted, 0, true, false},
      {"S", Kind::Standard, 0, false, false}},
     {"T1 began", "T1 moved", "T1 ended"}},
    {"a swallower that declines passes the touch on",
     {{"T1", Kind::Targeted, -1, false, true},
      {"T2", Kind::Targeted, 0, true, false},
      {"S", Kind::Standard, 0, false, false}},
     {"T1 began", "T2 began", "S all began", "T2 moved", "S all moved", "T2 ended", "S all ended"}},
};

class DispatchOrder : public Dispatch, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DispatchOrder, OneTouch) {
    for (const PadSpec& s : GetParam().pads) add(Pad::make(s.name, s.kind, s.priority, s.claims, s.swallows));
    tap();
    EXPECT_EQ(calls(), GetParam().expected);
}

// CaseName turns characters other than letters and digits into underscores, and the case names
// must still differ after that, since gtest needs unique test names.
INSTANTIATE_TEST_SUITE_P(, DispatchOrder, ::testing::ValuesIn(kOrderCases), CaseName());

TEST_F(Dispatch, RegistrationsChangedDuringADispatchApplyAfterIt) {
    Pad* a = add(Pad::make("A", Kind::Targeted, -1));
    Pad* c = add(Pad::make("C", Kind::Standard));
    // A is targeted and so runs before the standard handlers of the same Began. C still hears that
    // Began although its touch is turned off here, and N first hears the Moved that follows.
    a->onFirstCall = [this, c] {
        add(Pad::make("N", Kind::Standard));
        c->setTouchEnabled(false);
    };
    tap();
    EXPECT_EQ(calls(), (Calls{"A began", "C all began", "N all moved", "N all ended"}));
}

TEST_F(Dispatch, TurningTouchOffWithdrawsEveryRegistrationOfTheLayer) {
    Pad* p = add(Pad::make("P", Kind::Both, 0, true));
    tap();
    EXPECT_EQ(calls(), (Calls{"P began", "P all began", "P moved", "P all moved", "P ended", "P all ended"}));
    calls().clear();
    p->setTouchEnabled(false);
    EXPECT_FALSE(Director::shared().touchDispatcher().isRegistered(p));
    tap();
    EXPECT_TRUE(calls().empty());
    p->setTouchEnabled(true);
    tap();
    // Three phases, each delivered once as targeted and once as standard, make six entries.
    EXPECT_EQ(calls().size(), 6u);
}

TEST_F(Dispatch, RegisteringTwiceDeliversOnce) {
    Pad* p = add(Pad::make("P", Kind::Targeted, 0, true));
    // The pad is already registered by make. The second attempt repeats the same values and the
    // third brings another priority and swallow flag, yet neither may add a second delivery.
    p->registerWithTouchDispatcher();
    Director::shared().touchDispatcher().addTargetedDelegate(p, 3, true, p);
    tap();
    EXPECT_EQ(calls(), (Calls{"P began", "P moved", "P ended"}));
}

TEST_F(Dispatch, ALayerOutOfTheRunningSceneGetsNothingEvenIfItRegisteredItself) {
    Pad* p = add(Pad::make("P", Kind::Both, 0, true));
    // Turning touch off first leaves the registrations made by hand as the ones under test.
    p->setTouchEnabled(false);
    p->registerWithTouchDispatcher();  // by hand, as a game's onEnter may do
    Director::shared().keypadDispatcher().addDelegate(p);
    // The extra reference keeps the pad alive after it leaves its parent, so the silence comes
    // from its not running and not from its deletion. It must be released again, or the leak check
    // in TearDown fails.
    p->retain();
    p->removeFromParent();
    tap();
    back();
    EXPECT_TRUE(calls().empty());
    p->release();
}

TEST_F(Dispatch, ALayerDeletedDuringADispatchIsNotCalled) {
    Pad* a = add(Pad::make("A", Kind::Both, -1));
    add(Pad::make("B", Kind::Targeted, 0, true));
    add(Pad::make("C", Kind::Standard));
    a->setKeypadEnabled(true);
    Pad* k = add(Pad::make("K", Kind::Standard));
    k->setKeypadEnabled(true);
    frames(1);  // the pool lets go: the scene is the pads' only owner
    int64_t before = Node::liveCount();
    // A has priority -1 and is called before B, so the other three pads are deleted while their
    // calls for this Began are still due.
    a->onFirstCall = [this] {
        // The loop walks a copy of the child list, because removeFromParent changes the list
        // itself.
        for (Node* n : std::vector<Node*>(root->getChildren()))
            if (static_cast<Pad*>(n)->name != "A") n->removeFromParent();
    };
    tap();
    // B, C and K are gone. K had also asked for the back key, so the call of back() below checks
    // the keypad side as well.
    EXPECT_EQ(Node::liveCount(), before - 3);
    back();
    EXPECT_EQ(calls(), (Calls{"A began", "A all began", "A all moved", "A all ended", "A back"}));
}

TEST_F(Dispatch, TheBackKeyGoesToEveryRunningLayerThatAskedForIt) {
    Pad* k1 = add(Pad::make("K1", Kind::Standard));
    k1->setKeypadEnabled(true);
    add(Pad::make("K2", Kind::Standard));  // keypad off
    Pad* loose = Pad::make("K3", Kind::Standard);
    loose->setKeypadEnabled(true);  // not in the scene
    Node* deep = Node::create();
    add(Pad::make("K4", Kind::Standard))->addChild(deep);
    Pad* k5 = Pad::make("K5", Kind::Standard);
    k5->setKeypadEnabled(true);
    // K5 hangs two levels below K4, which did not ask for the key. A layer without the keypad
    // doesn't hide the ones beneath it.
    deep->addChild(k5);
    // K6 is added while the key is being delivered, so it misses this press and hears the next
    // one.
    k1->onFirstCall = [this] {
        Pad* late = add(Pad::make("K6", Kind::Standard));
        late->setKeypadEnabled(true);
    };
    back();
    EXPECT_EQ(calls(), (Calls{"K1 back", "K5 back"}));
    calls().clear();
    k1->setKeypadEnabled(false);
    back();
    EXPECT_EQ(calls(), (Calls{"K5 back", "K6 back"}));
}

TEST_F(Dispatch, NothingIsDispatchedWhileATransitionRuns) {
    Pad* old = add(Pad::make("old", Kind::Both, 0, true));
    old->setKeypadEnabled(true);
    Scene* next = Scene::create();
    Pad* fresh = Pad::make("new", Kind::Standard);
    fresh->setKeypadEnabled(true);
    next->addChild(fresh);
    // At 60 frames a second the 1.5 seconds of the transition are 90 frames, which is the length
    // of the loop below.
    Director::shared().replaceScene(TransitionRoundFade::create(1.5f, next));
    frames(1);
    ASSERT_TRUE(Director::shared().isTransitionRunning());
    for (int i = 0; i < 90; ++i) {
        // The check is repeated per frame because input sent after the transition's last frame
        // would rightly reach the new scene and spoil the empty log.
        if (Director::shared().isTransitionRunning()) {
            tap();
            back();
        }
        frames(1);
    }
    EXPECT_TRUE(calls().empty());
    ASSERT_EQ(Director::shared().getRunningScene(), next);
    tap();
    back();
    EXPECT_EQ(calls(), (Calls{"new all began", "new all moved", "new all ended", "new back"}));
}

}  // namespace
