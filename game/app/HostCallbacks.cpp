/*
 * Turns the host's reports into shared state, message boxes and log lines. State goes through
 * atomics or the locked store because the calling thread may vary.
 */
#include "app/HostCallbacks.h"

#include "app/BannerRoom.h"
#include "app/StoredSettings.h"
#include "engine/core/Log.h"
#include "engine/services/MessageBox.h"

void ScaleMyView(const char* text) {
    std::optional<int> n = parseBannerRoom(text);
    if (!n) {
        // Passing a null pointer to %s is undefined, so the word null is printed instead, without
        // quotes to set it apart from real text.
        engine::log("Banner room report ignored, not a number: %s%s%s", text ? "\"" : "", text ? text : "null",
                    text ? "\"" : "");
        return;
    }
    // Publishing stores n + 1, while the log line shows the clamped n itself.
    publishBannerRoom(*n);
    engine::log("%d View Scale", *n);
}

void saveShareCallback() { engine::log("Sharing Done"); }

void isAdColonyAdAvailable() {
    // Shown on the rendering thread (queued when this runs elsewhere); the store takes its own lock.
    engine::showMessageBox("AdColony ad Available", "AdColony ad Available");
    storeIsAdColonyAdAvailable(true);
}

void AdColonyVideoShown() {
    engine::showMessageBox("AdColony Video Compelte", "AdColony Video Compelte");
    storeIsAdColonyAdAvailable(false);
}
