// The host's video-ad and share callbacks. Arriving on another thread, the
// video-ad callbacks store their setting at once (the store takes its lock)
// and their message box waits for the rendering thread.
#include <gtest/gtest.h>

#include <thread>

#include "GameTestSupport.h"
#include "app/HostCallbacks.h"
#include "app/StoredSettings.h"
#include "engine/core/Trace.h"
#include "engine/services/RenderThreadQueue.h"
#include "engine/services/StoreFile.h"

using engine::Json;
using engine::RenderThreadQueue;
using engine::TraceRecorder;

namespace {

// The thread that runs the test plays the rendering thread, so each test picks the callback's path
// by where it makes the call: from a second thread the box is queued, from its own it shows at
// once.
class HostCallbacksTest : public ::testing::Test {
protected:
    void SetUp() override { RenderThreadQueue::shared().markRenderingThread(); }
    // The queue is shared by the process, so a box left unrun would otherwise be counted in the
    // next test.
    void TearDown() override { RenderThreadQueue::shared().reset(); }

    // The setting as the store file holds it now.
    std::optional<std::string> fileValue() const {
        // Reading the file itself, not the settings object, means a value held only in memory does
        // not pass.
        std::ifstream in(folders_.storeFile());
        std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::optional<engine::StoreValues> values = engine::parseStoreFile(data);
        // An unreadable store and an absent key both give nullopt, which equals neither "true" nor
        // "false", so the caller's comparison fails instead of throwing.
        if (!values || !values->count(kIsAdColonyAdAvailableKey)) return std::nullopt;
        return values->at(kIsAdColonyAdAvailableKey);
    }

    game_test::ScratchFolders folders_;
};

// The join makes the callback finish before the checks start, so they need no further waiting.
void onAnotherThread(void (*callback)()) { std::thread(callback).join(); }

}  // namespace

TEST_F(HostCallbacksTest, VideoAdCallbacksFromAnotherThreadStoreAtOnceAndShowTheirBoxOnTheRenderingThread) {
    // The repeated first row expects a full write and flush even though the value is already true;
    // the last row then turns it back to false.
    const struct {
        void (*callback)();
        const char* text;
        const char* stored;
    } cases[] = {
        {isAdColonyAdAvailable, "AdColony ad Available", "true"},
        {isAdColonyAdAvailable, "AdColony ad Available", "true"},
        {AdColonyVideoShown, "AdColony Video Compelte", "false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new recorder for each row keeps the counts below to one callback.
        TraceRecorder rec;
        onAnotherThread(c.callback);
        EXPECT_TRUE(rec.ofKind("messagebox").empty()) << "shown off the rendering thread";
        std::vector<Json> writes = rec.ofKind("store");
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0]["key"], "isAdColonyAdAvailable");
        // The trace holds a JSON boolean while the file holds text, so the row's word is turned
        // into a bool here.
        EXPECT_EQ(writes[0]["value"], std::string(c.stored) == "true");
        EXPECT_EQ(rec.ofKind("store_flush").size(), 1u);
        EXPECT_EQ(fileValue(), c.stored);
        EXPECT_EQ(storedIsAdColonyAdAvailable(), std::string(c.stored) == "true");

        // Exactly one task was waiting, the box; the store and its flush were done before this
        // call.
        EXPECT_EQ(RenderThreadQueue::shared().runPending(), 1u);
        std::vector<Json> boxes = rec.ofKind("messagebox");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0]["title"], c.text);
        EXPECT_EQ(boxes[0]["text"], c.text);
    }
}

TEST_F(HostCallbacksTest, OnTheRenderingThreadTheBoxShowsAtOnce) {
    TraceRecorder rec;
    // Nothing runs the queue in this test, so the two boxes can only come from the calls
    // themselves, one for each call.
    isAdColonyAdAvailable();
    isAdColonyAdAvailable();
    EXPECT_EQ(rec.ofKind("messagebox").size(), 2u);
    EXPECT_EQ(fileValue(), "true");
}

TEST_F(HostCallbacksTest, ShareDoneOnlyLogs) {
    TraceRecorder rec;
    saveShareCallback();
    std::vector<Json> events = rec.events();
    // A total of one event also rules out a store write, a flush and a message box.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["kind"], "log");
    EXPECT_EQ(events[0]["text"], "Sharing Done");
}
