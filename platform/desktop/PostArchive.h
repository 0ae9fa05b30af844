#pragma once

#include <filesystem>
#include <string>

#include "platform/desktop/DataFiles.h"

namespace platform {

// Social posts kept as files: each post is a text file and a copy of its picture in one folder.
// The names are made here; neither the text nor the picture's name can choose where a file goes,
// and neither can links: the folder must be a real folder, and its files are always new ones.
class PostArchive {
  public:
    static constexpr const char* FOLDER_NAME = "posts";

    struct Result {
        bool saved = false;
        std::filesystem::path textFile;
        // Empty for a post without a picture.
        std::filesystem::path pictureFile;
        // Why the post could not be saved.
        std::string error;
    };

    // What becomes of the picture file once the post holds its copy: an asset is kept; the game's
    // capture, made for this post alone, is taken into it and leaves nothing behind.
    enum class PictureAfter { Kept, Removed };

    explicit PostArchive(std::filesystem::path folder);

    // Writes the text and copies the picture file (none when empty), a regular file read through
    // a link only when pictureLinks allows it. A post that cannot be saved whole leaves nothing
    // behind; the picture goes only after the post is whole.
    Result save(const std::string& text, const std::filesystem::path& picture,
                LinkRule pictureLinks = LinkRule::NotFollowed,
                PictureAfter pictureAfter = PictureAfter::Kept) const;

    const std::filesystem::path& getFolder() const { return folder_; }

  private:
    std::filesystem::path folder_;
};

}  // namespace platform
