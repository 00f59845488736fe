// The application the engine runs: a game derives from it and supplies the
// start-up routine and the background and foreground steps; the engine calls
// them. One instance exists at a time (the last one made is the shared one).
//
//   class MyApp : public Application { bool applicationDidFinishLaunching() override; ... };
//   new MyApp();                      // on the rendering thread, when the GL surface exists
//   Application::shared()->run();     // calls applicationDidFinishLaunching at once
#pragma once

#include <string>

namespace engine {

enum class TargetPlatform { Linux, Android };

class Application {
public:
    Application();
    virtual ~Application();

    // The start-up routine: build the first scene. Returns false when it failed.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // The director's frame interval, in seconds.
    virtual void setAnimationInterval(double seconds);
    // The device language as an index of kLanguageCodes (LanguageCodes.h).
    virtual int getCurrentLanguage();
    // Android when a Java VM hosts the library, otherwise Linux.
    virtual TargetPlatform getTargetPlatform();
    // The same index as getCurrentLanguage.
    virtual int getCurrentLanguageID();

    // Asks the engine's Java activity for its full-screen ad ("showInterstitialAd" "()V").
    void ShowFullScreenAd();

    // The engine's run: this thread becomes the rendering thread, sprites take
    // their pictures from the texture cache, every frame starts by running the
    // work handed to the rendering thread, and under a Java VM message boxes
    // go to the engine's activity; then the start-up routine runs.
    // Returns its result.
    bool run();

    // The application made last, or null before one is made.
    static Application* shared();
    // The full class path of the engine's activity on the Java side, which
    // offers the device language and the full-screen ad (a build setting of the game).
    static void setActivityClass(const std::string& classPath);
    static std::string activityClass();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
};

}  // namespace engine
