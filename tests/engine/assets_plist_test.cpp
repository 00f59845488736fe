/*
 * Checks how property-list text becomes PlistValue trees, how typed getters convert what they
 * find, and how Base64 text decodes. Text reaches the parser through the local parse helper,
 * mostly after fixtures::plist has wrapped a fragment, while the file test goes by resource name
 * through loadPropertyList. The two routes report trouble differently: the parser gives no value
 * and a reason, the loader an empty dictionary and a log line.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AssetFixtures.h"
#include "engine/assets/Base64.h"
#include "engine/assets/PropertyList.h"
#include "engine/core/Trace.h"

using namespace engine;

namespace {

std::optional<PlistValue> parse(const std::string& text, std::string* error = nullptr) {
    return parsePropertyList(text.data(), text.size(), error);
}

// The keys stand out of alphabetical order, so a reader that sorted them would fail the order
// check.
const char* kEveryType = R"(<dict>
  <key>zebra</key><string>first key in the file</string>
  <key>text</key><string>very inteligent &amp; &lt;kind&gt;</string>
  <key>blanks</key><string>  </string>
  <key>empty</key><string/>
  <key>count</key><integer>-42</integer>
  <key>big</key><integer>9007199254740993</integer>
  <key>ratio</key><real>0.25</real>
  <key>exp</key><real>-1.5e3</real>
  <key>yes</key><true/>
  <key>no</key><false/>
  <key>when</key><date>2014-03-01T10:00:00Z</date>
  <key>blob</key><data>
    AAEC
    /w==
  </data>
  <key>list</key><array><string>Pause</string><integer>3</integer><array/><dict/></array>
  <key>nested</key><dict><key>inner</key><real>2</real></dict>
</dict>)";

// Opens all arrays before closing them, so depth 2 gives two opening tags followed by two closing
// tags. The depths used below, 100 accepted and 300 refused, bracket the parser's limit without
// fixing its exact value.
std::string nestedArrays(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += "<array>";
    for (int i = 0; i < depth; ++i) s += "</array>";
    return s;
}

}  // namespace

TEST(PropertyList, ReadsEveryValueTypeAndKeepsKeyOrder) {
    std::string error;
    std::optional<PlistValue> v = parse(fixtures::plist(kEveryType), &error);
    ASSERT_TRUE(v.has_value()) << error;
    ASSERT_TRUE(v->isDictionary());
    std::vector<std::string> keys;
    for (const auto& [k, value] : v->entries()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"zebra", "text", "blanks", "empty", "count", "big", "ratio", "exp", "yes",
                                              "no", "when", "blob", "list", "nested"}));
    const PlistValue& d = *v;
    EXPECT_EQ(d["text"].type(), PlistValue::Type::String);
    EXPECT_EQ(d.getString("text"), "very inteligent & <kind>");
    EXPECT_EQ(d.getString("blanks"), "  ");
    EXPECT_EQ(d["empty"].type(), PlistValue::Type::String);
    // The default x must not appear: an empty element is a value that is present, and the default
    // stands in for an absent one.
    EXPECT_EQ(d.getString("empty", "x"), "");
    EXPECT_EQ(d["count"].type(), PlistValue::Type::Integer);
    EXPECT_EQ(d.getInt("count"), -42);
    // Going through a double would give 9007199254740992, one less, so integers have to be kept
    // apart from reals.
    EXPECT_EQ(d["big"].asInteger(), 9007199254740993);  // beyond a double's exact range
    EXPECT_EQ(d["ratio"].type(), PlistValue::Type::Real);
    EXPECT_DOUBLE_EQ(d["ratio"].asReal(), 0.25);
    EXPECT_DOUBLE_EQ(d["exp"].asReal(), -1500.0);
    EXPECT_EQ(d["yes"].type(), PlistValue::Type::Boolean);
    EXPECT_TRUE(d.getBool("yes"));
    EXPECT_FALSE(d.getBool("no", true));
    ASSERT_NE(d["when"].asDate(), nullptr);
    EXPECT_EQ(d["when"].asDate()->text, "2014-03-01T10:00:00Z");
    EXPECT_EQ(d["blob"].asData(), (PlistValue::Bytes{0x00, 0x01, 0x02, 0xFF}));
    const PlistValue& list = d["list"];
    ASSERT_TRUE(list.isArray());
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list.at(0).asString(), "Pause");
    EXPECT_EQ(list.at(1).asInteger(), 3);
    EXPECT_TRUE(list.at(2).isArray());
    EXPECT_TRUE(list.at(3).isDictionary());
    EXPECT_TRUE(list.at(4).isNull());
    EXPECT_FLOAT_EQ(d["nested"].getFloat("inner"), 2.0f);
}

TEST(PropertyList, TypedGettersConvertPlainNumbersAndOtherwiseGiveTheDefault) {
    PlistValue d;
    d.set("int", 3);
    d.set("real", 2.75);
    d.set("numericText", "12.5");
    d.set("word", "hello");
    d.set("flag", true);
    d.set("huge", 1e30);
    d.set("nan", std::nan(""));
    d.set("int", 4);  // replaces, keeps the place
    EXPECT_EQ(d.entries().front().first, "int");
    EXPECT_EQ(d.size(), 7u);
    // Each row holds the results of four getters for one key. The loop passes -1, -1, false and
    // dflt as defaults, so these values in a row mark a fallback.
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        bool asBool;
        std::string asText;
    };
    // Reals lose their fraction toward zero, 2.75 giving 2, and 1e30 is held at the largest int.
    // NaN has no integer form and falls back to -1, yet it counts as true. Numeric text converts
    // to a number, but numbers do not turn into text: getString gives the default for them.
    const Case cases[] = {
        {"int", 4, 4.0f, true, "dflt"},           {"real", 2, 2.75f, true, "dflt"},
        {"numericText", 12, 12.5f, true, "12.5"}, {"word", -1, -1.0f, false, "hello"},
        {"flag", 1, 1.0f, true, "dflt"},          {"huge", 2147483647, 1e30f, true, "dflt"},
        {"nan", -1, NAN, true, "dflt"},           {"absent", -1, -1.0f, false, "dflt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(d.getInt(c.key, -1), c.asInt) << c.key;
        if (std::isnan(c.asFloat)) EXPECT_TRUE(std::isnan(d.getFloat(c.key, -1))) << c.key;
        else EXPECT_FLOAT_EQ(d.getFloat(c.key, -1), c.asFloat) << c.key;
        EXPECT_EQ(d.getBool(c.key, false), c.asBool) << c.key;
        EXPECT_EQ(d.getString(c.key, "dflt"), c.asText) << c.key;
    }
    // Lookups into what is no dictionary or array find nothing.
    EXPECT_TRUE(d["int"]["x"].isNull());
    EXPECT_TRUE(d["int"].at(0).isNull());
    EXPECT_EQ(d["int"].size(), 0u);
}

TEST(PropertyList, MalformedInputIsRejectedWithAReason) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Rows about the outer element pass raw text, since the wrapper would supply the very root
    // they lack. The overflow row is about 1e20, which is more than 64 bits can hold.
    const Case cases[] = {
        {"not xml", "this is no property list"},
        {"unclosed", fixtures::plist("<dict><key>a</key><string>x</string>")},
        {"no plist root", "<dict><key>a</key><string>x</string></dict>"},
        {"empty plist", "<plist version=\"1.0\"></plist>"},
        {"two top values", fixtures::plist("<string>a</string><string>b</string>")},
        {"key without value", fixtures::plist("<dict><key>a</key></dict>")},
        {"value without key", fixtures::plist("<dict><string>a</string></dict>")},
        {"unknown element", fixtures::plist("<dict><key>a</key><float>1</float></dict>")},
        {"bad integer", fixtures::plist("<integer>12abc</integer>")},
        {"integer overflow", fixtures::plist("<integer>99999999999999999999</integer>")},
        {"empty integer", fixtures::plist("<integer/>")},
        {"bad real", fixtures::plist("<real>1.2.3</real>")},
        {"bad base64", fixtures::plist("<data>AA*B</data>")},
        {"element in string", fixtures::plist("<string>a<b/></string>")},
        {"text in dict", fixtures::plist("<dict>stray<key>a</key><true/></dict>")},
        {"content in true", fixtures::plist("<true>1</true>")},
        {"too deep", fixtures::plist(nestedArrays(300))},
    };
    for (const Case& c : cases) {
        // Fresh for each row, so a reason left by an earlier row cannot satisfy the check below.
        std::string error;
        EXPECT_FALSE(parse(c.text, &error).has_value()) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    // Nesting within the limit is fine.
    EXPECT_TRUE(parse(fixtures::plist(nestedArrays(100))).has_value());
}

TEST(PropertyList, MalformedOrMissingFilesGiveAnEmptyDictionaryAndALogLineNamingThem) {
    fixtures::TempResources res;
    res.addResource("Multi Language (broken).plist", fixtures::plist("<dict><key>Pause</key><array>"));
    // Well-formed, but the loader wants a dictionary at the top, so an array there is treated like
    // a broken file.
    res.addResource("list at top.plist", fixtures::plist("<array/>"));
    res.addResource(
        "MultiLanguage.plist",
        fixtures::plist("<dict><key>Pause</key><array><string>P0</string><string>P1</string></array></dict>"));
    TraceRecorder rec;
    for (const char* name : {"Multi Language (broken).plist", "list at top.plist", "absent-7c2.plist"}) {
        PlistValue v = loadPropertyList(name);
        EXPECT_TRUE(v.isDictionary()) << name;
        EXPECT_EQ(v.size(), 0u) << name;
        auto logs = rec.ofKind("log");
        ASSERT_FALSE(logs.empty()) << name;
        // Looks at the newest log entry. The three names differ, so an entry left by the previous
        // round would not match.
        EXPECT_NE(logs.back()["text"].get<std::string>().find(name), std::string::npos) << name;
    }
    PlistValue table = loadPropertyList("MultiLanguage.plist");
    EXPECT_EQ(table["Pause"].at(1).asString(), "P1");
}

TEST(Base64, DecodesWithLineBreaksAndRejectsBadText) {
    struct Case {
        const char* text;
        std::optional<std::vector<uint8_t>> expected;
    };
    // Blanks, tabs and line breaks are skipped, and padding may be missing, as in TQ. A lone T is
    // refused because one character carries six bits, too few for a byte. Padding followed by a
    // character, padding with no data and one sign too many are refused too.
    const Case cases[] = {
        {"", std::vector<uint8_t>{}},
        {"TWFu", std::vector<uint8_t>{'M', 'a', 'n'}},
        {"TWE=", std::vector<uint8_t>{'M', 'a'}},
        {"TQ==", std::vector<uint8_t>{'M'}},
        {"TQ", std::vector<uint8_t>{'M'}},
        {" TW\nFu\r\n\tTQ== ", std::vector<uint8_t>{'M', 'a', 'n', 'M'}},
        {"T", std::nullopt},
        {"TQ=x", std::nullopt},
        {"====", std::nullopt},
        {"TQ===", std::nullopt},
        {"TW-u", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(decodeBase64(c.text), c.expected) << c.text;
    // 256 is 85 groups of three and one byte over, so the round trip covers a partial last group
    // as well as every byte value.
    fixtures::Bytes all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
    EXPECT_EQ(decodeBase64(fixtures::base64(all)), all);
}
