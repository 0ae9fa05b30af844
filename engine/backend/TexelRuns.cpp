/*
 * Sorts texels into clear, opaque and mixed runs row by row, and keeps the runs in tables keyed by
 * texture generation. A table starts with its rows marked as not cut; asking for such a row leads
 * through cutRow back to the owner's cut, which builds the runs in scratch_, tidies them with
 * settle and appends them to the table. Creating, cutting and dropping all adjust totalBytes_,
 * which must match the sum of the tables' bytes(). beginFrame renews the frame's cutting budget
 * and ages the tables out.
 */
#include "engine/backend/TexelRuns.h"

#include "engine/backend/PixelLanes.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace engine {

namespace {

// A row cut finer than one run in this many texels (and into more than kFewRuns) is kept as one
// mixed run: it would save a draw little and cost the tables much.
constexpr int kTexelsPerRunAtLeast = 8;
constexpr int kFewRuns = 16;
constexpr std::size_t kTableOverhead = sizeof(void*) * 4;

// Stands for a row that could not be cut: blending every texel is always right.
constexpr TexelRuns::Run kWholeRowMixed{std::numeric_limits<std::int32_t>::max(),
                                        TexelRuns::Kind::Mixed};

// The whole texel must be zero to be clear: alpha 0 with some colour left is mixed. The shift
// takes alpha from the top byte, so it relies on little-endian loads of RGBA bytes.
TexelRuns::Kind kindOf(std::uint32_t texel) {
    if (texel == 0) {
        return TexelRuns::Kind::Clear;
    }
    return (texel >> 24) == 255u ? TexelRuns::Kind::Opaque : TexelRuns::Kind::Mixed;
}

// Needs at least one run. Runs of clear to 4, opaque to 20, mixed to 24 and clear to 32 give
// visible [4, 24) and core [4, 20).
TexelRuns::Outline outlineOf(const std::vector<TexelRuns::Run>& runs) {
    TexelRuns::Outline outline;
    const int width = runs.back().end;
    const bool clearFirst = runs.front().kind == TexelRuns::Kind::Clear;
    const bool clearLast = runs.back().kind == TexelRuns::Kind::Clear;
    outline.visible.begin = clearFirst ? runs.front().end : 0;
    outline.visible.end = clearLast ? (runs.size() > 1 ? runs[runs.size() - 2].end : 0) : width;
    // A wholly clear row arrives here with begin at the width and end at 0; raising the end makes
    // the span empty rather than reversed.
    outline.visible.end = std::max(outline.visible.begin, outline.visible.end);
    int begin = 0;
    for (const TexelRuns::Run& run : runs) {
        if (run.kind == TexelRuns::Kind::Opaque &&
            run.end - begin > outline.core.end - outline.core.begin) {
            outline.core = {begin, run.end};
        }
        begin = run.end;
    }
    return outline;
}

}  // namespace

// Counts capacity, not size, so that spare room in the vectors is charged too.
std::size_t TexelRuns::Table::bytes() const {
    return sizeof(Table) + kTableOverhead + rowBegin.capacity() * sizeof(std::uint32_t) +
           rowCount.capacity() * sizeof(std::uint32_t) + outlines.capacity() * sizeof(Outline) +
           runs.capacity() * sizeof(Run);
}

const TexelRuns::Run* TexelRuns::Table::cutRow(int row) {
    if (!owner->cut(*this, row)) {
        return &kWholeRowMixed;
    }
    return runs.data() + rowBegin[static_cast<std::size_t>(row)];
}

bool TexelRuns::cut(Table& table, int row) {
    const int width = table.texture->getWidth();
    const std::uint8_t* texels =
        table.texture->getData() + static_cast<std::ptrdiff_t>(row) * table.texture->getPitch();
    if (texelsCut_ + static_cast<std::size_t>(width) > MAX_TEXELS_CUT_PER_FRAME) {
        return false;
    }
    // Spent even if the row then finds no room below.
    texelsCut_ += static_cast<std::size_t>(width);
    // A row 1024 texels wide may keep 128 runs, one 100 wide 16.
    const int most = std::max(kFewRuns, width / kTexelsPerRunAtLeast);
    scratch_.clear();
    const auto texelAt = [texels](int x) {
        std::uint32_t texel;
        std::memcpy(&texel, texels + static_cast<std::ptrdiff_t>(x) * 4, 4);
        return texel;
    };
    Kind kind = kindOf(texelAt(0));
    const auto goOn = [&](int x, Kind next) {
        if (next != kind) {
            scratch_.push_back({x, kind});
            kind = next;
        }
    };
    // Four texels at a time: a sheet's rows are thousands wide, and are cut on the frame that
    // first draws them.
    int x = 0;
    for (; x + lanes::kWidth <= width; x += lanes::kWidth) {
        const lanes::Pixels four = lanes::load(texels + static_cast<std::ptrdiff_t>(x) * 4);
        if ((four[0] | four[1] | four[2] | four[3]) == 0) {
            goOn(x, Kind::Clear);
        } else if (lanes::allOpaque(four)) {
            goOn(x, Kind::Opaque);
        } else {
            for (int k = 0; k < lanes::kWidth; ++k) {
                goOn(x + k, kindOf(four[k]));
            }
        }
    }
    for (; x < width; ++x) {
        goOn(x, kindOf(texelAt(x)));
    }
    scratch_.push_back({width, kind});
    // Settling comes before the count, since merging can bring a row back under the limit.
    settle();
    if (static_cast<int>(scratch_.size()) > most) {
        scratch_.assign(1, {width, Kind::Mixed});
    }
    const std::size_t before = table.bytes();
    const std::size_t grown = table.runs.size() + scratch_.size();
    // Growth is reckoned as the larger of the need and double the capacity: with room for 100 runs
    // and 98 held, 5 more count as 100 extra.
    if (grown > table.runs.capacity() &&
        totalBytes_ +
                (std::max(grown, table.runs.capacity() * 2) - table.runs.capacity()) * sizeof(Run) >
            MAX_TOTAL_BYTES) {
        return false;
    }
    const auto index = static_cast<std::size_t>(row);
    table.outlines[index] = outlineOf(scratch_);
    table.rowBegin[index] = static_cast<std::uint32_t>(table.runs.size());
    table.rowCount[index] = static_cast<std::uint32_t>(scratch_.size());
    table.runs.insert(table.runs.end(), scratch_.begin(), scratch_.end());
    totalBytes_ += table.bytes() - before;
    return true;
}

// Compacts in place; kept never passes i. Opaque to 10, clear to 12, mixed to 15 becomes opaque to
// 10, mixed to 15.
void TexelRuns::settle() {
    std::size_t kept = 0;
    std::int32_t begin = 0;
    for (std::size_t i = 0; i < scratch_.size(); ++i) {
        Run run = scratch_[i];
        if (run.end - begin < SHORTEST_RUN) {
            run.kind = Kind::Mixed;
        }
        begin = run.end;
        if (kept > 0 && scratch_[kept - 1].kind == run.kind) {
            scratch_[kept - 1].end = run.end;
            continue;
        }
        scratch_[kept++] = run;
    }
    scratch_.resize(kept);
}

void TexelRuns::drop(std::uint64_t olderThan) {
    for (auto it = tables_.begin(); it != tables_.end();) {
        if (it->second.lastFrame < olderThan) {
            // Must precede the erase, while the table can still be measured.
            totalBytes_ -= it->second.bytes();
            it = tables_.erase(it);
        } else {
            ++it;
        }
    }
}

void TexelRuns::beginFrame() {
    ++frame_;
    texelsCut_ = 0;
    // Keeps the unsigned subtraction from wrapping, which would drop every table. One last used in
    // frame 10 goes at frame 71.
    if (frame_ > KEEP_FRAMES) {
        drop(frame_ - KEEP_FRAMES);
    }
}

TexelRuns::Table* TexelRuns::table(const Texture& texture) {
    const std::uint64_t generation = texture.getGeneration();
    auto found = tables_.find(generation);
    if (found == tables_.end()) {
        const auto height = static_cast<std::size_t>(texture.getHeight());
        // The 8 is a row's two 32-bit entries, its begin and count.
        const std::size_t needed = sizeof(Table) + kTableOverhead + height * (8 + sizeof(Outline));
        if (totalBytes_ + needed > MAX_TOTAL_BYTES) {
            // Make room from the tables this frame has not drawn with.
            drop(frame_);
            if (totalBytes_ + needed > MAX_TOTAL_BYTES) {
                return nullptr;
            }
        }
        found = tables_.emplace(generation, Table{}).first;
        Table& made = found->second;
        made.rowBegin.assign(height, Table::kNotCut);
        made.rowCount.assign(height, 0);
        // A row that finds no room to be cut shows everything and hides its opaque runs.
        made.outlines.assign(height, {{0, texture.getWidth()}, {0, 0}});
        totalBytes_ += made.bytes();
    }
    Table& table = found->second;
    // Renewed on each call, because later cuts read the texels through this pointer.
    table.texture = &texture;
    table.owner = this;
    table.lastFrame = frame_;
    return &table;
}

}  // namespace engine
