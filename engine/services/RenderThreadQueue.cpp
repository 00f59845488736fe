#include "engine/services/RenderThreadQueue.h"

namespace engine {

void RenderThreadQueue::markRenderingThread() {
    std::lock_guard lock(mutex_);
    renderThread_ = std::this_thread::get_id();
}

bool RenderThreadQueue::isRenderingThread() const {
    std::lock_guard lock(mutex_);
    return renderThread_ && *renderThread_ == std::this_thread::get_id();
}

void RenderThreadQueue::post(Work work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

void RenderThreadQueue::runOrPost(Work work) {
    if (isRenderingThread()) work();
    else post(std::move(work));
}

size_t RenderThreadQueue::runPending() {
    std::vector<Work> batch;
    {
        std::lock_guard lock(mutex_);
        // The swap empties the queue in one step, so work posted by the batch lands in pending_
        // for the next call and cannot keep this one running for ever.
        batch.swap(pending_);
    }
    // Run outside the lock so work may post more work (or show a message box).
    for (Work& work : batch) work();
    return batch.size();
}

void RenderThreadQueue::reset() {
    std::lock_guard lock(mutex_);
    pending_.clear();
    renderThread_.reset();
}

}  // namespace engine
