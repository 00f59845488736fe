// The banner-room hand-over under ThreadSanitizer: the host's callback thread
// publishes reports while the rendering thread takes the flag and reads the
// value. A plain (non-atomic) payload written before each publication and
// read after each take is ordered only by the flag's release and acquire, so
// a weaker order shows up as a data race; the values read are checked too.
// Its own program: ThreadSanitizer cannot share a build with AddressSanitizer.
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "app/BannerRoom.h"
#include "app/Globals.h"

namespace {

int failures = 0;

void check(bool ok, const char* what, int i) {
    if (!ok && failures++ < 10) std::fprintf(stderr, "FAILED: %s (report %d)\n", what, i);
}

// One report at a time: the callback publishes, the rendering thread takes it and answers.
void handOverOneByOne() {
    constexpr int kReports = 2000;
    int payload = -1;  // plain on purpose
    std::atomic<int> answered{-1};
    std::thread renderer([&] {
        for (int i = 0; i < kReports; ++i) {
            while (!takeBannerRoomFlag()) std::this_thread::yield();
            check(payload == i, "the payload written before the flag is seen after it", i);
            check(ScalePixels.load() == static_cast<float>(i % 101 + 1), "the value published with the flag", i);
            answered.store(i, std::memory_order_release);
        }
    });
    for (int i = 0; i < kReports; ++i) {
        const std::string text = std::to_string(i % 101);
        payload = i;
        if (auto n = parseBannerRoom(text.c_str())) publishBannerRoom(*n);
        while (answered.load(std::memory_order_acquire) != i) std::this_thread::yield();
    }
    renderer.join();
}

// Reports in a burst while the rendering thread keeps taking: every value it
// reads after a take is a published one, and the last report wins.
void burst() {
    constexpr int kReports = 20000;
    std::atomic<bool> done{false};
    std::thread renderer([&] {
        int takes = 0;
        while (!done.load()) {
            if (!takeBannerRoomFlag()) continue;
            ++takes;
            float v = ScalePixels.load();
            check(v >= 1.0f && v <= 101.0f && v == static_cast<float>(static_cast<int>(v)), "a published value", takes);
            (void)bannerRoomTargetScale();
        }
    });
    for (int i = 0; i < kReports; ++i) {
        const std::string text = i % 7 == 0 ? "not a number" : std::to_string(i % 300);
        if (auto n = parseBannerRoom(text.c_str())) publishBannerRoom(*n);
    }
    publishBannerRoom(42);
    done.store(true);
    renderer.join();
    takeBannerRoomFlag();
    check(ScalePixels.load() == 43.0f, "the last report wins", kReports);
    check(!takeBannerRoomFlag(), "the flag is taken once", kReports);
}

}  // namespace

int main() {
    handOverOneByOne();
    burst();
    if (failures) {
        std::fprintf(stderr, "%d checks failed\n", failures);
        return 1;
    }
    std::puts("banner room hand-over: ok");
    return 0;
}
