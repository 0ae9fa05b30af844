/*
 * Checks that output is written whole or not at all, and that it replaces nothing but a regular
 * file. A table of things that may stand at the path, such as a pipe, a folder or a link, is run
 * against the helper itself and then against the picture and text writers built on it. After each
 * refusal the folder is inspected for a followed link, a changed target or a leftover partial
 * file. The last test runs a headless application whose screenshot meets a pipe.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core_test_support.h"
#include "engine/app/Application.h"
#include "engine/app/RunApplication.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/ImageIO.h"
#include "engine/assets/OutputFile.h"
#include "engine/assets/Texture.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "files_temporary_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string. Do not use it on a pipe, whose opening
// would wait for a writer.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every name in the folder, so that a test sees a partial file left behind.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // The order of a directory listing is unspecified, and the tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

// What may stand at an output's path before the write: a name for the case and how to make it.
struct Standing {
    const char* what;
    std::function<void(const TemporaryFolder&, const std::string& path)> make;
};

// Opening a pipe for writing normally waits for a reader, so a writer that opened the path before
// looking at it could hang the test instead of failing it.
const std::vector<Standing>& refusedThings() {
    static const std::vector<Standing> things = {
        {"a pipe", [](const TemporaryFolder&,
                      const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a folder",
         [](const TemporaryFolder&, const std::string& path) { fs::create_directory(path); }},
        {"a link to a file",
         [](const TemporaryFolder& folder, const std::string& path) {
             fs::create_symlink(folder.write("target", "kept"), path);
         }},
        {"a link to a device",
         [](const TemporaryFolder&, const std::string& path) {
             fs::create_symlink("/dev/null", path);
         }},
        {"a dangling link",
         [](const TemporaryFolder& folder, const std::string& path) {
             fs::create_symlink(folder / "nowhere", path);
         }},
    };
    return things;
}

void expectUntouched(const Standing& thing, const TemporaryFolder& folder,
                     const std::string& path) {
    // Reads the type of the entry itself. `status` would follow an intact link to a file and
    // report a regular file.
    const fs::file_status status = fs::symlink_status(path);
    EXPECT_NE(status.type(), fs::file_type::regular) << thing.what << " became a file";
    EXPECT_FALSE(fs::exists(folder / "nowhere")) << thing.what << ": the link was followed";
    // Present only in the case of a link to a file, where its content shows whether a write went
    // through the link.
    if (fs::exists(folder / "target")) {
        EXPECT_EQ(contentOf(folder / "target"), "kept") << thing.what;
    }
    for (const std::string& name : namesIn(folder.path())) {
        EXPECT_EQ(name.find(".partial-"), std::string::npos) << thing.what << ": " << name;
    }
}

TEST(OutputFileTest, WritesAFreePathAndReplacesOnlyARegularFile) {
    TemporaryFolder folder;
    std::string failure;
    const std::string path = folder / "out.txt";
    ASSERT_TRUE(writeOutputFile(path, "first", failure)) << failure;
    ASSERT_TRUE(writeOutputFile(path, "second", failure, {.durable = true})) << failure;
    EXPECT_EQ(contentOf(path), "second");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out.txt"});
    // Read and write for the owner and read for the others make 0644. It is checked after the
    // second write, so it covers the file that took the first one's place.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

TEST(OutputFileTest, RefusesWhatIsNoRegularFileAndLeavesItAsItWas) {
    for (const Standing& thing : refusedThings()) {
        // Made anew for each thing, as they all stand at the same name.
        TemporaryFolder folder;
        const std::string path = folder / "out.txt";
        thing.make(folder, path);
        // An empty answer would mean that the path may be written. The write below has to refuse
        // by itself as well.
        EXPECT_NE(whyNotAnOutputFile(path), "") << thing.what;
        std::string failure;
        EXPECT_FALSE(writeOutputFile(path, "new", failure)) << thing.what;
        EXPECT_NE(failure.find(path + " is there and is not a regular file"), std::string::npos)
            << failure;
        expectUntouched(thing, folder, path);
    }
}

TEST(OutputFileTest, AFailedWriteLeavesTheOldFileAndNoPartialOne) {
    TemporaryFolder folder;
    const std::string path = folder.write("out.txt", "old");
    std::string failure;
    // Puts half of the content out before it fails, so a writer working straight on the path would
    // already have spoiled the old file. Its reason ends up after the path in `failure`.
    const OutputWriter failing = [](std::FILE* file, std::string& reason) {
        std::fputs("half", file);
        reason = "the encoder gave up";
        return false;
    };
    EXPECT_FALSE(writeOutputFile(path, failing, failure));
    EXPECT_EQ(failure, "cannot write " + path + ": the encoder gave up");
    EXPECT_EQ(contentOf(path), "old");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out.txt"});
    // A missing parent folder is an error and is not created; so is an empty path.
    EXPECT_FALSE(writeOutputFile(folder / "no folder/out.txt", "new", failure));
    EXPECT_FALSE(writeOutputFile("", "new", failure));
}

// The engine's writers all go through the helper.
TEST(OutputFileTest, PicturesAndWholeFilesRefuseWhatIsNoRegularFile) {
    setLogSink([](std::string_view) {});
    const RefPtr<Texture> picture = Texture::create(2, 2);
    ASSERT_TRUE(picture);
    // Both writers are reduced to a path in and success out, so that one loop runs each against
    // the five refused things.
    const std::vector<std::pair<const char*, std::function<bool(const std::string&)>>> writers = {
        {"savePng",
         [&picture](const std::string& path) { return ImageIO::savePng(*picture, path); }},
        {"writeStringToFile",
         [](const std::string& path) {
             return FileUtils::getInstance().writeStringToFile("new", path);
         }},
    };
    for (const auto& [writer, write] : writers) {
        for (const Standing& thing : refusedThings()) {
            TemporaryFolder folder;
            const std::string path = folder / "out.png";
            thing.make(folder, path);
            EXPECT_FALSE(write(path)) << writer << " over " << thing.what;
            expectUntouched(thing, folder, path);
        }
    }
    setLogSink({});
}

// An application with just enough to run frames: an empty scene in a 64 by 64 design.
class BlankApplication : public Application {
  public:
    std::string getWindowTitle() const override { return "blank"; }
    Size getDesignSize() const override { return {64.0f, 64.0f}; }
    bool applicationDidFinishLaunching() override {
        Director::getInstance().runWithScene(Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// With four frames and a screenshot at every second one, frames 2 and 4 are due. Frame 2 meets the
// pipe and is refused, yet the run goes on and writes frame 4; the exit code of 1 tells of the
// lost one.
TEST(OutputFileTest, HeadlessFramesNeverReplaceAPipeNamedLikeOne) {
    setLogSink([](std::string_view) {});
    Director::getInstance().reset();
    TemporaryFolder folder;
    const std::string pipe = folder / "frame_000002.png";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    AppOptions options;
    options.headless = true;
    options.frames = 4;
    options.screenshotEvery = 2;
    options.screenshotDir = folder.path().string();
    BlankApplication app;
    EXPECT_EQ(runApplication(app, options, "pomerune"), 1);
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_regular_file(folder / "frame_000004.png"));
    Director::getInstance().reset();
    setLogSink({});
}

}  // namespace
}  // namespace engine
