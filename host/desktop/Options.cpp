/*
 * Turns the arguments and a snapshot of the environment into Options, or into an error text at the
 * first bad argument. The environment is passed in as a value, so parsing itself reads no process
 * state. Defaults are filled in after the loop, only where no option gave a value.
 */
#include "host/desktop/Options.h"

#include <cmath>
#include <cstdlib>

namespace desktop {
namespace {

bool isOption(const std::string& arg) { return arg.rfind("--", 0) == 0; }

// A finite, non-negative number of seconds, the whole text.
std::optional<double> parseSeconds(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // `end` must reach the end of the text, so "2.5s" is refused; "inf" and "nan" do parse, and
    // the finite check turns them away.
    if (end != text.c_str() + text.size() || !std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, so the `front()` call in `defaultDataDir` has a character
    // to read.
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

}  // namespace

std::optional<std::string> defaultDataDir(const Environment& env) {
    // A relative XDG_DATA_HOME is passed over in favour of HOME.
    if (env.xdgDataHome && env.xdgDataHome->front() == '/') return *env.xdgDataHome + "/velloquins";
    if (env.home && !env.home->empty()) return *env.home + "/.local/share/velloquins";
    return std::nullopt;
}

Environment processEnvironment() {
    return {.xdgDataHome = variable("XDG_DATA_HOME"), .home = variable("HOME"), .buildResources = VQ_BUILD_RESOURCES};
}

OptionsResult parseOptions(const std::vector<std::string>& args, const Environment& env) {
    OptionsResult result;
    Options& o = result.options;
    auto fail = [&result](const std::string& message) {
        result.error = message;
        return result;
    };
    std::optional<std::string> resources, data;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        // The values an option takes, each present and not itself an option.
        auto values = [&](size_t count) {
            // With `--screenshot-after` at index 0, two values need at least three arguments: 0 +
            // 2 >= 2 fails, 0 + 2 >= 3 does not.
            if (i + count >= args.size()) return false;
            for (size_t k = 1; k <= count; ++k)
                if (args[i + k].empty() || isOption(args[i + k])) return false;
            return true;
        };
        if (option == "--resources" || option == "--data-dir") {
            if (!values(1)) return fail(option + " needs a folder");
            (option == "--resources" ? resources : data) = args[++i];
        } else if (option == "--screenshot-after") {
            if (!values(2)) return fail("--screenshot-after needs SECONDS and FILE");
            std::optional<double> seconds = parseSeconds(args[i + 1]);
            if (!seconds) return fail("--screenshot-after: '" + args[i + 1] + "' is not a number of seconds");
            o.screenshot = ScreenshotAfter{*seconds, args[i + 2]};
            // Steps over both values; the loop's own increment then moves to the next option. A
            // repeated option overwrites the earlier one.
            i += 2;
        } else {
            return fail("unknown argument '" + option + "'");
        }
    }
    o.resourceDir = resources.value_or(env.buildResources);
    // The environment matters only without `--data-dir`, so an explicit folder works even when
    // both variables are unset.
    if (!data) data = defaultDataDir(env);
    if (!data) return fail("no data folder: set XDG_DATA_HOME or HOME, or pass --data-dir DIR");
    o.dataDir = *data;
    return result;
}

}  // namespace desktop
