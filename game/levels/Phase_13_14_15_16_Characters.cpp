// The characters of the levels 13-16 scene: two expression cycles (the first
// pair, the second pair), each step drawing one entry of its mood's set and
// queueing it on both copies before the set's looping idle; the sad mood
// (set by the sad timer, ended by the next tap, which puts the pairs back to
// their happy idles); level 15's two sleepers, who wake, sit up and fall
// asleep again while snoring letters rise over them; level 16's one boy at
// the television.
#include <array>
#include <span>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/core/Random.h"
#include "engine/scene/SkeletonNode.h"
#include "engine/scene/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "levels/Phase_13_14_15_16.h"
#include "ui/DesignFactors.h"

using namespace engine;
using namespace table_scene;
using namespace Phase_13_14_15_16_data;

namespace {

struct Expression {
    const char* animation;
    const char* sound = nullptr;  // played after the animation calls
};
// One mood of a pair's cycle: a step draws one entry, then loops `loop`.
struct ExpressionSet {
    std::span<const Expression> draws;
    const char* loop;
};
// How a level's characters step.
enum class Cast {
    Expressions,  // both pairs draw from their sets; a tap ending the sad mood resets them to their idles
    Sleepers,     // level 15: a step wakes a boy; sad steps only snore
    Television,   // level 16: one boy, the same two animations each step
};
struct LevelCharacters {
    Cast cast;
    float firstPairDelay, firstPairEvery, secondPairEvery;
    ExpressionSet firstHappy, firstSad, secondHappy, secondSad;
};

const char* const kEyeSide = "EYE ROTATION 1 side.mp3";
const char* const kEyeDown = "EYE DOWN.mp3";
const char* const kEyeUpDown = "EYE UP DOWN.mp3";

// Level 13's side-view boy, drawn by arc4random() & 3.
const Expression kSideBoyHappy[] = {
    {"room_3_perfect_side_face_idle_iblink"},
    {"room_3_perfect_side_face_right_vie", kEyeSide},
    {"room_3_perfect_side_face_idle_iblink"},
    {"room_3_perfect_side_right_view_idle_iblink"},
};
const Expression kSideBoySad[] = {
    {"room_3_perfect_side_face_idle_iblink_sad"},
    {"room_3_perfect_side_face_right_view_sad", kEyeSide},
    {"room_3_perfect_side_right_view_idle_iblink_sad"},
    {"room_3_perfect_side_right_view_idle_sad"},
};
// Level 14's front-view boy, drawn by arc4random() % 6.
const Expression kSittingBoyHappy[] = {
    {"room-_5_sit_idle_iblink"},
    {"room-_5_see_to_left_side_girl_when_sit", kEyeSide},
    {"room-_5_see_to_right_side_girl_when_sit", kEyeSide},
    {"room-_5_see_to_up_when_sit", kEyeDown},
    {"room-_5_see_to_down_when_sit", kEyeDown},
    {"room-_5_sit_idle_looking_around_happy"},
};
const Expression kSittingBoySad[] = {
    {"room-_5_sit_idle_iblink_sad"},
    {"room-_5_see_to_left_side_girl_when_sit_sad", kEyeSide},
    {"room-_5_see_to_right_side_girl_when_sit_sad", kEyeSide},
    {"room-_5_see_to_up_when_sit_sad", kEyeDown},
    {"room-_5_see_to_down_when_sit_sad", kEyeDown},
    {"room-_5_sit_idle_looking_around_sad", "OPEN MOUTH - WITH CONFUSING FACE.mp3"},
};
// The girl on the chair of levels 13 and 14: happy % 6, sad % 5.
const Expression kChairGirlHappy[] = {
    {"on_chair_idle_iblink"},
    {"on_chair_idle_looking_arround"},
    {"on_chair_idle_looking_down", kEyeUpDown},
    {"on_chair_idle_looking_left_side", kEyeSide},
    {"on_chair_idle_looking_right_side", kEyeSide},
    {"on_chair_idle_looking_up", kEyeUpDown},
};
const Expression kChairGirlSad[] = {
    {"on_chair_idle_iblink_sad"},     {"on_chair_idle_looking_right_side_sad"}, {"on_chair_idle_looking_left_side_sad"},
    {"on_chair_idle_looking_up_sad"}, {"on_chair_idle_looking_down_sad"},
};

const ExpressionSet kChairGirl{kChairGirlHappy, "on_chair_idle"};
const ExpressionSet kChairGirlMoody{kChairGirlSad, "on_chair_idle_sad"};

// By levelNumber (levels 13..16).
const std::array<LevelCharacters, 4> kLevels = {{
    {Cast::Expressions,
     5,
     4,
     5,
     {kSideBoyHappy, "room_3_perfect_side_face_idle"},
     {kSideBoySad, "room_3_perfect_side_face_idle_sad"},
     kChairGirl,
     kChairGirlMoody},
    {Cast::Expressions,
     5,
     5,
     5,
     {kSittingBoyHappy, "room-_5_sit_idle"},
     {kSittingBoySad, "room-_5_sit_idle_sad"},
     kChairGirl,
     kChairGirlMoody},
    {Cast::Sleepers, 10, 10, 12, {}, {}, {}, {}},
    {Cast::Television, 5, 5, 5, {}, {}, {}, {}},
}};

// Level 15: a boy opens his eyes, lies awake, sits up, blinks, lies down and falls asleep again.
const char* const kBedSequence[] = {
    "room_6_on_bed_iclose_idle",     "room_6_on_bed_iclose_end", "room_6_on_bed_idle",
    "room_6_on_bed_idle_iblink",     "room_6_on_bed_sit_start",  "room_6_on_bed_sit_idle",
    "room_6_on_bed_sit_idle_iblink", "room_6_on_bed_sit_end",    "room_6_on_bed_iclose_start",
};
const char* const kAsleep = "room_6_on_bed_iclose_idle";
const char* const kSnore = "SNORING.mp3";
const char* const kWakeUp = "wake up.mp3";
constexpr float kWakeAfter = 1.0f, kLettersEvery = 1.3f, kSnoreStart = 5.0f, kSnoreSeconds = 1.5f;
constexpr float kFirstBoySleepsAfter = 7.7f, kSecondBoySleepsAfter = 7.3f;

// Level 15's snoring letters: each rises for 1.8 s fading in, then 1.8 s fading out.
struct Letter {
    Vec2 from, middle, to;
};
const std::array<std::array<Letter, 2>, 2> kLetters = {{
    {{{{230, 375}, {215, 410}, {235, 435}}, {{742, 375}, {727, 410}, {747, 435}}}},
    {{{{355, 375}, {340, 410}, {360, 435}}, {{867, 375}, {852, 410}, {872, 435}}}},
}};
constexpr float kLetterLeg = 1.8f, kLetterScale = 0.6f;
constexpr int kLetterZ = 5;

// Level 16's boy at the television.
const char* const kOnChair = "room_3_sit_on_chair_idle";
const char* const kChangeChannel = "Back_Sit_Change_Channel";

}  // namespace

void Phase_13_14_15_16::scheduleCharacters() {
    const LevelCharacters& c = kLevels[static_cast<size_t>(levelNumber)];
    schedule(&Phase_13_14_15_16::random_Expretion_Boy, c.firstPairEvery, Scheduler::kRepeatForever, c.firstPairDelay);
    schedule(&Phase_13_14_15_16::random_Expretion_Girl, c.secondPairEvery);
}

void Phase_13_14_15_16::finishBuild() {
    if (block && kLevels[static_cast<size_t>(levelNumber)].cast == Cast::Sleepers)
        runLevelSoundAction(kSnore, kSnoreSeconds, kSnoreStart);
}

void Phase_13_14_15_16::levelHook(int hook) {
    if (hook != kStartSnoringLetters) return;
    zzParticale();
    schedule(&Phase_13_14_15_16::zzParticale, kLettersEvery);
    zzParticale1();
    schedule(&Phase_13_14_15_16::zzParticale1, kLettersEvery);
}

void Phase_13_14_15_16::random_Expretion_Boy(float) { expressionStep(kMainCharacter); }
void Phase_13_14_15_16::random_Expretion_Girl(float) { expressionStep(kSecondCharacter); }

void Phase_13_14_15_16::expressionStep(int pair) {
    if (!block) return;  // a level with no block has no characters
    const LevelCharacters& c = kLevels[static_cast<size_t>(levelNumber)];
    bool first = pair == kMainCharacter;
    bool sad = sadFlag == 1;
    switch (c.cast) {
        case Cast::Sleepers:
            if (sad) {
                if (first) playLevelSound(kSnore);
                return;
            }
            if (first) {
                unschedule(&Phase_13_14_15_16::zzParticaleDone);
                scheduleOnce(&Phase_13_14_15_16::zzParticaleDone, kWakeAfter);
                bedSequence(pair);
            } else {
                bedSequence(pair);
                unschedule(&Phase_13_14_15_16::zzParticaleDone1);
                scheduleOnce(&Phase_13_14_15_16::zzParticaleDone1, kWakeAfter);
            }
            return;
        case Cast::Television:
            if (!first) return;
            if (sad) {
                // The two copies part here: the left boy settles, the right one changes the channel.
                mainCharacterLeft->addAnimation(0, kOnChair, false);
                mainCharacterRight->addAnimation(0, kOnChair, false);
                mainCharacterLeft->addAnimation(0, kOnChair, false);
                mainCharacterRight->addAnimation(0, kChangeChannel, false);
                mainCharacterLeft->addAnimation(0, kOnChair, true);
            } else {
                queueOnPair(pair, kOnChair, false);
                queueOnPair(pair, kChangeChannel, false);
            }
            return;
        case Cast::Expressions: break;
    }
    const ExpressionSet& set = first ? (sad ? c.firstSad : c.firstHappy) : (sad ? c.secondSad : c.secondHappy);
    const Expression& drawn = set.draws[arc4random() % set.draws.size()];
    queueOnPair(pair, drawn.animation, false);
    queueOnPair(pair, set.loop, true);
    if (drawn.sound) AudioEngine::shared().playEffect(drawn.sound);
}

void Phase_13_14_15_16::queueOnPair(int pair, const char* animation, bool loop) {
    for (Side side : {Side::Left, Side::Right})
        if (SkeletonNode* copy = characterSlot(pair, side)) copy->addAnimation(0, animation, loop);
}

void Phase_13_14_15_16::resetPairTo(int pair, const char* animation) {
    for (Side side : {Side::Left, Side::Right})
        if (SkeletonNode* copy = characterSlot(pair, side)) copy->setAnimation(0, animation, true);
}

void Phase_13_14_15_16::bedSequence(int pair) {
    for (const char* animation : kBedSequence) queueOnPair(pair, animation, false);
    queueOnPair(pair, kAsleep, true);
}

void Phase_13_14_15_16::moodOnTap() {
    if (sadFlag != 1) return;
    sadFlag = 0;
    const LevelCharacters& c = kLevels[static_cast<size_t>(levelNumber)];
    switch (c.cast) {
        case Cast::Expressions:
            for (SkeletonNode* copy :
                 {mainCharacterLeft, mainCharacterRight, secondCharacterLeft, secondCharacterRight}) {
                if (!copy) continue;
                copy->setToSetupPose();
                copy->clearTrack(0);
            }
            resetPairTo(kMainCharacter, c.firstHappy.loop);
            resetPairTo(kSecondCharacter, c.secondHappy.loop);
            return;
        case Cast::Sleepers:
            random_Expretion_Boy();
            random_Expretion_Girl();
            return;
        case Cast::Television: return;  // the boy's next step is a happy one
    }
}

void Phase_13_14_15_16::zzParticale(float) { lettersOver(0); }
void Phase_13_14_15_16::zzParticale1(float) { lettersOver(1); }

void Phase_13_14_15_16::lettersOver(int boy) {
    DesignFactors f = DesignFactors::current();
    auto at = [&](Vec2 p) { return Vec2(p.x * f.sx, p.y * f.sy); };
    for (const Letter& letter : kLetters[static_cast<size_t>(boy)]) {
        Sprite* z = Sprite::create("Z.png");
        z->setScale(kLetterScale * f.sx, kLetterScale * f.sy);
        z->setOpacity(0);
        z->setPosition(at(letter.from));
        addChild(z, kLetterZ);
        // Gone from sight at the end of its rise, the letter is taken away so that a long visit
        // does not pile them up.
        z->runAction(Sequence::create({
            Spawn::create({FadeTo::create(kLetterLeg, 255), MoveTo::create(kLetterLeg, at(letter.middle))}),
            Spawn::create({FadeTo::create(kLetterLeg, 0), MoveTo::create(kLetterLeg, at(letter.to))}),
            CallFuncN::create([](Node* done) { done->removeFromParent(); }),
        }));
    }
}

void Phase_13_14_15_16::zzParticaleDone(float) {
    AudioEngine::shared().playEffect(kWakeUp);
    unschedule(&Phase_13_14_15_16::zzParticale);
    unschedule(&Phase_13_14_15_16::zzParticaleReset);
    scheduleOnce(&Phase_13_14_15_16::zzParticaleReset, kFirstBoySleepsAfter);
}

void Phase_13_14_15_16::zzParticaleDone1(float) {
    AudioEngine::shared().playEffect(kWakeUp);
    unschedule(&Phase_13_14_15_16::zzParticale1);
    unschedule(&Phase_13_14_15_16::zzParticaleReset1);
    scheduleOnce(&Phase_13_14_15_16::zzParticaleReset1, kSecondBoySleepsAfter);
}

void Phase_13_14_15_16::zzParticaleReset(float) {
    playLevelSound(kSnore);
    zzParticale();
    schedule(&Phase_13_14_15_16::zzParticale, kLettersEvery);
}

void Phase_13_14_15_16::zzParticaleReset1(float) {
    playLevelSound(kSnore);
    zzParticale1();
    schedule(&Phase_13_14_15_16::zzParticale1, kLettersEvery);
}
