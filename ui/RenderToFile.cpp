/*
 * Draws a node tree into an off-screen texture measured in whole pixels and, on request, writes
 * that texture to disk. Failures end early with null or false, so the callback runs only after a
 * successful write.
 */
#include "ui/RenderToFile.h"

#include <cmath>

#include "engine/core/Log.h"

engine::RefPtr<engine::RenderTexture> renderNode(engine::Node* node) {
    if (!node) {
        return nullptr;
    }
    const engine::Size& size = node->getContentSize();
    // The absolute value keeps a mirrored node's size positive: width 100 at scale -0.5 gives 50
    // pixels. A side that rounds to 0, such as 0.4, makes the result null below.
    const int width = static_cast<int>(std::lround(std::fabs(size.width * node->getScaleX())));
    const int height = static_cast<int>(std::lround(std::fabs(size.height * node->getScaleY())));
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    engine::RefPtr<engine::RenderTexture> texture = engine::RenderTexture::create(width, height);
    if (!texture) {
        return nullptr;
    }
    texture->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    texture->drawNode(*node);
    texture->end();
    return texture;
}

bool renderNodeAndSaveToFileAsPng(
    engine::Node* node, const std::string& fileName,
    const std::function<void(engine::RenderTexture*, const std::string&)>& onSaved) {
    const engine::RefPtr<engine::RenderTexture> texture = renderNode(node);
    if (!texture) {
        engine::logLine("nothing to render for " + fileName);
        return false;
    }
    // Filled in by saveToFile, so onSaved gets the path really written rather than the bare
    // fileName.
    std::string savedPath;
    if (!texture->saveToFile(fileName, &savedPath)) {
        return false;
    }
    if (onSaved) {
        onSaved(texture, savedPath);
    }
    return true;
}
