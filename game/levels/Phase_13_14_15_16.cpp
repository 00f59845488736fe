/*
 * Supplies the level-dependent answers that the TableScene base asks for. The constructor passes
 * it the fixed settings, chooseLevel turns the global Which_Page into a zero-based levelNumber and
 * that level's block, and the slot functions map a table's slot number and side to a member
 * pointer. levelNumber also indexes the four-entry character table, so it must stay within 0 to 3.
 */
#include "levels/Phase_13_14_15_16.h"

#include <algorithm>
#include <array>

#include "app/Globals.h"
#include "levels/SingleLevelVoices.h"

using namespace engine;
using namespace table_scene;

namespace {

// The praise voices of the other levels and one more, drawn by arc4random() % 12; null plays nothing.
const std::array<const char*, 12> kPraiseVoices = [] {
    // The braces null every entry, so an index the copy does not reach stays a silent draw. The
    // copied list may hold at most 12 entries, because std::copy does not check the destination's
    // size.
    std::array<const char*, 12> voices{};
    std::copy(single_level::kPraiseVoices.begin(), single_level::kPraiseVoices.end(), voices.begin());
    voices[11] = "so quick.mp3";
    return voices;
}();

const SceneValues kValues{
    .screenName = "Velloquins_Phase_13_14_15_16",
    .probePicture = "CloseNormal.png",
    .hintLayerZ = 200,
    .hintLayer = &hint13,
    .popup = &Popup1,
    .hintButton = {"work_hint.png", {511, 654}, {0.5f, 0.5f}, 100},
    .timerPlate = {"timer_blank.png", {511, 725}, {0.5f, 0.5f}, 100},
    .pauseButton = {"pause.png", {511, 583}, {0.5f, 0.5f}, 100},
    .scorePlate = {"timer_blank.png", {511, 512}, {0.5f, 0.5f * Scaling_Y}, 25},
    .timeLabelAt = {511, 725},
    .timeLabelScale = {1, Scaling_Y},
    .scoreLabelAt = {512, 510},
    .praiseVoices = kPraiseVoices,
    .voicesCutEachOther = false,
    .soundBeforeVoice = false,
    .sparkleSound = nullptr,
    .sparkleFullScale = false,
    .touchOnAtTimerStart = false,
    .burstAtTouchEnd = false,
    .backKeyStopsEffects = false,
    .touchesHoldSadTimer = true,
    .logsEveryFrame = true,
};

constexpr int kFirstLevel = 13, kLastLevel = 16;

}  // namespace

namespace Phase_13_14_15_16_data {
const LevelBlock* blockOf(int level) {
    switch (level) {
        case 13: return &level13Block;
        case 14: return &level14Block;
        case 15: return &level15Block;
        case 16: return &level16Block;
        // chooseLevel asks for 13 to 16 only, so this answers other callers.
        default: return nullptr;
    }
}
}  // namespace Phase_13_14_15_16_data

Scene* Phase_13_14_15_16::scene() {
    Scene* scene = Scene::create();
    if (Phase_13_14_15_16* layer = create()) scene->addChild(layer);
    return scene;
}

Phase_13_14_15_16* Phase_13_14_15_16::create() { return createWithInit<Phase_13_14_15_16>(); }

Phase_13_14_15_16::Phase_13_14_15_16() : TableScene(kValues) {}

Phase_13_14_15_16::~Phase_13_14_15_16() = default;

const LevelBlock* Phase_13_14_15_16::chooseLevel() {
    // Page 15 gives 2 and so block 15; page 20 is out of range and gives 0, so block 13.
    levelNumber = (Which_Page >= kFirstLevel && Which_Page <= kLastLevel) ? Which_Page - kFirstLevel : 0;
    return Phase_13_14_15_16_data::blockOf(kFirstLevel + levelNumber);
}

// Returns a reference to the member pointer, so a caller can fill the slot as well as read it. Any
// number but kSecondCharacter falls back to the main pair.
SkeletonNode*& Phase_13_14_15_16::characterSlot(int slot, Side side) {
    bool left = side == Side::Left;
    if (slot == Phase_13_14_15_16_data::kSecondCharacter) return left ? secondCharacterLeft : secondCharacterRight;
    return left ? mainCharacterLeft : mainCharacterRight;
}

// Same fallback here: any number but kNotes means the spray pair.
ParticleSystem*& Phase_13_14_15_16::ambientSlot(int slot, Side side) {
    bool left = side == Side::Left;
    if (slot == Phase_13_14_15_16_data::kNotes) return left ? notesParticleLeft : notesParticleRight;
    return left ? sprayParticleLeft : sprayParticleRight;
}
