#include "platform/desktop/PostArchive.h"

#include <unistd.h>

#include <cctype>
#include <ctime>
#include <string_view>
#include <utility>
#include <vector>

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

// The files of one post: each name with its bytes.
using PostFiles = std::vector<std::pair<std::string, std::string_view>>;

// Files made new together in one folder, removed again, all of them, unless kept.
class NewFiles {
  public:
    explicit NewFiles(const FileHandle& folder) : folder_(folder) {}
    NewFiles(const NewFiles&) = delete;
    NewFiles& operator=(const NewFiles&) = delete;
    ~NewFiles() {
        if (kept_) {
            return;
        }
        for (const std::string& name : names_) {
            ::unlinkat(folder_.get(), name.c_str(), 0);
        }
    }

    OpenedFile create(const std::string& name, const std::filesystem::path& shownAs) {
        OpenedFile file = createNewFileIn(folder_, name, shownAs);
        if (file.file.isOpen()) {
            names_.push_back(name);
        }
        return file;
    }
    void keep() { kept_ = true; }

  private:
    const FileHandle& folder_;
    std::vector<std::string> names_;
    bool kept_ = false;
};

// Writes every file, each a new one; why not, or nothing when all are written. A name that is
// already taken (by a file of another post, or a link planted to lead elsewhere) sets `taken`.
// Either way nothing is left behind but a whole post.
std::string writeNewFiles(const FileHandle& folder, const std::filesystem::path& folderPath,
                          const PostFiles& files, bool& taken) {
    NewFiles made(folder);
    for (const auto& [name, bytes] : files) {
        const OpenedFile file = made.create(name, folderPath / name);
        if (!file.file.isOpen()) {
            taken = file.exists;
            return file.error;
        }
        if (!writeAll(file.file, bytes)) {
            return "cannot write " + (folderPath / name).string();
        }
    }
    made.keep();
    return {};
}

}  // namespace

PostArchive::PostArchive(std::filesystem::path folder) : folder_(std::move(folder)) {}

PostArchive::Result PostArchive::save(const std::string& text, const std::filesystem::path& picture,
                                      LinkRule pictureLinks, PictureAfter pictureAfter) const {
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
    const std::string textLine = text + '\n';
    const std::string base = "post_" + timestamp();
    for (int attempt = 1; attempt <= MAX_NAME_ATTEMPTS; ++attempt) {
        const std::string stem = stemOfTry(base, attempt);
        PostFiles files = {{stem + ".txt", textLine}};
        if (!picture.empty()) {
            files.emplace_back(pictureFileName(stem, safePictureName(picture)), pictureBytes.text);
        }
        bool taken = false;
        result.error = writeNewFiles(folder.file, folder_, files, taken);
        if (taken) {
            continue;
        }
        if (result.error.empty()) {
            result.saved = true;
            result.textFile = folder_ / files.front().first;
            if (!picture.empty()) {
                result.pictureFile = folder_ / files.back().first;
            }
            if (!picture.empty() && pictureAfter == PictureAfter::Removed) {
                ::unlink(picture.c_str());
            }
        }
        return result;
    }
    result.error = "no free name for a post in " + folder_.string();
    return result;
}

}  // namespace platform
