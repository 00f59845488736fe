// Level 16: the living room's stack (the boy's right copy under the door and
// the yellow chair, the still boy behind the background, the changed
// objects), the television's four-frame loop and the music notes, both in
// both pictures from the build whatever the level goes through.
#include "levels1516_support.h"

namespace levels1316 {
namespace {

using engine::Node;
using engine::ParticleSystem;
using engine::Sprite;

TEST(Level16, StackOfTheLivingRoom) {
    LevelRun run(16);
    LevelProbe* level = run.level();
    EXPECT_EQ(level->secondCharacterLeft, nullptr);
    EXPECT_EQ(level->secondCharacterRight, nullptr);
    // Scenery z by row, the same in both pictures.
    const int kZ[12] = {4, 3, 3, 2, 1, 0, 5, 0, 0, 2, 3, -1};
    for (size_t k = 0; k < 12; ++k) {
        SCOPED_TRACE("scenery " + std::to_string(k));
        EXPECT_EQ(level->leftScenery[k]->getZOrder(), kZ[k]);
        EXPECT_EQ(level->rightScenery[k]->getZOrder(), kZ[k]);
    }
    // The door (3) and the yellow chair (9) moved to z 2 after the boy was added: over his right
    // copy (z 2), under his left one (z 3).
    for (size_t k : {3u, 9u}) {
        EXPECT_TRUE(drawsOver(level->rightScenery[k], level->mainCharacterRight)) << k;
        EXPECT_TRUE(drawsOver(level->mainCharacterLeft, level->leftScenery[k])) << k;
    }
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(level->leftDiffSprites[i]->getZOrder(), 5) << i;
        EXPECT_EQ(level->rightDiffSprites[i]->getZOrder(), 5) << i;
    }
    for (auto* boy : {level->mainCharacterLeft, level->mainCharacterRight}) {
        EXPECT_EQ(boy->getSkeletonFile(), "front_main_character.json");
        EXPECT_FLOAT_EQ(boy->getTimeScale(), 0.8f);
        ASSERT_TRUE(boy->getAnimationState().current(0).has_value());
        EXPECT_EQ(boy->getAnimationState().current(0)->name, "room_3_sit_on_chair_idle");
        EXPECT_TRUE(boy->getAnimationState().current(0)->loop);
    }
}

TEST(Level16, MusicNotesRunOverEverythingInBothPictures) {
    LevelRun run(16);
    LevelProbe* level = run.level();
    struct Copy {
        ParticleSystem* notes;
        Vec2 at;
    };
    for (Copy c : {Copy{level->notesParticleLeft, {325, 628}}, Copy{level->notesParticleRight, {837, 628}}}) {
        ASSERT_NE(c.notes, nullptr);
        EXPECT_EQ(c.notes->getParent(), level);
        EXPECT_EQ(c.notes->getFileName(), "Music_Notes_Particle.plist");
        EXPECT_EQ(c.notes->getPosition(), c.at);
        EXPECT_EQ(c.notes->getZOrder(), 6);
        EXPECT_FLOAT_EQ(c.notes->getScaleX(), 1);
        EXPECT_FLOAT_EQ(c.notes->getScaleY(), 1);
        EXPECT_TRUE(c.notes->isVisible());
    }
    for (size_t k = 0; k < 12; ++k) EXPECT_LT(level->rightScenery[k]->getZOrder(), 6) << k;
    for (size_t i = 0; i < 10; ++i) EXPECT_LT(level->leftDiffSprites[i]->getZOrder(), 6) << i;
    run.until(4.1);
    run.findAll();
    run.until(30);
    for (ParticleSystem* notes : {level->notesParticleLeft, level->notesParticleRight}) {
        EXPECT_TRUE(notes->isVisible());
        EXPECT_TRUE(notes->isActive()) << "the notes stopped";
        EXPECT_GT(notes->getParticleCount(), 0u);
    }
}

TEST(Level16, TelevisionLoopsItsFourFramesInBothPicturesWhateverHappens) {
    LevelRun run(16);
    Sprite* left = run.level()->leftScenery[7];
    Sprite* right = run.level()->rightScenery[7];
    const engine::Size size = left->getContentSize();
    EXPECT_EQ(left->getPictureName(), "Phase16_TV.png") << "only the image before the first frame";
    const std::vector<std::string> kFrames = {"New_TV_1.png", "New_TV_2.png", "New_TV_3.png", "New_TV_4.png"};
    auto expectFrames = [&](double from) { expectFrameLoop(run, {left, right}, kFrames, 0.5, from, 2); };
    expectFrames(0);
    run.until(4.1);
    run.tapPair(0, Side::Right);
    run.tap({511, 583});  // the pause popup
    ASSERT_EQ(run.level()->foundCount, 1);
    expectFrames(6);
    run.tap({520, 452});  // resume
    for (int i = 1; i < 10; ++i) run.tapPair(i, Side::Left);
    ASSERT_EQ(run.level()->foundCount, 10);
    expectFrames(12);  // under the completed panel
    EXPECT_EQ(left->getContentSize(), size) << "the frames are drawn into the first image's size";
}

}  // namespace
}  // namespace levels1316
