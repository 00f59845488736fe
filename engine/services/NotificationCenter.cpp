#include "engine/services/NotificationCenter.h"

#include <algorithm>

namespace engine {

int NotificationCenter::addObserver(const std::string& name, Observer observer) {
    std::lock_guard lock(mutex_);
    entries_.push_back({nextId_, name, std::move(observer)});
    return nextId_++;
}

void NotificationCenter::removeObserver(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

bool NotificationCenter::isRegistered(int id) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
}

void NotificationCenter::post(const std::string& name) {
    std::vector<Entry> targets;
    {
        std::lock_guard lock(mutex_);
        for (const Entry& e : entries_)
            if (e.name == name) targets.push_back(e);
    }
    // Observers run outside the lock: they may add or remove observers.
    // One removed by an earlier observer of this post is skipped.
    for (const Entry& e : targets)
        if (isRegistered(e.id)) e.observer(name);
}

void NotificationCenter::removeAllObservers() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
