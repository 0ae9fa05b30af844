#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// Writes the complete placeholder asset folder: every picture, the sprite sheets with their
// atlases, the fonts and the sounds. The work is spread over threads; the folder is filled
// beside the target and renamed into place at the end, so an interrupted run never leaves a
// folder that looks complete.
class AssetGenerator {
  public:
    struct Summary {
        std::size_t pictures = 0;
        std::size_t sheets = 0;
        std::size_t frames = 0;
        std::size_t fonts = 0;
        std::size_t sounds = 0;
        double seconds = 0.0;
    };

    // withFileNames: every picture also carries its file name, the developers' aid; the build
    // writes the pictures a player sees, without it.
    explicit AssetGenerator(std::filesystem::path outputDirectory, unsigned threadCount = 0,
                            bool withFileNames = false);

    // True when everything was written and moved into place; otherwise the reasons are in
    // errors() and the previous folder, if any, is left as it was.
    bool run();

    const Summary& summary() const { return summary_; }
    const std::vector<std::string>& errors() const { return errors_; }

  private:
    bool writeInto(const std::filesystem::path& directory);
    bool moveIntoPlace(const std::filesystem::path& finished);

    std::filesystem::path outputDirectory_;
    unsigned threadCount_;
    bool withFileNames_;
    Summary summary_;
    std::vector<std::string> errors_;
};

}  // namespace assetgen
