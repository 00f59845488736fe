// The host's callbacks into the library (natives of its NativeBridge class),
// as plain functions: the JNI layer and the Linux hosts call these. Each may
// arrive on a thread other than the rendering thread.
#pragma once

// Banner room, as decimal text N: `ScalePixels` = N + 1, then the flag; logs
// "%d View Scale". A report that is null or no number is ignored (logged).
void ScaleMyView(const char* text);
// The share sheet has finished: logs "Sharing Done".
void saveShareCallback();
// A video ad is ready: a message box "AdColony ad Available"; stores "isAdColonyAdAvailable" = true.
void isAdColonyAdAvailable();
// The video ad has been shown: a message box "AdColony Video Compelte"; stores "isAdColonyAdAvailable" = false.
void AdColonyVideoShown();
