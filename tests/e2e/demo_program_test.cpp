// The program without a display, and with --demo: the demo plays headless and its pictures go
// into a temporary folder only.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/ImageIO.h"
#include "tests/storage/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

// The status stays -1 when the child could not be started or was ended by a signal, so a test
// expecting 0 fails in both cases.
struct DemoRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program with nothing in its environment but a home, a data home and a temporary
// folder of the test's own: no DISPLAY, no WAYLAND_DISPLAY, no XDG_RUNTIME_DIR.
DemoRun runProgram(const fs::path& sandbox, const std::vector<std::string>& args) {
    std::vector<std::string> all = {POMERUNE_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    // The home and data home are only named here, never created. If either exists after the run,
    // the program made it, and that is what the test checks.
    std::vector<std::string> environment = {"HOME=" + (sandbox / "home").string(),
                                            "XDG_DATA_HOME=" + (sandbox / "data_home").string(),
                                            "TMPDIR=" + (sandbox / "tmp").string()};
    // Unlike the two homes, the temporary folder has to exist before the run, because the demo
    // makes its own folder inside it.
    fs::create_directories(sandbox / "tmp");
    std::vector<char*> argv;
    for (std::string& arg : all) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    // The output files lie beside tmp and not in it, so that a listing of tmp shows only what the
    // program left there.
    const std::string out = (sandbox / "stdout.txt").string();
    const std::string err = (sandbox / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    DemoRun run;
    if (posix_spawn(&child, POMERUNE_PROGRAM, &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        // The files are read only after the child has ended; read earlier, they could be
        // incomplete.
        waitpid(child, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    const auto read = [](const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    run.out = read(out);
    run.err = read(err);
    return run;
}

TEST(DemoProgramTest, WithoutADisplayOrWithDemoTheDemoWritesItsPicturesIntoATemporaryFolder) {
    // A null firstLine skips the check of the opening line: the notice about the missing display
    // is expected only when the demo was not asked for.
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
        // A new sandbox for each case keeps the folder of the first run out of the count for the
        // second.
        const TemporaryDirectory sandbox;
        const DemoRun run = runProgram(sandbox.getPath(), c.args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "") << "no noise before or after";
        if (c.firstLine) {
            // Without a newline find gives npos, and substr then takes the whole output.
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
        // The program has to print where the pictures went, as the folder's name is not known
        // beforehand.
        EXPECT_NE(run.out.find(folder.string()), std::string::npos) << run.out;
        for (const char* name : {"title.png", "opening.png", "room.png", "level_up.png", "next.png",
                                 "contact_sheet.png"}) {
            const engine::RefPtr<engine::Texture> picture =
                engine::ImageIO::loadImage((folder / name).string());
            ASSERT_TRUE(picture) << name;
            EXPECT_GT(picture->getWidth(), 0);
        }
        // The loop above has already asserted that this picture loads, so it is used here without
        // another check.
        const engine::RefPtr<engine::Texture> sheet =
            engine::ImageIO::loadImage((folder / "contact_sheet.png").string());
        // Five shots of 320 take 1600 pixels; the sheet must be wider than that, not just equal.
        EXPECT_GT(sheet->getWidth(), 5 * 320) << "five shots side by side";
    }
}

}  // namespace
