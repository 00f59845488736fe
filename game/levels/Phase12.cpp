#include "levels/Phase12.h"

#include "engine/scene/SkeletonNode.h"

using namespace engine;
using namespace single_level;

namespace {

enum Object {
    kBackground,
    kBoy3,
    kWall,
    kUmbrella,
    kCupboard,
    kBed,
    kTable,
    kDoor,
    kLaptop,
    kSeatedBoy,
    kChair,
    kBeg,
    kOutsideWall,
    kBag,
    kPanel,
    kMusicNotes,
    kBulb,
    kSwitch,
    kFrame,
    kFlower,
    kBook,
    kBedDesign,
    kTablePart,
    kCupboardPart,
    kSticker,
    kButterfly,
    kBoy1,
    kBoy2,
    kBad,
    kFan,
    kObjectCount
};

constexpr Side L = Side::Left, R = Side::Right;
constexpr Start kMissing = Start::Hidden;

// A skeleton: slots in the setup pose, its first animation looping.
constexpr Placement figure(int object, const char* json, Vec2 at, float factor, const char* first) {
    return character(object, L, json, at, factor).slotsToSetupPose().playing(first, true);
}

// Every object, all at z 0, with its right copy's place: the backgrounds and boy3 516 units apart,
// the bag, the cupboard part, the boys, the bad object and the fan 512, the sticker 518, the
// rest 517; the right cupboard, bed and cupboard part stand a little lower. The seated boy and
// the fan loop their one animation for the whole level.
const SceneObject kScene[] = {
    {picture(kBackground, L, "Phase12_bg.png", {256, 384}), {772, 384}},
    {figure(kBoy3, "front_main_character.json", {256, 316}, 0.21f, "front_look_idle"), {772, 316}},
    {picture(kWall, L, "Phase12_wall.png", {286, 492}), {803, 492}},
    {picture(kUmbrella, L, "Phase12_Umbarella.png", {297, 352}), {814, 352}},
    {picture(kCupboard, L, "Phase12_Cup_Board.png", {361, 376}), {878, 375}},
    {picture(kBed, L, "Phase12_Bed.png", {405, 325}), {922, 319}},
    {picture(kTable, L, "Phase12_Table.png", {191, 295}), {708, 295}},
    {picture(kDoor, L, "Phase12_Door.png", {54, 419}), {571, 419}},
    {picture(kLaptop, L, "Phase12_Lappy.png", {142, 364}), {659, 364}, 0, Start::Shown, "Phase12_part2_Lappy.png"},
    {figure(kSeatedBoy, "front_main_character.json", {225, 206}, 0.25f, "Back_Sit"), {742, 206}},
    {picture(kChair, L, "Phase12_chair.png", {223, 266}), {740, 266}},
    {picture(kBeg, L, "Phase12_Beg.png", {293, 213}), {810, 213}},
    {picture(kOutsideWall, L, "Phase12_Out_Side_Wall.png", {23, 404}), {540, 404}},
    {picture(kBag, L, "Phase12_bag.png", {253, 274}), {765, 274}, 0, kMissing},
    {picture(kPanel, L, "Phase12_Panel.png", {287, 619}), {804, 619}},
    {particles(kMusicNotes, L, "Music_Notes_Particle.plist", {242, 621}), {759, 621}},
    {picture(kBulb, L, "Phase12_Bulb.png", {143, 626}), {660, 626}, 0, kMissing},
    {picture(kSwitch, L, "Phase12_Switch.png", {141, 518}), {658, 518}, 0, kMissing},
    {picture(kFrame, L, "Phase12_part2_Frame.png", {421, 658}), {938, 658}, 0, Start::Shown, "Phase12_Frame.png"},
    {picture(kFlower, L, "Phase12_flower.png", {454, 553}), {971, 553}, 0, kMissing},
    {picture(kBook, L, "Phase12_Book.png", {473, 355}), {990, 355}, 0, kMissing},
    {picture(kBedDesign, L, "Phase12_bed-design.png", {397, 291}), {914, 291}, 0, kMissing},
    {picture(kTablePart, L, "Phase12_table-part_2.png", {134, 256}),
     {651, 256},
     0,
     Start::Shown,
     "Phase12_table-part.png"},
    {picture(kCupboardPart, L, "Phase12_cup-bordpart1.png", {334, 445}), {846, 442}},
    {picture(kSticker, L, "Phase12_sticker.png", {327, 422}), {845, 422}, 0, kMissing},
    {picture(kButterfly, L, "Phase12_butterfly.png", {139, 450}), {656, 450}},
    {figure(kBoy1, "other_boy_1.json", {19, 183}, 0.21f, "behind_the_door_idle"), {531, 183}},
    {figure(kBoy2, "side_main_character.json", {387, 299}, 0.23f, "room_3_perfect_side_face_idle").mirror(),
     {899, 299}},
    // Different in the two pictures, but no pair.
    {picture(kBad, L, "Phase12_bad_2.png", {434, 230}), {946, 230}, 0, Start::Shown, "Phase12_bad.png"},
    {figure(kFan, "fan.json", {289, 660}, 0.1f, "animation"), {801, 660}},
};

// The creation order: nine right copies first, so the whole left picture is drawn over them, then
// the left picture, then the other right copies.
constexpr Copy right(int object) { return {object, R}; }
constexpr Copy left(int object) { return {object, L}; }
const Copy kCreationOrder[] = {
    right(kBackground), right(kBoy3),       right(kWall),        right(kOutsideWall),  right(kUmbrella),
    right(kTable),      right(kTablePart),  right(kDoor),        right(kBoy1),         left(kBackground),
    left(kBoy3),        left(kWall),        left(kUmbrella),     left(kCupboard),      left(kBed),
    left(kTable),       left(kDoor),        left(kLaptop),       left(kSeatedBoy),     left(kChair),
    left(kBeg),         left(kOutsideWall), left(kBag),          left(kPanel),         left(kMusicNotes),
    left(kBulb),        left(kSwitch),      left(kFrame),        left(kFlower),        left(kBook),
    left(kBedDesign),   left(kTablePart),   left(kCupboardPart), left(kSticker),       left(kButterfly),
    left(kBoy1),        left(kBoy2),        left(kBad),          left(kFan),           right(kCupboard),
    right(kBed),        right(kBeg),        right(kBag),         right(kLaptop),       right(kSeatedBoy),
    right(kChair),      right(kPanel),      right(kMusicNotes),  right(kBulb),         right(kSwitch),
    right(kFrame),      right(kFlower),     right(kBook),        right(kCupboardPart), right(kSticker),
    right(kButterfly),  right(kBoy2),       right(kBad),         right(kBedDesign),    right(kFan),
};

// The ten pairs in test order, all tapped at the touch point. The sticker is tapped through the
// cupboard parts while its found mark and sparkle stand on the stickers, and it has fixed hint
// points; the changed objects are revealed with their left pictures.
const LevelPair kPairs[DifferencePairs::kCount] = {
    {kBedDesign, kBedDesign},
    {kFlower, kFlower},
    {kBook, kBook},
    {kBag, kBag},
    {kSwitch, kSwitch},
    {kBulb, kBulb},
    {kLaptop, kLaptop, TapArea::Point, TapArea::Point, "Phase12_Lappy.png"},
    {kCupboardPart, kSticker, TapArea::Point, TapArea::Point, nullptr, Vec2{327, 422}, Vec2{845, 422}, Vec2{327, 416},
     Vec2{839, 416}},
    {kTablePart, kTablePart, TapArea::Point, TapArea::Point, "Phase12_table-part_2.png"},
    {kFrame, kFrame, TapArea::Point, TapArea::Point, "Phase12_part2_Frame.png"},
};

const Levels912Data kData{kObjectCount, kScene, kPairs, kCreationOrder};

const Levels912Values kValues{
    .level = 12,
    .screenName = "Velloquins_Phase12",
    .instructionVoice = "hey lets find out differnces in both the pictures.mp3",
    .countdownStart = 3.2f,
    .redAt = 20,
    .timeLabelAt = {510, 734},
    .pauseBeforeTimeLabel = false,
    .foundMarkLeft = 0.25f,
    .foundMarkRight = 0.5f,
    .completionBurstZ = 444,
};

const char* const kEyeDown = "EYE DOWN.mp3";
const char* const kEyeSide = "EYE ROTATION 1 side.mp3";
const char* const kEyeUpDown = "EYE UP DOWN.mp3";

// boy1's cycle, one step every 4 s: a blink loop, then a look down, left and up with their sounds.
const CycleStep kBoy1Steps[] = {
    {nullptr, "behind_the_door_idle_iblink", true},
    {kEyeDown, "behind_the_door_idle_looking_down"},
    {kEyeSide, "behind_the_door_idle_looking_left"},
    {kEyeUpDown, "behind_the_door_idle_looking_up"},
};
const SadChoice kBoy1SadChoices[] = {
    {kEyeDown, "behind_the_door_idle_looking_down_sad"},
    {kEyeSide, "behind_the_door_idle_looking_left_sad"},
    {kEyeUpDown, "behind_the_door_idle_looking_up_sad"},
};
// boy2 glances to the right, silently, every 5 s; from then on his idle is the blink loop.
const CycleStep kBoy2Glance[] = {{nullptr, "room_3_perfect_side_face_right_vie"}};
const SadChoice kBoy2SadChoices[] = {
    {nullptr, "room_3_perfect_side_face_idle_iblink_sad"},
    {kEyeSide, "room_3_perfect_side_face_right_view_sad"},
    {kEyeSide, "room_3_perfect_side_right_view_idle_iblink_sad"},
};
// boy3 blinks every 6 s; his sad spell starts with a sad blink one time in three.
const CycleStep kBoy3Blink[] = {{nullptr, "front_look_idle_iblink", true}};
const SadChoice kBoy3SadChoices[] = {{nullptr, "front_look_idle_iblink_sad"}, {nullptr, nullptr}, {nullptr, nullptr}};

// Each boy's sad loop and the loop a mood reset brings back.
struct Moods {
    const char* sadLoop;
    const char* afterReset;
};
const Moods kBoy1Moods{"behind_the_door_idle_sad", "behind_the_door_idle"};
const Moods kBoy2Moods{"room_3_perfect_side_face_idle_sad", "room_3_perfect_side_face_idle"};
const Moods kBoy3Moods{"front_look_idle_sad", "front_look_idle"};

constexpr float kSadEvery = 35, kBackToIdle = 1;
constexpr unsigned kForever = Scheduler::kRepeatForever;

}  // namespace

Phase12::Phase12() : Levels912Form(kValues, kData) {}

// Each boy's idle cycle and then his sad timer are scheduled right after his left copy.
void Phase12::placed(int object, Side side) {
    switch (object) {
        case kBoy3:
            if (!keepCopy(boy3, object, side)) return;
            schedule(&Phase12::boy3_Expression, 6, kForever, 3);
            schedule(&Phase12::boy3_sad, kSadEvery);
            return;
        case kBoy1:
            if (!keepCopy(boy1, object, side)) return;
            schedule(&Phase12::boy1_Expression, 4, kForever, 3);
            schedule(&Phase12::boy1_sad, kSadEvery);
            return;
        case kBoy2:
            if (!keepCopy(boy2, object, side)) return;
            schedule(&Phase12::boy2_Expression, 5, kForever, 4);
            schedule(&Phase12::boy2_sad, kSadEvery);
            return;
        default: return;
    }
}

void Phase12::boy1_Expression(float) {
    if (!boy1.sadFlag && advanceCycle(boy1, kBoy1Steps)) scheduleOnce(&Phase12::boy1_idleExp, kBackToIdle);
}

void Phase12::boy1_idleExp(float) { boy1.queue(kBoy1Moods.afterReset, true); }

void Phase12::boy1_sad(float) {
    boy1.expressionStep = 1;
    turnSad(boy1, kBoy1SadChoices, kBoy1Moods.sadLoop);
}

void Phase12::boy2_Expression(float) {
    if (!boy2.sadFlag && advanceCycle(boy2, kBoy2Glance)) scheduleOnce(&Phase12::boy2Idel_eyeBlink, kBackToIdle);
}

void Phase12::boy2Idel_eyeBlink(float) { boy2.queue("room_3_perfect_side_face_idle_iblink", true); }

void Phase12::boy2_sad(float) { turnSad(boy2, kBoy2SadChoices, kBoy2Moods.sadLoop); }

void Phase12::boy3_Expression(float) {
    if (!boy3.sadFlag && advanceCycle(boy3, kBoy3Blink)) scheduleOnce(&Phase12::boy3_idleExp, kBackToIdle);
}

void Phase12::boy3_idleExp(float) { boy3.queue(kBoy3Moods.afterReset, true); }

void Phase12::boy3_sad(float) { turnSad(boy3, kBoy3SadChoices, kBoy3Moods.sadLoop); }

void Phase12::resetMoods() {
    boy1.cheerUp(kBoy1Moods.afterReset);
    boy2.cheerUp(kBoy2Moods.afterReset);
    boy3.cheerUp(kBoy3Moods.afterReset);
}

// boy3's sad timer is left alone.
void Phase12::scheduleSadTimers() {
    schedule(&Phase12::boy2_sad, kSadEvery);
    schedule(&Phase12::boy1_sad, kSadEvery);
}
