#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/assets/Texture.h"

namespace engine {

// Bilinear samples of scaled upright pictures, kept from frame to frame. A crowd drawn at the
// same scale and sub-pixel phase every frame (seated fans at two thirds of their size) is
// filtered once and then laid from the block of samples, which hold the very bytes the filter
// gives. A block is keyed by the texture's generation and the exact sample table (texel pair
// and weight of every column and row), so a picture written since, or drawn a fraction of a
// pixel elsewhere, finds none. A block is made when its table is asked for the second time (a
// picture whose scale changes every frame never repeats one), and dropped when sixty frames go
// by without it.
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

    // Starts a frame: drops the blocks and sightings the last KEEP_FRAMES frames did not use.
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
            totalBytes_ += block->pixels.size();
        }
        return block->pixels.data();
    }

    std::size_t getTotalBytes() const { return totalBytes_; }

  private:
    struct Block {
        std::uint64_t generation = 0;
        std::vector<Step> columns;
        std::vector<Step> rows;
        // Empty while the table has been seen only once.
        std::vector<std::uint8_t> pixels;
        std::uint64_t lastFrame = 0;
    };

    // The block for this table, made empty on a first sighting (which returns none), or none
    // when it would not fit.
    Block* lookUp(const Texture& texture, const std::vector<Step>& columns,
                  const std::vector<Step>& rows);

    std::unordered_multimap<std::uint64_t, Block> blocks_;
    std::size_t totalBytes_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
