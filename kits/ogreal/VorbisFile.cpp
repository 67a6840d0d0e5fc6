/*
 * Lets the Vorbis library read an engine resource through callbacks and hands out its samples. The
 * constructor opens the stream and accepts only mono or stereo with at least one sample, so
 * channel count and rate are fixed from then on. `read` continues where the last one ended, and
 * `rewind` goes back to the first sample. Errors of the library become exceptions.
 */
#include "kits/ogreal/VorbisFile.h"

#include <OgreResourceGroupManager.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

namespace OgreAL {
namespace {

constexpr int BigEndian = OGRE_ENDIAN == OGRE_ENDIAN_BIG;
constexpr int SampleBytes = sizeof(std::int16_t);
constexpr int Signed = 1;

Ogre::DataStream& streamOf(void* source) {
    return *static_cast<Ogre::DataStream*>(source);
}

std::size_t readStream(void* target, std::size_t size, std::size_t count, void* source) {
    // The library expects what `fread` returns, a count of items and not of bytes.
    return streamOf(source).read(target, size * count) / size;
}

int seekStream(void* source, ogg_int64_t offset, int whence) {
    Ogre::DataStream& stream = streamOf(source);
    const auto size = static_cast<ogg_int64_t>(stream.size());
    if (whence == SEEK_CUR)
        offset += static_cast<ogg_int64_t>(stream.tell());
    else if (whence == SEEK_END)
        offset += size;
    // The end itself is a valid target: the library seeks there to learn the length.
    if (offset < 0 || offset > size)
        return -1;
    stream.seek(static_cast<std::size_t>(offset));
    return 0;
}

long tellStream(void* source) {
    return static_cast<long>(streamOf(source).tell());
}

Ogre::DataStreamPtr openResource(const std::string& file) {
    auto& resources = Ogre::ResourceGroupManager::getSingleton();
    if (!resources.resourceExistsInAnyGroup(file))
        throw std::runtime_error("no such file");
    return resources.openResource(file, resources.findGroupContainingResource(file));
}

} // namespace

VorbisFile::VorbisFile(const std::string& file) : mStream(openResource(file)) {
    // There is no close callback, because the stream belongs to `mStream`.
    if (ov_open_callbacks(mStream.get(), &mFile, nullptr, 0, {readStream, seekStream, nullptr, tellStream}) != 0)
        throw std::runtime_error("not an Ogg Vorbis file");
    mChannels = ov_info(&mFile, -1)->channels;
    mRate = static_cast<int>(ov_info(&mFile, -1)->rate);

    const bool hasSamples = ov_pcm_total(&mFile, -1) > 0 && mRate > 0;
    if (!hasSamples || mChannels > 2) {
        // The destructor does not run for a constructor that throws, so the decoder is cleared
        // here.
        ov_clear(&mFile);
        throw std::runtime_error(hasSamples ? "neither mono nor stereo" : "no samples");
    }
}

VorbisFile::~VorbisFile() {
    ov_clear(&mFile);
}

bool VorbisFile::read(std::vector<std::int16_t>& samples, std::size_t limit) {
    std::array<std::int16_t, 4096> block;
    // One call of `ov_read` may give less than was asked for, hence the loop. If the file ends
    // exactly at the limit, the result is true and only the next call reports the end.
    while (samples.size() < limit) {
        // The room is in bytes: with 2048 samples still wanted it is 4096, so the limit is not
        // overshot.
        const int room = static_cast<int>(std::min(block.size(), limit - samples.size())) * SampleBytes;
        int section = 0;
        const long bytes =
            ov_read(&mFile, reinterpret_cast<char*>(block.data()), room, BigEndian, SampleBytes, Signed, &section);
        if (bytes == 0)
            return false;
        if (bytes < 0)
            throw std::runtime_error("damaged data");
        // An Ogg file can chain sections of different formats, but the samples go into buffers
        // with a single format.
        const vorbis_info& format = *ov_info(&mFile, section);
        if (format.channels != mChannels || format.rate != mRate)
            throw std::runtime_error("the format changes within the file");
        samples.insert(samples.end(), block.begin(), block.begin() + bytes / SampleBytes);
    }
    return true;
}

void VorbisFile::rewind() {
    if (ov_pcm_seek(&mFile, 0) != 0)
        throw std::runtime_error("cannot return to the start");
}

} // namespace OgreAL
