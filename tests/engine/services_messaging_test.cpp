/*
 * Checks how work and events are passed on inside the engine. Work posted to the RenderThreadQueue
 * waits until runPending is called, which the tests do by hand in place of a frame. Message boxes
 * raised on another thread travel through that queue, while NotificationCenter calls its observers
 * directly from post. The queue, the presenter and the centre are shared by the whole process, so
 * the fixtures clear them between tests.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/services/MessageBox.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/RenderThreadQueue.h"

using namespace engine;

namespace {

class RenderQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        queue().reset();
        // The test's own thread becomes the rendering thread, so runOrPost acts at once here and
        // posts from other threads.
        queue().markRenderingThread();
    }
    void TearDown() override {
        queue().reset();
        // A presenter may refer to local variables of the finished test, so it must not stay
        // installed.
        setMessageBoxPresenter(nullptr);
    }
    static RenderThreadQueue& queue() { return RenderThreadQueue::shared(); }
};

}  // namespace

TEST_F(RenderQueueTest, WorkRunsInPostingOrderAndWorkPostedWhileRunningWaitsAFrame) {
    std::vector<int> ran;
    queue().post([&] { ran.push_back(1); });
    queue().post([&] {
        ran.push_back(2);
        queue().post([&] { ran.push_back(3); });
    });
    // Only the work queued when the run begins is run: 1 and 2 now, and 3, posted by 2, in the
    // next run. Work that keeps posting itself therefore cannot hold up a frame for ever.
    EXPECT_EQ(queue().runPending(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue().runPending(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue().runPending(), 0u);
}

TEST_F(RenderQueueTest, RunOrPostRunsAtOnceOnlyOnTheRenderingThread) {
    bool ranHere = false;
    queue().runOrPost([&] { ranHere = true; });
    EXPECT_TRUE(ranHere);

    // A default thread id belongs to no thread, so while ranOn equals it the work has not run.
    std::thread::id ranOn;
    std::thread other([&] {
        EXPECT_FALSE(queue().isRenderingThread());
        queue().runOrPost([&] { ranOn = std::this_thread::get_id(); });
    });
    // Joining first also makes it legal to read ranOn here without a lock.
    other.join();
    EXPECT_EQ(ranOn, std::thread::id());
    queue().runPending();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(RenderQueueTest, AMessageBoxFromAnotherThreadAppearsOnlyWhenTheRenderQueueRuns) {
    TraceRecorder rec;
    std::vector<std::thread::id> shownOn;
    setMessageBoxPresenter(
        [&](const std::string&, const std::string&) { shownOn.push_back(std::this_thread::get_id()); });
    std::thread host([] {
        showMessageBox("AdColony ad Available", "AdColony ad Available");
        showMessageBox("AdColony ad Available", "AdColony ad Available");
    });
    host.join();
    // Even the trace event waits for the queue, so the trace shows when a box appeared and not
    // when it was asked for.
    EXPECT_TRUE(rec.ofKind("messagebox").empty());
    EXPECT_TRUE(shownOn.empty());

    queue().runPending();
    auto boxes = rec.ofKind("messagebox");
    // Two boxes with the same text stay two and are not merged.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]["title"], "AdColony ad Available");
    EXPECT_EQ(boxes[0]["text"], "AdColony ad Available");
    EXPECT_EQ(shownOn, (std::vector<std::thread::id>(2, std::this_thread::get_id())));

    // Already on the rendering thread, so the box appears without a call to runPending.
    showMessageBox("title", "on the rendering thread");
    ASSERT_EQ(rec.ofKind("messagebox").size(), 3u);
    EXPECT_EQ(rec.ofKind("messagebox")[2]["text"], "on the rendering thread");
}

namespace {

class NotificationTest : public ::testing::Test {
protected:
    // Observers capture local variables of the test by reference and must be gone before another
    // test posts.
    void TearDown() override { center().removeAllObservers(); }
    static NotificationCenter& center() { return NotificationCenter::shared(); }
};

}  // namespace

TEST_F(NotificationTest, ObserversOfTheNameAreCalledInOrderAndRemovedOnesNoMore) {
    std::vector<std::string> calls;
    int a = center().addObserver("event_come_to_foreground", [&](const std::string& n) { calls.push_back("a " + n); });
    int b = center().addObserver("event_come_to_foreground", [&](const std::string&) { calls.push_back("b"); });
    center().addObserver("other", [&](const std::string&) { calls.push_back("other"); });
    EXPECT_NE(a, 0);
    EXPECT_NE(a, b);
    center().post("event_come_to_foreground");
    EXPECT_EQ(calls, (std::vector<std::string>{"a event_come_to_foreground", "b"}));
    calls.clear();
    center().removeObserver(a);
    center().post("event_come_to_foreground");
    center().post("nobody listens");
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

TEST_F(NotificationTest, ChangesDuringAPostTakeEffectSafely) {
    std::vector<std::string> calls;
    // Declared before the first observer because that lambda refers to it. Its value is read when
    // the post runs, by which time it holds the second observer's id.
    int second = 0;
    center().addObserver("n", [&](const std::string&) {
        calls.push_back("first");
        center().removeObserver(second);
        center().addObserver("n", [&](const std::string&) { calls.push_back("added"); });
    });
    second = center().addObserver("n", [&](const std::string&) { calls.push_back("second"); });
    center().post("n");
    // The first observer removes the second before its turn, so it is skipped. The one just added
    // waits for the next post.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // The first observer now removes an id that is already gone, which must do no harm, and adds
    // one more observer that is not called in this round.
    center().post("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}
