/*
 * Turns node trees into JSON and writes the one on screen to a file. describeNode() recurses from
 * a node through its children, with demangledClassName() and pictureOf() supplying the class and
 * the picture. write() saves the result of describeScreen(), which asks the Director for the
 * running scene and the notification node at that moment.
 */
#include "app/SceneTree.h"

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <typeinfo>

#include "engine/assets/OutputFile.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace fs = std::filesystem;

namespace {

std::string demangledClassName(const engine::Node& node) {
    // Node is polymorphic, so typeid on the reference gives the object's real class and not Node.
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, which free must release. If it fails, the mangled
    // name is returned instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

// The sprite's frame by its own name (the toolkit names sprites after their picture), else the
// file of the texture it draws from.
nlohmann::json pictureOf(const engine::Sprite& sprite) {
    const engine::SpriteFrame* frame = sprite.getSpriteFrame();
    if (!frame) {
        return nullptr;
    }
    const engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    const std::string& name = sprite.getName();
    // The name counts only if the cache holds this very frame under it; a sprite that was given
    // another frame since would otherwise be reported with its old picture.
    if (!name.empty() && frames.hasSpriteFrame(name) &&
        frames.getSpriteFrameByName(name).get() == frame) {
        return name;
    }
    const engine::Texture* texture = frame->getTexture();
    if (!texture || texture->getSourceName().empty()) {
        return nullptr;
    }
    return texture->getSourceName();
}

nlohmann::json describeNode(const engine::Node& node) {
    // The node's own rectangle runs from (0, 0) to its content size in local space; its position
    // and its ancestors' enter through the transform.
    const engine::Rect world = node.getNodeToWorldTransform().applyToRect(
        engine::Rect(engine::Vec2(), node.getContentSize()));
    nlohmann::json json = {
        {"class", demangledClassName(node)},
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
        json["picture"] = pictureOf(*sprite);
    }
    // Starting from an array makes a leaf give [] and not null.
    nlohmann::json children = nlohmann::json::array();
    for (const engine::RefPtr<engine::Node>& child : node.getChildren()) {
        children.push_back(describeNode(*child));
    }
    json["children"] = std::move(children);
    return json;
}

}  // namespace

std::string SceneTree::className(const engine::Node& node) {
    return demangledClassName(node);
}

nlohmann::json SceneTree::describe(const engine::Node& node) {
    return describeNode(node);
}

nlohmann::json SceneTree::describeScreen() {
    const engine::Director& director = engine::Director::getInstance();
    const engine::Node* scene = director.getRunningScene();
    const engine::Node* notification = director.getNotificationNode();
    return {
        {"scene", scene ? describeNode(*scene) : nlohmann::json(nullptr)},
        {"notification", notification ? describeNode(*notification) : nlohmann::json(nullptr)},
    };
}

bool SceneTree::write(const std::string& path) {
    std::error_code error;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) {
        // The error is not looked at: if the folder could not be made, the write below fails and
        // reports it.
        fs::create_directories(parent, error);
    }
    const std::string text =
        describeScreen().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    std::string failure;
    if (!engine::writeOutputFile(path, text, failure)) {
        engine::logLine(failure);
        return false;
    }
    return true;
}
