/*
 * Sends posts through the native bridge and checks what the desktop host leaves on disk, which
 * callbacks come back and which alert opens. The helper post() also runs one frame, because
 * callbacks wait for the bridge's poll; their names then stand in events in the order they came.
 * savedFiles() walks the data directory afterwards. Source pictures live in a second temporary
 * directory, so they are not counted among the saved files.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Native.h"
#include "tests/desktop/DesktopHostFixture.h"

namespace {

// Binary mode keeps line ends as stored, so contents compare byte for byte. A file that cannot be
// opened reads as an empty string and fails the comparison.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PostsTest : public DesktopHostTest {
  protected:
    void post(const std::string& text, const std::string& image) {
        Native_TwitterPost(
            text, image, "", [this] { events.push_back("success"); },
            [this] { events.push_back("failure"); }, [this] { events.push_back("cancel"); },
            [this] { events.push_back("always"); });
        // Zero seconds: the bridge is polled, but the host's time does not move on.
        runFrames(1, 0.0f);
    }
    std::filesystem::path postsFolder() const { return dataDirectory() / "posts"; }
    // Walks the whole data directory rather than the posts folder alone, so a file that landed
    // beside the folder is found too.
    std::vector<std::filesystem::path> savedFiles() const {
        std::vector<std::filesystem::path> files;
        // With the error code, a data directory that cannot be opened gives an empty list instead
        // of an exception.
        std::error_code ignored;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(dataDirectory(), ignored)) {
            // This check follows links: a link to an existing file counts, one whose target does
            // not exist is left out.
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        return files;
    }
    // A picture outside the data directory, as a path.
    std::filesystem::path writePicture(const std::string& name) {
        const std::filesystem::path file = pictures.getPath() / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << "PNG bytes";
        return file;
    }

    TemporaryDirectory pictures;
    std::vector<std::string> events;
};

// The name a post of that moment starts from.
std::string postStem(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    // The stem is 20 characters for a four-digit year, so it fits with its terminator; a post at
    // 14:07:09 ends in _140709.
    char text[32];
    std::strftime(text, sizeof text, "post_%Y%m%d_%H%M%S", &local);
    return text;
}

TEST_F(PostsTest, APostSavesItsTextAndACopyOfItsPictureAndConfirms) {
    startHost();
    post("ぽめるねのプロフィール #pomerune", writePicture("screenshot_42.png").string());
    EXPECT_EQ(events, (std::vector<std::string>{"success", "always"}));
    const std::vector<std::filesystem::path> files = savedFiles();
    ASSERT_EQ(files.size(), 2u);
    for (const std::filesystem::path& file : files) {
        EXPECT_EQ(file.parent_path(), postsFolder());
        const std::string content = readFile(file);
        // Directory order is unspecified, so the extension tells the text from the picture.
        if (file.extension() == ".txt") {
            EXPECT_EQ(content, "ぽめるねのプロフィール #pomerune\n");
        } else {
            EXPECT_EQ(content, "PNG bytes");
            EXPECT_NE(file.filename().string().find("screenshot_42.png"), std::string::npos);
        }
    }
    ASSERT_TRUE(host->isAlertOpen());
    EXPECT_NE(host->getOpenAlert()->message.find("posts/"), std::string::npos);
}

// The game's capture, written into the data folder for the post alone, goes into the post; a
// picture from anywhere else is only copied.
TEST_F(PostsTest, TheGamesCaptureGoesIntoThePostAndOtherPicturesStay) {
    startHost();
    const std::filesystem::path elsewhere = writePicture("screenshot_41.png");
    const std::filesystem::path capture = dataDirectory() / "screenshot_42.png";
    std::ofstream(capture, std::ios::binary) << "PNG bytes";
    post("capture", capture.string());
    post("elsewhere", elsewhere.string());
    EXPECT_EQ(events, (std::vector<std::string>{"success", "always", "success", "always"}));
    EXPECT_FALSE(std::filesystem::exists(capture));
    EXPECT_TRUE(std::filesystem::exists(elsewhere));
    const std::vector<std::filesystem::path> files = savedFiles();
    // Two posts of two files each. A capture left behind would be a fifth file, outside the posts
    // folder.
    EXPECT_EQ(files.size(), 4u);
    for (const std::filesystem::path& file : files) {
        EXPECT_EQ(file.parent_path(), postsFolder()) << file;
    }
}

TEST_F(PostsTest, NoTextOrPictureNameCanPlaceAFileOutsideThePostsFolder) {
    startHost();
    const std::filesystem::path picture = writePicture("x.png");
    // Each name resolves to the same real picture, so the posts succeed and only the name they
    // carry can lead the copy astray.
    host->setAssetResolver([&](const std::string&) { return picture.string(); });
    for (const char* name : {"../evil.png", "../../evil.png", "/tmp/evil.png", "..", "a/b/..."}) {
        SCOPED_TRACE(name);
        events.clear();
        post(std::string("../") + name + "\n../x", name);
        EXPECT_EQ(events, (std::vector<std::string>{"success", "always"}));
    }
    const std::vector<std::filesystem::path> files = savedFiles();
    // Five names, each with a text and a picture, make 10; an overwritten file would lower the
    // count.
    EXPECT_EQ(files.size(), 10u) << "posts of the same second keep apart";
    for (const std::filesystem::path& file : files) {
        EXPECT_EQ(file.parent_path(), postsFolder()) << file;
    }
    // Where "../../evil.png" would lead when taken from the posts folder.
    EXPECT_FALSE(std::filesystem::exists(dataDirectory().parent_path() / "evil.png"));
}

TEST_F(PostsTest, AnAssetNameIsResolvedAndAMissingPictureFailsWithoutLeavingFiles) {
    startHost();
    const std::filesystem::path asset = writePicture("collection_ota_1.png");
    host->setAssetResolver([&](const std::string& name) {
        return name == "collection_ota_1.png" ? asset.string() : std::string();
    });
    post("fan", "collection_ota_1.png");
    EXPECT_EQ(events, (std::vector<std::string>{"success", "always"}));
    EXPECT_EQ(savedFiles().size(), 2u);

    events.clear();
    // The resolver knows one name only, so this post has no picture to copy; the count of files
    // must stay at 2, without even its text.
    post("fan", "no_such_picture.png");
    EXPECT_EQ(events, (std::vector<std::string>{"failure", "always"}));
    EXPECT_EQ(savedFiles().size(), 2u);
}

TEST_F(PostsTest, LinksInOrForThePostsFolderAreNeverFollowed) {
    namespace fs = std::filesystem;
    startHost();
    const fs::path picture = writePicture("shot.png");
    const TemporaryDirectory outside;
    fs::create_directory(postsFolder());
    // Links planted under the names the next posts would take, leading out of the folder.
    const std::time_t now = std::time(nullptr);
    // The clock may tick between reading it and the post, so the names of this second and the next
    // two are taken.
    for (std::time_t when = now; when <= now + 2; ++when) {
        const std::string stem = postStem(when);
        // The targets do not exist, so savedFiles() skips these links, while writing through one
        // would create a file in the outside folder.
        fs::create_symlink(outside.getPath() / (stem + ".txt"), postsFolder() / (stem + ".txt"));
        fs::create_symlink(outside.getPath() / (stem + ".png"),
                           postsFolder() / (stem + "_shot.png"));
    }
    post("text", picture.string());
    EXPECT_EQ(events, (std::vector<std::string>{"success", "always"}));
    EXPECT_EQ(savedFiles().size(), 2u);

    // The game's own capture in the data directory, replaced by a link to a file elsewhere.
    events.clear();
    fs::create_symlink(picture, dataDirectory() / "screenshot_1.png");
    post("text", (dataDirectory() / "screenshot_1.png").string());
    EXPECT_EQ(events, (std::vector<std::string>{"failure", "always"}));

    // The folder itself a link to another one.
    events.clear();
    // remove_all deletes the planted links themselves and does not follow them.
    fs::remove_all(postsFolder());
    fs::create_symlink(outside.getPath(), postsFolder());
    post("text", picture.string());
    EXPECT_EQ(events, (std::vector<std::string>{"failure", "always"}));
    // Checked last, so it covers all three posts: none of them wrote through a link.
    EXPECT_TRUE(fs::is_empty(outside.getPath()));
}

}  // namespace
