/*
 * Generates the whole asset folder: sounds, pictures, icons, sprite sheets and fonts. The work is
 * done by jobs spread over threads, in two rounds, because a sheet can be assembled only once all
 * its frames are painted. Everything is written into a hidden folder beside the output and renamed
 * into place at the end, so a failed generation leaves the previous assets as they were. Failures
 * are collected as messages, and the summary is filled in after the second round.
 */
#include "tools/assetgen/AssetGenerator.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/assets/ImageIO.h"
#include "engine/assets/OutputFile.h"
#include "tools/assetgen/AppIcon.h"
#include "tools/assetgen/AtlasLayout.h"
#include "tools/assetgen/FontFiles.h"
#include "tools/assetgen/PictureCatalogue.h"
#include "tools/assetgen/PicturePainter.h"
#include "tools/assetgen/SpriteSheets.h"
#include "tools/assetgen/TextPainter.h"
#include "tools/assetgen/sound/SoundSet.h"

namespace fs = std::filesystem;

namespace assetgen {

namespace {

// Atlases stay within what every GPU of the target phones can hold as one texture.
constexpr int kMaxAtlasWidth = 4096;
constexpr int kMaxAtlasHeight = 4096;

// One unit of work; false with a reason when it failed.
using Job = std::function<bool(std::string& error)>;

// Runs the jobs on `threadCount` threads, collecting every failure.
void runJobs(const std::vector<Job>& jobs, unsigned threadCount, std::vector<std::string>& errors) {
    // Shared by all threads: each increment hands out a different index, so every job runs once,
    // whichever thread is free.
    std::atomic<std::size_t> next{0};
    std::mutex errorMutex;
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            std::string error;
            if (!jobs[i](error)) {
                // Only the list of errors needs the lock. Its order is that in which jobs fail,
                // not the order of the jobs.
                const std::lock_guard lock(errorMutex);
                errors.push_back(std::move(error));
            }
        }
    };
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread works too; a count of 1 starts no extra thread.
    for (unsigned t = 1; t < threadCount; ++t) {
        workers.emplace_back(work);
    }
    work();
    // The threads use this function's locals by reference, so they must end before it returns.
    // Joining also makes this a barrier: every job has finished when runJobs comes back.
    for (std::thread& worker : workers) {
        worker.join();
    }
}

bool savePicture(const engine::Texture& texture, const fs::path& path, std::string& error) {
    if (!engine::ImageIO::savePng(texture, path.string())) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool writeWholeFile(const std::string& bytes, const fs::path& path, std::string& error) {
    return engine::writeOutputFile(path.string(), bytes, error);
}

// A sprite sheet whose frames are painted by separate jobs, then trimmed and copied into the
// atlas.
struct SheetWork {
    SpriteSheet contents;
    // One slot per frame in `contents`, at the same index. The slots exist before the jobs start,
    // and each job fills its own, so no lock is needed.
    std::vector<engine::RefPtr<engine::Texture>> frames;
};

bool assembleSheet(const SheetWork& sheet, const fs::path& directory, std::string& error) {
    const AtlasLayout layout =
        AtlasLayout::pack(sheet.frames, kMaxAtlasWidth, kMaxAtlasHeight, error);
    // Packing reports failure through `error`, so it has to be empty on entry; runJobs gives each
    // job a fresh string.
    if (!error.empty()) {
        error = sheet.contents.plistName + ": " + error;
        return false;
    }
    const engine::RefPtr<engine::Texture> atlas = layout.paint(sheet.frames);
    if (!atlas) {
        error = sheet.contents.plistName + ": empty atlas";
        return false;
    }
    // The frame list is written only if the atlas picture could be saved.
    return savePicture(*atlas, directory / sheet.contents.textureName, error) &&
           writeWholeFile(layout.plistText(sheet.contents), directory / sheet.contents.plistName,
                          error);
}

// For target /out/assets, tag "partial" and process 42 this gives /out/.assets.partial-42. Staying
// in the same parent folder lets a rename move the whole tree, and the process number keeps
// simultaneous runs apart.
fs::path siblingPath(const fs::path& target, const std::string& tag) {
    return target.parent_path() /
           ("." + target.filename().string() + "." + tag + "-" + std::to_string(getpid()));
}

}  // namespace

// A thread count of 0 means one per hardware thread. hardware_concurrency may itself return 0 when
// it can't tell, hence the minimum of 1.
AssetGenerator::AssetGenerator(fs::path outputDirectory, unsigned threadCount, bool withFileNames)
    : outputDirectory_(std::move(outputDirectory)),
      threadCount_(threadCount != 0 ? threadCount
                                    : std::max(1u, std::thread::hardware_concurrency())),
      withFileNames_(withFileNames) {}

bool AssetGenerator::run() {
    const auto start = std::chrono::steady_clock::now();
    // Cleared here so that the same object can run again without old errors or counts.
    errors_.clear();
    summary_ = {};
    std::error_code error;
    outputDirectory_ = fs::absolute(outputDirectory_, error).lexically_normal();
    if (error) {
        errors_.push_back("cannot resolve the output folder: " + error.message());
        return false;
    }
    // A path with a trailing slash has an empty filename, and siblingPath needs a real one:
    // /out/assets/ becomes /out/assets.
    if (outputDirectory_.filename().empty()) {
        outputDirectory_ = outputDirectory_.parent_path();
    }
    fs::create_directories(outputDirectory_.parent_path(), error);
    const fs::path partial = siblingPath(outputDirectory_, "partial");
    // create_directories below returns false for a folder that already exists, so a leftover with
    // this name has to go first.
    fs::remove_all(partial, error);
    if (!fs::create_directories(partial / "fonts", error)) {
        errors_.push_back("cannot create " + partial.string() + ": " + error.message());
        return false;
    }
    // Nothing touches the output folder unless all the writing succeeded.
    const bool written = writeInto(partial) && moveIntoPlace(partial);
    if (!written) {
        fs::remove_all(partial, error);
    }
    summary_.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return written;
}

bool AssetGenerator::writeInto(const fs::path& directory) {
    std::string fontError;
    if (!TextPainter::initialise(fontError)) {
        errors_.push_back(fontError);
        return false;
    }
    PictureList pictures = allPictures();
    std::vector<SpriteSheet> sheetContents = spriteSheets();
    for (Picture& picture : pictures) {
        picture.withFileName = withFileNames_;
    }
    for (SpriteSheet& contents : sheetContents) {
        for (Picture& frame : contents.frames) {
            frame.withFileName = withFileNames_;
        }
    }
    std::vector<SheetWork> sheets;
    for (SpriteSheet& contents : sheetContents) {
        // Read before `contents` is moved into the list, since it can't be relied on afterwards.
        const std::size_t count = contents.frames.size();
        sheets.push_back({std::move(contents), {}});
        sheets.back().frames.resize(count);
    }
    const std::vector<FontFile> fonts = fontFiles();
    const std::vector<std::string> sounds = soundFileNames();

    // The jobs keep references to elements of `pictures`, `sheets`, `fonts` and `sounds`, so none
    // of these may be resized or destroyed until runJobs returns.
    std::vector<Job> jobs;
    // Sounds first: they take longest each, so they should not be the tail of the run.
    for (const std::string& sound : sounds) {
        jobs.emplace_back([&sound, &directory](std::string& error) {
            return writeSoundFile(sound, directory / sound, error);
        });
    }
    for (const Picture& picture : pictures) {
        jobs.emplace_back([&picture, &directory](std::string& error) {
            const engine::RefPtr<engine::Texture> texture = PicturePainter::paint(picture, error);
            return texture && savePicture(*texture, directory / picture.name, error);
        });
    }
    // Made before any thread starts, so the icon jobs find their folder ready.
    fs::create_directories(directory / "icons");
    for (const int size : AppIcon::sizes()) {
        // The size is captured by value, because the loop variable is gone by the time the job
        // runs.
        jobs.emplace_back([size, &directory](std::string& error) {
            return savePicture(*AppIcon::paint(size), directory / AppIcon::assetName(size), error);
        });
    }
    for (SheetWork& sheet : sheets) {
        for (std::size_t i = 0; i < sheet.contents.frames.size(); ++i) {
            jobs.emplace_back([&sheet, i](std::string& error) {
                sheet.frames[i] = PicturePainter::paint(sheet.contents.frames[i], error);
                return static_cast<bool>(sheet.frames[i]);
            });
        }
    }
    for (const FontFile& font : fonts) {
        jobs.emplace_back([&font, &directory](std::string& error) {
            std::ifstream source(font.source, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(source), {}};
            // An unopened file reads as no bytes, just like an empty one, so the stream's state is
            // what tells a failure.
            if (!source.is_open() || source.bad()) {
                error = "cannot read " + font.source.string();
                return false;
            }
            return writeWholeFile(bytes, directory / font.assetName, error);
        });
    }
    runJobs(jobs, threadCount_, errors_);
    // Assembling a sheet needs all its frames, so any failure in the first round ends the work
    // here.
    if (!errors_.empty()) {
        return false;
    }

    std::vector<Job> sheetJobs;
    for (const SheetWork& sheet : sheets) {
        sheetJobs.emplace_back([&sheet, &directory](std::string& error) {
            return assembleSheet(sheet, directory, error);
        });
    }
    runJobs(sheetJobs, threadCount_, errors_);

    summary_.pictures = pictures.size();
    summary_.sheets = sheets.size();
    for (const SheetWork& sheet : sheets) {
        summary_.frames += sheet.frames.size();
    }
    summary_.fonts = fonts.size();
    summary_.sounds = sounds.size();
    return errors_.empty();
}

// The old folder is renamed aside, the new one takes its name, and only then is the old one
// deleted. If the second rename fails, the old folder is moved back.
bool AssetGenerator::moveIntoPlace(const fs::path& finished) {
    std::error_code error;
    const fs::path previous = siblingPath(outputDirectory_, "old");
    const bool hadPrevious = fs::exists(outputDirectory_, error);
    if (hadPrevious) {
        fs::remove_all(previous, error);
        fs::rename(outputDirectory_, previous, error);
        if (error) {
            errors_.push_back("cannot move the old " + outputDirectory_.string() +
                              " aside: " + error.message());
            return false;
        }
    }
    fs::rename(finished, outputDirectory_, error);
    if (error) {
        errors_.push_back("cannot move the new assets to " + outputDirectory_.string() + ": " +
                          error.message());
        // The message is already stored, so reusing `error` here loses nothing.
        if (hadPrevious) {
            fs::rename(previous, outputDirectory_, error);
        }
        return false;
    }
    // A failure to delete the old folder is ignored, since the new assets are already in place.
    if (hadPrevious) {
        fs::remove_all(previous, error);
    }
    return true;
}

}  // namespace assetgen
