/*
 * Describes one level as constant tables and adds the motions that run in it without end. The
 * constructor hands SingleLevelForm the settings in kValues and, through kData, the scene rows,
 * the ten pairs and the seated girl's two mood sets. The object numbers tie these tables together,
 * and a number with a side picks out one node. startAmbience looks up such nodes and starts the
 * walkers, fan blades and chocolate drops. The walkers' action sequences call back into
 * callwalking and callstand, so that their skeleton animation changes in step with their movement.
 */
#include "levels/phase5.h"

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/scene/SkeletonNode.h"
#include "ui/DesignFactors.h"

using namespace engine;
using namespace single_level;

namespace {

// The scene objects, numbered.
enum Object {
    // A number stands for the same object in both pictures; the side tells the two copies apart.
    // The rows of kScene, the pairs and the mood tables refer to objects by these names, so
    // creation order is set by kScene and not by this list.
    kOutsideView,
    kWalker,
    kBackground,
    kWallPicture,
    kButterfly,
    kWindow,
    kMusicNotes,
    kPanel,
    kFrame,
    kToyBox,
    kFanStand,
    kFanBlades,
    kFanCover,
    kSwitch,
    kCap,
    kDrawingBoard,
    kBird,
    kStandingGirl,
    kPaperCraft,
    kCarpet,
    kTable,
    kChair,
    kSeatedGirl,
    kColours,
    kChocolateDrop,
    kColourDish,
    kTablePaperCraft,
    kScissors,
    kPencilGlass,
    kPapers,
    // Must stay last: its value is the number of objects above it, and kData passes it on as the
    // object count.
    kObjectCount
};

constexpr Side L = Side::Left, R = Side::Right;

// The scene table in creation order: the outside views and walkers first (the backgrounds are
// drawn over them), then the left picture, then the right one (its colour dish before its drop).
const Placement kScene[] = {
    picture(kOutsideView, R, "window-out-side-view.png", {615, 540}),
    character(kWalker, R, "side_main_character.json", {486, 285}, 0.17f)
        .playing("perfect_side_face_Walk", true)
        .scaleZero(),
    picture(kOutsideView, L, "window-out-side-view.png", {96, 540}),
    character(kWalker, L, "side_main_character.json", {-26, 285}, 0.17f)
        .playing("perfect_side_face_Walk", true)
        .scaleZero(),

    picture(kBackground, L, "phase5_bg.png", {252, 384}),
    picture(kWallPicture, L, "phase5_Wall_Pic.png", {70, 680}),
    picture(kButterfly, L, "phase5_Butterfly.png", {217, 650}),
    picture(kWindow, L, "phase5_Window.png", {453, 635}),
    particles(kMusicNotes, L, "Music_Notes_Particle.plist", {232, 613}).atZ(21),
    picture(kPanel, L, "phase5_Panel.png", {252, 573}),
    picture(kFrame, L, "phase5_Frame.png", {409, 513}),
    picture(kToyBox, L, "phase5_Toy_Box.png", {255, 350}),
    picture(kFanStand, L, "phase5_fan3.png", {173, 268}),
    picture(kFanBlades, L, "phase5_newfan copy.png", {172, 314}),
    picture(kFanCover, L, "phase5_fan2.png", {173, 315}),
    picture(kSwitch, L, "phase5_SWitch.png", {102, 282}),
    picture(kCap, L, "phase5_Cap.png", {367, 272}),
    picture(kDrawingBoard, L, "phase5_part2_Drawing_Board.png", {442, 310}),
    picture(kBird, L, "bird.png", {434, 330}),
    character(kStandingGirl, L, "front_main_character.json", {458, 221}, 0.17f)
        .playing("drawing-room_back_idle_stand", true),
    picture(kPaperCraft, L, "phase5_Paper_Craft.png", {133, 207}),
    picture(kCarpet, L, "phase5_Carpet.png", {316, 164}),
    picture(kTable, L, "phase5_Seattin_Table.png", {295, 181}),
    picture(kChair, L, "phase5_Chare.png", {418, 190}),
    character(kSeatedGirl, L, "front_main_character.json", {305, 65}, 0.28f)
        .playing("drawing-room_see_to_left_side_girl_when_sit", false),
    picture(kColours, L, "phase5_Colors_On_Floor.png", {92, 143}),
    picture(kChocolateDrop, L, "Chocolate_Drop.png", {152, 199}).scaleZero(),
    picture(kColourDish, L, "phase5_Color_Dish.png", {197, 215}),
    picture(kTablePaperCraft, L, "phase5_Paper_Creaft_On_TAble.png", {257, 200}),
    picture(kScissors, L, "phase5_Seassor.png", {326, 180}),
    picture(kPencilGlass, L, "phase5_Pencils_Glas.png", {405, 245}),
    picture(kPapers, L, "phase5_Pappers.png", {391, 197}),

    picture(kBackground, R, "phase5_bg.png", {770, 384}),
    picture(kWallPicture, R, "phase5_Wall_Pic.png", {582, 680}).hidden(),
    picture(kButterfly, R, "phase5_Butterfly.png", {727, 650}).hidden(),
    picture(kWindow, R, "phase5_Window.png", {963, 635}),
    particles(kMusicNotes, R, "Music_Notes_Particle.plist", {742, 613}).atZ(21),
    picture(kPanel, R, "phase5_Panel.png", {762, 573}),
    picture(kFrame, R, "phase5_part2_Frame.png", {919, 513}),
    picture(kToyBox, R, "phase5_part2_Toy_Box.png", {765, 350}),
    picture(kFanStand, R, "phase5_fan3.png", {683, 268}),
    picture(kFanBlades, R, "phase5_newfan copy.png", {684, 314}).mean(0.95f),
    picture(kFanCover, R, "phase5_fan2.png", {683, 315}),
    picture(kSwitch, R, "phase5_SWitch.png", {612, 282}).hidden(),
    picture(kCap, R, "phase5_Cap.png", {877, 272}).hidden(),
    picture(kDrawingBoard, R, "phase5_part2_Drawing_Board.png", {952, 310}),
    picture(kBird, R, "bird.png", {946, 330}).scaleZero(),
    character(kStandingGirl, R, "front_main_character.json", {970, 221}, 0.17f)
        .playing("drawing-room_back_idle_stand", true),
    picture(kPaperCraft, R, "phase5_Paper_Craft.png", {643, 207}).hidden(),
    picture(kCarpet, R, "phase5_Carpet.png", {826, 164}),
    picture(kTable, R, "phase5_Seattin_Table.png", {805, 181}),
    picture(kChair, R, "phase5_Chare.png", {928, 190}),
    character(kSeatedGirl, R, "front_main_character.json", {817, 65}, 0.28f)
        .playing("drawing-room_see_to_left_side_girl_when_sit", false),
    picture(kColours, R, "phase5_part2_Colors_ON_Floor.png", {602, 143}),
    picture(kColourDish, R, "phase5_Color_Dish.png", {707, 215}).atZ(1),
    picture(kChocolateDrop, R, "Chocolate_Drop.png", {664, 199}).scaleZero(),
    picture(kTablePaperCraft, R, "phase5_Paper_Creaft_On_TAble.png", {767, 200}),
    picture(kScissors, R, "phase5_Seassor.png", {836, 180}).hidden(),
    picture(kPencilGlass, R, "phase5_Pencils_Glas.png", {915, 245}),
    picture(kPapers, R, "phase5_Pappers.png", {901, 197}),
};

const char* const kSparkleSound = "object tap sparkle.mp3";

// The ten pairs in test order. Pair 6 is tapped through the drawing boards and reveals the right bird.
const PairRow kPairs[DifferencePairs::kCount] = {
    {kWallPicture, kWallPicture, {}},
    {kButterfly, kButterfly, {}},
    {kFrame, kFrame, {.revealPicture = "phase5_Frame.png"}},
    {kToyBox,
     kToyBox,
     {.revealPicture = "phase5_Toy_Box.png",
      .markLeft = Vec2{185, 393},
      .markRight = Vec2{697, 393},
      .hintLeft = Vec2{210, 407},
      .hintRight = Vec2{722, 407}}},
    {kCap, kCap, {}},
    {kDrawingBoard, kBird, {.revealShows = false}},
    {kSwitch, kSwitch, {}},
    {kPaperCraft, kPaperCraft, {}},
    {kColours,
     kColours,
     {.revealPicture = "phase5_Colors_On_Floor.png",
      .hintLeft = Vec2{74, 157},
      .hintRight = Vec2{586, 157},
      .findSound = kSparkleSound}},
    {kScissors, kScissors, {.findSound = kSparkleSound}},
};

const char* const kEyeSide = "EYE ROTATION 1 side.mp3";
const char* const kEyeDown = "EYE DOWN.mp3";
const char* const kConfused = "OPEN MOUTH - WITH CONFUSING FACE.mp3";
const char* const kBlink = "drawing-room_sit_idle_iblink";
const char* const kBlinkSad = "drawing-room_sit_idle_iblink_sad";
// Carried by the looking-around entries, whose step of 7 leaves room for the sound to come again
// at 2.75. The other entries have a step of 2 and would be over before then.
constexpr float kEchoAfter = 2.75f;

// The seated girl's idle set: animation with its follow-up, sound, next step (and the echo of the sound).
const MoodEntry kIdleSet[] = {
    {{{{"drawing-room_see_to_down_when_sit", false, kBlink}}}, nullptr, true, 2},
    {{{{"drawing-room_see_to_left_side_girl_when_sit", false, kBlink}}}, kEyeSide, true, 2},
    {{{{"drawing-room_see_to_right_side_girl_when_sit", false, kBlink}}}, kEyeSide, true, 2},
    {{{{"drawing-room_see_to_up_when_sit", false}}}, kEyeDown, true, 2},
    {{{{"drawing-room_sit_idle", false, kBlink}}}, nullptr, true, 2},
    {{{{"drawing-room_sit_idle_looking_around_happy", false, kBlink}}}, kEyeSide, true, 7, kEchoAfter},
};

// Laid out like the idle set, with the sad blink as the follow-up. The look-up entry has no
// follow-up in either set, so it names no blink to go on with.
const MoodEntry kSadSet[] = {
    {{{{"drawing-room_sit_idle_sad", false, kBlinkSad}}}, nullptr, true, 2},
    {{{{"drawing-room_see_to_up_when_sit_sad", false}}}, kConfused, true, 2},
    {{{{"drawing-room_sit_idle_looking_around_sad", false, kBlinkSad}}}, kEyeSide, true, 7, kEchoAfter},
    {{{{"drawing-room_see_to_right_side_girl_when_sit_sad", false, kBlinkSad}}}, kEyeSide, true, 2},
    {{{{"drawing-room_see_to_left_side_girl_when_sit_sad", false, kBlinkSad}}}, kEyeSide, true, 2},
    {{{{"drawing-room_see_to_down_when_sit_sad", false, kBlinkSad}}}, kConfused, true, 2},
};

// The walkers' paths and the chocolate drop's fall, in design units.
const Vec2 kWalkFrom[2] = {{-26, 285}, {486, 285}};
// Index 0 is the left picture and 1 the right, with the right points 512 further along. Both
// walkers cover the same path, 137 across and 93 up: from -26 to 111 on the left, and from 486 to
// 623 on the right.
const Vec2 kWalkTo[2] = {{111, 378}, {623, 378}};
// These repeat the drops' positions in kScene. Change both together, or the first fall will start
// from a different place than the later ones.
const Vec2 kDropFrom[2] = {{152, 199}, {664, 199}};
// The drop falls 55 units and drifts 2 to the left in either picture.
const Vec2 kDropTo[2] = {{150, 144}, {662, 144}};

const char* const kWalk = "perfect_side_face_Walk";
const char* const kStand = "perfect_side_face_idle";

// The seated girl's two copies make both loops; a change of loop resets them to their setup pose.
const int kMoodCharacters[] = {kSeatedGirl};
const CopyRow kSeatedGirls[] = {{kSeatedGirl, L}, {kSeatedGirl, R}};

// Designated initialisers have to follow the order in which FormValues declares its fields, so a
// new setting goes in at its declared place and not simply at the end.
const FormValues kValues{
    .screenName = "Velloquins_phase5",
    .instructionVoice = "lets play a wonderful game.mp3",
    .touchOnDelay = 2.0f,
    .timeFont = "GROBOLD",
    .scoreText = "0",
    .dividerZ = 20,
    .dividerWidth = DividerWidth::Mean,
    .dividerAt = DividerAt::AfterCountdownStart,
    .hintLayerZ = 400,
    .firstIdleDeferred = false,
    .wrongMarkHidden = WrongMarkHidden::FirstThing,
};

// Filled by position: object count, scene rows, pairs, then the mood data. In the mood data the
// idle loop's copy lists come before the sad loop's. Both loops use the same two girls, but the
// idle loop resets bones and slots while the sad loop resets bones alone. The arrays named here
// are defined above it, so they are initialised first.
const FormData kData{
    kObjectCount,
    kScene,
    kPairs,
    {kMoodCharacters,
     {kSeatedGirls, kSeatedGirls, PoseReset::BonesAndSlots},
     {kSeatedGirls, kSeatedGirls, PoseReset::Bones},
     {kSeatedGirl, L},
     true,
     kIdleSet,
     kSadSet},
};

// Turns a design point into the scaled units that nodes are moved in, with separate factors for x
// and y: at sx 2 and sy 1.5, (111, 378) becomes (222, 567). The factors are read at the call, so a
// target already given to an action doesn't follow a later change.
Vec2 placed(Vec2 design) {
    DesignFactors f = DesignFactors::current();
    return {design.x * f.sx, design.y * f.sy};
}

}  // namespace

phase5::phase5() : SingleLevelForm(kValues, kData) {}

// The walkers, fan blades and drops of both pictures must exist before this runs, because the
// nodes looked up here are used at once without a null test.
void phase5::startAmbience() {
    DesignFactors f = DesignFactors::current();
    for (Side side : {L, R}) {
        int i = side == L ? 0 : 1;
        objects.node(kWalker, side)
            ->runAction(RepeatForever::create(Sequence::create({
                // One round takes ten seconds: five walking and five standing. The jump back to
                // the start comes while the walker's scale is still 0, so it isn't seen; the scale
                // returns as the walk begins and drops to 0 again after the stand. Both walkers
                // run this sequence and each callback switches both skeletons, so the two must
                // keep equal durations, or one walker would change the other's animation in
                // mid-walk.
                CallFunc::create([this] { callwalking(); }),
                MoveTo::create(0, placed(kWalkFrom[i])),
                Spawn::create({MoveTo::create(5, placed(kWalkTo[i])), ScaleTo::create(0, 0.17f * f.mean)}),
                CallFunc::create([this] { callstand(); }),
                DelayTime::create(5),
                ScaleTo::create(0, 0),
            })));
        objects.node(kFanBlades, side)->runAction(RepeatForever::create(RotateTo::create(1.5f, 720)));
        objects.node(kChocolateDrop, side)
            ->runAction(RepeatForever::create(Sequence::create({
                // A one-second round: the drop grows for half a second where it hangs, then falls
                // for half a second. It is shrunk to 0 before it moves back up, so the return
                // isn't seen. kScene also creates it at scale 0, which lets the first round start
                // like the rest.
                ScaleTo::create(0.5f, 0.3f * f.mean),
                MoveTo::create(0.5f, placed(kDropTo[i])),
                ScaleTo::create(0, 0),
                MoveTo::create(0, placed(kDropFrom[i])),
            })));
    }
}

// Sets both walkers at once, whichever one's sequence made the call. The looped stand goes on
// track 0, the track callwalking uses, so it takes the place of the walk.
void phase5::callstand() {
    for (Side side : {L, R}) objects.skeleton(kWalker, side)->setAnimation(0, kStand, true);
}

void phase5::callwalking() {
    for (Side side : {L, R}) objects.skeleton(kWalker, side)->setAnimation(0, kWalk, true);
}
