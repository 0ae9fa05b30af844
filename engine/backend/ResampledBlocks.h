#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets/Texture.h"

namespace engine {

// Bilinear samples of scaled upright pictures, kept from frame to frame. A crowd drawn at the
// same scale and sub-pixel phase every frame (seated fans at two thirds of their size) is
// filtered once and then laid from the block of samples, which hold the very bytes the filter
// gives. A block is keyed by the texture's generation and the exact sample table (texel pair
// and weight of every column and row), so a picture written since, or drawn a fraction of a
// pixel elsewhere, finds none. A block is made when its table is asked for the second time in
// two frames running (a picture that moves every frame never repeats one, and leaves no more than
// two frames of sightings behind), and dropped when KEEP_FRAMES frames go by without it. Blocks,
// sightings and their bookkeeping together stay within MAX_TOTAL_BYTES.
class ResampledBlocks {
  public:
    // Byte offsets of the two texels a column or row mixes and the weight of the second (0..255).
    struct Step {
        std::ptrdiff_t first = 0;
        std::ptrdiff_t second = 0;
        std::uint32_t weight = 0;
        bool operator==(const Step&) const = default;
    };
    // Blocks beyond these are not kept: about three screens' worth in all.
    static constexpr std::size_t MAX_BLOCK_BYTES = std::size_t{1} << 20;
    static constexpr std::size_t MAX_TOTAL_BYTES = std::size_t{8} << 20;
    static constexpr std::uint64_t KEEP_FRAMES = 60;

    // Starts a frame: drops the blocks the last KEEP_FRAMES frames did not use, and the
    // sightings older than the last frame.
    void beginFrame();

    // The samples of `columns` × `rows` of `texture`, row after row (4 bytes per sample), or
    // none yet; `fill(block)` computes them when the same table was asked for before and the
    // block fits.
    template <typename Fill>
    const std::uint8_t* find(const Texture& texture, const std::vector<Step>& columns,
                             const std::vector<Step>& rows, Fill&& fill) {
        Block* block = lookUp(texture, columns, rows);
        if (block == nullptr) {
            return nullptr;
        }
        if (block->pixels.empty()) {
            block->pixels.resize(columns.size() * rows.size() * 4);
            fill(block->pixels.data());
        }
        return block->pixels.data();
    }

    // What the blocks, the sightings and their bookkeeping hold.
    std::size_t getTotalBytes() const;

  private:
    struct Block {
        std::uint64_t generation = 0;
        std::vector<Step> columns;
        std::vector<Step> rows;
        std::vector<std::uint8_t> pixels;
        std::uint64_t lastFrame = 0;
        std::size_t bytes() const;
    };

    // The block for this table, made on its second sighting (empty, for find to fill), or none
    // when it was not seen before or would not fit.
    Block* lookUp(const Texture& texture, const std::vector<Step>& columns,
                  const std::vector<Step>& rows);
    std::size_t sightingBytes() const;

    std::unordered_map<std::uint64_t, Block> blocks_;
    std::size_t blockBytes_ = 0;
    // The tables seen this frame and the last, by their hashes.
    std::unordered_set<std::uint64_t> seenNow_;
    std::unordered_set<std::uint64_t> seenBefore_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
