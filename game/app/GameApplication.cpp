/*
 * Brings the game up in a fixed order and silences or restores it as the app leaves and returns to
 * the screen. Start-up sets the view and design resolution, then the language and the music, and
 * runs the first scene last, so that scene finds all of them in place. The two later steps mirror
 * each other around the director's pause and the shared audio volumes.
 */
#include "app/GameApplication.h"

#include "app/BuildSettings.h"
#include "app/Globals.h"
#include "app/GoogleAnalytics.h"
#include "app/StoredSettings.h"
#include "app/demoClass.h"
#include "engine/runtime/Director.h"
#include "engine/services/AudioEngine.h"
#include "screens/SplashScreen.h"

using engine::AudioEngine;
using engine::Director;

bool GameApplication::applicationDidFinishLaunching() {
    GoogleAnalytics::setTrackerWithTrackingId(analyticsTrackingId());

    Director& director = Director::shared();
    director.setOpenGLView();
    director.setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ExactFit);

    // Written on the first start only; later starts skip the write and its flush.
    if (!storedIsFirstTime()) storeIsFirstTime(true);

    // A raw device-language index 0..54 until the title screen turns it into a language id.
    LanguageID = storedIsLocalAppLanguage() ? storedMyMultiLanguageID() : getCurrentLanguageID();
    demoClass::My_LanguageCodeIs(10);

    AudioEngine& audio = AudioEngine::shared();
    audio.playBackgroundMusic("music.mp3", true);
    audio.setBackgroundMusicVolume(1.0f);

    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);
    director.runWithScene(SplashScreen::scene());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    Director::shared().pause();
    AudioEngine& audio = AudioEngine::shared();
    audio.setBackgroundMusicVolume(0.0f);
    audio.setEffectsVolume(0.0f);
}

void GameApplication::applicationWillEnterForeground() {
    Director::shared().resume();
    AudioEngine& audio = AudioEngine::shared();
    audio.setEffectsVolume(1.0f);
    // Effects return unconditionally, but music that was switched off must stay silent after a
    // resume.
    audio.setBackgroundMusicVolume(music == 1 ? 1.0f : 0.0f);
}
