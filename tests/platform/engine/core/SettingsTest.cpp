// The settings store: typed values, persistence, surviving a killed process, and damaged or
// unusable store files.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Settings.h"
#include "support/PermissionChecks.h"

namespace Platform {
namespace {

// Writes settings to real files in a temporary folder named after the process, then reads them
// through a second Settings object to show what reached the disk. Between the two opens a test may
// cut, overwrite or replace the file, or kill the process that was writing it. Each test takes its
// path from this function, which clears what an earlier use of the same name left there. The
// checked values at the end use a store that is never opened and so lives in memory.
std::string TempStore(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / ("portal-settings-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto path = dir / name;
    std::filesystem::remove(path);
    std::filesystem::remove(path.string() + "-wal");
    std::filesystem::remove(path.string() + "-shm");
    return path.string();
}

TEST(Settings, TypedValuesDefaultsAndPersistence) {
    const std::string path = TempStore("typed.db");
    {
        Settings s;
        ASSERT_TRUE(s.Open(path));
        s.SetString("userName", "Nguyễn Văn A");
        s.SetInt("UserLanguage", 2);
        s.SetInt64("big", 9007199254740993LL);  // 2^53 + 1 survives exactly
        s.SetFloat("volume", 0.25f);
        s.SetString("gone", "x");
        s.DeleteKey("gone");
        // The key holds a string, so the caller's default of -1 comes back and the text is not
        // converted.
        EXPECT_EQ(s.GetInt("userName", -1), -1);  // another type reads as the default
        EXPECT_EQ(s.GetString("missing", "def"), "def");
        EXPECT_TRUE(s.Save());
    }
    Settings s;
    ASSERT_TRUE(s.Open(path));
    EXPECT_EQ(s.GetString("userName"), "Nguyễn Văn A");
    EXPECT_EQ(s.GetInt("UserLanguage"), 2);
    EXPECT_EQ(s.GetInt64("big"), 9007199254740993LL);
    EXPECT_FLOAT_EQ(s.GetFloat("volume"), 0.25f);
    EXPECT_FALSE(s.HasKey("gone"));
    s.DeleteAll();
    ASSERT_TRUE(s.Save());
    Settings again;
    ASSERT_TRUE(again.Open(path));
    EXPECT_FALSE(again.HasKey("userName"));
}

// The files of the store's folder whose names start with the store's own name.
std::vector<std::string> Beside(const std::string& path) {
    std::vector<std::string> names;
    const auto store = std::filesystem::path(path).filename().string();
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
        const auto name = e.path().filename().string();
        // Keeps only the tail after the store's name, so a caller gets the full path back by
        // appending it to the store's path. Side files such as -wal do not count.
        if (name.starts_with(store + ".damaged-")) names.push_back(name.substr(store.size()));
    }
    return names;
}

TEST(Settings, ADamagedStoreIsMovedAsideAndAFreshOneTakesItsPlace) {
    enum class Damage { Truncated, RandomBytes, Folder };
    struct Case {
        const char* label;
        Damage damage;
    } cases[] = {{"cut short", Damage::Truncated}, {"random bytes", Damage::RandomBytes}, {"a folder in its place", Damage::Folder}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string path = TempStore("damaged.db");
        // Leftovers of the case before would spoil the count of one below; remove_all is needed
        // because the thing moved aside may be a folder.
        for (const auto& old : Beside(path)) std::filesystem::remove_all(path + old);
        {
            Settings s;
            ASSERT_TRUE(s.Open(path));
            // The values alone come to 20,000 bytes, so cutting the file to 5000 is sure to lose
            // some.
            for (int i = 0; i < 200; ++i) s.SetString("key" + std::to_string(i), std::string(100, 'v'));
            ASSERT_TRUE(s.Save());
        }
        // With the side files gone, the reopened store has only the damaged file to go by.
        std::filesystem::remove(path + "-wal");
        std::filesystem::remove(path + "-shm");
        switch (c.damage) {
            case Damage::Truncated: std::filesystem::resize_file(path, 5000); break;
            case Damage::RandomBytes: {
                std::string noise(9000, '\0');
                uint32_t x = 12345;
                // Unsigned arithmetic wraps at 32 bits and the cast keeps the low byte, so the
                // fixed seed gives the same noise on every run.
                for (auto& ch : noise) ch = static_cast<char>(x = x * 1103515245u + 12345u);
                std::ofstream(path, std::ios::binary | std::ios::trunc) << noise;
                break;
            }
            case Damage::Folder:
                std::filesystem::remove(path);
                std::filesystem::create_directories(path);
                break;
        }
        LogCapture log;
        Settings s;
        ASSERT_TRUE(s.Open(path)) << log.Joined();
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << log.Joined();
        EXPECT_TRUE(log.Contains("moved aside")) << log.Joined();
        // Must stop the test on failure, as the next line reads element 0.
        ASSERT_EQ(Beside(path).size(), 1u);
        EXPECT_TRUE(std::regex_match(Beside(path)[0], std::regex(R"(\.damaged-\d{8}-\d{6})"))) << Beside(path)[0];
        // The fresh store keeps what is saved in it.
        s.SetString("userName", "an");
        ASSERT_TRUE(s.Save());
        Settings again;
        ASSERT_TRUE(again.Open(path));
        EXPECT_EQ(again.GetString("userName"), "an");
        EXPECT_FALSE(again.HasKey("key1"));
    }
}

TEST(Settings, AStoreThatCannotBeMovedAsideIsReportedOnce) {
    const std::string path = TempStore("locked.db");
    std::filesystem::create_directories(path);  // unusable, and its folder will not take a rename
    const auto folder = std::filesystem::path(path).parent_path();
    // Renaming an entry needs write permission on the folder that holds it, so this blocks the
    // move aside.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    {
        Testing::PermissionChecks asUser;
        LogCapture log;
        Settings s;
        EXPECT_FALSE(s.Open(path));
        s.SetInt("x", 1);
        EXPECT_EQ(s.GetInt("x"), 1);  // kept in memory for the run
        EXPECT_FALSE(s.Save());
        s.SetInt("y", 2);
        EXPECT_FALSE(s.Save());
        // One warning covers the failed Open and both failed Saves.
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << log.Joined();
        EXPECT_TRUE(log.Contains("nor moved aside")) << log.Joined();
    }
    // Needed before the cleanup below and by later tests that share the folder. The block above
    // uses no ASSERT, so a failed check there cannot skip this line.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    std::filesystem::remove_all(path);
}

// A child process writes pairs of values that belong together and saves after each pair; the
// parent kills it at an arbitrary moment. Reopened, the store reads, and the pair is whole.
TEST(Settings, SurvivesAKilledProcessMidWrite) {
    const std::string path = TempStore("killed.db");
    for (int round = 0; round < 5; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            Settings s;
            if (!s.Open(path)) _exit(3);
            // The store is kept between rounds, so the child counts on from the last saved number.
            for (int64_t i = s.GetInt64("a") + 1;; ++i) {
                s.SetInt64("a", i);
                // The length changes with i, so a payload from another save shows: for i = 7 it is
                // 1007 letters and "7", 1008 bytes.
                s.SetString("payload", std::string(static_cast<size_t>(1000 + i % 5000), 'x') + std::to_string(i));
                s.SetInt64("b", i);
                if (!s.Save()) _exit(4);
                // Sent only after Save has returned, so each byte the parent reads stands for one
                // completed save.
                char c = 1;
                if (write(fds[1], &c, 1) != 1) _exit(5);
            }
        }
        // While the parent held this end open, a child that exited early would leave the read
        // below waiting forever.
        close(fds[1]);
        // Wait for a number of completed saves (varying per round), then kill without warning.
        char c;
        // Waits for 5, 12, 19, 26 and 33 saves in turn; the child keeps writing meanwhile, so the
        // stored number may be higher.
        for (int n = 0; n < 5 + round * 7; ++n) ASSERT_EQ(read(fds[0], &c, 1), 1);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        close(fds[0]);
        // False if the child left by one of its own _exit calls, which means a failed open, save
        // or write.
        ASSERT_TRUE(WIFSIGNALED(status));

        Settings s;
        ASSERT_TRUE(s.Open(path)) << "round " << round;
        const int64_t a = s.GetInt64("a");
        EXPECT_GT(a, 0);
        EXPECT_EQ(s.GetInt64("b"), a);
        const std::string p = s.GetString("payload");
        EXPECT_EQ(p.size(), static_cast<size_t>(1000 + a % 5000) + std::to_string(a).size());
        EXPECT_TRUE(p.ends_with(std::to_string(a)));
    }
}

TEST(CheckedSettings, EditedValueReadsAsZero) {
    Settings store;
    CheckedSettings checked(store, "salt");
    checked.SetInt("gold", 123456789012LL);
    EXPECT_EQ(checked.GetInt64("gold"), 123456789012LL);
    // Goes past the wrapper, which then reads 0; an absent key differs in giving the caller's
    // default.
    store.SetInt64("gold", 999);  // edited behind the check's back
    EXPECT_EQ(checked.GetInt64("gold"), 0);
    EXPECT_EQ(checked.GetInt64("absent", 5), 5);
    CheckedSettings otherSalt(store, "pepper");
    checked.SetInt("gold", 10);
    EXPECT_EQ(otherSalt.GetInt64("gold"), 0);
}

}  // namespace
}  // namespace Platform
