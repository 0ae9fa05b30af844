/*
 * Finds a log or journal beside a store file that cannot belong to it, and gives the reason in
 * words. It reads the raw bytes of SQLite's formats and only reports; nothing is opened through
 * SQLite or changed. The file's header supplies the page size, log mode and identity, against
 * which the log's replayable frames are compared. A file whose header cannot be read yields an
 * empty list, as there is nothing to compare with.
 */
#include "storage/ForeignCompanions.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <optional>

#include "storage/StoreFiles.h"

namespace {

// The parts of SQLite's file formats read here.
constexpr std::size_t FILE_HEADER_SIZE = 100;
constexpr char FILE_MAGIC[] = "SQLite format 3";
constexpr std::size_t PAGE_SIZE_OFFSET = 16;
constexpr std::size_t READ_VERSION_OFFSET = 19;
constexpr std::uint8_t READ_VERSION_WAL = 2;
// The user version in SQLite's header holds the store's identity here.
constexpr std::size_t USER_VERSION_OFFSET = 60;

constexpr std::size_t WAL_HEADER_SIZE = 32;
constexpr std::size_t WAL_FRAME_HEADER_SIZE = 24;
constexpr std::uint32_t WAL_MAGIC_LITTLE_ENDIAN = 0x377f0682;
constexpr std::uint32_t WAL_MAGIC_BIG_ENDIAN = 0x377f0683;
constexpr std::uint32_t FIRST_PAGE = 1;
constexpr std::uint32_t LARGEST_PAGE_SIZE = 65536;

std::uint32_t bigEndian32(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

std::uint32_t littleEndian32(const unsigned char* bytes) {
    return std::uint32_t{bytes[3]} << 24 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[0]};
}

struct FileHeader {
    std::uint32_t pageSize = 0;
    bool logMode = false;
    StoreIdentity identity = 0;
};

std::optional<FileHeader> readFileHeader(const std::filesystem::path& file) {
    std::array<unsigned char, FILE_HEADER_SIZE> bytes{};
    std::ifstream in(file, std::ios::binary);
    // sizeof includes the closing zero of the text, which is part of the 16 bytes at the start of
    // the file.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), bytes.size()) ||
        std::memcmp(bytes.data(), FILE_MAGIC, sizeof FILE_MAGIC) != 0) {
        return std::nullopt;
    }
    FileHeader header;
    const std::uint32_t pageSize =
        std::uint32_t{bytes[PAGE_SIZE_OFFSET]} << 8 | bytes[PAGE_SIZE_OFFSET + 1];
    // The field has two bytes, too few for 65536, so SQLite writes that size as 1. The bytes 0x10
    // 0x00 give 4096, and 0x00 0x01 give 65536.
    header.pageSize = pageSize == 1 ? LARGEST_PAGE_SIZE : pageSize;
    header.logMode = bytes[READ_VERSION_OFFSET] == READ_VERSION_WAL;
    header.identity = bigEndian32(bytes.data() + USER_VERSION_OFFSET);
    return header;
}

// SQLite's log checksum: pairs of 32-bit words in the byte order the log's magic number names,
// carried on from frame to frame.
class LogChecksum {
  public:
    explicit LogChecksum(bool bigEndian) : bigEndian(bigEndian) {}

    // Takes eight bytes at a time and ignores a shorter rest. The sums wrap at 32 bits, as the
    // format expects, and the second sum uses the first one just updated, so the order of the two
    // lines matters.
    void add(const unsigned char* bytes, std::size_t size) {
        for (std::size_t at = 0; at + 8 <= size; at += 8) {
            first += word(bytes + at) + second;
            second += word(bytes + at + 4) + first;
        }
    }
    // The stored sums are big-endian in both kinds of log; the magic number decides only how the
    // summed words are read.
    bool matches(const unsigned char* stored) const {
        return bigEndian32(stored) == first && bigEndian32(stored + 4) == second;
    }

  private:
    std::uint32_t word(const unsigned char* bytes) const {
        return bigEndian ? bigEndian32(bytes) : littleEndian32(bytes);
    }

    bool bigEndian;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
};

// Why the log cannot belong to a file with this header, or nothing. Only the frames SQLite would
// replay count: those of the log's current salt with good checksums, up to the last commit.
std::optional<std::string> whyLogIsForeign(const std::filesystem::path& log,
                                           const FileHeader& file) {
    std::ifstream in(log, std::ios::binary);
    std::array<unsigned char, WAL_HEADER_SIZE> header{};
    // A log that is missing, too short or without a valid header gives no reason, since SQLite
    // would not replay it.
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) {
        return std::nullopt;
    }
    const std::uint32_t magic = bigEndian32(header.data());
    if (magic != WAL_MAGIC_LITTLE_ENDIAN && magic != WAL_MAGIC_BIG_ENDIAN) {
        return std::nullopt;
    }
    LogChecksum checksum(magic == WAL_MAGIC_BIG_ENDIAN);
    // The header's first 24 bytes are summed and the result is stored in the last 8. The same
    // running sum then continues into the frames.
    checksum.add(header.data(), 24);
    if (!checksum.matches(header.data() + 24)) {
        return std::nullopt;
    }
    const std::uint32_t pageSize = bigEndian32(header.data() + 8);
    if (pageSize == 0 || pageSize > LARGEST_PAGE_SIZE) {
        return std::nullopt;
    }

    // One buffer holds a frame header and its page, 4120 bytes for pages of 4096. A frame cut
    // short at the end of the log fails the read and ends the loop.
    std::vector<unsigned char> frame(WAL_FRAME_HEADER_SIZE + pageSize);
    bool replayed = false;
    std::optional<StoreIdentity> foreignIdentity;
    std::optional<StoreIdentity> pendingIdentity;
    while (in.read(reinterpret_cast<char*>(frame.data()),
                   static_cast<std::streamsize>(frame.size()))) {
        // The salt changes when the log starts again from its beginning, so frames left from an
        // earlier round differ here.
        const bool currentSalt = std::memcmp(frame.data() + 8, header.data() + 16, 8) == 0;
        // Only the first 8 bytes of the frame header enter the sum, then the page; the salt and
        // the stored checksum do not.
        checksum.add(frame.data(), 8);
        checksum.add(frame.data() + WAL_FRAME_HEADER_SIZE, pageSize);
        // Each sum builds on the one before, so nothing after the first bad frame can count.
        if (!currentSalt || !checksum.matches(frame.data() + 16)) {
            break;
        }
        // Page 1 begins with the file header, so a logged copy of it tells which store wrote the
        // log.
        if (bigEndian32(frame.data()) == FIRST_PAGE) {
            pendingIdentity =
                bigEndian32(frame.data() + WAL_FRAME_HEADER_SIZE + USER_VERSION_OFFSET);
        }
        // A nonzero database size marks the last frame of a commit. An identity seen earlier waits
        // until here, because frames without a commit are not replayed.
        if (bigEndian32(frame.data() + 4) != 0) {
            replayed = true;
            // An identity of 0 in the file switches this comparison off.
            if (pendingIdentity.has_value() && file.identity != 0 &&
                *pendingIdentity != file.identity) {
                foreignIdentity = pendingIdentity;
            }
        }
    }
    // Without a single commit the log would change nothing, so it is not called foreign whatever
    // its page size.
    if (!replayed) {
        return std::nullopt;
    }
    // The reasons are tried in this order and only the first that applies is returned.
    if (pageSize != file.pageSize) {
        return "its pages are of " + std::to_string(pageSize) + " bytes, the file's of " +
               std::to_string(file.pageSize);
    }
    if (!file.logMode) {
        return "the file does not keep a log";
    }
    if (foreignIdentity.has_value()) {
        return "its commits are of store " + std::to_string(*foreignIdentity) +
               ", the file is store " + std::to_string(file.identity);
    }
    return std::nullopt;
}

// A missing or empty journal, or one whose first byte is zero, is not hot: SQLite clears the
// header of a journal it has finished with.
bool isHotJournal(const std::filesystem::path& journal) {
    std::ifstream in(journal, std::ios::binary);
    char first = 0;
    return in.get(first) && first != 0;
}

}  // namespace

std::vector<ForeignCompanion> findForeignCompanions(const std::filesystem::path& file) {
    std::vector<ForeignCompanion> foreign;
    const std::optional<FileHeader> header = readFileHeader(file);
    if (!header.has_value()) {
        return foreign;
    }
    if (std::optional<std::string> why = whyLogIsForeign(companionOf(file, "-wal"), *header)) {
        foreign.push_back({"-wal", *why});
    }
    // A hot journal is foreign only beside a file in log mode; otherwise it may be the file's own,
    // needed to undo an interrupted write.
    if (header->logMode && isHotJournal(companionOf(file, "-journal"))) {
        foreign.push_back({"-journal", "a file that keeps a log writes no journal"});
    }
    return foreign;
}
