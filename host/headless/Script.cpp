/*
 * Turns script text into a list of commands, or into a single error that names the source and
 * line. loadScript reads the file and hands its text to parseScript, which splits it into lines,
 * each line into words, and passes the words to parseCommand. One flag for the finger travels from
 * line to line, so the order of down, move and up is checked here and not during the run. Parsing
 * stops at the first error.
 */
#include "host/headless/Script.h"

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace headless {
namespace {

// Longer waits would not fit the clock's ticks in a sensible run.
constexpr double kLongestWait = 1e6;

// Names are checked while parsing, so a misspelt callback stops the program before the app starts.
constexpr std::array<std::string_view, 4> kHostCallbacks = {"ScaleMyView", "isAdColonyAdAvailable",
                                                            "AdColonyVideoShown", "saveShareCallback"};

struct Spec {
    std::string_view word;
    CommandKind kind;
};
constexpr std::array<Spec, 13> kCommands = {{
    {"wait", CommandKind::Wait},
    {"tap", CommandKind::Tap},
    {"down", CommandKind::Down},
    {"move", CommandKind::Move},
    {"up", CommandKind::Up},
    {"back", CommandKind::Back},
    {"background", CommandKind::Background},
    {"foreground", CommandKind::Foreground},
    {"host", CommandKind::Host},
    {"gl-lost", CommandKind::GlLost},
    {"random", CommandKind::Random},
    {"dump", CommandKind::Dump},
    {"screenshot", CommandKind::Screenshot},
}};

// Counting '\r' as blank lets files with Windows line ends parse the same. '\n' is not here
// because parseScript has already split on it.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The words of a line up to its comment: a `#` at the start of a word.
std::vector<std::string_view> words(std::string_view line) {
    // The words are views into the caller's text, so whatever is kept in a Command must be copied
    // out.
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        // Only a word's first character is tested, so "shot#1.png" stays whole while "back # note"
        // gives just "back". There is no quoting: a file name with a space becomes two words.
        if (i == line.size() || line[i] == '#') break;
        size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        out.push_back(line.substr(start, i - start));
    }
    return out;
}

// The whole word must be a number: "1.5s" stops at the s and fails. from_chars also reads "inf"
// and "nan", which isfinite turns away, and it takes no leading plus sign. It ignores the locale,
// so the decimal mark is always a point.
bool parseNumber(std::string_view word, double& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Takes plain decimal only. "-1" has no digits to read for an unsigned type, "4294967296" is out
// of range, and "0x10" stops after the 0.
bool parseValue(std::string_view word, uint32_t& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Parses one line's words into `cmd`; returns the error, or empty.
std::string parseCommand(const std::vector<std::string_view>& w, Command& cmd, bool& fingerDown) {
    const Spec* spec = nullptr;
    // The caller skips lines without words, so w[0] exists.
    for (const Spec& s : kCommands)
        if (s.word == w[0]) spec = &s;
    if (!spec) return "unknown command '" + std::string(w[0]) + "'";
    cmd.kind = spec->kind;
    const std::string word(w[0]);
    const size_t given = w.size() - 1;
    // Gives an empty string when the count is right. "tap 10" has one argument of two and yields
    // "'tap' needs a design point X Y"; a third number yields "takes only".
    auto needs = [&](size_t n, const char* what) -> std::string {
        if (given < n) return "'" + word + "' needs " + what;
        if (given > n) return "'" + word + "' takes only " + what;
        return {};
    };
    auto takesNothing = [&]() -> std::string { return given ? "'" + word + "' takes no argument" : std::string(); };
    auto badNumber = [&](std::string_view arg) { return "'" + word + "': bad number '" + std::string(arg) + "'"; };

    switch (cmd.kind) {
        case CommandKind::Wait: {
            if (auto e = needs(1, "a time in seconds"); !e.empty()) return e;
            if (!parseNumber(w[1], cmd.seconds)) return badNumber(w[1]);
            if (cmd.seconds < 0) return "'wait': the time must not be negative";
            if (cmd.seconds > kLongestWait) return "'wait': the time is too long";
            return {};
        }
        case CommandKind::Tap:
        case CommandKind::Down:
        case CommandKind::Move:
        case CommandKind::Up: {
            if (auto e = needs(2, "a design point X Y"); !e.empty()) return e;
            double x = 0, y = 0;
            if (!parseNumber(w[1], x)) return badNumber(w[1]);
            if (!parseNumber(w[2], y)) return badNumber(w[2]);
            cmd.point = {static_cast<float>(x), static_cast<float>(y)};
            if (cmd.kind == CommandKind::Down) {
                // One scripted finger at a time: a second down is refused until an up clears the
                // flag. A tap neither reads nor changes the flag, so it may come between them. A
                // script may end with the finger still down.
                if (fingerDown) return "'down' while a touch is already down";
                fingerDown = true;
            } else if (cmd.kind == CommandKind::Move || cmd.kind == CommandKind::Up) {
                if (!fingerDown) return "'" + word + "' without a 'down' before it";
                if (cmd.kind == CommandKind::Up) fingerDown = false;
            }
            return {};
        }
        case CommandKind::Host: {
            if (given < 1) return "'host' needs a callback name";
            if (given > 2) return "'host' takes a callback name and at most one argument";
            if (!isHostCallback(w[1])) return "'host': unknown callback '" + std::string(w[1]) + "'";
            cmd.name = w[1];
            // Without a second word arg stays absent, which the app can tell apart from a given
            // one.
            if (given == 2) cmd.arg = std::string(w[2]);
            return {};
        }
        case CommandKind::Random: {
            if (given < 1) return "'random' needs at least one value";
            for (size_t i = 1; i < w.size(); ++i) {
                uint32_t v = 0;
                if (!parseValue(w[i], v)) return "'random': bad value '" + std::string(w[i]) + "' (0 to 4294967295)";
                cmd.values.push_back(v);
            }
            return {};
        }
        case CommandKind::Screenshot: {
            if (auto e = needs(1, "a file name"); !e.empty()) return e;
            cmd.name = w[1];
            return {};
        }
        case CommandKind::Back:
        case CommandKind::Background:
        case CommandKind::Foreground:
        case CommandKind::GlLost:
        case CommandKind::Dump: return takesNothing();
    }
    return {};
}

}  // namespace

// An exact match, case included: "scalemyview" is not known.
bool isHostCallback(std::string_view name) {
    for (std::string_view n : kHostCallbacks)
        if (n == name) return true;
    return false;
}

// Empty text, or text with only blanks and comments, is a good script with no commands.
ScriptResult parseScript(std::string_view text, const std::string& sourceName) {
    ScriptResult result;
    bool fingerDown = false;
    int lineNumber = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // Steps over the line break. On a last line without one, this goes past the end and the
        // loop stops.
        pos = end + 1;
        // Counted before blank lines are skipped, so the number in an error matches what an editor
        // shows.
        ++lineNumber;
        std::vector<std::string_view> w = words(line);
        if (w.empty()) continue;
        Command cmd;
        cmd.line = lineNumber;
        if (std::string error = parseCommand(w, cmd, fingerDown); !error.empty()) {
            // Commands parsed before the bad line are dropped, so a failed result never holds half
            // a script.
            result.script.commands.clear();
            result.errorLine = lineNumber;
            result.error = sourceName + ":" + std::to_string(lineNumber) + ": " + error;
            return result;
        }
        result.script.commands.push_back(std::move(cmd));
    }
    return result;
}

ScriptResult loadScript(const std::string& path) {
    std::error_code ec;
    std::ifstream in;
    // A folder can be opened as a stream on some systems, so only regular files get that far.
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // The input stream is tested and not text: copying an empty file sets the fail bit on text,
    // yet an empty script is allowed. A path that was never opened is caught by is_open.
    if (!in.is_open() || in.bad()) {
        ScriptResult result;
        result.error = "cannot read script '" + path + "'";
        return result;
    }
    return parseScript(text.str(), path);
}

}  // namespace headless
