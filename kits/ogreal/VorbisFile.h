#pragma once

#include <OgreDataStream.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <string>
#include <vector>

namespace OgreAL {

/// Decodes a mono or stereo Ogg Vorbis resource into 16-bit samples, the channels by turns.
/// Failures are thrown as `std::runtime_error`.
class VorbisFile {
public:
    explicit VorbisFile(const std::string& file);
    ~VorbisFile();
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    int getChannels() const { return mChannels; }
    int getRate() const { return mRate; }

    /// Appends to `samples` until there are `limit` of them, a whole number of frames. False if the file ends first.
    bool read(std::vector<std::int16_t>& samples, std::size_t limit);
    void rewind();

private:
    Ogre::DataStreamPtr mStream;
    OggVorbis_File mFile{};
    int mChannels = 0;
    int mRate = 0;
};

} // namespace OgreAL
