#include "app/SceneTree.h"

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <typeinfo>

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace fs = std::filesystem;

namespace {

using PictureNames = std::map<const engine::Texture*, std::string>;

std::string className(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

bool isPictureFile(const fs::path& path) {
    const std::string extension = path.extension().string();
    return extension == ".png" || extension == ".jpg";
}

// Textures do not keep their file names: the pictures loaded so far are found again by asking
// the cache for each picture file of the search paths (their top folder and one level below).
PictureNames loadedPictureNames() {
    PictureNames names;
    const engine::TextureCache& cache = engine::TextureCache::getInstance();
    for (const std::string& folder : engine::FileUtils::getInstance().getSearchPaths()) {
        std::error_code error;
        fs::recursive_directory_iterator entry(folder, error);
        for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
            if (entry.depth() >= 1) {
                entry.disable_recursion_pending();
            }
            if (!entry->is_regular_file(error) || !isPictureFile(entry->path())) {
                continue;
            }
            const std::string name = entry->path().lexically_relative(folder).generic_string();
            if (const engine::RefPtr<engine::Texture> texture = cache.getTextureForKey(name)) {
                names.emplace(texture.get(), name);
            }
        }
    }
    return names;
}

// The sprite's frame by its own name (the toolkit names sprites after their picture), else the
// file of the texture it draws from.
nlohmann::json pictureOf(const engine::Sprite& sprite, const PictureNames& pictures) {
    const engine::SpriteFrame* frame = sprite.getSpriteFrame();
    if (!frame) {
        return nullptr;
    }
    const engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    const std::string& name = sprite.getName();
    if (!name.empty() && frames.hasSpriteFrame(name) &&
        frames.getSpriteFrameByName(name).get() == frame) {
        return name;
    }
    const auto picture = pictures.find(frame->getTexture());
    return picture == pictures.end() ? nlohmann::json(nullptr) : nlohmann::json(picture->second);
}

nlohmann::json describeNode(const engine::Node& node, const PictureNames& pictures) {
    const engine::Rect world = node.getNodeToWorldTransform().applyToRect(
        engine::Rect(engine::Vec2(), node.getContentSize()));
    nlohmann::json json = {
        {"class", className(node)},
        {"name", node.getName()},
        {"tag", node.getTag()},
        {"visible", node.isVisible()},
        {"rect",
         {{"x", world.origin.x},
          {"y", world.origin.y},
          {"width", world.size.width},
          {"height", world.size.height}}},
    };
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        json["text"] = label->getString();
    }
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        json["picture"] = pictureOf(*sprite, pictures);
    }
    nlohmann::json children = nlohmann::json::array();
    for (const engine::RefPtr<engine::Node>& child : node.getChildren()) {
        children.push_back(describeNode(*child, pictures));
    }
    json["children"] = std::move(children);
    return json;
}

}  // namespace

nlohmann::json SceneTree::describe(const engine::Node& node) {
    return describeNode(node, loadedPictureNames());
}

nlohmann::json SceneTree::describeScreen() {
    const PictureNames pictures = loadedPictureNames();
    const engine::Director& director = engine::Director::getInstance();
    const engine::Node* scene = director.getRunningScene();
    const engine::Node* notification = director.getNotificationNode();
    return {
        {"scene", scene ? describeNode(*scene, pictures) : nlohmann::json(nullptr)},
        {"notification",
         notification ? describeNode(*notification, pictures) : nlohmann::json(nullptr)},
    };
}

bool SceneTree::write(const std::string& path) {
    std::error_code error;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) {
        fs::create_directories(parent, error);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << describeScreen().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    file.flush();
    return static_cast<bool>(file);
}
