/*
 * Checks how parseCommandLine turns a list of argument words into a CommandLineResult, which holds
 * a CommandLine when ok() is true and an error text otherwise. One test passes six options
 * together, one passes the script alone, and the last runs a table of bad lists and looks for the
 * expected message inside the error.
 */
#include <gtest/gtest.h>

#include "host/headless/CommandLine.h"

using namespace headless;

TEST(CommandLine, ReadsEveryOption) {
    CommandLineResult r = parseCommandLine({"--script", "a.script", "--trace", "t.jsonl", "--resources", "res",
                                            "--data-dir", "data", "--language", "fr", "--store", "IsFirstTime=true",
                                            "MyMultiLanguageID=3", "--store", "IsLocalAppLanguage=false",
                                            "MyMultiLanguageID=-2"});
    ASSERT_TRUE(r.ok()) << r.error;
    const CommandLine& cl = r.commandLine;
    EXPECT_EQ(cl.scriptPath, "a.script");
    EXPECT_EQ(cl.tracePath, "t.jsonl");
    EXPECT_EQ(cl.settings.resourceDir, "res");
    EXPECT_EQ(cl.settings.dataDir, "data");
    EXPECT_EQ(cl.settings.language, "fr");
    // One --store takes words up to the next option, and a second --store appends to the same
    // list. Order and duplicates are kept, so MyMultiLanguageID appears twice, as 3 and then -2,
    // instead of the later value replacing the earlier one.
    const std::vector<StoreSetting> store = {
        {"IsFirstTime", true}, {"MyMultiLanguageID", 3}, {"IsLocalAppLanguage", false}, {"MyMultiLanguageID", -2}};
    EXPECT_EQ(cl.settings.store, store);
}

TEST(CommandLine, OnlyTheScriptIsRequired) {
    CommandLineResult r = parseCommandLine({"--script", "a.script"});
    ASSERT_TRUE(r.ok()) << r.error;
    // Options left out stay unset, so a caller can tell them apart from options that were given.
    EXPECT_FALSE(r.commandLine.tracePath);
    EXPECT_FALSE(r.commandLine.settings.language);
    EXPECT_TRUE(r.commandLine.settings.store.empty());
}

TEST(CommandLine, BadArgumentsAreNamed) {
    struct Bad {
        std::vector<std::string> args;
        const char* message;
    };
    // An option word does not count as another option's value, so in "--script --trace t" the
    // script lacks its value. A store value that is a fraction or too large, such as 1.5 or
    // 99999999999, is refused instead of being cut or wrapped, and so is an empty key or an empty
    // value.
    const Bad cases[] = {
        {{}, "--script FILE is required"},
        {{"--trace", "t"}, "--script FILE is required"},
        {{"--script"}, "--script needs a value"},
        {{"--script", "--trace", "t"}, "--script needs a value"},
        {{"--script", "a", "--language"}, "--language needs a value"},
        {{"--script", "a", "--verbose"}, "unknown argument '--verbose'"},
        {{"--script", "a", "extra"}, "unknown argument 'extra'"},
        {{"--script", "a", "--store"}, "--store needs at least one KEY=VALUE"},
        {{"--script", "a", "--store", "IsFirstTime"}, "'IsFirstTime' is not KEY=VALUE"},
        {{"--script", "a", "--store", "=1"}, "'=1' is not KEY=VALUE"},
        {{"--script", "a", "--store", "music=yes"}, "'music=yes' is not KEY=VALUE"},
        {{"--script", "a", "--store", "music="}, "'music=' is not KEY=VALUE"},
        {{"--script", "a", "--store", "music=1.5"}, "'music=1.5' is not KEY=VALUE"},
        {{"--script", "a", "--store", "music=99999999999"}, "'music=99999999999' is not KEY=VALUE"},
    };
    for (const Bad& b : cases) {
        CommandLineResult r = parseCommandLine(b.args);
        EXPECT_NE(r.error.find(b.message), std::string::npos) << "got: " << r.error << " want: " << b.message;
    }
}
