/*
 * Turns the host's text into a percentage, passes it between threads through two atomics, and
 * derives the scenes' vertical scale from it.
 */
#include "app/BannerRoom.h"

#include <cctype>

#include "app/Globals.h"

std::optional<int> parseBannerRoom(const char* text) {
    if (!text) return std::nullopt;
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    if (!std::isdigit(static_cast<unsigned char>(*p))) return std::nullopt;
    int n = 0;  // saturates at 101: anything above 100 clamps to 100
    // Digits stop counting once n passes 100, so a long run cannot overflow: "99999" stops at 999
    // and returns 100.
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p)
        if (n <= 100) n = n * 10 + (*p - '0');
    if (negative) return 0;
    return n > 100 ? 100 : n;
}

void publishBannerRoom(int n) {
    ScalePixels.store(static_cast<float>(n + 1), std::memory_order_relaxed);
    IsScaleWithAnimation.store(true, std::memory_order_release);
}

bool takeBannerRoomFlag() { return IsScaleWithAnimation.exchange(false, std::memory_order_acquire); }

// A report of 90 is stored as 91, which gives ScaleingRatio - 0.09.
float bannerRoomTargetScale() { return ScaleingRatio - (1.0f - ScalePixels.load(std::memory_order_relaxed) / 100.0f); }
