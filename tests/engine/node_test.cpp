// The scene-graph node: z order, bounding boxes, space conversions, the
// pivot of full-window nodes, and the enter / exit / cleanup life cycle.
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/actions/Interval.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/fixture.h"

using namespace enginetest;

namespace {

using Notes = std::vector<std::string>;

using NodeTest = EngineTest;

// Pictures in the order the running scene draws them.
std::vector<std::string> drawnPictures() {
    // Turns textureOf around: it gives each picture name an address of its own, so the pointer in
    // a draw command is enough to find the name.
    std::map<const Texture*, std::string> names;
    for (const auto& [name, size] : pictureSizes()) names[textureOf(name)] = name;
    DrawList list;
    Director::shared().drawScene(list);
    std::vector<std::string> out;
    // Commands of other kinds are skipped, so the result lists textured quads in drawing order.
    for (const DrawCommand& c : list.commands())
        if (c.kind == DrawCommand::Kind::Quad) out.push_back(names[c.quad.texture]);
    return out;
}

// The cast is unchecked, so the children of the parent passed in must all be sprites.
std::vector<std::string> childPictures(const Node* parent) {
    std::vector<std::string> out;
    for (const Node* n : parent->getChildren()) out.push_back(static_cast<const Sprite*>(n)->getPictureName());
    return out;
}

TEST_F(NodeTest, ZIsAWholeInt32ComparedNeverSubtracted) {
    Layer* layer = startWith();
    Sprite* parent = Sprite::create("a.png");
    layer->addChild(parent);
    // The extremes are here because a comparison by subtraction would overflow: INT32_MAX minus -1
    // doesn't fit in 32 bits and would sort the wrong way round. Two children share z 0 to show
    // that equals keep their order of arrival.
    const std::pair<int32_t, const char*> kids[] = {{INT32_MAX, "f0.png"},  {INT32_MIN, "f1.png"}, {0, "f2.png"},
                                                    {1215752192, "f3.png"}, {0, "f4.png"},         {-1, "b.png"}};
    std::map<std::string, Sprite*> byName;
    for (const auto& [z, picture] : kids) parent->addChild(byName[picture] = Sprite::create(picture), z);
    EXPECT_EQ(byName["f3.png"]->getZOrder(), 1215752192);
    EXPECT_EQ(childPictures(parent),
              (std::vector<std::string>{"f1.png", "b.png", "f2.png", "f4.png", "f3.png", "f0.png"}));
    // Re-ordering is a new arrival: it goes after the others of its z.
    byName["f2.png"]->setZOrder(0);
    // f1.png already sits at INT32_MIN, so f0.png lands right after it. In the same way f2.png now
    // follows f4.png, though its z was set to the value it already had.
    byName["f0.png"]->setZOrder(INT32_MIN);
    EXPECT_EQ(childPictures(parent),
              (std::vector<std::string>{"f1.png", "f0.png", "b.png", "f4.png", "f2.png", "f3.png"}));
    // Children below z 0 draw before their parent, the others after it.
    EXPECT_EQ(drawnPictures(),
              (std::vector<std::string>{"f1.png", "f0.png", "b.png", "a.png", "f4.png", "f2.png", "f3.png"}));
}

// One node placed at (200, 100) and the box it should report in its parent's space.
struct BoxCase {
    const char* name;
    Size size;
    Vec2 anchor;
    float scaleX, scaleY, rotation;
    bool visible;
    Rect expected;  // empty: no box at all, and never hit
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

// Half the diagonal of a 100 by 100 square, 50 times the square root of 2. A square turned by 45
// degrees reaches this far from its centre along both axes.
constexpr float kHalfDiagonal = 70.710678f;

// Mirrored and squashed: 100 x 50 scaled by -2 and 0.5 is 200 x 25 around (200, 100), so it starts
// at (100, 87.5), and the sign of the scale leaves the size positive. Quarter turn about a corner:
// rotation is clockwise, so the width of 100 runs down from y 100 to 0 and the height of 50 runs
// right from x 200 to 250.
const BoxCase kBoxCases[] = {
    {"centred anchor", {100, 50}, {0.5f, 0.5f}, 1, 1, 0, true, {150, 75, 100, 50}},
    {"corner anchor", {100, 50}, {0, 0}, 1, 1, 0, true, {200, 100, 100, 50}},
    {"scaled", {100, 50}, {0.5f, 0.5f}, 2, 2, 0, true, {100, 50, 200, 100}},
    {"mirrored", {100, 50}, {0.5f, 0.5f}, -1, 1, 0, true, {150, 75, 100, 50}},
    {"mirrored and squashed", {100, 50}, {0.5f, 0.5f}, -2, 0.5f, 0, true, {100, 87.5f, 200, 25}},
    {"turned a quarter", {100, 50}, {0.5f, 0.5f}, 1, 1, 90, true, {175, 50, 50, 100}},
    {"turned a quarter about a corner", {100, 50}, {0, 0}, 1, 1, 90, true, {200, 0, 50, 100}},
    {"turned an eighth",
     {100, 100},
     {0.5f, 0.5f},
     1,
     1,
     45,
     true,
     {200 - kHalfDiagonal, 100 - kHalfDiagonal, 2 * kHalfDiagonal, 2 * kHalfDiagonal}},
    {"invisible keeps its box", {100, 50}, {0.5f, 0.5f}, 1, 1, 0, false, {150, 75, 100, 50}},
    {"scale 0", {100, 50}, {0.5f, 0.5f}, 0, 0, 0, true, {}},
    {"y scale 0", {100, 50}, {0.5f, 0.5f}, 1, 0, 0, true, {}},
    {"x scale 0, turned", {100, 50}, {0.5f, 0.5f}, 0, 1, 90, true, {}},
};

class BoundingBox : public NodeTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoundingBox, InTheParentsSpace) {
    const BoxCase& c = GetParam();
    Node* n = Node::create();
    n->setContentSize(c.size);
    n->setAnchorPoint(c.anchor);
    n->setPosition(200, 100);
    n->setScale(c.scaleX, c.scaleY);
    n->setRotation(c.rotation);
    n->setVisible(c.visible);
    Rect box = n->boundingBox();
    // A node flattened in either axis has no box. It must miss even its own position and a
    // rectangle laid around that position. The comparisons further down don't apply to it, hence
    // the return.
    if (c.expected.empty()) {
        EXPECT_TRUE(box.empty());
        EXPECT_FALSE(box.containsPoint({200, 100}));
        EXPECT_FALSE(box.intersectsRect(Rect(150, 50, 100, 100)));
        return;
    }
    // Turned boxes go through sine and cosine, so the edges are compared with a tolerance and not
    // for equality.
    EXPECT_NEAR(box.minX(), c.expected.minX(), 1e-3f);
    EXPECT_NEAR(box.minY(), c.expected.minY(), 1e-3f);
    EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3f);
    EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3f);
    // With a corner anchor the position lies on the edge of the box, so this also relies on edges
    // counting as inside.
    EXPECT_TRUE(box.containsPoint({200, 100}));
}

INSTANTIATE_TEST_SUITE_P(, BoundingBox, ::testing::ValuesIn(kBoxCases), CaseName());

TEST_F(NodeTest, ASpriteTakesItsPicturesSizeOnceAndIsCentredOnItsPosition) {
    Sprite* shown = Sprite::create("a.png");
    Sprite* missing = Sprite::create("no-such-picture.png");
    Sprite* blank = Sprite::create();
    for (Sprite* s : {shown, missing, blank}) {
        EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
        s->setPosition(100, 100);
    }
    // The picture is 40 x 20 and centred on (100, 100), so the box starts at (80, 90).
    EXPECT_EQ(shown->boundingBox(), Rect(80, 90, 40, 20));
    shown->setTexture("d.png");  // 50 x 60, drawn stretched over the first picture's size
    EXPECT_EQ(shown->getPictureName(), "d.png");
    EXPECT_EQ(shown->boundingBox(), Rect(80, 90, 40, 20));
    // An unknown name gets an empty picture from the test loader, so that sprite ends up with size
    // 0 just like the one made without a picture. Neither can be hit, not even at its exact
    // position.
    for (Sprite* s : {missing, blank}) {
        EXPECT_EQ(s->getContentSize(), Size(0, 0));
        EXPECT_FALSE(s->boundingBox().containsPoint({100, 100}));
    }
}

void expectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

TEST_F(NodeTest, ConvertsBetweenNodeAndWorldSpace) {
    Layer* layer = startWith();
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    parent->setRotation(90);  // clockwise: the x axis turns to -y
    layer->addChild(parent);
    Node* child = Node::create();
    child->setPosition(10, 20);
    parent->addChild(child);
    // The child's origin is (10, 20) in the parent. Scale 2 makes it (20, 40), the clockwise
    // quarter turn makes it (40, -20), and the parent's position (100, 50) brings it to (140, 30).
    // A step of 1 along the child's x axis becomes 2 downwards, which gives (140, 28).
    expectNear(child->convertToWorldSpace({0, 0}), {140, 30});
    expectNear(child->convertToWorldSpace({1, 0}), {140, 28});
    expectNear(child->convertToWorldSpace({0, 1}), {142, 30});
    expectNear(child->convertToNodeSpace({140, 30}), {0, 0});
    for (Vec2 p : {Vec2(-7, 3), Vec2(250, -40), Vec2(0.5f, 1e3f)})
        expectNear(child->convertToNodeSpace(child->convertToWorldSpace(p)), p);
    // Touches count y from the top of a view 768 high, so 738 there is world y 30, the same point
    // as above.
    Touch t(1, {140, 768 - 30});  // view pixels, origin top-left
    expectNear(child->convertTouchToNodeSpace(&t), {0, 0});
}

// Each case sets one scale factor of the chain to 0. One flat ancestor is enough to make the
// combined transform impossible to invert.
struct SingularCase {
    const char* name;
    float grandparentScaleY, parentScale, childScaleX;
};
void PrintTo(const SingularCase& c, std::ostream* os) { *os << c.name; }

const SingularCase kSingularCases[] = {
    {"parent at scale 0", 1, 0, 1},
    {"child flat in x", 1, 1, 0},
    {"grandparent flat in y", 0, 1, 1},
};

class SingularTransform : public NodeTest, public ::testing::WithParamInterface<SingularCase> {};

TEST_P(SingularTransform, NodeSpacePointIsNaNAndHitsNothing) {
    const SingularCase& c = GetParam();
    Node* grandparent = Node::create();
    grandparent->setScaleY(c.grandparentScaleY);
    Node* parent = Node::create();
    parent->setScale(c.parentScale);
    Node* child = Node::create();
    child->setContentSize({100, 100});
    child->setScaleX(c.childScaleX);
    grandparent->addChild(parent);
    parent->addChild(child);
    Vec2 p = child->convertToNodeSpace({0, 0});
    EXPECT_TRUE(std::isnan(p.x) && std::isnan(p.y));
    // Any comparison with NaN is false, so a hit test on the converted point fails without the
    // caller checking for a missing inverse first.
    EXPECT_FALSE(Rect(0, 0, 100, 100).containsPoint(p));
    AffineTransform inverse;
    // Callers that need the matrix must look at the return value. The test makes no claim about
    // what the output holds after a failure.
    EXPECT_FALSE(child->worldToNodeTransform(inverse));
}

INSTANTIATE_TEST_SUITE_P(, SingularTransform, ::testing::ValuesIn(kSingularCases), CaseName());

// The window is 1024 x 768, so the pivot is (512, 384). Doubling the size about it gives a box
// from (-512, -384) that is 2048 x 1536, while the position still reads (0, 0).
TEST_F(NodeTest, AFullWindowNodesAnchorPivotsButDoesNotMoveIt) {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    Node* mark = Node::create();
    mark->setPosition(522, 384);
    layer->addChild(mark);
    start(scene);
    // The casts give the list one element type, since a Layer pointer and a Scene pointer can't be
    // deduced together.
    for (Node* n : {static_cast<Node*>(layer), static_cast<Node*>(scene)}) {
        n->setScale(2);
        EXPECT_EQ(n->getPosition(), Vec2(0, 0));
        Rect box = n->boundingBox();
        EXPECT_EQ(box, Rect(-512, -384, 2048, 1536));
        expectNear(n->convertToWorldSpace({512, 384}), {512, 384});
        // The scale has to go back to 1 before the next check, because the layer's world transform
        // includes that of the scene.
        n->setScale(1);
    }
    layer->setScale(2);
    // The mark is 10 to the right of the pivot, so at scale 2 it appears 20 to the right, at 532.
    expectNear(mark->convertToWorldSpace({0, 0}), {532, 384});
    layer->setScale(1);
    layer->setRotation(180);
    expectNear(layer->convertToWorldSpace({512, 384}), {512, 384});
    // A half turn about the centre sends one corner of the window to the opposite one.
    expectNear(layer->convertToWorldSpace({0, 0}), {1024, 768});
}

// A node that notes its life-cycle steps (before passing them on) and its ticks.
class Tracer : public Node {
public:
    static Tracer* make(const std::string& name) {
        Tracer* t = createWithInit<Tracer>();
        t->name = name;
        return t;
    }
    // The note is written before the base call, which goes on to the children, so a parent appears
    // in the log ahead of its children.
    void onEnter() override {
        note(name + " enter");
        Node::onEnter();
    }
    void onExit() override {
        note(name + " exit");
        Node::onExit();
    }
    void cleanup() override {
        note(name + " cleanup");
        Node::cleanup();
    }
    // This overrides nothing. It runs when a test passes it to schedule.
    void tick(float) { note(name + " tick"); }
    std::string name;
};

class LifeCycle : public NodeTest {
protected:
    // Builds R with the children A and B, and A with A1 and A2, then starts the scene at clock 0.
    // The notes of the five enters are still in the log when a test begins.
    void SetUp() override {
        NodeTest::SetUp();
        Scene* scene = Scene::create();
        scene->addChild(r = Tracer::make("R"));
        r->addChild(a = Tracer::make("A"));
        a->addChild(a1 = Tracer::make("A1"));
        a->addChild(a2 = Tracer::make("A2"));
        r->addChild(b = Tracer::make("B"));
        start(scene);
    }
    Tracer *r = nullptr, *a = nullptr, *a1 = nullptr, *a2 = nullptr, *b = nullptr;
};

TEST_F(LifeCycle, EnterAndExitRunParentFirstAndCleanupFollowsExit) {
    EXPECT_EQ(notes(), (Notes{"R enter@0", "A enter@0", "A1 enter@0", "A2 enter@0", "B enter@0"}));
    for (Tracer* t : {r, a, a1, a2, b}) EXPECT_TRUE(t->isRunning());
    notes().clear();
    // The switch happens in the next frame, so the notes carry @1. The whole tree exits before the
    // first cleanup, so a node being cleaned up finds no part of its old tree still running.
    Director::shared().replaceScene(Scene::create());
    frames(1);
    EXPECT_EQ(notes(), (Notes{"R exit@1", "A exit@1", "A1 exit@1", "A2 exit@1", "B exit@1", "R cleanup@1",
                              "A cleanup@1", "A1 cleanup@1", "A2 cleanup@1", "B cleanup@1"}));
}

TEST_F(LifeCycle, RemovingWithCleanupEndsSchedulesAndActionsWithoutStoppingThem) {
    a1->schedule(&Tracer::tick, 0.1f);
    a1->runAction(RecordingAction::create("r", 1));
    notes().clear();
    // Without this reference the removal could delete A and its children, which are inspected and
    // added again below.
    a->retain();
    r->removeChild(a, true);
    EXPECT_EQ(notes(), (Notes{"A exit@0", "A1 exit@0", "A2 exit@0", "A cleanup@0", "A1 cleanup@0", "A2 cleanup@0"}));
    EXPECT_FALSE(a1->isRunning());
    EXPECT_FALSE(a1->isScheduled(&Tracer::tick));
    EXPECT_EQ(a1->numberOfRunningActions(), 0u);
    r->addChild(a);
    a->release();
    // One second is long enough for a surviving 0.1 second timer to tick and for the 1 second
    // action to end, so a leftover of either would show in the notes.
    frames(60);
    // Six notes come from the removal and three from A, A1 and A2 entering again.
    EXPECT_EQ(notes().size(), 9u) << "three enters, and no tick or stop";
}

TEST_F(LifeCycle, RemovingWithoutCleanupPausesUntilTheNodeIsAddedAgain) {
    b->schedule(&Tracer::tick, 0.5f);
    b->runAction(MoveBy::create(1, {60, 0}));
    frames(15);
    b->retain();
    r->removeChild(b, false);
    frames(60);
    // The move covers 60 in 60 frames. It ran for 15 of them, and the 60 frames spent outside the
    // tree add nothing.
    EXPECT_EQ(b->getPositionX(), 15);
    EXPECT_TRUE(b->isScheduled(&Tracer::tick));
    notes().clear();
    r->addChild(b);
    b->release();
    frames(15);
    // The 0.5 second timer needs 30 running frames: 15 before the removal and 15 after the return
    // at frame 75, so it ticks at 90. By the clock alone it would have been due at 30.
    EXPECT_EQ(notes(), (Notes{"B enter@75", "B tick@90"}));
    EXPECT_EQ(b->getPositionX(), 30);
}

TEST_F(LifeCycle, AddingToARunningParentEntersTheChildAndStartsItsTimersThen) {
    Tracer* c = Tracer::make("C");
    c->retain();  // held by the test until it joins the tree
    Tracer* g = Tracer::make("G");
    c->addChild(g);
    g->schedule(&Tracer::tick, 0.5f);
    c->runAction(MoveBy::create(1, {60, 0}));
    // One second passes with C and G outside the tree. The timer and the move are already set up
    // but must not advance.
    runUntil(1.0);
    EXPECT_EQ(c->getPositionX(), 0);
    notes().clear();
    a2->addChild(c);
    c->release();
    EXPECT_TRUE(c->isRunning() && g->isRunning());
    frames(30);
    // The half second counts from the enter at frame 60 and not from the call of schedule, so the
    // tick falls at 90. Adding C also enters G, its child.
    EXPECT_EQ(notes(), (Notes{"C enter@60", "G enter@60", "G tick@90"}));
    EXPECT_EQ(c->getPositionX(), 30);
}

}  // namespace
