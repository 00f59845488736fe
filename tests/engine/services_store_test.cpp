/*
 * Checks UserDefault, a key-value store kept in memory and written to an XML file by flush. The
 * tests write with one store and read back with a second one on the same path, so the values must
 * have gone through the file. A file that does not parse is moved aside to ".corrupt" and the
 * store starts empty. The later tests put flushing under stress, with a blocked temporary file, a
 * child process killed while writing, and several threads at once.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/core/Trace.h"
#include "engine/services/StoreFile.h"
#include "engine/services/UserDefault.h"
#include "services_fixtures.h"

using namespace engine;
using services_test::readFile;
using services_test::ScratchFolder;
using services_test::writeFile;

namespace fs = std::filesystem;

TEST(UserDefault, ValuesOfEveryTypeReadBackAfterReopeningAndMissingKeysGiveTheDefault) {
    ScratchFolder dir;
    const std::string path = dir.file("UserDefault.xml");
    // Serves as both key and value. Tabs and line ends are the hard part, because an XML parser
    // turns them into other blanks in an attribute unless they are written as character
    // references.
    const std::string awkward = "a \"quoted\" <tag> & \t tab\nnew line\r\n";
    {
        // The inner scope ends this store before the next one opens the file.
        UserDefault store(path);
        store.setBool("IsFirstTime", true);
        store.setBool("isAdColonyAdAvailable", false);
        store.setInt("MyMultiLanguageID", -6);
        // Compared for exact equality below, so the text form must have enough digits to give the
        // same float again.
        store.setFloat("volume", 0.1f);
        store.setString("name", "Grüße 😀");
        store.setString(awkward, awkward);
        store.setString("empty", "");
        ASSERT_TRUE(store.flush());
    }
    UserDefault store(path);
    EXPECT_TRUE(store.getBool("IsFirstTime", false));
    EXPECT_FALSE(store.getBool("isAdColonyAdAvailable", true));
    EXPECT_EQ(store.getInt("MyMultiLanguageID", 0), -6);
    EXPECT_EQ(store.getFloat("volume", 0.0f), 0.1f);
    EXPECT_EQ(store.getString("name"), "Grüße 😀");
    EXPECT_EQ(store.getString(awkward), awkward);
    // An empty string that was stored is a value and does not fall back to the default.
    EXPECT_EQ(store.getString("empty", "default"), "");

    EXPECT_TRUE(store.getBool("absent", true));
    EXPECT_EQ(store.getInt("absent", 42), 42);
    EXPECT_EQ(store.getFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(store.getString("absent", "d"), "d");
    // A value that is not of the asked type gives the default too.
    EXPECT_EQ(store.getInt("name", 7), 7);
    EXPECT_TRUE(store.getBool("MyMultiLanguageID", true));
    // 0.1 is not cut down to 0: text that is not a whole number gives the default.
    EXPECT_EQ(store.getInt("volume", 3), 3);
}

TEST(UserDefault, SetsAndFlushesAreTraced) {
    ScratchFolder dir;
    UserDefault store(dir.file("UserDefault.xml"));
    // Created after the store, so that nothing traced while opening is counted.
    TraceRecorder rec;
    store.setBool("isAdColonyAdAvailable", true);
    store.setInt("MyMultiLanguageID", 6);
    store.flush();
    auto events = rec.events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["kind"], "store");
    EXPECT_EQ(events[0]["key"], "isAdColonyAdAvailable");
    EXPECT_EQ(events[0]["value"], true);
    EXPECT_EQ(events[1]["value"], 6);
    EXPECT_EQ(events[2]["kind"], "store_flush");
}

TEST(UserDefault, SharedStoreLivesInTheWritableFolder) {
    ScratchFolder dir;
    // The writable folder is process-wide, so the old one is put back at the end.
    const std::string oldFolder = Paths::writableFolder();
    Paths::setWritableFolder(dir.path());
    UserDefault::shared().open(UserDefault::defaultPath());
    UserDefault::shared().setInt("MyMultiLanguageID", 3);
    ASSERT_TRUE(UserDefault::shared().flush());
    // A separate store reads the file, which shows that the shared store wrote to this folder and
    // not just to memory.
    EXPECT_EQ(UserDefault(dir.file("UserDefault.xml")).getInt("MyMultiLanguageID"), 3);
    UserDefault::shared().reload();
    EXPECT_EQ(UserDefault::shared().getInt("MyMultiLanguageID"), 3);
    Paths::setWritableFolder(oldFolder);
}

// Every cut of a good file either still holds all values (only trailing
// blanks cut) or is set aside as ".corrupt" with the store starting empty.
TEST(UserDefault, ATruncatedFileIsKeptAsCorruptAndTheStoreStartsFromDefaults) {
    StoreValues good = {{"IsFirstTime", "true"}, {"MyMultiLanguageID", "6"}};
    const std::string text = formatStoreFile(good);
    ScratchFolder dir;
    const std::string path = dir.file("UserDefault.xml");
    // Starts at 0, the empty file, which also counts as corrupt, and stops one byte short of the
    // full text.
    for (size_t cut = 0; cut < text.size(); ++cut) {
        // Removes what the previous cut left, so a ".corrupt" file found below comes from this
        // one.
        fs::remove(path + ".corrupt");
        writeFile(path, text.substr(0, cut));
        TraceRecorder rec;
        UserDefault store(path);
        // One key decides which of the two outcomes applies, and the other key must then agree. A
        // store that kept one value and lost the other fails either way.
        if (store.getInt("MyMultiLanguageID", -1) == 6) {
            EXPECT_TRUE(store.getBool("IsFirstTime")) << cut;
            EXPECT_FALSE(fs::exists(path + ".corrupt")) << cut;
            continue;
        }
        EXPECT_FALSE(store.getBool("IsFirstTime", false)) << cut;
        EXPECT_EQ(readFile(path + ".corrupt"), text.substr(0, cut)) << cut;
        // The bad file is moved, not copied, so the original path is free again.
        EXPECT_FALSE(fs::exists(path)) << cut;
        auto logs = rec.ofKind("log");
        ASSERT_EQ(logs.size(), 1u) << cut;
        EXPECT_NE(logs[0]["text"].get<std::string>().find("corrupt"), std::string::npos);
    }
}

TEST(UserDefault, UnreadableFilesOfEveryKindStartFromDefaultsAndTheNextFlushWritesAGoodFile) {
    const struct {
        const char* name;
        std::string data;
    } cases[] = {
        {"garbage", "this is not a store"},
        {"binary", std::string("\0\0\xff\xfe\x01", 5)},
        {"wrong root", "<settings><entry key=\"a\" value=\"1\"/></settings>"},
        {"entry without value", "<userDefault><entry key=\"a\"/></userDefault>"},
        {"two roots", "<userDefault/><userDefault/>"},
        {"unclosed", "<userDefault><entry key=\"a\" value=\"1\"/>"},
    };
    for (const auto& c : cases) {
        ScratchFolder dir;
        const std::string path = dir.file("UserDefault.xml");
        writeFile(path, c.data);
        UserDefault store(path);
        // The "wrong root" and "unclosed" files do contain a value of 1 for this key. Getting -1
        // shows that nothing is picked out of a file that is bad as a whole.
        EXPECT_EQ(store.getInt("a", -1), -1) << c.name;
        EXPECT_EQ(readFile(path + ".corrupt"), c.data) << c.name;
        store.setInt("a", 2);
        ASSERT_TRUE(store.flush()) << c.name;
        EXPECT_EQ(UserDefault(path).getInt("a"), 2) << c.name;
        // Writing the new file must leave the set-aside copy as it was.
        EXPECT_EQ(readFile(path + ".corrupt"), c.data) << c.name;
    }
}

TEST(UserDefault, AFailedFlushKeepsTheOldFileAndReportsFailure) {
    ScratchFolder dir;
    const std::string path = dir.file("UserDefault.xml");
    UserDefault store(path);
    store.setInt("a", 1);
    ASSERT_TRUE(store.flush());
    // A successful flush leaves no temporary file behind.
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    const std::string before = readFile(path);

    // A directory of that name cannot be opened for writing, which makes the flush fail before it
    // touches the real file.
    fs::create_directory(path + ".tmp");  // the temporary file cannot be made
    store.setInt("a", 2);
    TraceRecorder rec;
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(readFile(path), before);
    ASSERT_EQ(rec.ofKind("store_flush").size(), 1u);
    EXPECT_EQ(rec.ofKind("store_flush")[0]["ok"], false);
    EXPECT_EQ(rec.ofKind("log").size(), 1u);
    EXPECT_EQ(store.getInt("a"), 2);  // still in memory for the next flush

    fs::remove(path + ".tmp");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(UserDefault(path).getInt("a"), 2);

    // A missing parent folder is not created; the flush just reports failure.
    UserDefault nowhere(dir.file("no such folder/UserDefault.xml"));
    nowhere.setInt("a", 1);
    EXPECT_FALSE(nowhere.flush());
}

namespace {
// Kills and reaps a forked writer that a failed assertion left running.
struct ChildGuard {
    // Zero or less means there is nothing to kill. The check matters because kill treats 0 as the
    // caller's whole process group and -1 as every process it may signal.
    pid_t pid;
    ~ChildGuard() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
};
}  // namespace

// A writer killed (SIGKILL) at random points of a loop of flushes: what it
// flushed before is there, the file always reads as a whole store, and both
// values of a flush come from the same flush. VQ_STORE_KILL_ROUNDS sets the
// number of rounds (40 by default; the long run outside CI takes 1,000).
TEST(UserDefault, AWriterKilledMidFlushLosesNothingItFlushed) {
    ScratchFolder dir;
    const std::string path = dir.file("UserDefault.xml");
    const std::string payload(256 * 1024, 'x');  // makes each write long enough to be cut
    const char* roundsSetting = std::getenv("VQ_STORE_KILL_ROUNDS");
    const int rounds = roundsSetting ? std::atoi(roundsSetting) : 40;
    int expectAtLeast = 0;
    for (int round = 0; round < rounds; ++round) {
        // The child reports each flushed counter through this pipe. The parent closes its own
        // write end, because otherwise its reads would never see the end of the data after the
        // child dies.
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            UserDefault store(path);
            // Carries on from the stored counter, so the numbers keep growing from round to round.
            for (int i = store.getInt("counter", 0) + 1;; ++i) {
                store.setInt("counter", i);
                // The payload begins with the counter, which ties both values to one flush.
                store.setString("payload", std::to_string(i) + payload);
                // _exit skips the exit handlers and stream buffers inherited from the parent,
                // which would otherwise run or be written twice.
                if (!store.flush()) ::_exit(2);
                // Sent only once flush has succeeded, so every number the parent reads must
                // already be in the file.
                if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(3);
            }
        }
        ::close(pipeFds[1]);
        // Covers the assertions between here and the normal kill, which return from the test at
        // once when they fail.
        ChildGuard guard{child};
        int flushed = 0;
        // Waits for 2 to 6 flushes and then sleeps 0 to 4932 microseconds. Round 7, for example,
        // waits for 4 flushes and 959 microseconds.
        for (int seen = 0; seen < 2 + round % 5; ++seen)
            ASSERT_EQ(::read(pipeFds[0], &flushed, sizeof flushed), static_cast<ssize_t>(sizeof flushed));
        ::usleep(static_cast<useconds_t>(137 * (round % 37)));  // spread the kills over a flush
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The child has been reaped and its pid may be given to another process, so the guard must
        // not signal it.
        guard.pid = 0;
        // An exit status of 2 or 3 here would mean that a flush or a pipe write failed in the
        // child.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
        // Collects the numbers sent between the last read and the kill. The loop ends because the
        // child's death closed the last write end.
        int more;
        while (::read(pipeFds[0], &more, sizeof more) == static_cast<ssize_t>(sizeof more)) flushed = more;
        ::close(pipeFds[0]);

        UserDefault store(path);
        int counter = store.getInt("counter", -1);
        // The counter may be ahead of the reported number, since the kill can land after a flush
        // but before its report.
        EXPECT_GE(counter, flushed) << "round " << round;
        EXPECT_GE(counter, expectAtLeast);
        EXPECT_EQ(store.getString("payload"), std::to_string(counter) + payload) << "round " << round;
        EXPECT_FALSE(fs::exists(path + ".corrupt")) << "round " << round;
        expectAtLeast = counter;
        if (HasFailure()) return;  // later rounds would only repeat it
    }
}

TEST(UserDefault, ThreadsSettingAndFlushingAtOnceLoseNoValue) {
    ScratchFolder dir;
    const std::string path = dir.file("UserDefault.xml");
    UserDefault store(path);
    constexpr int kThreads = 8;
    constexpr int kRounds = 40;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&store, t] {
            const std::string key = "thread " + std::to_string(t);
            for (int i = 0; i < kRounds; ++i) {
                store.setInt(key, i);
                store.setString(key + " text", std::string(static_cast<size_t>(i), 'a'));
                // Each thread is the only writer of its own key, so a smaller number would mean
                // that another thread's work undid the set.
                if (store.getInt(key, -1) < i) ADD_FAILURE() << "a set went back";
                store.flush();
            }
        });
    }
    for (auto& thread : threads) thread.join();
    // No flush follows the join, so the file comes from the threads' own flushes. If an older
    // snapshot could overwrite a newer one, a last value of 39 would be missing here.
    UserDefault reread(path);
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(reread.getInt("thread " + std::to_string(t), -1), kRounds - 1);
        EXPECT_EQ(reread.getString("thread " + std::to_string(t) + " text").size(), size_t{kRounds - 1});
    }
}
