#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/backend/PixelQuad.h"
#include "engine/backend/PixelSpans.h"
#include "engine/backend/ResampledBlocks.h"
#include "engine/backend/TexelRuns.h"
#include "engine/core/Geometry.h"

namespace engine {

// Draws pictures whose texel axes run along the target's: every row samples the same columns,
// so the columns' and rows' samples are worked out once per draw. Texels are copied where both
// fall on whole texels and mixed bilinearly otherwise; each row of the picture is filtered
// across once and the target's rows mix two of those, which gives the bytes that mixing the four
// texels of every pixel gives. Each target row is cut into stretches, by the texel runs of its
// row (at the picture's own size) or by the outlines of its two texel rows (scaled): clear
// stretches are skipped, opaque ones stored without reading the target, only the rest blended.
class UprightQuad {
  public:
    // The texels that may be sampled: columns [lowestU, highestU], rows [lowestV, highestV].
    struct Bounds {
        int lowestU = 0, highestU = 0, lowestV = 0, highestV = 0;
    };
    // Pixels x in [minX, maxX), y in [minY, maxY) of `pixels`, rows `pitch` bytes apart.
    struct Canvas {
        std::uint8_t* pixels = nullptr;
        int pitch = 0;
        int minX = 0, minY = 0, maxX = 0, maxY = 0;
    };
    // The general way only (every pixel sampled and blended as it comes, nothing kept from an
    // earlier draw), or the fastest way that gives the same bytes.
    enum class Way { General, Fastest };

    // Fills the pixels of `area` within the canvas with `texture` sampled at inverse(pixel
    // centre), tinted and laid over what is there.
    void draw(const Texture& texture, const Bounds& bounds, const AffineTransform& inverse,
              const PixelQuad& area, const Canvas& canvas, const spans::Tint& tint, Way way,
              ResampledBlocks& resampled, TexelRuns& runs);

  private:
    using Step = ResampledBlocks::Step;

    // One stretch of a target row: its kind and its pixels [begin, end) of the column table.
    struct Segment {
        TexelRuns::Kind kind;
        int begin;
        int end;
    };

    void makeTables(const Texture& texture, const Bounds& bounds, const AffineTransform& inverse,
                    PixelQuad::Span columns, PixelQuad::Span rows);
    void makeRunIndex();
    // Column `column` samples texels `first` and `second`, `weight` parts in 256 of the second.
    void setColumn(std::size_t column, int first, int second, std::uint32_t weight);
    void fillPendingColumns();
    bool copyWholeRows(const std::uint8_t* picture, int pitch, const Canvas& canvas,
                       PixelQuad::Span columns, PixelQuad::Span rows) const;
    void layWholeTexelRuns(const std::uint8_t* picture, const Canvas& canvas,
                           PixelQuad::Span columns, PixelQuad::Span rows, TexelRuns::Table* table);
    void layFilteredRows(const std::uint8_t* picture, const Canvas& canvas, PixelQuad::Span columns,
                         PixelQuad::Span rows, spans::Tint tint, TexelRuns::Table* table);
    void drawGeneral(const Texture& texture, const PixelQuad& area, const Canvas& canvas,
                     const spans::Tint& tint, PixelQuad::Span columns, PixelQuad::Span rows);
    // The texel row at byte offset `offset` filtered across every column, kept beside the row
    // at `alsoNeeded` when that one is kept.
    const std::uint8_t* filteredRow(const std::uint8_t* picture, int texelRow,
                                    std::ptrdiff_t offset, std::ptrdiff_t alsoNeeded,
                                    TexelRuns::Table* table);
    // Filters columns [from, to) of `row`; the others are clear.
    void filterRow(const std::uint8_t* row, std::uint8_t* out, int from, int to) const;
    // Cuts a target row sampling texel row `top` (and `bottom`, unless negative) into segments.
    void cut(TexelRuns::Table& table, int top, int bottom);
    // Column bounds of a texel stretch [texel, end): from the first column reading some texel
    // of it (or, `only`, none before it), to past the last reading some texel before `end`
    // (or, `only`, none from `end` on).
    int columnsFrom(int texel, bool only = false) const;
    int columnsUpTo(int end, bool only = false) const;
    void addSegment(TexelRuns::Kind kind, int begin, int end);

    std::vector<Step> columns_;
    std::vector<Step> rows_;
    // The texel rows each target row mixes.
    std::vector<std::pair<int, int>> rowTexels_;
    // Per column: its weight in both halves of a lane; the texels it reads, the second only
    // where it weighs.
    std::vector<std::uint32_t> columnWeights_;
    std::vector<int> firstTexel_;
    std::vector<int> lastTexel_;
    // Columns of whole texels from `from` on, clamped to [lowest, highest], not yet written
    // into the tables.
    struct PendingColumns {
        int from = 0, lowest = 0, highest = 0;
    };
    std::optional<PendingColumns> pendingColumns_;
    int firstColumnTexel_ = 0;
    bool columnsExact_ = true;
    bool columnsConsecutive_ = true;
    bool columnsIncreasing_ = true;
    bool rowsExact_ = true;
    // Columns [pairedBegin_, pairedEnd_) read two neighbouring texels each.
    int pairedBegin_ = 0;
    int pairedEnd_ = 0;
    // For the texels lowestTexel_ + k: the first column reading only texels from there on, and
    // the end of the columns reading only texels up to there.
    bool runIndexMade_ = false;
    int lowestTexel_ = 0;
    std::vector<int> startAt_;
    std::vector<int> endAt_;
    std::vector<Segment> segments_;
    // Two texel rows filtered across, by their byte offsets (-1: none).
    std::vector<std::uint8_t> filtered_[2];
    std::ptrdiff_t filteredOffset_[2] = {-1, -1};
};

}  // namespace engine
