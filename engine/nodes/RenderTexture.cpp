/*
 * Draws node trees into a texture through a private software renderer and shows that texture as a
 * node. begin() or beginWithClear() pushes the texture as the renderer's target, drawNode()
 * renders into it, and end() pops it. The drawing_ flag keeps push and pop paired, so a second
 * begin(), a stray end() or a drawNode() outside the pair does nothing. The finished texture
 * reaches the screen through draw() or a file through saveToFile().
 */
#include "engine/nodes/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/assets/FileUtils.h"
#include "engine/assets/ImageIO.h"
#include "engine/backend/SoftwareRenderer.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::uint8_t toByte(float unit) {
    // Clamping comes first because a value outside 0..1 would not fit a byte. Then 0.5 gives
    // 127.5, which lround takes to 128.
    const float clamped = unit < 0.0f ? 0.0f : (unit > 1.0f ? 1.0f : unit);
    return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}

Color4B toColor(float r, float g, float b, float a) {
    return {toByte(r), toByte(g), toByte(b), toByte(a)};
}

// A name that cannot leave the writable directory: relative, without "..".
bool staysInside(const std::string& fileName) {
    if (fileName.empty() || fileName.front() == '/') {
        return false;
    }
    // Checks the name part by part between slashes: "a/../b" is refused for its middle part, while
    // "..a" is an ordinary name and passes.
    std::size_t start = 0;
    while (start <= fileName.size()) {
        const std::size_t end = std::min(fileName.find('/', start), fileName.size());
        if (fileName.compare(start, end - start, "..") == 0 && end - start == 2) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace

RefPtr<RenderTexture> RenderTexture::create(int width, int height) {
    return makeRef<RenderTexture>(width, height);
}

// Defined here, where SoftwareRenderer is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
RenderTexture::RenderTexture() = default;
RenderTexture::~RenderTexture() = default;

bool RenderTexture::init(const InitKey& key, int width, int height) {
    if (!Node::init(key)) {
        return false;
    }
    texture_ = Texture::create(width, height);
    if (!texture_) {
        return false;
    }
    // The renderer's own frame buffer is never drawn to: every draw goes to the pushed texture.
    renderer_ = std::make_unique<SoftwareRenderer>(Size(1.0f, 1.0f));
    setContentSize(texture_->getContentSize());
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void RenderTexture::begin() {
    if (drawing_) {
        return;
    }
    renderer_->pushTarget(*texture_, false, {});
    drawing_ = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    // The texture is already the target, so it is cleared in place; a second push would be left
    // over after the single pop in end().
    if (drawing_) {
        texture_->clear(toColor(r, g, b, a));
        return;
    }
    renderer_->pushTarget(*texture_, true, toColor(r, g, b, a));
    drawing_ = true;
}

void RenderTexture::drawNode(Node& node) {
    if (!drawing_) {
        return;
    }
    // Only the parent's transform is handed over, as the node's own is applied on top while
    // rendering. A node without a parent starts from the default transform.
    const Node* parent = node.getParent();
    node.render(*renderer_,
                parent != nullptr ? parent->getNodeToWorldTransform() : AffineTransform());
}

void RenderTexture::end() {
    if (!drawing_) {
        return;
    }
    renderer_->popTarget();
    drawing_ = false;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    texture_->clear(toColor(r, g, b, a));
}

bool RenderTexture::saveToFile(const std::string& fileName, std::string* savedPath) const {
    if (!staysInside(fileName)) {
        logLine("cannot write picture: " + fileName + " (not a name inside the data directory)");
        return false;
    }
    const std::string path = FileUtils::getInstance().getWritablePath() + fileName;
    std::error_code error;
    // With an error_code this does not throw; a folder that could not be made shows up as a failed
    // savePng().
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (!ImageIO::savePng(*texture_, path)) {
        return false;
    }
    if (savedPath != nullptr) {
        *savedPath = path;
    }
    return true;
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& nodeToTarget,
                         Color4B displayedColor) {
    const Size size = texture_->getContentSize();
    renderer.drawTexture(*texture_, {{0.0f, 0.0f}, size}, {{0.0f, 0.0f}, size}, nodeToTarget,
                         displayedColor, false, false);
}

}  // namespace engine
