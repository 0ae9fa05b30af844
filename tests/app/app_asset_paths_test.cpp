/*
 * Checks how the program finds its generated asset folder and in which order asset folders are
 * searched. The tests build real folders in temporary directories and vary the stamp file, which
 * decides whether a folder counts as generated.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/AssetPaths.h"
#include "tests/storage/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

// Makes the folder, or accepts one that already exists, so a test can call it again later to add
// the stamp.
void makeAssetsFolder(const fs::path& folder, bool stamped) {
    fs::create_directories(folder);
    if (stamped) {
        // The unnamed stream creates an empty file and closes it at once; the stamp needs no
        // content here.
        std::ofstream(folder / AssetPaths::GENERATED_STAMP);
    }
}

TEST(AssetPaths, FindsTheNearestGeneratedFolderAboveTheProgram) {
    const TemporaryDirectory build;
    const fs::path program = build.getPath() / "app" / "bin";
    fs::create_directories(program);
    makeAssetsFolder(build.getPath() / "assets", true);
    // An asset folder the build did not finish (no stamp) is passed over.
    makeAssetsFolder(build.getPath() / "app" / "assets", false);

    // The unstamped app/assets is nearer to app/bin, so a search that ignored the stamp would
    // return the wrong folder.
    EXPECT_EQ(AssetPaths::findGeneratedAssets(program), build.getPath() / "assets");
}

// PREFIX/bin/pomerune finds PREFIX/share/pomerune; a folder without the generator's stamp is none.
TEST(AssetPaths, AnInstalledProgramFindsTheSharedFolderOfItsPrefix) {
    const TemporaryDirectory prefix;
    const fs::path program = prefix.getPath() / "bin";
    fs::create_directories(program);
    // An empty path is the answer for "not found", here before the shared folder exists.
    EXPECT_EQ(AssetPaths::findGeneratedAssets(program), fs::path());
    makeAssetsFolder(prefix.getPath() / "share" / "pomerune", false);
    EXPECT_EQ(AssetPaths::findGeneratedAssets(program), fs::path());
    makeAssetsFolder(prefix.getPath() / "share" / "pomerune", true);
    EXPECT_EQ(AssetPaths::findGeneratedAssets(program), prefix.getPath() / "share" / "pomerune");
}

TEST(AssetPaths, PutsThePlayersFoldersBeforeTheGeneratedOne) {
    EXPECT_EQ(AssetPaths::searchPaths({"mine", "theirs"}, "/build/assets"),
              (std::vector<std::string>{"mine", "theirs", "/build/assets"}));
    // The empty path of a failed search adds no entry to the list.
    EXPECT_EQ(AssetPaths::searchPaths({"mine"}, fs::path()), std::vector<std::string>{"mine"});
}

}  // namespace
