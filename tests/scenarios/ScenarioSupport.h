// Scenario tests drive the game through the headless host: in this process
// (a GameApp and a Runner, so a test can look at the game's state between
// events), or as the velloquins-headless program, each run a process of its
// own. Both use a scratch data folder and the placeholder resource pack.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/core/Paths.h"
#include "engine/core/Trace.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Engine.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/RenderThreadQueue.h"
#include "host/headless/GameApp.h"
#include "host/headless/Runner.h"
#include "host/headless/Script.h"
#include "support/GameGlobals.h"

#include "support/ScratchFolder.h"

namespace scenario {

using engine::Json;

// Scratch folders named for these tests.
class ScratchFolder : public testsupport::ScratchFolder {
public:
    ScratchFolder() : testsupport::ScratchFolder("vq-scenario") {}
};
using testsupport::readFile;

inline void resetGlobals() { testsupport::resetGameGlobals(); }

// Host settings with a device language and pre-set stored settings.
inline headless::HostSettings deviceSettings(std::optional<std::string> language,
                                             std::vector<headless::StoreSetting> store = {}) {
    headless::HostSettings s;
    s.language = std::move(language);
    s.store = std::move(store);
    return s;
}

// The game in this process, started on a surface of the given size, with a
// trace recorder attached from before the start.
class GameRun {
public:
    explicit GameRun(headless::HostSettings settings = {}, int width = 1024, int height = 768) {
        engine::Paths::setResourceRoot(VQ_RESOURCES_DIR);
        engine::Paths::setWritableFolder(data_.path());
        engine::Engine::shared().reset();
        resetGlobals();
        recorder = std::make_unique<engine::TraceRecorder>();
        app = std::make_unique<headless::GameApp>(settings);
        runner = std::make_unique<headless::Runner>(*app);
        width_ = width;
        height_ = height;
    }
    ~GameRun() {
        engine::Engine::shared().reset();
        engine::AudioEngine::shared().stopBackgroundMusic();
        runner.reset();
        app.reset();
        recorder.reset();
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // The GL surface is created; the first frame runs.
    GameRun& start() {
        runner->start(width_, height_);
        return *this;
    }
    // Plays script lines (the headless host's script language).
    GameRun& play(const std::string& text) {
        headless::ScriptResult script = headless::parseScript(text, "scenario");
        EXPECT_TRUE(script.ok()) << script.error;
        runner->run(script.script);
        return *this;
    }
    std::string storeFile() const { return data_.file("UserDefault.xml"); }

    std::unique_ptr<engine::TraceRecorder> recorder;
    std::unique_ptr<headless::GameApp> app;
    std::unique_ptr<headless::Runner> runner;

private:
    ScratchFolder data_;
    int width_ = 1024, height_ = 768;
};

// One event in a line: its kind and the fields that tell it apart.
inline std::string brief(const Json& e) {
    const std::string kind = e["kind"];
    if (kind == "host") {
        std::string s = "host " + e["class"].get<std::string>() + "." + e["method"].get<std::string>();
        if (e["arg"].is_string()) s += " " + e["arg"].get<std::string>();
        return e["found"] == true ? s : s + " (not found)";
    }
    if (kind == "store") return "store " + e["key"].get<std::string>() + " " + e["value"].dump();
    if (kind == "scene") return "scene " + e["class"].get<std::string>() + " " + e["transition"].get<std::string>();
    if (kind == "music") return "music " + e["file"].get<std::string>() + (e["loop"] == true ? " loop" : "");
    if (kind == "music_volume" || kind == "effect_volume") return kind + " " + e["value"].dump();
    if (kind == "log" || kind == "messagebox") return kind + " " + e["text"].get<std::string>();
    return kind;
}

inline std::vector<std::string> briefs(const std::vector<Json>& events) {
    std::vector<std::string> out;
    for (const Json& e : events) out.push_back(brief(e));
    return out;
}

struct ProgramRun {
    int status = -1;
    std::vector<Json> trace;
};

// Runs velloquins-headless in `dir` (where its screenshots go) on `script` with `args`
// added, the trace into a file.
inline ProgramRun runProgram(const ScratchFolder& dir, const std::string& script, const std::string& args) {
    const std::string scriptPath = dir.file("run.script");
    const std::string tracePath = dir.file("trace.jsonl");
    std::ofstream(scriptPath, std::ios::trunc) << script;
    std::string command = "cd '" + dir.path() + "' && '" + VQ_HEADLESS_PROGRAM + "' --script '" + scriptPath +
                          "' --trace '" + tracePath + "' --resources '" VQ_RESOURCES_DIR "' " + args + " 2>&1";
    ProgramRun run;
    int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(readFile(tracePath));
    std::string line;
    while (std::getline(lines, line)) run.trace.push_back(Json::parse(line));
    return run;
}

}  // namespace scenario
