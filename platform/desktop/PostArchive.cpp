#include "platform/desktop/PostArchive.h"

#include <cctype>
#include <ctime>
#include <fstream>
#include <system_error>
#include <utility>

namespace platform {

namespace {

constexpr std::size_t MAX_PICTURE_NAME_LENGTH = 80;
constexpr const char* UNNAMED_PICTURE = "picture.png";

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

// "post_<time>", with a number added when a file of a post of the same second is already there,
// so that a post never overwrites (or, failing, removes) another one's files.
std::string freeStem(const std::filesystem::path& folder, const std::string& pictureName) {
    const std::string base = "post_" + timestamp();
    std::string stem = base;
    const auto taken = [&](const std::string& candidate) {
        std::error_code ignored;
        return std::filesystem::exists(folder / (candidate + ".txt"), ignored) ||
               (!pictureName.empty() &&
                std::filesystem::exists(folder / pictureFileName(candidate, pictureName), ignored));
    };
    for (int number = 2; taken(stem); ++number) {
        stem = base + "_" + std::to_string(number);
    }
    return stem;
}

bool writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

PostArchive::PostArchive(std::filesystem::path folder) : folder_(std::move(folder)) {}

PostArchive::Result PostArchive::save(const std::string& text,
                                      const std::filesystem::path& picture) const {
    Result result;
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
        result.error = "cannot create " + folder_.string() + ": " + error.message();
        return result;
    }
    const std::string pictureName = picture.empty() ? std::string() : safePictureName(picture);
    const std::string stem = freeStem(folder_, pictureName);
    if (!picture.empty()) {
        result.pictureFile = folder_ / pictureFileName(stem, pictureName);
        if (!std::filesystem::is_regular_file(picture, error) ||
            !std::filesystem::copy_file(picture, result.pictureFile, error)) {
            result.error = "cannot copy the picture " + picture.string() +
                           (error ? ": " + error.message() : std::string(": no such file"));
            std::filesystem::remove(result.pictureFile, error);
            return result;
        }
    }
    result.textFile = folder_ / (stem + ".txt");
    if (!writeText(result.textFile, text)) {
        result.error = "cannot write " + result.textFile.string();
        std::filesystem::remove(result.textFile, error);
        if (!result.pictureFile.empty()) {
            std::filesystem::remove(result.pictureFile, error);
        }
        return result;
    }
    result.saved = true;
    return result;
}

}  // namespace platform
