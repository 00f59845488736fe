/*
 * Plays the game with random or scripted moves through the headless host and checks its state
 * after each command. run() takes a move as lines of text, parses it, copies it to the replay and
 * executes its commands one by one. A trace sink set up there keeps scene_ and sceneSince_
 * current, and nextMove() uses them to choose a kind of move and to notice that it is stuck. The
 * sink also notes the levels played, which steers targetLevel() to the others. The first check
 * that fails ends the run with its reason and event number.
 */
#include "Monkey.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "TraceCheck.h"
#include "app/Globals.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Paths.h"
#include "engine/core/Ticks.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/TransitionRoundFade.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/RenderThreadQueue.h"
#include "host/headless/GameApp.h"
#include "host/headless/Runner.h"
#include "host/headless/Script.h"
#include "screens/LevelSceneTable.h"

#if defined(__SANITIZE_ADDRESS__)
// The AddressSanitizer runtime's count of the bytes the program holds (its allocator replaces malloc's).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace monkey {
namespace {

using engine::Director;
using engine::Node;

// Limits of the checks.
constexpr size_t kMaxNodes = 4000;                // in one running scene's tree
// Measured on engine::Clock, as sceneSince_ is, so this is virtual time and not the time the test
// takes.
constexpr double kStuckSeconds = 200;             // on one scene before the road home
constexpr size_t kHeapGrowthAllowed = 64u << 20;  // over the early visits' level
constexpr size_t kWarmVisits = 4;                 // level-selection visits before the baseline

// Points of the game's screens, in design units.
struct At {
    double x, y;
};
constexpr At kPlay{572, 193};
constexpr At kBackButton{50, 720};
constexpr At kLeftPicture{270, 400}, kRightPicture{750, 400};
constexpr At kHud[] = {{511, 725}, {511, 654}, {511, 583}, {511, 512}};  // timer, hint, pause, score
constexpr At kPause{511, 583};
// levelMove() picks among all nine without knowing which popup is open, if any, so many of these
// taps land on something else.
constexpr At kPopupButtons[] = {
    {730, 350}, {520, 452}, {310, 350}, {520, 236},  // pause panel: replay, resume, menu, music
    {366, 371}, {655, 371},                          // level failed: replay, menu
    {313, 371}, {513, 371}, {713, 371},              // level completed: replay, share, menu
};
constexpr At kPauseMenu{310, 350};
// The dots stand 50 units apart: page 1 is at x 292, page 10 at 742.
At pageDot(int page) { return {292.0 + 50.0 * (page - 1), 124}; }

const char* const kHostCalls[] = {"isAdColonyAdAvailable", "AdColonyVideoShown", "saveShareCallback"};
// Plain numbers mixed with text that number parsers treat differently: trailing letters, a
// fraction, a hex form, leading spaces, a value beyond 32 bits, nothing at all. Whichever is sent,
// globalsOutOfRange() still wants ScalePixels between 1 and 101.
const char* const kBannerReports[] = {"0",           "1",   "42",   "90",  "100",
                                      "101",         "-7",  "abc",  "",    "12abc",
                                      "99999999999", "  5", "0x10", "3.5", "\xC3\xA9t\xC3\xA9"};

// The two builds count differently, so a figure means something only next to others from the same
// run, which is how run() uses it.
size_t heapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    struct mallinfo2 info = mallinfo2();
    // hblkhd adds the large blocks malloc maps on their own, which uordblks leaves out.
    return info.uordblks + info.hblkhd;
#endif
}

size_t peakRssKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // VmHWM is the highest resident size of the whole process so far, in kB, so earlier runs in
    // the same process count too. The 6 skips the label, and strtoul skips the blanks after it.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtoul(line.c_str() + 6, nullptr, 10);
    return 0;
}

// The nodes of a tree; a round fade counts both of its scenes.
size_t countNodes(const Node* node) {
    // No running scene counts as 0 nodes, so run() can ask at any moment.
    if (!node) return 0;
    size_t n = 1;
    // A fade over scenes of 100 and 120 nodes gives 221 plus its own children, so kMaxNodes has to
    // hold for both scenes together during a fade.
    if (auto* fade = dynamic_cast<const engine::TransitionRoundFade*>(node))
        n += countNodes(fade->getOutgoing()) + countNodes(fade->getIncoming());
    for (const Node* child : node->getChildren()) n += countNodes(child);
    return n;
}

bool isLevelClass(const std::string& cls) {
    for (const LevelSceneRow& row : levelSceneRows())
        if (cls == row.className) return true;
    return false;
}

// The globals every screen shares, each in its range; empty when they are.
std::string globalsOutOfRange(bool pastSplash) {
    char why[160] = "";
    // Loaded once, so that the value tested is the value reported.
    const float scale = ScalePixels.load();
    if (Which_Page < 1 || Which_Page > 20) std::snprintf(why, sizeof why, "Which_Page %d", Which_Page);
    else if (Current_Page < 1 || Current_Page > 10) std::snprintf(why, sizeof why, "Current_Page %d", Current_Page);
    else if (Touch_Tap < 1 || Touch_Tap > 2) std::snprintf(why, sizeof why, "Touch_Tap %d", Touch_Tap);
    else if (music != 0 && music != 1) std::snprintf(why, sizeof why, "music %d", music);
    else if (scale < 1 || scale > 101) std::snprintf(why, sizeof why, "ScalePixels %g", static_cast<double>(scale));
    else if (LanguageID < 0 || LanguageID > (pastSplash ? 10 : 54))
        std::snprintf(why, sizeof why, "LanguageID %d", LanguageID);
    return why;
}

// Every setting in the store file, each in its range; empty when they are.
std::string storeFileOutOfRange(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string xml = text.str();
    // The offsets 5 and 7 are the lengths of key=" and value=". In key="music" value="1" the key
    // starts at 5 and its closing quote is at 10, giving "music"; value=" is found at 12, so the
    // raw text starts at 19 and is "1". Text without a key, as from a file that cannot be opened,
    // gives no complaint.
    for (size_t at = xml.find("key=\""); at != std::string::npos; at = xml.find("key=\"", at + 1)) {
        const size_t keyEnd = xml.find('"', at + 5);
        const size_t valueAt = xml.find("value=\"", keyEnd);
        if (keyEnd == std::string::npos || valueAt == std::string::npos) return "the store file is cut short";
        const std::string key = xml.substr(at + 5, keyEnd - at - 5);
        const std::string raw = xml.substr(valueAt + 7, xml.find('"', valueAt + 7) - valueAt - 7);
        // With exceptions turned off, text that is not JSON becomes a discarded value instead of a
        // throw, and storedSettingInRange() judges it.
        engine::Json value = engine::Json::parse(raw, nullptr, false);
        if (!storedSettingInRange(key, value)) return "stored " + key + " = " + raw;
    }
    return "";
}

// A fresh folder for the store, removed with the object.
class Scratch {
public:
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vq-monkey-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs the string's own writable
        // buffer. If it fails, path_ stays empty and the destructor removes nothing.
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~Scratch() {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

Monkey::Monkey(uint32_t seed) : random_(seed) {
    // Rows without a scene are skipped, and the others are spread out with both ends included: a
    // row from 3 to 5 adds 3, 4 and 5.
    for (const LevelSceneRow& row : levelSceneRows())
        if (row.scene)
            for (int level = row.firstLevel; level <= row.lastLevel; ++level) playable_.push_back(level);
}

// Both ends are included, so callers picking from an array pass its size minus one. The random
// draws here all come from random_, so an added or dropped draw changes every later move of a
// given seed.
int Monkey::uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
double Monkey::uniformReal(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }
bool Monkey::chance(double p) { return std::bernoulli_distribution(p)(random_); }

std::string Monkey::point(double x, double y) const {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f %.0f", x, y);
    return text;
}

std::string Monkey::randomPoint() { return point(uniform(0, 1024), uniform(0, 768)); }

// The first level not played yet, else any the table can build.
int Monkey::targetLevel() {
    // Goes in table order, so the unplayed levels are sought one after another. levelsPlayed_
    // belongs to the object and carries over to a further run(). The fallback needs at least one
    // playable level.
    for (int level : playable_)
        if (!levelsPlayed_.count(level)) return level;
    return playable_[static_cast<size_t>(uniform(0, static_cast<int>(playable_.size()) - 1))];
}

// What any screen may get: waits, taps and drags anywhere, the back key, the
// app's life cycle, GL losses, host callbacks and random values.
std::vector<std::string> Monkey::commonMove() {
    // The thresholds are running totals of percentages: 30 short waits, 6 long ones, 22 taps, 10
    // drags, 6 back keys, 4 trips to the background, 3 GL losses, 7 banner reports, 6 other host
    // calls, 3 random lines and 3 dumps.
    const int roll = uniform(0, 99);
    char wait[32];
    if (roll < 30) {
        std::snprintf(wait, sizeof wait, "wait %.2f", uniformReal(0.02, 1.5));
        return {wait};
    }
    if (roll < 36) {
        std::snprintf(wait, sizeof wait, "wait %.1f", uniformReal(3, 70));
        return {wait};
    }
    if (roll < 58) return {"tap " + randomPoint()};
    if (roll < 68) {
        std::vector<std::string> drag = {"down " + randomPoint()};
        for (int i = uniform(1, 5); i > 0; --i) drag.push_back("move " + randomPoint());
        if (chance(0.3)) drag.push_back("tap " + randomPoint());  // a second finger
        drag.push_back("up " + randomPoint());
        return drag;
    }
    if (roll < 74) return {"back"};
    if (roll < 78) {
        std::snprintf(wait, sizeof wait, "wait %.1f", uniformReal(0, 3));
        return {"background", wait, "foreground"};
    }
    if (roll < 81) return {"gl-lost"};
    if (roll < 88) {
        const char* report = kBannerReports[uniform(0, static_cast<int>(std::size(kBannerReports)) - 1)];
        // One time in ten the argument is left out altogether.
        return {chance(0.1) ? std::string("host ScaleMyView") : std::string("host ScaleMyView ") + report};
    }
    if (roll < 94) return {std::string("host ") + kHostCalls[uniform(0, static_cast<int>(std::size(kHostCalls)) - 1)]};
    if (roll < 97) {
        std::string line = "random";
        for (int i = uniform(1, 8); i > 0; --i) line += " " + std::to_string(uniform(0, 1000));
        return {line};
    }
    return {"dump"};
}

std::vector<std::string> Monkey::titleMove() { return {"tap " + point(kPlay.x, kPlay.y), "wait 1"}; }

// To the target level's page by its dot, then its picture.
std::vector<std::string> Monkey::levelSelectionMove() {
    if (chance(0.05)) return {"tap " + point(kBackButton.x, kBackButton.y)};
    const int level = targetLevel();
    // Two levels share a page, the odd one on the left: level 7 gives page (7 + 1) / 2 = 4 with
    // its dot at x 442 and the left picture, level 8 the same page and the right one. The same two
    // picture points serve all pages, so the dot must be tapped first.
    const At dot = pageDot((level + 1) / 2);
    const At picture = level % 2 == 1 ? kLeftPicture : kRightPicture;
    return {"tap " + point(dot.x, dot.y), "wait 1.05", "tap " + point(picture.x, picture.y), "wait 1"};
}

std::vector<std::string> Monkey::levelMove() {
    const int roll = uniform(0, 99);
    if (roll < 15) {
        const At& hud = kHud[uniform(0, static_cast<int>(std::size(kHud)) - 1)];
        // The HUD buttons are 71 units apart, so a shift of up to 20 stays nearest to the chosen
        // one.
        return {"tap " + point(hud.x + uniform(-20, 20), hud.y + uniform(-20, 20))};
    }
    if (roll < 40) {
        const At& button = kPopupButtons[uniform(0, static_cast<int>(std::size(kPopupButtons)) - 1)];
        return {"tap " + point(button.x, button.y), "wait 0.5"};
    }
    if (roll < 50) return {"wait " + std::to_string(uniform(10, 70))};  // the countdown runs out
    // Once this level has been seen a while, home to the level selection for the next one.
    if (roll < 65 && Director::shared().isTransitionRunning() == false && engine::Clock::nowSeconds() - sceneSince_ > 8)
        return {"tap " + point(kPause.x, kPause.y), "wait 1.2", "tap " + point(kPauseMenu.x, kPauseMenu.y), "wait 2"};
    return {"tap " + randomPoint()};
}

// The way out of any screen: close what is open, go back, try the popup's menu.
std::vector<std::string> Monkey::roadHome() {
    // The fixed tap is the pause panel's resume button, which closes a panel already open; only
    // then is pause tapped to open it afresh for its menu button. The back key is the last resort.
    return {"foreground", "tap 520 452",
            "wait 0.5",   "tap " + point(kPause.x, kPause.y),
            "wait 1.2",   "tap " + point(kPauseMenu.x, kPauseMenu.y),
            "wait 3",     "back",
            "wait 3"};
}

std::vector<std::string> Monkey::nextMove() {
    if (engine::Clock::nowSeconds() - sceneSince_ > kStuckSeconds) {
        // Restarting the clock gives the road home another 200 seconds to work; otherwise each
        // following move would be the road home again until the scene changed.
        sceneSince_ = engine::Clock::nowSeconds();
        return roadHome();
    }
    // While a transition runs, taps aimed at one screen's buttons make no sense, so only common
    // moves are made. At other times they still take 45 percent of the turns.
    if (Director::shared().isTransitionRunning() || chance(0.45)) return commonMove();
    if (scene_ == "Main_Screen") return titleMove();
    if (scene_ == "Level_Selection") return levelSelectionMove();
    if (isLevelClass(scene_)) return levelMove();
    return commonMove();
}

std::vector<std::string> Monkey::scriptMove(std::istream& script) {
    std::vector<std::string> lines;
    // Keeps a touch whole: "down", "move", "up" come back as one move, while a line outside a
    // touch comes back alone. A blank line is still a line, so only the end of the script gives an
    // empty result.
    int fingersDown = 0;
    for (std::string line; std::getline(script, line);) {
        lines.push_back(line);
        if (line.rfind("down ", 0) == 0) ++fingersDown;
        if (line.rfind("up ", 0) == 0) --fingersDown;
        if (fingersDown <= 0) break;
    }
    return lines;
}

Result Monkey::run(size_t events, std::ostream* replay, std::istream* script) {
    Result result;
    // Declared ahead of the app's block, so the folder is still there when the store file is read
    // after the app is gone.
    Scratch data;
    engine::Paths::setResourceRoot(VQ_RESOURCES_DIR);
    engine::Paths::setWritableFolder(data.path());
    Director& director = Director::shared();
    director.reset();

    TraceCheck check;
    // The lambda refers to the locals check and result, so the sink has to be removed before run()
    // returns.
    const int sink = engine::Trace::shared().addSink([&](const engine::Json& e) {
        check.take(e);
        if (e.value("kind", "") != "scene" || !e["class"].is_string()) return;
        scene_ = e["class"].get<std::string>();
        sceneSince_ = e.value("t", 0.0);
        result.scenes.insert(scene_);
        if (isLevelClass(scene_)) {
            // For a level scene, Which_Page is taken as the number of the level.
            result.levels.insert(Which_Page);
            levelsPlayed_.insert(Which_Page);
        }
    });
    {
        headless::GameApp app({});
        headless::Runner runner(app);
        runner.start(1024, 768);
        size_t firstSelectionNodes = 0;
        // Starts at a value no scene's start time has, so the first settled visit is sampled.
        double sampledSince = -1;  // the level-selection visit sampled last
        // The count is tested between moves, so a move once begun is played out unless a check
        // fails: at 9 of 10 events, a move of three commands ends the run at 12.
        while (result.events < events && result.failure.empty()) {
            std::ostringstream chunk;
            const std::vector<std::string> move = script ? scriptMove(*script) : nextMove();
            if (move.empty()) break;
            for (const std::string& line : move) chunk << line << '\n';
            headless::ScriptResult parsed = headless::parseScript(chunk.str(), "monkey");
            if (!parsed.ok()) {
                result.failure = "the monkey wrote a bad line: " + parsed.error;
                break;
            }
            // Written and flushed before anything is executed, so that after a crash the replay
            // already holds the move that caused it.
            if (replay) *replay << chunk.str() << std::flush;
            for (const headless::Command& command : parsed.script.commands) {
                runner.execute(command);
                ++result.events;
                std::string why = check.error();
                // The wider language range applies on the splash screen and before any scene has
                // been reported.
                if (why.empty()) why = globalsOutOfRange(scene_ != "SplashScreen" && !scene_.empty());
                const size_t nodes = countNodes(director.getRunningScene());
                // The peaks are updated before the limits are tested, so they include the event
                // that fails.
                result.peakNodes = std::max(result.peakNodes, nodes);
                result.peakTextures = std::max(result.peakTextures, engine::TextureCache::shared().count());
                if (why.empty() && nodes > kMaxNodes) why = std::to_string(nodes) + " live nodes in one scene";
                // True once per visit, at the first command at least 2 seconds after arrival with
                // no transition running, so that the samples compare like with like. sceneSince_
                // identifies the visit.
                const bool settled = scene_ == "Level_Selection" && !director.isTransitionRunning() &&
                                     engine::Clock::nowSeconds() - sceneSince_ >= 2 && sampledSince != sceneSince_;
                if (why.empty() && settled) {
                    sampledSince = sceneSince_;
                    if (!firstSelectionNodes) firstSelectionNodes = nodes;
                    // The first settled visit sets the measure: with 400 nodes then, 500 still
                    // pass and 501 fail.
                    if (nodes > firstSelectionNodes + firstSelectionNodes / 4)
                        why = "the level selection grew from " + std::to_string(firstSelectionNodes) + " to " +
                              std::to_string(nodes) + " nodes";
                    result.heapAtLevelSelection.push_back(heapBytes());
                    const auto& heap = result.heapAtLevelSelection;
                    if (heap.size() > 2 * kWarmVisits) {
                        // The first sample is left out and the highest of the next four is the
                        // baseline, compared from the ninth visit on. With a baseline of 110 MB, a
                        // visit above 174 MB fails.
                        const size_t baseline = *std::max_element(heap.begin() + 1, heap.begin() + kWarmVisits + 1);
                        if (heap.back() > baseline + kHeapGrowthAllowed)
                            why = "the heap grew from " + std::to_string(baseline >> 20) + " MB to " +
                                  std::to_string(heap.back() >> 20) + " MB over level visits";
                    }
                }
                if (!why.empty()) {
                    result.failure = why;
                    result.failedAt = result.events;
                    break;
                }
            }
        }
        result.virtualSeconds = engine::Clock::nowSeconds();
        director.reset();
    }
    // The app has been destroyed by now. An earlier failure is kept, and a bad setting is put down
    // to the last event, since no single one can be named.
    if (result.failure.empty()) {
        result.failure = storeFileOutOfRange(data.path() + "/UserDefault.xml");
        if (!result.failure.empty()) result.failedAt = result.events;
    }
    engine::Trace::shared().removeSink(sink);
    // These objects are shared by the whole process, so music and queued work would otherwise
    // carry over into a later run.
    engine::AudioEngine::shared().stopBackgroundMusic();
    engine::RenderThreadQueue::shared().reset();
    result.peakRssKb = peakRssKb();
    return result;
}

}  // namespace monkey
