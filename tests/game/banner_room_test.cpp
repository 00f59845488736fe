// The banner-room callback: the report's number, clamped to 0..100, becomes
// ScalePixels = N + 1 and sets the flag; a report that is null or no number
// changes nothing and is logged; the scenes take the flag once.
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "app/BannerRoom.h"
#include "app/HostCallbacks.h"
#include "engine/core/Trace.h"

using engine::Json;
using engine::TraceRecorder;

namespace {

// The value and the flag are globals, so they are reset on both sides of a test: before, so that
// it starts from known values, and after, so that it leaves nothing to the next.
class BannerRoomTest : public ::testing::Test {
protected:
    void SetUp() override { game_test::resetGlobals(); }
    void TearDown() override { game_test::resetGlobals(); }
};

}  // namespace

// Leading spaces and a plus sign are accepted and text after the digits is dropped. A number too
// large for an integer still counts as a number and becomes 100. Text without leading digits gives
// nullopt, which keeps it apart from a real 0.
TEST_F(BannerRoomTest, TheReportsNumberIsItsLeadingIntegerClampedToAHundred) {
    const struct {
        const char* text;
        std::optional<int> n;
    } cases[] = {
        {"90", 90},
        {"0", 0},
        {"100", 100},
        {" 42", 42},
        {"+7", 7},
        {"12abc", 12},
        {"-5", 0},
        {"250", 100},
        {"99999999999999999999", 100},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"x90", std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseBannerRoom(c.text), c.n) << (c.text ? c.text : "null");
}

TEST_F(BannerRoomTest, AReportSetsTheValueAndTheFlagAndIsLogged) {
    TraceRecorder rec;
    ScaleMyView("90");
    EXPECT_EQ(ScalePixels.load(), 91.0f);
    EXPECT_TRUE(IsScaleWithAnimation.load());
    // The scale is ScalePixels over a hundred: a report of 90 gives 91, and so 0.91.
    EXPECT_FLOAT_EQ(bannerRoomTargetScale(), 0.91f);
    std::vector<Json> logs = rec.ofKind("log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]["text"], "90 View Scale");

    ScaleMyView("250");
    EXPECT_EQ(ScalePixels.load(), 101.0f);
    // The log shows the clamped number, neither the reported 250 nor the stored 101.
    EXPECT_EQ(rec.ofKind("log").back()["text"], "100 View Scale");
}

TEST_F(BannerRoomTest, AReportThatIsNoNumberLeavesTheValueAndTheFlagAlone) {
    ScaleMyView("40");
    // Taking the flag clears it, so a flag found set in the loop below can only come from the
    // ignored report. The value 41 likewise shows any change.
    ASSERT_TRUE(takeBannerRoomFlag());
    const struct {
        const char* text;
        const char* logged;
    } cases[] = {
        {"abc", "Banner room report ignored, not a number: \"abc\""},
        {"", "Banner room report ignored, not a number: \"\""},
        {nullptr, "Banner room report ignored, not a number: null"},
    };
    for (const auto& c : cases) {
        TraceRecorder rec;
        ScaleMyView(c.text);
        EXPECT_EQ(ScalePixels.load(), 41.0f) << c.logged;
        EXPECT_FALSE(IsScaleWithAnimation.load()) << c.logged;
        std::vector<Json> logs = rec.ofKind("log");
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_EQ(logs[0]["text"], c.logged);
    }
}

TEST_F(BannerRoomTest, TwoReportsBeforeAFrameLeaveTheSecondValueAndOneFlag) {
    EXPECT_FALSE(takeBannerRoomFlag());
    ScaleMyView("90");
    ScaleMyView("60");
    EXPECT_TRUE(takeBannerRoomFlag());
    // The second report sets a flag that is already set; reports aren't counted, so one take uses
    // up both.
    EXPECT_FALSE(takeBannerRoomFlag());
    EXPECT_EQ(ScalePixels.load(), 61.0f);
    EXPECT_FLOAT_EQ(bannerRoomTargetScale(), 0.61f);
}
