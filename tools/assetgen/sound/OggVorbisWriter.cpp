/*
 * Encodes stereo float samples as Ogg Vorbis with libvorbis and libogg. The writer gives
 * engine::writeOutputFile a callback, which builds one encoder for the open file, starts it and
 * then feeds it the whole buffer. Samples become analysis blocks, blocks become packets, packets
 * are gathered into Ogg pages, and pages go to the file. A failure at a checked step returns false
 * up this chain with its message in the error string.
 */
#include "tools/assetgen/sound/OggVorbisWriter.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/assets/OutputFile.h"

namespace assetgen {

namespace {

// About 93 ms of sound at 44100 Hz; it bounds how much libvorbis has to buffer between two drains.
constexpr std::size_t FRAMES_PER_BLOCK = 4096;
// A fixed stream serial keeps the output identical from build to build.
constexpr int STREAM_SERIAL = 0x506f6d65;

// The encoder's state, torn down in the reverse order of its set-up.
class VorbisEncoder {
  public:
    // The destructor clears these two structs unconditionally, so they are set up here and not in
    // start(), which may fail or not run.
    VorbisEncoder() {
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
    }
    ~VorbisEncoder() {
        if (streamReady_) {
            ogg_stream_clear(&stream_);
        }
        if (analysisReady_) {
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
        }
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // The library structs own heap memory through raw pointers, so a copy would free it twice.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    // Must succeed once before encode(). The file is only borrowed: nothing here closes it.
    bool start(std::FILE* file, std::string& error) {
        file_ = file;
        if (vorbis_encode_init_vbr(&info_, PcmBuffer::CHANNELS, PcmBuffer::SAMPLE_RATE,
                                   OggVorbisWriter::QUALITY) != 0) {
            error = "the Vorbis encoder refused its settings";
            return false;
        }
        vorbis_comment_add_tag(&comment_, "ENCODER", "pomerune assetgen");
        if (vorbis_analysis_init(&dsp_, &info_) != 0 || vorbis_block_init(&dsp_, &block_) != 0) {
            error = "the Vorbis encoder could not start";
            return false;
        }
        // Set only once both the analysis state and the block exist, because the destructor clears
        // the two together.
        analysisReady_ = true;
        if (ogg_stream_init(&stream_, STREAM_SERIAL) != 0) {
            error = "the Ogg stream could not start";
            return false;
        }
        streamReady_ = true;

        ogg_packet identification;
        ogg_packet comments;
        ogg_packet codebooks;
        // A Vorbis stream must open with these three packets in this order, or a decoder cannot
        // read the audio after them.
        vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identification);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // The audio must begin on a fresh page after the headers.
        return drainPages(true, error);
    }

    // Feeds the samples in slices: 10000 frames go in as 4096, 4096 and 1808. An empty buffer
    // skips the loop and still ends the stream properly.
    bool encode(const PcmBuffer& pcm, std::string& error) {
        for (std::size_t first = 0; first < pcm.frames(); first += FRAMES_PER_BLOCK) {
            const std::size_t count = std::min(FRAMES_PER_BLOCK, pcm.frames() - first);
            float** const buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
            std::copy_n(pcm.left().begin() + static_cast<std::ptrdiff_t>(first), count, buffer[0]);
            std::copy_n(pcm.right().begin() + static_cast<std::ptrdiff_t>(first), count, buffer[1]);
            vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
            if (!drainBlocks(error)) {
                return false;
            }
        }
        // A count of zero tells libvorbis that the input has ended, so it releases the samples it
        // still holds back and marks the last packet as the end of the stream.
        vorbis_analysis_wrote(&dsp_, 0);
        return drainBlocks(error);
    }

  private:
    bool drainBlocks(std::string& error) {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            // No packet is asked for here, since the bitrate calls below hand the packets out.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                if (!drainPages(false, error)) {
                    return false;
                }
            }
        }
        return true;
    }

    bool drainPages(bool flush, std::string& error) {
        ogg_page page;
        // Flushing forces out a part-filled page, while pageout waits until enough data has
        // gathered. The final page needs no flush, as pageout also releases it once the
        // end-of-stream packet is in.
        while ((flush ? ogg_stream_flush(&stream_, &page) : ogg_stream_pageout(&stream_, &page)) !=
               0) {
            if (std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file_) !=
                    static_cast<std::size_t>(page.header_len) ||
                std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file_) !=
                    static_cast<std::size_t>(page.body_len)) {
                error = "write failed: " + std::generic_category().message(errno);
                return false;
            }
        }
        return true;
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    bool analysisReady_ = false;
    bool streamReady_ = false;
    std::FILE* file_ = nullptr;
};

}  // namespace

bool OggVorbisWriter::write(const PcmBuffer& pcm, const std::filesystem::path& path,
                            std::string& error) {
    const engine::OutputWriter encode = [&pcm](std::FILE* file, std::string& reason) {
        VorbisEncoder encoder;
        // encode() relies on the state that start() sets up, so it is skipped when start() fails.
        return encoder.start(file, reason) && encoder.encode(pcm, reason);
    };
    return engine::writeOutputFile(path.string(), encode, error);
}

}  // namespace assetgen
