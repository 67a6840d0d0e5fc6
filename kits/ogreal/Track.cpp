/*
 * Brings decoded samples into OpenAL buffers in one of two ways, chosen by `Track::open`. A whole
 * track decodes everything in its constructor and leaves looping to OpenAL. A streamed track
 * passes eight buffers round: `start` fills them from the beginning, and `feed` refills those that
 * have been played, so it must be called again before the queue runs out. Both need a current
 * context from construction to destruction.
 */
#include "kits/ogreal/Track.h"

#include "kits/ogreal/VorbisFile.h"

#include <array>
#include <limits>
#include <stdexcept>

namespace OgreAL {
namespace {

using Samples = std::vector<std::int16_t>;

// Together about a second and a half at 44.1 Hz, which outlasts a slow frame.
constexpr std::size_t StreamBuffers = 8;
// Eight buffers hold 65536 frames, 1.49 seconds at 44100 a second. Counting frames rather than
// samples makes mono and stereo last equally long.
constexpr std::size_t FramesPerStreamBuffer = 8192;

/// What fits into one OpenAL buffer, in whole stereo frames.
constexpr std::size_t MaxWholeSamples = std::numeric_limits<ALsizei>::max() / 4 * 2;

// Owns one OpenAL buffer name. A copy would delete the same name twice, so there is none.
class Buffer {
public:
    Buffer() { alGenBuffers(1, &mId); }
    ~Buffer() { alDeleteBuffers(1, &mId); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    ALuint id() const { return mId; }

private:
    ALuint mId = 0;
};

void upload(ALuint buffer, const Samples& samples, const VorbisFile& file) {
    alBufferData(buffer, file.getChannels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(samples[0])), file.getRate());
}

ALint query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

class WholeTrack : public Track {
public:
    WholeTrack(const std::string& name, bool loop) : mLoop(loop) {
        VorbisFile file(name);
        Samples samples;
        // True means that the limit was reached before the end of the file was seen. The limit
        // also keeps the byte count in `upload` within `ALsizei`.
        if (file.read(samples, MaxWholeSamples))
            throw std::runtime_error("too long to be loaded whole");
        upload(mBuffer.id(), samples, file);
    }

    void start(ALuint source) override {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(mBuffer.id()));
        alSourcei(source, AL_LOOPING, mLoop);
        alSourcePlay(source);
    }

    bool feed(ALuint source) override { return query(source, AL_SOURCE_STATE) == AL_PLAYING; }

private:
    Buffer mBuffer;
    bool mLoop;
};

class StreamedTrack : public Track {
public:
    StreamedTrack(const std::string& name, bool loop) : mFile(name), mLoop(loop) {}

    void start(ALuint source) override {
        // An earlier run may have left the file at any point.
        mFile.rewind();
        for (const Buffer& buffer : mBuffers)
            enqueue(source, buffer.id());
        alSourcePlay(source);
    }

    bool feed(ALuint source) override {
        // A source stops by itself when its queue runs out, and queueing more does not restart it.
        // This is noted here and made good once there are new buffers.
        const bool ranDry = query(source, AL_SOURCE_STATE) != AL_PLAYING;
        for (ALint played = query(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            enqueue(source, buffer);
        }
        // After the end of the file, played buffers are no longer put back, so the queue shrinks
        // to nothing only when the last one has been heard.
        if (query(source, AL_BUFFERS_QUEUED) == 0)
            return false;
        if (ranDry)
            alSourcePlay(source);
        return true;
    }

private:
    /// Queues the next samples, if there are any. A loop's end and start share a buffer, so the seam is not heard.
    void enqueue(ALuint source, ALuint buffer) {
        const std::size_t limit = FramesPerStreamBuffer * mFile.getChannels();
        Samples samples;
        bool full = mFile.read(samples, limit);
        // A short loop may go round several times: with 3000 mono frames, one buffer takes 3000,
        // 3000 and 2192, and the next goes on from frame 2192.
        while (!full && mLoop) {
            const std::size_t before = samples.size();
            mFile.rewind();
            full = mFile.read(samples, limit);
            // A pass that adds nothing would repeat forever.
            if (samples.size() == before)
                throw std::runtime_error("no samples");
        }
        // The buffer stays out of the queue, which is how `feed` comes to see the end.
        if (samples.empty())
            return;
        upload(buffer, samples, mFile);
        alSourceQueueBuffers(source, 1, &buffer);
    }

    VorbisFile mFile;
    std::array<Buffer, StreamBuffers> mBuffers;
    bool mLoop;
};

} // namespace

std::unique_ptr<Track> Track::open(const std::string& file, bool loop, bool stream) {
    if (stream)
        return std::make_unique<StreamedTrack>(file, loop);
    return std::make_unique<WholeTrack>(file, loop);
}

} // namespace OgreAL
