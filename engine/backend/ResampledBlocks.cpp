#include "engine/backend/ResampledBlocks.h"

namespace engine {

namespace {

// What a node of a hashed container costs besides its value: the link, the kept hash and the
// allocator's own header.
constexpr std::size_t kNodeOverhead = 3 * sizeof(void*);

std::uint64_t mixed(std::uint64_t hash, std::uint64_t value) {
    // The shifted hash feeds back into each step, so the order of the values matters.
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    return hash;
}

// The second texel of a step follows from its first but at the source's edges, where the full
// comparison of a found block tells tables apart.
std::uint64_t hashOf(std::uint64_t generation, const std::vector<ResampledBlocks::Step>& columns,
                     const std::vector<ResampledBlocks::Step>& rows) {
    // Four chains side by side, so each step waits for no more than one in four.
    std::uint64_t chains[4] = {mixed(generation, columns.size() * 65536 + rows.size()), 1, 2, 3};
    std::size_t k = 0;
    for (const auto* table : {&columns, &rows}) {
        for (const ResampledBlocks::Step& step : *table) {
            std::uint64_t& chain = chains[k++ & 3];
            chain = mixed(chain, static_cast<std::uint64_t>(step.first) * 256 + step.weight);
        }
    }
    return mixed(mixed(chains[0], chains[1]), mixed(chains[2], chains[3]));
}

template <typename Set>
std::size_t bytesOf(const Set& set) {
    return set.size() * (sizeof(typename Set::value_type) + kNodeOverhead) +
           set.bucket_count() * sizeof(void*);
}

}  // namespace

std::size_t ResampledBlocks::Block::bytes() const {
    return sizeof(std::uint64_t) + sizeof(Block) + kNodeOverhead +
           (columns.capacity() + rows.capacity()) * sizeof(Step) + pixels.capacity();
}

std::size_t ResampledBlocks::sightingBytes() const {
    return bytesOf(seenNow_) + bytesOf(seenBefore_);
}

std::size_t ResampledBlocks::getTotalBytes() const {
    return blockBytes_ + blocks_.bucket_count() * sizeof(void*) + sightingBytes();
}

void ResampledBlocks::beginFrame() {
    ++frame_;
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        if (frame_ - it->second.lastFrame > KEEP_FRAMES) {
            blockBytes_ -= it->second.bytes();
            it = blocks_.erase(it);
        } else {
            ++it;
        }
    }
    // Swapped rather than moved, so neither set gives back its buckets only to grow them again.
    seenBefore_.swap(seenNow_);
    seenNow_.clear();
}

ResampledBlocks::Block* ResampledBlocks::lookUp(const Texture& texture,
                                                const std::vector<Step>& columns,
                                                const std::vector<Step>& rows) {
    const std::size_t pixelBytes = columns.size() * rows.size() * 4;
    if (pixelBytes == 0 || pixelBytes > MAX_BLOCK_BYTES) {
        return nullptr;
    }
    const std::uint64_t generation = texture.getGeneration();
    const std::uint64_t hash = hashOf(generation, columns, rows);
    if (const auto found = blocks_.find(hash); found != blocks_.end()) {
        Block& block = found->second;
        if (block.generation != generation || block.columns != columns || block.rows != rows) {
            return nullptr;
        }
        block.lastFrame = frame_;
        return &block;
    }
    if (seenNow_.count(hash) == 0 && seenBefore_.count(hash) == 0) {
        // A sighting costs its node, and its set may double its buckets.
        const std::size_t sighting = sizeof(std::uint64_t) + kNodeOverhead +
                                     (2 * seenNow_.bucket_count() + 2) * sizeof(void*);
        if (getTotalBytes() + sighting <= MAX_TOTAL_BYTES) {
            seenNow_.insert(hash);
        }
        return nullptr;
    }
    const std::size_t tableBytes = (columns.size() + rows.size()) * sizeof(Step);
    const std::size_t blockBytes = sizeof(std::uint64_t) + sizeof(Block) + kNodeOverhead +
                                   tableBytes + pixelBytes +
                                   (2 * blocks_.bucket_count() + 2) * sizeof(void*);
    if (getTotalBytes() + blockBytes > MAX_TOTAL_BYTES) {
        return nullptr;
    }
    seenNow_.erase(hash);
    seenBefore_.erase(hash);
    Block& block =
        blocks_.emplace(hash, Block{generation, columns, rows, {}, frame_}).first->second;
    block.pixels.reserve(pixelBytes);
    blockBytes_ += block.bytes();
    return &block;
}

}  // namespace engine
