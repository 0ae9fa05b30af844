#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Node;
}

// The scene on screen as JSON, for scripts and tests to check what a player would see. Each node
// gives its class, name, tag, visibility, rectangle in world (design) space, the text of a label,
// the picture of a sprite, and its children in drawing order.
class SceneTree {
  public:
    static nlohmann::json describe(const engine::Node& node);
    // The node's class as the description gives it ("OtakuCharacter").
    static std::string className(const engine::Node& node);
    // {"scene": the running scene, "notification": the tree above it, or null}.
    static nlohmann::json describeScreen();
    // Writes describeScreen() to the file, creating missing folders; false when it cannot.
    static bool write(const std::string& path);
};
