#pragma once

#include <memory>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/core/Node.h"

namespace engine {

class SoftwareRenderer;

// A texture to draw node trees into, and a node that shows it. Between begin() and end(),
// drawNode(node) draws a node and its subtree as if the texture were the screen: the node's world
// transform places it in the texture (origin bottom left, one point per pixel).
class RenderTexture : public Node {
  public:
    static RefPtr<RenderTexture> create(int width, int height);

    RenderTexture();
    ~RenderTexture() override;
    bool init(const InitKey& key, int width, int height);

    // Starts drawing, keeping what the texture holds.
    void begin();
    // Starts drawing on a texture cleared to (r, g, b, a), each 0..1.
    void beginWithClear(float r, float g, float b, float a);
    void drawNode(Node& node);
    void end();
    // Clears the texture outside begin/end too.
    void clear(float r, float g, float b, float a);

    // Writes the texture as a PNG with alpha to `fileName` in the writable directory. The name is
    // relative and stays inside that directory. Returns whether the file was written; its full
    // path goes to `savedPath` when given.
    bool saveToFile(const std::string& fileName, std::string* savedPath = nullptr) const;

    Texture* getTexture() const { return texture_.get(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToTarget,
              Color4B displayedColor) override;

  private:
    RefPtr<Texture> texture_;
    std::unique_ptr<SoftwareRenderer> renderer_;
    bool drawing_ = false;
};

}  // namespace engine
