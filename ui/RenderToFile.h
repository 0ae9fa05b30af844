#pragma once

// Pictures of free-standing node trees, in memory or as PNG files.

#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/nodes/RenderTexture.h"

// A render texture of the node's scaled size (content size × scale) holding the node and its
// subtree drawn over transparency, placed by the node's own transform. Null when that size has no
// pixels.
engine::RefPtr<engine::RenderTexture> renderNode(engine::Node* node);

// Renders as renderNode and saves a PNG with alpha as fileName in the writable directory (a name
// that would leave that directory is refused). onSaved receives the texture and the file's full
// path once the file is written; it is not called when nothing was written. Returns whether the
// file was written.
bool renderNodeAndSaveToFileAsPng(
    engine::Node* node, const std::string& fileName,
    const std::function<void(engine::RenderTexture*, const std::string&)>& onSaved);
