// The global state as the library sets it when it is loaded, read before any
// test runs (static initialisation of this file), and the stored settings'
// defaults and writers.
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "app/Globals.h"
#include "app/StoredSettings.h"
#include "engine/core/Trace.h"

namespace {

// The copy keeps the load-time values apart from the live globals, so a test that changes a global
// first cannot spoil the checks. Its members are filled by position, so their order must match the
// initialiser below: swapping two of the ints still compiles but compares the wrong global.
struct AtLoad {
    int whichPage, currentPage, touchTap, scrollFirstTime;
    bool timerAllowed, pushBut;
    int music, languageId;
    float scalePixels;
    bool scaleWithAnimation;
    float ratio, scalingY;
    bool hintsNull, popupsNull;
};

// The language sets no order between the initialisers of separate source files, so a global is
// sure to show its value here only if it is constant-initialised or its library has loaded first.
// The last two entries fold several pointers into one flag, true only if all of them are null.
const AtLoad atLoad = {Which_Page,
                       Current_Page,
                       Touch_Tap,
                       isScrollLayerFirstTime,
                       isTimerAllowed,
                       mang_push_but,
                       music,
                       LanguageID,
                       ScalePixels.load(),
                       IsScaleWithAnimation.load(),
                       ScaleingRatio,
                       Scaling_Y,
                       !hint && !hint13 && !hint3,
                       !Popup1 && !poping4};

}  // namespace

TEST(Globals, StartAtTheirLoadTimeValues) {
    EXPECT_EQ(atLoad.whichPage, 1);
    EXPECT_EQ(atLoad.currentPage, 1);
    EXPECT_EQ(atLoad.touchTap, 1);
    EXPECT_EQ(atLoad.scrollFirstTime, 1);
    EXPECT_TRUE(atLoad.timerAllowed);
    EXPECT_FALSE(atLoad.pushBut);
    EXPECT_EQ(atLoad.music, 1);
    EXPECT_EQ(atLoad.languageId, 10);
    EXPECT_EQ(atLoad.scalePixels, 100.0f);
    EXPECT_FALSE(atLoad.scaleWithAnimation);
    EXPECT_EQ(atLoad.ratio, 1.0f);
    EXPECT_EQ(atLoad.scalingY, 1.0f);
    EXPECT_TRUE(atLoad.hintsNull);
    EXPECT_TRUE(atLoad.popupsNull);
    // This checks the type, not the value: a flag widened to an int would fail here.
    EXPECT_EQ(sizeof isTimerAllowed, 1u);
    EXPECT_EQ(sizeof mang_push_but, 1u);
}

TEST(StoredSettings, KeysNeverWrittenReadAsTheirDefaultsAndEveryWriterFlushes) {
    game_test::ScratchFolders folders;
    EXPECT_FALSE(storedIsFirstTime());
    EXPECT_FALSE(storedIsLocalAppLanguage());
    EXPECT_EQ(storedMyMultiLanguageID(), 0);
    EXPECT_FALSE(storedIsAdColonyAdAvailable());

    // Recording starts after the reads, so the four events come from the two writers alone, each
    // giving its key and then its flush.
    engine::TraceRecorder rec;
    storeIsFirstTime(true);
    storeIsAdColonyAdAvailable(true);
    std::vector<engine::Json> events = rec.events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["key"], "IsFirstTime");
    EXPECT_EQ(events[1]["kind"], "store_flush");
    EXPECT_EQ(events[2]["key"], "isAdColonyAdAvailable");
    EXPECT_EQ(events[3]["kind"], "store_flush");

    // Both settings read false above, so true after the reload cannot be a default.
    engine::UserDefault::shared().reload();  // what the file holds
    EXPECT_TRUE(storedIsFirstTime());
    EXPECT_TRUE(storedIsAdColonyAdAvailable());
}
