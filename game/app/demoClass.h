// The native side of the bridge to the host: static calls of the host's Java
// methods (cross-promotion button and popup, language code, full-screen ad,
// share, banner, video ad, multi-touch). No state; a call whose Java method
// is missing does nothing, and results of the host's methods are ignored.
//
//   demoClass::QIMPromotion_HideMoreButton();
#pragma once

class demoClass {
public:
    // GameActivity.showMore: show the host's cross-promotion button.
    static void QIMPromotion_ShowMoreButton();
    // GameActivity.hideMore: hide it.
    static void QIMPromotion_HideMoreButton();
    // GameActivity.mainScreenTrue (allow) or mainScreenFalse: the home-screen promotion popup.
    static void QIMPromotion_ShowHomeScreenPopup(bool allow);
    // GameActivity.call_multilang with the text "10", whatever `code` holds.
    static void My_LanguageCodeIs(int code);
    // The application's full-screen ad (EngineActivity.showInterstitialAd).
    static void ShowFullScreenAd();
    // NativeBridge.SaveImageAndroidJNI("Image_Save.png"): share the saved picture.
    static void Open_Share_Sheet();

    // GameActivity.getAd, then adshow on the instance it returns.
    static void Show_Banner();
    // GameActivity.getAd, then adhide on it.
    static void Hide_Banner();
    // VideoAdActivity.showAdColonyVideoAd.
    static void ShowAdColonyAd();
    // The stored setting "isAdColonyAdAvailable".
    static bool isAdcolonyAdAvailable();
    // EngineGLView.multitouchon or multitouchoff.
    static void setMultiTouchOn(bool on);
    // Starts "music.mp3" looping; music and effect volume 1.0.
    static void StartSounds();

    // Operations of the host interface that do nothing here.
    static void LoadQIMPromotion();
    static void Initialize_AdmobBanner();
    static void ShowAdmobBanner(bool show);
    // Always false.
    static bool CheckInternetConnection();
    static void StartAnimation();
    static void StopAnimation();
    static void ConfigureAdColony();
    static void isValidForAdColonyAd();
    static void checkHint();
};
