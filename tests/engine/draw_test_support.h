/*
 * Puts the engine's shared singletons into a known state around each test. SetUp points FileUtils
 * at an empty temporary folder, sends log lines into a vector and empties the caches; TearDown
 * reverses this. A test writes its own pictures and texts into the folder and then loads them by
 * name. Because this state outlives a fixture, a derived class that overrides SetUp or TearDown
 * has to call the base version as well.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/FontCache.h"
#include "engine/assets/ImageIO.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Log.h"

namespace engine::drawtest {

// A texture of one straight-alpha colour.
inline RefPtr<Texture> solidTexture(int width, int height, Color4B color) {
    RefPtr<Texture> texture = Texture::create(width, height);
    texture->clear(color);
    return texture;
}

// Assets in a fresh temporary folder that is the only search path, the writable directory
// inside it, log lines collected, and every cache empty; all of it undone afterwards.
class AssetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so the path must sit in a modifiable
        // string first.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pomerune-draw-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        FileUtils& files = FileUtils::getInstance();
        savedSearchPaths_ = files.getSearchPaths();
        files.setSearchPaths({folder_.string()});
        files.setWritablePath((folder_ / "data").string());
        resetReportedMissing();
        setLogSink([this](std::string_view line) { lines.emplace_back(line); });
        clearCaches();
    }
    void TearDown() override {
        clearCaches();
        // The sink holds a pointer to this fixture, so it has to go before the fixture is
        // destroyed.
        setLogSink({});
        resetReportedMissing();
        FileUtils& files = FileUtils::getInstance();
        files.setSearchPaths(savedSearchPaths_);
        files.setWritablePath("");
        // Passing an error_code keeps a failed removal from throwing out of TearDown.
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

    static void clearCaches() {
        TextureCache::getInstance().removeAllTextures();
        SpriteFrameCache::getInstance().removeSpriteFrames();
    }

    std::string pathOf(const std::string& name) const { return (folder_ / name).string(); }

    // Writes a PNG of `texture` as the asset `name`.
    void writePicture(const std::string& name, const Texture& texture) const {
        std::filesystem::create_directories(std::filesystem::path(pathOf(name)).parent_path());
        // A failed ASSERT returns from this helper only; the calling test carries on without the
        // picture.
        ASSERT_TRUE(ImageIO::savePng(texture, pathOf(name)));
    }
    void writeText(const std::string& name, const std::string& content) const {
        std::filesystem::create_directories(std::filesystem::path(pathOf(name)).parent_path());
        std::ofstream(pathOf(name), std::ios::binary) << content;
    }

    std::vector<std::string> lines;

  private:
    std::filesystem::path folder_;
    std::vector<std::string> savedSearchPaths_;
};

}  // namespace engine::drawtest
