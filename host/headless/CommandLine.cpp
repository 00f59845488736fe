/*
 * Walks once over the arguments, filling a CommandLineResult, and the first bad one ends the walk
 * with an error. `--store` takes a run of words, while the other options take one value, written
 * through a pointer to where it belongs. A repeated single-value option replaces its earlier
 * value, but store settings add up in order.
 */
#include "host/headless/CommandLine.h"

#include <charconv>

namespace headless {
namespace {

bool isOption(const std::string& arg) { return arg.rfind("--", 0) == 0; }

// "KEY=VALUE" with VALUE true, false or an int; false when it is not that.
bool parseStoreSetting(const std::string& text, StoreSetting& out) {
    size_t eq = text.find('=');
    // The split is at the first '=', so "a=b=1" gives the key "a" and the value "b=1", which is
    // then refused as an int.
    if (eq == 0 || eq == std::string::npos) return false;
    out.key = text.substr(0, eq);
    std::string value = text.substr(eq + 1);
    if (value == "true" || value == "false") {
        out.value = value == "true";
        return true;
    }
    int number = 0;
    const char* end = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(value.data(), end, number);
    // from_chars stops at the first character it cannot use, so `ptr != end` refuses "12x"; a
    // number too big for an int comes back in `ec`.
    if (value.empty() || ec != std::errc() || ptr != end) return false;
    out.value = number;
    return true;
}

}  // namespace

CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    CommandLine& cl = result.commandLine;
    auto fail = [&result](const std::string& message) {
        result.error = message;
        return result;
    };
    bool haveScript = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--store") {
            size_t first = i + 1;
            while (i + 1 < args.size() && !isOption(args[i + 1])) {
                StoreSetting setting;
                if (!parseStoreSetting(args[++i], setting))
                    return fail("--store: '" + args[i] + "' is not KEY=VALUE with VALUE true, false or an int");
                cl.settings.store.push_back(std::move(setting));
            }
            // `i` moves only when a pair is taken, so it still sits just before `first` when there
            // was none.
            if (i + 1 == first) return fail("--store needs at least one KEY=VALUE");
            continue;
        }
        std::optional<std::string>* target = nullptr;
        std::optional<std::string> script;
        if (option == "--script") target = &script;
        else if (option == "--trace") target = &cl.tracePath;
        else if (option == "--resources") target = &cl.settings.resourceDir;
        else if (option == "--data-dir") target = &cl.settings.dataDir;
        else if (option == "--language") target = &cl.settings.language;
        else return fail("unknown argument '" + option + "'");
        if (i + 1 >= args.size() || isOption(args[i + 1]) || args[i + 1].empty())
            return fail(option + " needs a value");
        *target = args[++i];
        // `script` is new on each turn of the loop and is filled only by `--script`.
        if (script) {
            cl.scriptPath = *script;
            haveScript = true;
        }
    }
    if (!haveScript) return fail("--script FILE is required");
    return result;
}

}  // namespace headless
