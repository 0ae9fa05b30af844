#include "platform/desktop/PostArchive.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <ctime>
#include <utility>

namespace platform {

namespace {

constexpr std::size_t MAX_PICTURE_NAME_LENGTH = 80;
constexpr const char* UNNAMED_PICTURE = "picture.png";
// A screen capture is a few hundred kilobytes; this is far above any picture of the game.
constexpr std::size_t MAX_PICTURE_BYTES = 64 * 1024 * 1024;
constexpr int MAX_NAME_ATTEMPTS = 1000;

// The picture's own file name with every character but letters, digits, '.', '-' and '_'
// replaced, so that it names a file in the folder and nothing else.
std::string safePictureName(const std::filesystem::path& picture) {
    std::string name;
    for (const char c : picture.filename().string()) {
        const bool plain =
            std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
        name += plain ? c : '_';
    }
    name.erase(0, name.find_first_not_of('.'));
    if (name.size() > MAX_PICTURE_NAME_LENGTH) {
        name.erase(0, name.size() - MAX_PICTURE_NAME_LENGTH);
    }
    return name.empty() ? UNNAMED_PICTURE : name;
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d_%H%M%S", &local);
    return text;
}

std::string pictureFileName(const std::string& stem, const std::string& pictureName) {
    return stem + "_" + pictureName;
}

// "post_<time>", or with a number added for the later posts of the same second.
std::string stemOfTry(const std::string& base, int attempt) {
    return attempt == 1 ? base : base + "_" + std::to_string(attempt);
}

}  // namespace

PostArchive::PostArchive(std::filesystem::path folder) : folder_(std::move(folder)) {}

// Both files are made new, never opened when something of their name is already there (a file of
// another post, or a link planted to lead elsewhere): the next free name is taken instead.
PostArchive::Result PostArchive::save(const std::string& text, const std::filesystem::path& picture,
                                      LinkRule pictureLinks) const {
    Result result;
    const OpenedFile folder = openFolder(folder_);
    if (!folder.file.isOpen()) {
        result.error = folder.error;
        return result;
    }
    FileText pictureBytes;
    if (!picture.empty()) {
        pictureBytes = readRegularFile(picture, MAX_PICTURE_BYTES, pictureLinks);
        if (!pictureBytes.error.empty()) {
            result.error = "cannot copy the picture: " + pictureBytes.error;
            return result;
        }
    }
    const std::string pictureName = picture.empty() ? std::string() : safePictureName(picture);
    const std::string base = "post_" + timestamp();
    for (int attempt = 1; attempt <= MAX_NAME_ATTEMPTS; ++attempt) {
        const std::string stem = stemOfTry(base, attempt);
        const std::string textName = stem + ".txt";
        const OpenedFile textFile = createNewFileIn(folder.file, textName, folder_ / textName);
        if (textFile.exists) {
            continue;
        }
        if (!textFile.file.isOpen()) {
            result.error = textFile.error;
            return result;
        }
        const std::string picturePart =
            picture.empty() ? std::string() : pictureFileName(stem, pictureName);
        OpenedFile pictureFile;
        if (!picture.empty()) {
            pictureFile = createNewFileIn(folder.file, picturePart, folder_ / picturePart);
            if (!pictureFile.file.isOpen()) {
                ::unlinkat(folder.file.get(), textName.c_str(), 0);
                if (pictureFile.exists) {
                    continue;
                }
                result.error = pictureFile.error;
                return result;
            }
        }
        const bool written = writeAll(textFile.file, text + '\n') &&
                             (picture.empty() || writeAll(pictureFile.file, pictureBytes.text));
        if (!written) {
            ::unlinkat(folder.file.get(), textName.c_str(), 0);
            if (!picture.empty()) {
                ::unlinkat(folder.file.get(), picturePart.c_str(), 0);
            }
            result.error = "cannot write the post " + (folder_ / textName).string();
            return result;
        }
        result.saved = true;
        result.textFile = folder_ / textName;
        if (!picture.empty()) {
            result.pictureFile = folder_ / picturePart;
        }
        return result;
    }
    result.error = "no free name for a post in " + folder_.string();
    return result;
}

}  // namespace platform
