// The program without a display, and with --demo: the demo plays headless and its pictures go
// into a temporary folder only.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/ImageIO.h"
#include "tests/e2e/ProgramRun.h"
#include "tests/storage/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

// Runs the program with nothing in its environment but a home, a data home and a temporary
// folder of the test's own: no DISPLAY, no WAYLAND_DISPLAY, no XDG_RUNTIME_DIR.
ProgramRun runWithoutDisplay(const fs::path& sandbox, const std::vector<std::string>& args) {
    const std::vector<std::string> environment = {
        "HOME=" + (sandbox / "home").string(), "XDG_DATA_HOME=" + (sandbox / "data_home").string(),
        "TMPDIR=" + (sandbox / "tmp").string()};
    fs::create_directories(sandbox / "tmp");
    return runProgram(sandbox, args, &environment);
}

TEST(DemoProgramTest, WithoutADisplayOrWithDemoTheDemoWritesItsPicturesIntoATemporaryFolder) {
    const struct {
        std::vector<std::string> args;
        const char* firstLine;
    } cases[] = {
        {{},
         "pomerune: no display: neither DISPLAY nor WAYLAND_DISPLAY is set; playing the "
         "demo headless instead"},
        {{"--demo"}, nullptr},
    };
    for (const auto& c : cases) {
        const TemporaryDirectory sandbox;
        const ProgramRun run = runWithoutDisplay(sandbox.getPath(), c.args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "") << "no noise before or after";
        if (c.firstLine) {
            EXPECT_EQ(run.out.substr(0, run.out.find('\n')), c.firstLine);
        }
        EXPECT_FALSE(fs::exists(sandbox.getPath() / "data_home")) << "the real data untouched";
        EXPECT_FALSE(fs::exists(sandbox.getPath() / "home"));

        std::vector<fs::path> demoFolders;
        for (const fs::directory_entry& entry : fs::directory_iterator(sandbox.getPath() / "tmp")) {
            demoFolders.push_back(entry.path());
        }
        ASSERT_EQ(demoFolders.size(), 1u);
        const fs::path& folder = demoFolders.front();
        EXPECT_NE(run.out.find(folder.string()), std::string::npos) << run.out;
        for (const char* name : {"title.png", "opening.png", "room.png", "level_up.png", "next.png",
                                 "contact_sheet.png"}) {
            const engine::RefPtr<engine::Texture> picture =
                engine::ImageIO::loadImage((folder / name).string());
            ASSERT_TRUE(picture) << name;
            EXPECT_GT(picture->getWidth(), 0);
        }
        const engine::RefPtr<engine::Texture> sheet =
            engine::ImageIO::loadImage((folder / "contact_sheet.png").string());
        EXPECT_GT(sheet->getWidth(), 5 * 320) << "five shots side by side";
    }
}

}  // namespace
