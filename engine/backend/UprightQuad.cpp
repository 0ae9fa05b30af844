#include "engine/backend/UprightQuad.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace engine {

namespace {

using lanes::Pixels;
using spans::loadRun;
using spans::loadTexel;
using Kind = TexelRuns::Kind;
using Step = ResampledBlocks::Step;

inline int clampInt(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

// A sample position split into a texel index and a weight towards the next texel (0..255).
struct SampleStep {
    int first;
    int second;
    std::uint32_t weight;
};

// floor for the clamped sample positions, which lie well inside int: std::floor is a call where
// the instruction set has no rounding instruction.
inline float floorOf(float s) {
    const int truncated = static_cast<int>(s);
    return static_cast<float>(s < static_cast<float>(truncated) ? truncated - 1 : truncated);
}

// How far whole texels lie from whole pixels along an axis that maps pixel p to texel
// scale * (p + 0.5) + offset, when the scale is one and the offset whole: every sample then
// falls on a texel's centre and `sampleStep` would give that texel, weightless. None otherwise.
constexpr float kExactOffsetsBelow = 4194304.0f;
inline std::optional<int> wholeTexelShift(float scale, float offset) {
    if (scale != 1.0f || !(std::fabs(offset) < kExactOffsetsBelow) ||
        offset != static_cast<float>(static_cast<int>(offset))) {
        return std::nullopt;
    }
    return static_cast<int>(offset);
}

// The step of a sample at a texel's centre, `texel` (clamped to the source as sampleStep does).
inline SampleStep wholeTexelStep(int texel, int lowest, int highest) {
    const int first = clampInt(texel, lowest, highest);
    return {first, clampInt(texel + 1, lowest, highest), 0};
}

inline SampleStep sampleStep(float position, int lowest, int highest) {
    // Beyond the outermost texel both neighbours clamp to it, so the weight no longer matters.
    const float s = std::clamp(position - 0.5f, static_cast<float>(lowest - 1),
                               static_cast<float>(highest + 1));
    if (!(s == s)) {
        return {lowest, lowest, 0};
    }
    const float base = floorOf(s);
    int weight = static_cast<int>((s - base) * 256.0f + 0.5f);
    int first = static_cast<int>(base);
    if (weight >= 256) {
        ++first;
        weight = 0;
    }
    return {clampInt(first, lowest, highest), clampInt(first + 1, lowest, highest),
            static_cast<std::uint32_t>(weight)};
}

// The samples of one row of an upright draw, from its row step and its columns' steps: texels
// copied where both fall on whole texels (straight from the row when the columns run texel
// after texel), mixed bilinearly otherwise.
struct RowSampler {
    const std::uint8_t* picture;
    bool columnsExact;
    bool columnsConsecutive;

    // Calls sink(source) with source(i, n) giving the samples of columns i … i + n - 1 from
    // `column`.
    template <typename Sink>
    void withRow(const Step& row, const Step* column, Sink&& sink) const {
        const std::uint8_t* const top = picture + row.first;
        const std::uint8_t* const bottom = picture + row.second;
        if (columnsExact && row.weight == 0) {
            if (columnsConsecutive) {
                const std::uint8_t* run = top + column->first;
                sink([&](int i, int n) { return loadRun(run, i, n); });
                return;
            }
            sink([&](int i, int n) {
                return spans::gather(top, n, [&](int k) { return column[i + k].first; });
            });
            return;
        }
        const lanes::Channels rowWeight = lanes::perPixel(lanes::splat(row.weight));
        sink([&](int i, int n) {
            const Step* c = column + i;
            const auto first = [&](int k) { return c[k].first; };
            const auto second = [&](int k) { return c[k].second; };
            Pixels weights{};
            for (int k = 0; k < n; ++k) {
                weights[k] = c[k].weight;
            }
            const lanes::Channels columnWeight = lanes::perPixel(weights);
            return lanes::mix(lanes::mix(spans::gather(top, n, first),
                                         spans::gather(top, n, second), columnWeight),
                              lanes::mix(spans::gather(bottom, n, first),
                                         spans::gather(bottom, n, second), columnWeight),
                              rowWeight);
        });
    }
};

// Calls f(row, begin, end) for the rows of `area` within the canvas, as forEachRowSpan does;
// a box covers the same columns in every row, so its rows need no edges.
template <typename F>
void forEachRow(const PixelQuad& area, PixelQuad::Span columns, const UprightQuad::Canvas& canvas,
                F&& f) {
    if (!area.isAxisAlignedBox()) {
        area.forEachRowSpan(columns.begin, canvas.minY, columns.end, canvas.maxY, f);
        return;
    }
    const PixelQuad::Span rows = area.rowsWithin(canvas.minY, canvas.maxY);
    for (int row = rows.begin; row < rows.end; ++row) {
        f(row, columns.begin, columns.end);
    }
}

}  // namespace

void UprightQuad::makeTables(const Texture& texture, const Bounds& bounds,
                             const AffineTransform& inverse, PixelQuad::Span columns,
                             PixelQuad::Span rows) {
    const int count = columns.end - columns.begin;
    const auto size = static_cast<std::size_t>(count);
    columns_.resize(size);
    columnWeights_.resize(size);
    firstTexel_.resize(size);
    lastTexel_.resize(size);
    runIndexMade_ = false;
    pendingColumns_.reset();
    if (const std::optional<int> shift = wholeTexelShift(inverse.a, inverse.tx)) {
        // Texel after texel from `from`, clamped to the source where the columns run past it.
        const int from = columns.begin + *shift;
        columnsExact_ = true;
        columnsIncreasing_ = true;
        columnsConsecutive_ = from >= bounds.lowestU && from + count - 1 <= bounds.highestU;
        firstColumnTexel_ = clampInt(from, bounds.lowestU, bounds.highestU);
        // A run of whole texels straight from the row needs its tables only for what few draws
        // ask for more; they are filled then.
        pendingColumns_ = {from, bounds.lowestU, bounds.highestU};
        if (!columnsConsecutive_) {
            fillPendingColumns();
        }
        pairedBegin_ = std::clamp(bounds.lowestU - from, 0, count);
        pairedEnd_ = std::clamp(bounds.highestU - from, pairedBegin_, count);
    } else {
        // Worked out in locals, which the tables' stores cannot alias.
        bool exact = true;
        bool consecutive = true;
        bool increasing = true;
        int firstPaired = -1;
        int lastPaired = -1;
        bool pairsUnbroken = true;
        int firstTexel = 0;
        int previousFirst = 0;
        int previousLast = 0;
        for (int i = 0; i < count; ++i) {
            const float x = static_cast<float>(columns.begin + i) + 0.5f;
            const SampleStep step =
                sampleStep(inverse.a * x + inverse.tx, bounds.lowestU, bounds.highestU);
            setColumn(static_cast<std::size_t>(i), step.first, step.second, step.weight);
            const int last = step.weight != 0 ? step.second : step.first;
            firstTexel = i == 0 ? step.first : firstTexel;
            exact = exact && step.weight == 0;
            consecutive = consecutive && step.first == firstTexel + i;
            increasing =
                increasing && (i == 0 || (step.first >= previousFirst && last >= previousLast));
            previousFirst = step.first;
            previousLast = last;
            if (step.second == step.first + 1) {
                pairsUnbroken = pairsUnbroken && (lastPaired < 0 || lastPaired == i - 1);
                firstPaired = firstPaired < 0 ? i : firstPaired;
                lastPaired = i;
            }
        }
        columnsExact_ = exact;
        columnsConsecutive_ = consecutive;
        columnsIncreasing_ = increasing;
        firstColumnTexel_ = firstTexel;
        pairedBegin_ = pairsUnbroken && firstPaired >= 0 ? firstPaired : 0;
        pairedEnd_ = pairsUnbroken && firstPaired >= 0 ? lastPaired + 1 : 0;
    }

    const std::ptrdiff_t pitch = texture.getPitch();
    rows_.resize(static_cast<std::size_t>(rows.end - rows.begin));
    rowTexels_.resize(rows_.size());
    const auto setRow = [&](int row, const SampleStep& step) {
        const auto k = static_cast<std::size_t>(row - rows.begin);
        rows_[k] = {step.first * pitch, step.second * pitch, step.weight};
        rowTexels_[k] = {step.first, step.second};
    };
    if (const std::optional<int> shift = wholeTexelShift(inverse.d, inverse.ty)) {
        for (int row = rows.begin; row < rows.end; ++row) {
            setRow(row, wholeTexelStep(row + *shift, bounds.lowestV, bounds.highestV));
        }
        rowsExact_ = true;
        return;
    }
    bool exact = true;
    for (int row = rows.begin; row < rows.end; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const SampleStep step =
            sampleStep(inverse.d * y + inverse.ty, bounds.lowestV, bounds.highestV);
        setRow(row, step);
        exact = exact && step.weight == 0;
    }
    rowsExact_ = exact;
}

void UprightQuad::setColumn(std::size_t k, int first, int second, std::uint32_t weight) {
    columns_[k] = {static_cast<std::ptrdiff_t>(first) * 4, static_cast<std::ptrdiff_t>(second) * 4,
                   weight};
    columnWeights_[k] = weight | (weight << 16);
    firstTexel_[k] = first;
    lastTexel_[k] = weight != 0 ? second : first;
}

void UprightQuad::fillPendingColumns() {
    if (!pendingColumns_) {
        return;
    }
    const PendingColumns pending = *pendingColumns_;
    pendingColumns_.reset();
    for (std::size_t k = 0; k < columns_.size(); ++k) {
        const SampleStep step =
            wholeTexelStep(pending.from + static_cast<int>(k), pending.lowest, pending.highest);
        setColumn(k, step.first, step.second, step.weight);
    }
}

void UprightQuad::makeRunIndex() {
    // Which columns read only texels at or after (or up to) each texel.
    fillPendingColumns();
    runIndexMade_ = true;
    const int count = static_cast<int>(columns_.size());
    lowestTexel_ = firstTexel_.front();
    const int texels = lastTexel_.back() - lowestTexel_ + 1;
    startAt_.resize(static_cast<std::size_t>(texels));
    endAt_.resize(static_cast<std::size_t>(texels));
    int start = 0;
    int end = 0;
    for (int t = 0; t < texels; ++t) {
        const int texel = lowestTexel_ + t;
        while (start < count && firstTexel_[static_cast<std::size_t>(start)] < texel) {
            ++start;
        }
        while (end < count && lastTexel_[static_cast<std::size_t>(end)] <= texel) {
            ++end;
        }
        startAt_[static_cast<std::size_t>(t)] = start;
        endAt_[static_cast<std::size_t>(t)] = end;
    }
}

void UprightQuad::addSegment(Kind kind, int begin, int end) {
    if (begin >= end) {
        return;
    }
    if (!segments_.empty() && segments_.back().kind == kind && segments_.back().end == begin) {
        segments_.back().end = end;
        return;
    }
    segments_.push_back({kind, begin, end});
}

void UprightQuad::cut(TexelRuns::Table& table, int top, int bottom) {
    if (!runIndexMade_) {
        makeRunIndex();
    }
    // What the row's one or two texel rows show together: clear outside both visible
    // stretches, opaque where both cores are, mixed between. Runs inside a row beyond its
    // longest opaque one count as mixed, which blending always lays right.
    TexelRuns::Outline outline = table.outline(top);
    if (bottom >= 0) {
        const TexelRuns::Outline& other = table.outline(bottom);
        if (outline.visible.begin >= outline.visible.end) {
            outline.visible = other.visible;
        } else if (other.visible.begin < other.visible.end) {
            outline.visible = {std::min(outline.visible.begin, other.visible.begin),
                               std::max(outline.visible.end, other.visible.end)};
        }
        outline.core = {std::max(outline.core.begin, other.core.begin),
                        std::min(outline.core.end, other.core.end)};
    }
    const int count = static_cast<int>(columns_.size());
    segments_.clear();
    if (outline.visible.begin >= outline.visible.end) {
        return;
    }
    const int visibleBegin = columnsFrom(outline.visible.begin);
    const int visibleEnd = std::max(visibleBegin, columnsUpTo(outline.visible.end));
    int coreBegin = visibleEnd;
    int coreEnd = visibleEnd;
    if (outline.core.begin < outline.core.end) {
        coreBegin = std::clamp(columnsFrom(outline.core.begin, true), visibleBegin, visibleEnd);
        coreEnd = std::clamp(columnsUpTo(outline.core.end, true), coreBegin, visibleEnd);
    }
    // Clear and opaque stretches too short for a lane of four are blended with the rest, so
    // that every stretch but the row's last can be laid in whole lanes (see blendOver).
    const int shortest = TexelRuns::SHORTEST_RUN;
    int clearLeft = visibleBegin;
    int clearRight = visibleEnd;
    if (clearLeft < shortest) {
        clearLeft = 0;
    }
    if (count - clearRight < shortest) {
        clearRight = count;
    }
    if (coreEnd - coreBegin < shortest) {
        coreBegin = coreEnd = clearRight;
    }
    addSegment(Kind::Clear, 0, clearLeft);
    addSegment(Kind::Mixed, clearLeft, coreBegin);
    addSegment(Kind::Opaque, coreBegin, coreEnd);
    addSegment(Kind::Mixed, coreEnd, clearRight);
    addSegment(Kind::Clear, clearRight, count);
}

int UprightQuad::columnsFrom(int texel, bool onlyFrom) const {
    // The first column reading texels at or after `texel` only, or (onlyFrom false) the
    // first reading some texel from there on.
    const int count = static_cast<int>(columns_.size());
    const int highest = lastTexel_.back();
    if (onlyFrom) {
        if (texel <= lowestTexel_) {
            return 0;
        }
        return texel > highest ? count : startAt_[static_cast<std::size_t>(texel - lowestTexel_)];
    }
    // Columns reading only texels before `texel` are the first endAt(texel - 1).
    if (texel <= lowestTexel_) {
        return 0;
    }
    return texel - 1 >= highest ? count
                                : endAt_[static_cast<std::size_t>(texel - 1 - lowestTexel_)];
}

int UprightQuad::columnsUpTo(int end, bool onlyBefore) const {
    // The end of the columns reading texels before `end` only, or (onlyBefore false) the end of
    // those reading some texel before it.
    const int count = static_cast<int>(columns_.size());
    const int highest = lastTexel_.back();
    if (onlyBefore) {
        if (end - 1 < lowestTexel_) {
            return 0;
        }
        return end - 1 >= highest ? count
                                  : endAt_[static_cast<std::size_t>(end - 1 - lowestTexel_)];
    }
    // Columns reading some texel before `end` are those not reading only texels from `end` on.
    if (end <= lowestTexel_) {
        return 0;
    }
    return end > highest ? count : startAt_[static_cast<std::size_t>(end - lowestTexel_)];
}

void UprightQuad::filterRow(const std::uint8_t* row, std::uint8_t* out, int from, int to) const {
    const int count = static_cast<int>(columns_.size());
    // Columns outside [from, to) read clear texels only, which mix to clear.
    std::memset(out, 0, static_cast<std::size_t>(from) * 4);
    std::memset(out + static_cast<std::ptrdiff_t>(to) * 4, 0,
                static_cast<std::size_t>(count - to) * 4);
    // Held in locals: the stores through `out` could otherwise be the tables' own bytes.
    const Step* const columns = columns_.data();
    const std::uint8_t* const weights =
        reinterpret_cast<const std::uint8_t*>(columnWeights_.data());
    const auto scalar = [row, out, columns, weights](int begin, int end) {
        for (int i = begin; i < end; i += lanes::kWidth) {
            const int n = std::min(lanes::kWidth, end - i);
            const Step* c = columns + i;
            const Pixels first = spans::gather(row, n, [c](int k) { return c[k].first; });
            const Pixels second = spans::gather(row, n, [c](int k) { return c[k].second; });
            const Pixels weight = lanes::loadFirst(weights + i * 4, n);
            lanes::storeFirst(out + i * 4,
                              lanes::mix(first, second, reinterpret_cast<lanes::Channels>(weight)),
                              n);
        }
    };
    const int pairedFrom = std::clamp(pairedBegin_, from, to);
    const int pairedTo = std::clamp(pairedEnd_, pairedFrom, to);
    scalar(from, pairedFrom);
    int i = pairedFrom;
    // Both texels of a column side by side: one 8-byte read each.
    for (; i + lanes::kWidth <= pairedTo; i += lanes::kWidth) {
        const Step* c = columns + i;
        std::uint64_t pair[4];
        for (int k = 0; k < 4; ++k) {
            std::memcpy(&pair[k], row + c[k].first, 8);
        }
        const Pixels first{static_cast<std::uint32_t>(pair[0]), static_cast<std::uint32_t>(pair[1]),
                           static_cast<std::uint32_t>(pair[2]),
                           static_cast<std::uint32_t>(pair[3])};
        const Pixels second{
            static_cast<std::uint32_t>(pair[0] >> 32), static_cast<std::uint32_t>(pair[1] >> 32),
            static_cast<std::uint32_t>(pair[2] >> 32), static_cast<std::uint32_t>(pair[3] >> 32)};
        const Pixels weight = lanes::load(weights + i * 4);
        lanes::store(out + i * 4,
                     lanes::mix(first, second, reinterpret_cast<lanes::Channels>(weight)));
    }
    scalar(i, to);
}

const std::uint8_t* UprightQuad::filteredRow(const std::uint8_t* picture, int texelRow,
                                             std::ptrdiff_t offset, std::ptrdiff_t alsoNeeded,
                                             TexelRuns::Table* table) {
    for (int s = 0; s < 2; ++s) {
        if (filteredOffset_[s] == offset) {
            return filtered_[s].data();
        }
    }
    const int slot = filteredOffset_[0] == alsoNeeded ? 1 : 0;
    const int count = static_cast<int>(columns_.size());
    int from = 0;
    int to = count;
    if (table != nullptr) {
        // Only the columns reading some texel of the row's visible stretch.
        if (!runIndexMade_) {
            makeRunIndex();
        }
        const TexelRuns::Span visible = table->outline(texelRow).visible;
        if (visible.begin < visible.end) {
            from = columnsFrom(visible.begin);
            to = std::max(from, columnsUpTo(visible.end));
        } else {
            to = 0;
        }
    }
    filterRow(picture + offset, filtered_[slot].data(), from, to);
    filteredOffset_[slot] = offset;
    return filtered_[slot].data();
}

bool UprightQuad::copyWholeRows(const std::uint8_t* picture, int pitch, const Canvas& canvas,
                                PixelQuad::Span columns, PixelQuad::Span rows) const {
    // Whole rows of a picture as wide as the target onto whole rows, texel row after texel
    // row: one copy of all of them (a screen's background).
    const std::ptrdiff_t rowBytes = static_cast<std::ptrdiff_t>(columns.end - columns.begin) * 4;
    if (rowBytes != pitch || rowBytes != canvas.pitch || rows_.empty()) {
        return false;
    }
    for (std::size_t r = 1; r < rows_.size(); ++r) {
        if (rows_[r].first != rows_[r - 1].first + pitch) {
            return false;
        }
    }
    std::memcpy(canvas.pixels + static_cast<std::ptrdiff_t>(rows.begin) * canvas.pitch,
                picture + rows_.front().first,
                static_cast<std::size_t>(rows.end - rows.begin) * static_cast<std::size_t>(pitch));
    return true;
}

void UprightQuad::layWholeTexelRuns(const std::uint8_t* picture, const Canvas& canvas,
                                    PixelQuad::Span columns, PixelQuad::Span rows,
                                    TexelRuns::Table* table) {
    // The commonest draw (a picture or a text at its own size, untinted), so its rows are laid
    // straight from the runs (of an opaque picture without a table: one opaque run a row):
    // clear skipped, opaque copied, mixed blended, the last lane of a mixed run running on into
    // the clear or opaque run after it (see blendOver).
    const int count = columns.end - columns.begin;
    const int texel = firstColumnTexel_;
    for (int row = rows.begin; row < rows.end; ++row) {
        const auto k = static_cast<std::size_t>(row - rows.begin);
        const std::uint8_t* const source =
            picture + rows_[k].first + static_cast<std::ptrdiff_t>(texel) * 4;
        std::uint8_t* const d = canvas.pixels + static_cast<std::ptrdiff_t>(row) * canvas.pitch +
                                static_cast<std::ptrdiff_t>(columns.begin) * 4;
        if (table == nullptr) {
            // An opaque picture: the row is one opaque run.
            std::memcpy(d, source, static_cast<std::size_t>(count) * 4);
            continue;
        }
        const TexelRuns::Run* run = table->runAt(rowTexels_[k].first, texel);
        for (int from = 0; from < count; ++run) {
            const int to = std::min(run->end - texel, count);
            const auto bytes = static_cast<std::ptrdiff_t>(from) * 4;
            if (run->kind == Kind::Opaque) {
                std::memcpy(d + bytes, source + bytes, static_cast<std::size_t>(to - from) * 4);
            } else if (run->kind == Kind::Mixed) {
                const std::uint8_t* const samples = source + bytes;
                spans::blendOver(d + bytes, to - from, count - from, spans::Tint{},
                                 [samples](int i, int n) { return loadRun(samples, i, n); });
            }
            from = to;
        }
    }
}

void UprightQuad::layFilteredRows(const std::uint8_t* picture, const Canvas& canvas,
                                  PixelQuad::Span columns, PixelQuad::Span rows,
                                  const spans::Tint tint, TexelRuns::Table* table) {
    // Scaled pictures: each row mixes one or two texel rows filtered across, cut by their
    // outlines (of an opaque picture: one opaque stretch).
    const int count = columns.end - columns.begin;
    if (table == nullptr) {
        segments_.assign(1, {Kind::Opaque, 0, count});
    }
    int cutTop = -1;
    int cutBottom = -1;
    for (int row = rows.begin; row < rows.end; ++row) {
        const auto k = static_cast<std::size_t>(row - rows.begin);
        const Step& step = rows_[k];
        const int top = rowTexels_[k].first;
        const int bottom = step.weight != 0 ? rowTexels_[k].second : -1;
        const std::uint8_t* const upper =
            filteredRow(picture, top, step.first, step.weight != 0 ? step.second : -1, table);
        const std::uint8_t* const lower =
            bottom >= 0 ? filteredRow(picture, bottom, step.second, step.first, table) : nullptr;
        if (table != nullptr && (top != cutTop || bottom != cutBottom)) {
            cut(*table, top, bottom);
            cutTop = top;
            cutBottom = bottom;
        }
        std::uint8_t* const d = canvas.pixels + static_cast<std::ptrdiff_t>(row) * canvas.pitch +
                                static_cast<std::ptrdiff_t>(columns.begin) * 4;
        const lanes::Channels weight = lanes::perPixel(lanes::splat(step.weight));
        for (const Segment& segment : segments_) {
            if (segment.kind == Kind::Clear) {
                continue;
            }
            const auto bytes = static_cast<std::ptrdiff_t>(segment.begin) * 4;
            std::uint8_t* const at = d + bytes;
            const int length = segment.end - segment.begin;
            const std::uint8_t* const first = upper + bytes;
            const std::uint8_t* const second = lower != nullptr ? lower + bytes : nullptr;
            const auto lay = [&](auto source) {
                if (segment.kind == Kind::Opaque && tint.opaque) {
                    spans::replace(at, length, tint, source);
                    return;
                }
                // Under an opaque tint a mixed stretch runs on into the one after it (see
                // blendOver).
                const bool runOn = segment.kind == Kind::Mixed && tint.opaque;
                spans::blendOver(at, length, runOn ? count - segment.begin : length, tint, source);
            };
            if (second == nullptr) {
                lay([first](int i, int n) { return loadRun(first, i, n); });
            } else {
                lay([first, second, weight](int i, int n) {
                    return lanes::mix(loadRun(first, i, n), loadRun(second, i, n), weight);
                });
            }
        }
    }
}

void UprightQuad::drawGeneral(const Texture& texture, const PixelQuad& area, const Canvas& canvas,
                              const spans::Tint& tint, PixelQuad::Span columns,
                              PixelQuad::Span rows) {
    fillPendingColumns();
    const RowSampler sampler{texture.getData(), columnsExact_, columnsConsecutive_};
    area.forEachRowSpan(
        columns.begin, canvas.minY, columns.end, canvas.maxY, [&](int row, int begin, int end) {
            std::uint8_t* d = canvas.pixels + static_cast<std::ptrdiff_t>(row) * canvas.pitch +
                              static_cast<std::ptrdiff_t>(begin) * 4;
            const auto column = static_cast<std::size_t>(begin - columns.begin);
            sampler.withRow(rows_[static_cast<std::size_t>(row - rows.begin)], &columns_[column],
                            [&](auto&& source) { spans::layOver(d, end - begin, tint, source); });
        });
}

void UprightQuad::draw(const Texture& texture, const Bounds& bounds, const AffineTransform& inverse,
                       const PixelQuad& area, const Canvas& canvas, const spans::Tint& tint,
                       Way way, ResampledBlocks& resampled, TexelRuns& runs) {
    const PixelQuad::Span columns = area.columnsWithin(canvas.minX, canvas.maxX);
    const PixelQuad::Span rows = area.rowsWithin(canvas.minY, canvas.maxY);
    if (columns.begin >= columns.end || rows.begin >= rows.end) {
        return;
    }
    makeTables(texture, bounds, inverse, columns, rows);
    if (way == Way::General) {
        drawGeneral(texture, area, canvas, tint, columns, rows);
        return;
    }
    const std::uint8_t* const picture = texture.getData();
    const int count = static_cast<int>(columns_.size());
    const std::size_t rowBytes = columns_.size() * 4;
    const std::uint8_t* block = nullptr;
    if (!(columnsExact_ && rowsExact_)) {
        fillPendingColumns();
        const RowSampler sampler{picture, columnsExact_, columnsConsecutive_};
        block = resampled.find(texture, columns_, rows_, [&](std::uint8_t* samples) {
            for (std::size_t r = 0; r < rows_.size(); ++r) {
                sampler.withRow(rows_[r], columns_.data(), [&](auto&& source) {
                    spans::copyOut(samples + r * rowBytes, count, source);
                });
            }
        });
    }
    // Whole texel rows are read in place; filtered ones, with room for a read of four past
    // the last column.
    const bool inPlace = columnsExact_ && columnsConsecutive_;
    if (!inPlace && block == nullptr) {
        for (int s = 0; s < 2; ++s) {
            filtered_[s].resize(rowBytes + 16);
            filteredOffset_[s] = -1;
        }
    }
    // An opaque picture is one opaque run whatever the row.
    const bool opaque = texture.isOpaque() && columnsIncreasing_;
    TexelRuns::Table* const table = columnsIncreasing_ && !opaque ? runs.table(texture) : nullptr;
    const int pitch = texture.getPitch();
    int cutTop = -1;
    int cutBottom = -1;

    if (opaque && inPlace && rowsExact_ && tint.identity && area.isAxisAlignedBox() &&
        copyWholeRows(picture, pitch, canvas, columns, rows)) {
        return;
    }
    if ((table != nullptr || opaque) && inPlace && rowsExact_ && tint.identity &&
        area.isAxisAlignedBox()) {
        layWholeTexelRuns(picture, canvas, columns, rows, table);
        return;
    }
    if ((table != nullptr || opaque) && !inPlace && block == nullptr && area.isAxisAlignedBox()) {
        layFilteredRows(picture, canvas, columns, rows, tint, table);
        return;
    }
    forEachRow(area, columns, canvas, [&](int row, int begin, int end) {
        std::uint8_t* const d = canvas.pixels + static_cast<std::ptrdiff_t>(row) * canvas.pitch +
                                static_cast<std::ptrdiff_t>(begin) * 4;
        const auto rowIndex = static_cast<std::size_t>(row - rows.begin);
        const Step& step = rows_[rowIndex];
        const int first = begin - columns.begin;
        const int last = end - columns.begin;

        // The samples of the row, from one run or two mixed by the row's weight.
        const std::uint8_t* upper;
        const std::uint8_t* lower = nullptr;
        if (block != nullptr) {
            upper = block + rowIndex * rowBytes;
        } else if (inPlace) {
            const std::ptrdiff_t column = static_cast<std::ptrdiff_t>(firstColumnTexel_) * 4;
            upper = picture + step.first + column;
            lower = step.weight != 0 ? picture + step.second + column : nullptr;
        } else {
            const std::ptrdiff_t below = step.weight != 0 ? step.second : -1;
            upper = filteredRow(picture, rowTexels_[rowIndex].first, step.first, below, table);
            lower = step.weight != 0 ? filteredRow(picture, rowTexels_[rowIndex].second,
                                                   step.second, step.first, table)
                                     : nullptr;
        }

        // A row of whole texels, texel after texel, takes its stretches straight from the runs.
        const bool runsAsTheyAre = columnsExact_ && columnsConsecutive_ && step.weight == 0;
        const int top = rowTexels_[rowIndex].first;
        if (table != nullptr && !runsAsTheyAre) {
            const int bottom = step.weight != 0 ? rowTexels_[rowIndex].second : -1;
            if (top != cutTop || bottom != cutBottom) {
                cut(*table, top, bottom);
                cutTop = top;
                cutBottom = bottom;
            }
        }
        const auto layWith = [&](auto&& sample) {
            // Lays columns [from, to) of the row, which are all of `kind`.
            const auto lay = [&](Kind kind, int from, int to) {
                from = std::max(from, first);
                to = std::min(to, last);
                if (from >= to || kind == Kind::Clear) {
                    return;
                }
                std::uint8_t* const at = d + static_cast<std::ptrdiff_t>(from - first) * 4;
                const auto source = [sample, from](int i, int n) { return sample(from + i, n); };
                if (table == nullptr && !opaque) {
                    spans::layOver(at, to - from, tint, source);
                } else if (kind == Kind::Opaque && tint.identity && lower == nullptr) {
                    std::memcpy(at, upper + static_cast<std::ptrdiff_t>(from) * 4,
                                static_cast<std::size_t>(to - from) * 4);
                } else if (kind == Kind::Opaque && tint.opaque) {
                    spans::replace(at, to - from, tint, source);
                } else {
                    // Under an opaque tint, the stretch after a mixed one is clear or opaque:
                    // blending on into it changes nothing (clear) or is overwritten next
                    // (opaque).
                    const bool runOn = kind == Kind::Mixed && tint.opaque;
                    spans::blendOver(at, to - from, runOn ? last - from : to - from, tint, source);
                }
            };
            if (table == nullptr) {
                lay(opaque ? Kind::Opaque : Kind::Mixed, first, last);
                return;
            }
            if (runsAsTheyAre) {
                const int texel = firstColumnTexel_;
                int from = first;
                for (const TexelRuns::Run* run = table->runAt(top, texel + first);; ++run) {
                    const int runEnd = run->end - texel;
                    lay(run->kind, from, runEnd);
                    if (runEnd >= last) {
                        return;
                    }
                    from = runEnd;
                }
            }
            for (const Segment& segment : segments_) {
                lay(segment.kind, segment.begin, segment.end);
            }
        };
        if (lower == nullptr) {
            layWith([upper](int i, int n) { return loadRun(upper, i, n); });
            return;
        }
        const lanes::Channels weight = lanes::perPixel(lanes::splat(step.weight));
        layWith([upper, lower, weight](int i, int n) {
            return lanes::mix(loadRun(upper, i, n), loadRun(lower, i, n), weight);
        });
    });
}

}  // namespace engine
