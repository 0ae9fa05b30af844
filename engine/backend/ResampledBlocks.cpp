/*
 * Finds stored sample blocks by hashing the texture generation with both step tables, then
 * comparing the full key. A lookup stamps the block with the current frame, and beginFrame uses
 * that stamp to drop idle blocks.
 */
#include "engine/backend/ResampledBlocks.h"

namespace engine {

namespace {

std::uint64_t mixed(std::uint64_t hash, std::uint64_t value) {
    // The shifted hash feeds back into each step, so the order of the values matters.
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    return hash;
}

std::uint64_t hashOf(std::uint64_t generation, const std::vector<ResampledBlocks::Step>& columns,
                     const std::vector<ResampledBlocks::Step>& rows) {
    std::uint64_t hash = mixed(generation, columns.size() * 65536 + rows.size());
    for (const auto* table : {&columns, &rows}) {
        for (const ResampledBlocks::Step& step : *table) {
            hash = mixed(hash, static_cast<std::uint64_t>(step.first));
            // Weights stay below 256, so offset and weight do not overlap: offset 8 with weight 64
            // gives 2112.
            hash = mixed(hash, static_cast<std::uint64_t>(step.second) * 256 + step.weight);
        }
    }
    return hash;
}

}  // namespace

void ResampledBlocks::beginFrame() {
    ++frame_;
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        // A block last used in frame 10 survives frame 70 and goes in frame 71. Bare sightings
        // hold no pixels and subtract nothing.
        if (frame_ - it->second.lastFrame > KEEP_FRAMES) {
            totalBytes_ -= it->second.pixels.size();
            it = blocks_.erase(it);
        } else {
            ++it;
        }
    }
}

ResampledBlocks::Block* ResampledBlocks::lookUp(const Texture& texture,
                                                const std::vector<Step>& columns,
                                                const std::vector<Step>& rows) {
    const std::size_t bytes = columns.size() * rows.size() * 4;
    if (bytes == 0 || bytes > MAX_BLOCK_BYTES) {
        return nullptr;
    }
    const std::uint64_t generation = texture.getGeneration();
    const std::uint64_t hash = hashOf(generation, columns, rows);
    const auto [first, last] = blocks_.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        Block& block = it->second;
        // Different tables can share a hash, so only full equality counts as a match.
        if (block.generation == generation && block.columns == columns && block.rows == rows) {
            // Only unfilled blocks face the total limit; filled ones are already counted in it.
            if (block.pixels.empty() && totalBytes_ + bytes > MAX_TOTAL_BYTES) {
                return nullptr;
            }
            block.lastFrame = frame_;
            return &block;
        }
    }
    blocks_.emplace(hash, Block{generation, columns, rows, {}, frame_});
    return nullptr;
}

}  // namespace engine
