#pragma once

#include <AL/al.h>

#include <memory>
#include <string>

namespace OgreAL {

/// The samples of one sound file on their way into an OpenAL source. A file that cannot be read throws a
/// `std::exception`, a streamed one possibly only when the damage is reached.
class Track {
public:
    static std::unique_ptr<Track> open(const std::string& file, bool loop, bool stream);
    virtual ~Track() = default;

    /// Plays from the beginning on a fresh source. Release the source before the track is deleted.
    virtual void start(ALuint source) = 0;

    /// Keeps the source supplied; false once everything has been played.
    virtual bool feed(ALuint source) = 0;
};

} // namespace OgreAL
