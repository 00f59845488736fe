// Work handed to the rendering thread: any thread posts a function, the
// director runs everything posted so far once per frame with runPending().
//
//   RenderThreadQueue::shared().markRenderingThread();   // on the render thread, at start
//   RenderThreadQueue::shared().runOrPost([] { ... });   // from any thread
//   RenderThreadQueue::shared().runPending();            // once per frame
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace engine {

class RenderThreadQueue {
public:
    using Work = std::function<void()>;

    static RenderThreadQueue& shared();

    // The calling thread becomes the rendering thread.
    void markRenderingThread();
    // True on the thread marked as the rendering thread (false while none is marked).
    bool isRenderingThread() const;
    // Queues work for the next runPending(); safe from any thread.
    void post(Work work);
    // Runs work at once on the rendering thread, otherwise queues it.
    void runOrPost(Work work);
    // Runs, in posting order, the work queued before this call; work posted
    // meanwhile waits for the next call. Returns how many ran.
    size_t runPending();
    // Drops queued work and forgets the rendering thread (tests).
    void reset();

private:
    mutable std::mutex mutex_;
    std::vector<Work> pending_;
    std::optional<std::thread::id> renderThread_;
};

}  // namespace engine
