#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Every file the programs write goes through here: a screenshot, a scene tree, a setting, a
// generated asset. Nothing at the path but a regular file is ever replaced: a device, a pipe, a
// folder or a link standing there is refused, so that a mistyped path cannot turn /dev/null or a
// link into a plain file. The content goes to a fresh name beside the path (opened exclusively,
// so nothing planted there is followed) and is renamed over it once whole, so a reader sees the
// old file or the new one, never a part, and a failed write leaves the old file as it was.

// Why nothing can be written at `path`, naming it; empty when the path is free or a regular file
// (an empty path is free: it names no file yet).
std::string whyNotAnOutputFile(const std::string& path);

// Writes the content into the open file; false with the reason when it cannot.
using OutputWriter = std::function<bool(std::FILE* file, std::string& reason)>;

struct OutputFileOptions {
    // Synced to the disk before the rename, for a file that must survive a power cut (settings).
    bool durable = false;
};

// Writes a file at `path` as above; false, with one line naming the path and the reason in
// `failure`, when it cannot. The new file is readable by everyone and writable by its owner.
bool writeOutputFile(const std::string& path, const OutputWriter& write, std::string& failure,
                     OutputFileOptions options = {});
bool writeOutputFile(const std::string& path, std::string_view bytes, std::string& failure,
                     OutputFileOptions options = {});

}  // namespace engine
