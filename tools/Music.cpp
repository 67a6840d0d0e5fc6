// A walking tune in D Dorian for harp, bass and hand drum, and the chime that the zones name as their sound.

#include "tools/Media.h"
#include "tools/OggFile.h"

#include <OgreMath.h>

#include <cmath>
#include <iterator>
#include <sstream>

namespace {

constexpr int Rate = 22050;
constexpr int SamplesPerStep = Rate / 4;

struct Instrument {
    float loudness;
    float fadeSeconds;
    float overtone; ///< The frequency of its second partial, as a multiple of the first.
};

constexpr Instrument Harp{0.26f, 0.45f, 2}, Bass{0.26f, 0.6f, 3}, Drum{0.2f, 0.05f, 1.6f}, Bell{0.3f, 0.4f, 2.76f};

// A score has one word to a step: a note with its octave, or "." for none. Bars are six steps long.
constexpr char const* Melody = "D4 .  F4 A4 .  A4   G4 .  E4 C4 .  .    D4 .  F4 A4 .  C5   B4 .  G4 A4 .  .  "
                               "D5 .  C5 A4 .  F4   G4 A4 G4 E4 .  C4   F4 .  D4 E4 .  C4   D4 .  .  .  .  .  "
                               "F4 .  A4 C5 .  C5   B4 .  G4 D5 .  .    C5 .  A4 F4 .  A4   G4 F4 G4 E4 .  .  "
                               "D5 .  E5 F5 .  D5   E5 .  C5 G4 .  E4   F4 G4 A4 E4 .  C4   D4 .  .  .  .  .  ";
constexpr char const* BassLine = "D2 .  .  A2 .  .    C2 .  .  G2 .  .    D2 .  .  A2 .  .    G2 .  .  A2 .  .  "
                                 "D2 .  .  F2 .  .    C2 .  .  G2 .  .    F2 .  .  A2 .  .    D2 .  A2 D3 .  .  ";
constexpr char const* DrumBeat = "A2 .  .  E3 .  E3";
constexpr int TuneSteps = 16 * 6;

constexpr char const* Chime = "A5 E6 D6 . . . . . . . . .";
constexpr int ChimeSteps = 12;

float frequency(const std::string& note) {
    const int semitone = int(std::string_view("C D EF G A B").find(note[0])) + 12 * (note[1] - '4');
    return 440 * std::exp2((semitone - 9) / 12.0f);
}

/// What rings on past the end of the track wraps around to its start, so that it loops without a click.
void strike(std::vector<float>& track, int step, float hertz, const Instrument& instrument) {
    for (int sample = 0; sample < 6 * instrument.fadeSeconds * Rate; ++sample) {
        const float seconds = float(sample) / Rate;
        const float phase = Ogre::Math::TWO_PI * hertz * seconds;
        const float fade = std::exp(-seconds / instrument.fadeSeconds);
        const float attack = std::min(1.0f, seconds * 200);
        const float wave = std::sin(phase) + 0.5f * fade * std::sin(phase * instrument.overtone);
        track[(step * SamplesPerStep + sample) % track.size()] += instrument.loudness * attack * fade * wave;
    }
}

/// Repeats the score until the track is full.
void play(std::vector<float>& track, char const* score, const Instrument& instrument) {
    std::istringstream words(score);
    const std::vector<std::string> notes(std::istream_iterator<std::string>(words), {});
    for (int step = 0; step < int(track.size()) / SamplesPerStep; ++step)
        if (const std::string& note = notes[step % notes.size()]; note != ".")
            strike(track, step, frequency(note), instrument);
}

} // namespace

void makeMusic(const Folder& music) {
    std::vector<float> tune(TuneSteps * SamplesPerStep);
    play(tune, Melody, Harp);
    play(tune, BassLine, Bass);
    play(tune, DrumBeat, Drum);
    saveOgg(music / "Drumlo - Untitled.ogg", tune, Rate);

    std::vector<float> chime(ChimeSteps * SamplesPerStep);
    play(chime, Chime, Bell);
    saveOgg(music / "chime.ogg", chime, Rate);
}
