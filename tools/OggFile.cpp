/*
 * Compresses one channel of floats with libvorbis and wraps the packets in Ogg pages, which go
 * straight to an output stream. Headers come first, then the samples in chunks, then an empty
 * chunk that ends the stream. One set of library states carries the sound through these calls, so
 * they must keep that order.
 */
#include "tools/OggFile.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>

namespace {

constexpr float Quality = 0.3f;
constexpr int StreamSerial = 1;
constexpr std::size_t Chunk = 4096;

class Encoder {
public:
    Encoder(std::ostream& out, int rate) : mOut(out) {
        vorbis_info_init(&mInfo);
        if (vorbis_encode_init_vbr(&mInfo, 1, rate, Quality) != 0)
            throw std::runtime_error("the Vorbis encoder refuses " + std::to_string(rate) + " samples a second");
        vorbis_analysis_init(&mState, &mInfo);
        vorbis_block_init(&mState, &mBlock);
        ogg_stream_init(&mStream, StreamSerial);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    ~Encoder() {
        // Clears in the reverse order of the set-up, since the block refers to the state and the
        // state to the info.
        ogg_stream_clear(&mStream);
        vorbis_block_clear(&mBlock);
        vorbis_dsp_clear(&mState);
        vorbis_info_clear(&mInfo);
    }

    void writeHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&mState, &comment, &headers[0], &headers[1], &headers[2]);
        vorbis_comment_clear(&comment);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&mStream, &header);
        // Flushing closes the page even if it is not full, because Vorbis wants the sound to begin
        // on a fresh page.
        writePages(ogg_stream_flush);
    }

    /// A count of 0 ends the stream.
    void writeSamples(const float* samples, int count) {
        std::copy_n(samples, count, vorbis_analysis_buffer(&mState, count)[0]);
        vorbis_analysis_wrote(&mState, count);
        // The encoder holds samples back until it can fill a block, so one chunk may yield no
        // packet or several.
        while (vorbis_analysis_blockout(&mState, &mBlock) == 1) {
            ogg_packet packet;
            vorbis_analysis(&mBlock, &packet);
            ogg_stream_packetin(&mStream, &packet);
            // pageout waits for a full page, but gives out the rest once the last packet is in, so
            // the end needs no flush.
            writePages(ogg_stream_pageout);
        }
    }

private:
    void writePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; nextPage(&mStream, &page) != 0;) {
            mOut.write(reinterpret_cast<char const*>(page.header), page.header_len);
            mOut.write(reinterpret_cast<char const*>(page.body), page.body_len);
        }
    }

    std::ostream& mOut;
    vorbis_info mInfo;
    vorbis_dsp_state mState;
    vorbis_block mBlock;
    ogg_stream_state mStream;
};

} // namespace

void saveOgg(const std::filesystem::path& file, const std::vector<float>& samples, int rate) {
    std::ofstream out(file, std::ios::binary);
    Encoder encoder(out, rate);
    encoder.writeHeaders();
    // 10000 samples go in as 4096, 4096 and 1808.
    for (std::size_t done = 0; done < samples.size(); done += Chunk)
        encoder.writeSamples(&samples[done], int(std::min(Chunk, samples.size() - done)));
    encoder.writeSamples(nullptr, 0);
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}
