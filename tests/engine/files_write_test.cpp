/*
 * Checks which folder FileUtils writes to and what a write promises: it replaces the whole file or
 * leaves the old one alone, and it does not leave the writable folder through a relative name.
 * Each test works in its own temporary root and collects log lines, so that a failure can be
 * matched to its message. The override path and the log sink are shared by the process, so
 * TearDown resets both.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"
#include "files_temporary_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable (or unsets it for none) and puts the old value back afterwards.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
        // Copied at once, since changing the environment may invalidate the pointer.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        set(value);
    }
    ~ScopedEnvironment() { set(old_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    // No value removes the variable, while an empty string sets it to empty. The default-folder
    // test needs both cases.
    void set(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

    // Not a copy: the name has to outlive the object.
    const char* name_;
    std::optional<std::string> old_;
};

// Lists one level only, in no particular order; a subfolder counts as one name.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

class WritableFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override {
        // An empty path removes the override, so the next test starts from the default folder.
        files.setWritablePath("");
        setLogSink({});
    }

    FileUtils& files = FileUtils::getInstance();
    TemporaryFolder root;
    std::vector<std::string> logged;
};

TEST_F(WritableFolderTest, DefaultFollowsXdgDataHomeThenHome) {
    struct Case {
        std::optional<std::string> xdgDataHome;
        std::string expected;
    };
    // A closing slash on XDG_DATA_HOME must not be doubled. When the variable is unset, empty or
    // relative, the folder under HOME is used instead.
    const std::vector<Case> cases = {
        {root / "xdg", root / "xdg/pomerune/"},
        {root / "xdg/", root / "xdg/pomerune/"},
        {std::nullopt, root / "home/.local/share/pomerune/"},
        {"", root / "home/.local/share/pomerune/"},
        {"relative/data", root / "home/.local/share/pomerune/"},
    };
    // Keeps the fallback cases inside the temporary root instead of the real home folder.
    const ScopedEnvironment home("HOME", root / "home");
    for (const Case& c : cases) {
        // Made anew in each round, so the variable is back to its old value before the next case.
        const ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgDataHome);
        const std::string path = files.getWritablePath();
        EXPECT_EQ(path, c.expected) << c.xdgDataHome.value_or("(unset)");
        // Nothing in this test creates the folder, so it must exist by the time the path is
        // returned.
        EXPECT_TRUE(fs::is_directory(path)) << path;
    }
}

TEST_F(WritableFolderTest, OverrideWinsUntilCleared) {
    const ScopedEnvironment xdg("XDG_DATA_HOME", root / "xdg");
    files.setWritablePath(root / "data/dir");
    EXPECT_EQ(files.getWritablePath(), root / "data/dir/");
    EXPECT_TRUE(fs::is_directory(root / "data/dir"));

    files.setWritablePath("");
    EXPECT_EQ(files.getWritablePath(), root / "xdg/pomerune/");
}

TEST_F(WritableFolderTest, UncreatableFolderIsLogged) {
    // A plain file cannot contain a folder, so creation fails even for a user whom permissions
    // would not stop.
    root.write("blocker", "a file where a folder should be");
    files.setWritablePath(root / "blocker/data");
    // The path is still returned, and setting and getting it together log the problem once.
    EXPECT_EQ(files.getWritablePath(), root / "blocker/data/");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("cannot create the writable directory"), std::string::npos);
}

TEST_F(WritableFolderTest, WritesReplaceWholeFilesAndLeaveNoTemporaries) {
    files.setWritablePath(root / "data");
    ASSERT_TRUE(files.writeStringToFile("first version", "settings.json"));
    ASSERT_TRUE(files.writeStringToFile("second", "settings.json"));
    const std::vector<std::uint8_t> picture = {0x89, 'P', 'N', 'G', 0x00, 0xff};
    ASSERT_TRUE(files.writeDataToFile(picture, "posts/picture.png"));
    // An absolute name is taken as it is, outside the writable folder, and its missing parent
    // folder is created.
    ASSERT_TRUE(files.writeStringToFile("absolute", root / "elsewhere/file.txt"));

    EXPECT_EQ(files.getStringFromFile(root / "data/settings.json"), "second");
    EXPECT_EQ(files.getDataFromFile(root / "data/posts/picture.png"), picture);
    EXPECT_EQ(files.getStringFromFile(root / "elsewhere/file.txt"), "absolute");
    // The two names are settings.json and posts; a leftover temporary file here would make a
    // third.
    EXPECT_EQ(namesIn(root / "data").size(), 2u);
    EXPECT_TRUE(logged.empty());
}

TEST_F(WritableFolderTest, WriteClimbingOutOfTheWritableFolderIsRefused) {
    files.setWritablePath(root / "data");
    // Each of the three refusals must log one line, which the count below relies on.
    for (const std::string path : {"", "../escape.txt", "posts/../../escape.txt"}) {
        EXPECT_FALSE(files.writeStringToFile("x", path)) << path;
    }
    EXPECT_FALSE(fs::exists(root / "escape.txt"));
    EXPECT_EQ(logged.size(), 3u);
}

TEST_F(WritableFolderTest, FailedWriteLeavesTheOldFile) {
    files.setWritablePath(root / "data");
    ASSERT_TRUE(files.writeStringToFile("old save", "save.db"));

    // A file-size limit makes the write fail half-way, as a full disk would.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so it can be raised again without privileges. The new
    // content of 4096 bytes is far above 16.
    small.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool written = files.writeStringToFile(std::string(4096, 'n'), "save.db");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Limit and handler apply to the whole process, so both are put back before any check can
    // print or write.
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(files.getStringFromFile(root / "data/save.db"), "old save");
    // The unfinished temporary file must be gone as well.
    EXPECT_EQ(namesIn(root / "data"), std::vector<std::string>{"save.db"});
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("cannot write " + root / "data/save.db"), std::string::npos);
}

}  // namespace
}  // namespace engine
