// Named notifications: code posts a name ("event_come_to_foreground" when the
// GL surface comes back), observers of that name are called in the order they
// were added. Observers are removed by the id addObserver returned.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class NotificationCenter {
public:
    using Observer = std::function<void(const std::string& name)>;

    static NotificationCenter& shared();

    // Returns an id (never 0) for removeObserver.
    int addObserver(const std::string& name, Observer observer);
    // Removing takes effect at once, also during a post of that name.
    void removeObserver(int id);
    // Calls the observers of `name` on the calling thread; observers added
    // during the post are not called by it.
    void post(const std::string& name);
    void removeAllObservers();

private:
    struct Entry {
        int id;
        std::string name;
        Observer observer;
    };
    bool isRegistered(int id) const;

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace engine
