#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/assets/Texture.h"

namespace engine {

// The rows of pictures cut into runs of alike texels: clear (every byte zero, which leaves what
// is below untouched), opaque (alpha 255, which replaces it) or mixed. A draw walks the runs
// instead of testing its pixels: clear runs are skipped, opaque ones stored without reading what
// is below, only mixed ones blended. A row is cut when a draw first needs it, and kept while the
// texture's generation stays; tables nobody drew for KEEP_FRAMES frames are dropped, and all of
// them together, bookkeeping included, stay under MAX_TOTAL_BYTES.
class TexelRuns {
  public:
    enum class Kind : std::uint8_t { Clear = 0, Opaque = 1, Mixed = 2 };
    // A run ends where its successor begins; `end` is one past its last texel.
    struct Run {
        std::int32_t end;
        Kind kind;
    };
    // Clear and opaque runs are this long at least; shorter ones count as mixed, so that every
    // run but a row's last can be laid in whole lanes of four.
    static constexpr int SHORTEST_RUN = 4;
    static constexpr std::size_t MAX_TOTAL_BYTES = std::size_t{4} << 20;
    static constexpr std::uint64_t KEEP_FRAMES = 60;
    // Texels cut a frame at the most (a few hundred microseconds): a frame that first draws
    // from a large sheet blends the rows left over, which is always right, and the frames after
    // it cut them.
    static constexpr std::size_t MAX_TEXELS_CUT_PER_FRAME = std::size_t{1} << 20;

    // Texels [begin, end) of a row.
    struct Span {
        int begin = 0;
        int end = 0;
    };

    // What a row shows: from its first texel that is not clear to past its last (`visible`),
    // and its longest opaque run (`core`, empty when it has none).
    struct Outline {
        Span visible;
        Span core;
    };

    // The runs of one texture; valid until the next beginFrame or table().
    class Table {
      public:
        // The runs covering row `row` (0 … height - 1) from texel 0 to the width, cut now if
        // they were not yet; cutting a row may move the runs of the others.
        const Run* row(int row) {
            const std::uint32_t begin = rowBegin[static_cast<std::size_t>(row)];
            return begin != kNotCut ? runs.data() + begin : cutRow(row);
        }
        // The first run of `row` that ends after texel `column`, cutting the row if needed.
        const Run* runAt(int row, int column) {
            const Run* run = this->row(row);
            const std::uint32_t count = rowCount[static_cast<std::size_t>(row)];
            if (count > kScannedRuns) {
                return std::upper_bound(run, run + count, column,
                                        [](int c, const Run& r) { return c < r.end; });
            }
            while (run->end <= column) {
                ++run;
            }
            return run;
        }

        // The row's visible stretch and its longest opaque run, cutting the row if needed.
        const Outline& outline(int row) {
            this->row(row);
            return outlines[static_cast<std::size_t>(row)];
        }

      private:
        friend class TexelRuns;
        const Run* cutRow(int row);
        static constexpr std::uint32_t kNotCut = ~std::uint32_t{0};
        // Rows of more runs than this are searched by halves.
        static constexpr std::uint32_t kScannedRuns = 8;

        const Texture* texture = nullptr;
        TexelRuns* owner = nullptr;
        // Per row: where its runs begin in `runs`, and how many there are.
        std::vector<std::uint32_t> rowBegin;
        std::vector<std::uint32_t> rowCount;
        std::vector<Outline> outlines;
        std::vector<Run> runs;
        std::uint64_t lastFrame = 0;
        std::size_t bytes() const;
    };

    // Starts a frame: drops the tables the last KEEP_FRAMES frames did not use.
    void beginFrame();
    // The table of `texture` as it is now; none when there is no room for it.
    Table* table(const Texture& texture);

    // What the tables hold, bookkeeping included.
    std::size_t getTotalBytes() const { return totalBytes_; }

  private:
    // Cuts one row; false when the tables would grow past MAX_TOTAL_BYTES or the frame has cut
    // its share.
    bool cut(Table& table, int row);
    // Makes the runs just cut shorter than SHORTEST_RUN mixed.
    void settle();
    void drop(std::uint64_t olderThan);

    std::unordered_map<std::uint64_t, Table> tables_;
    std::size_t totalBytes_ = 0;
    std::uint64_t frame_ = 0;
    std::size_t texelsCut_ = 0;
    std::vector<Run> scratch_;
};

}  // namespace engine
