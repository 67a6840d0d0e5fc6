/*
 * Plays sounds through an OpenAL loopback device and measures the rendered samples, so pitch,
 * level and gaps can be checked without speakers. The fixture writes a three second file with
 * notes of 400, 800 and 1200 Hz, which lets the pitch tell how far a sound has got. listen() fires
 * a frame event before each short stretch it renders and returns what it measured; stallFor()
 * renders without those events. Tests that put another kind of manager in place of the loopback
 * one do not listen afterwards.
 */
#include "kits/ogreal/OgreAL.h"
#include "tests/support/Wait.h"
#include "tests/support/engine/EngineTest.h"
#include "tools/OggFile.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <array>
#include <cmath>
#include <random>

namespace {

using Ogre::Vector3;
using OgreAL::Sound;
using OgreAL::SoundManager;

constexpr int Rate = 44100;
constexpr int FramesPerSecond = 20;

/// What came out of the speakers over a stretch of time.
struct Heard {
    double left = 0, right = 0; ///< root mean square
    double pitch = 0;           ///< in hertz
    int longestSilence = 0;     ///< in samples

    double level() const { return std::hypot(left, right); }
};

/// A second of each pitch.
std::vector<float> notes(std::initializer_list<int> pitches) {
    std::vector<float> samples;
    for (const int pitch : pitches) {
        // The remainder is taken in integers, so the sine's argument stays within one turn and
        // keeps its precision. The largest product, 44099 * 1200, still fits an int. A whole
        // number of waves fills each second, so notes join, and the file loops, without a jump.
        for (int i = 0; i < Rate; ++i)
            samples.push_back(0.5f * std::sin(Ogre::Math::TWO_PI * float(i * pitch % Rate) / Rate));
    }
    return samples;
}

/// Mixes into memory, so time passes only while a test listens.
class SoundTest : public EngineTest {
protected:
    SoundTest() {
        // Longer than a stream reads ahead.
        saveOgg(folder.path() / "media/music/scale.ogg", notes({400, 800, 1200}), Rate);
        findNewFiles();
        openLoopback(100);
    }

    static void findNewFiles() {
        // Ogre lists a location's files when it is added, so tests that write files under new
        // names call this again afterwards.
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation("media/music", "FileSystem");
    }

    void openLoopback(int maxSources) {
        // The old manager must go before the pointer to the device it uses is overwritten.
        manager.reset();
        mLoopback = alcLoopbackOpenDeviceSOFT(nullptr);
        // Pairs of key and value. Stereo floats are what listen() and stallFor() make room for.
        const std::vector<ALCint> format = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                            ALC_FLOAT_SOFT,           ALC_FREQUENCY,   Rate};
        manager = std::make_unique<SoundManager>(mLoopback, format, maxSources);
    }

    Heard listen(double seconds) {
        std::vector<std::array<float, 2>> mixed(std::lround(seconds * Rate));
        // A step is 44100 / 20 = 2205 samples, so listen(0.1) fires two frame events. The last
        // step is cut to what is left of the buffer.
        for (std::size_t done = 0, frame = Rate / FramesPerSecond; done < mixed.size(); done += frame) {
            root->_fireFrameStarted();
            alcRenderSamplesSOFT(mLoopback, &mixed[done], ALCsizei(std::min(frame, mixed.size() - done)));
        }

        Heard heard;
        int silence = 0;
        // Starts at 1 because the pitch compares each sample with the one before.
        for (std::size_t i = 1; i < mixed.size(); ++i) {
            const auto [left, right] = mixed[i];
            heard.left += left * left / double(mixed.size());
            heard.right += right * right / double(mixed.size());
            // Counts upward zero crossings on the left channel: 400 of them in half a second add
            // up to 800 Hz.
            heard.pitch += (mixed[i - 1][0] < 0 && left >= 0) / seconds;
            // A sine is briefly this quiet at its own zero crossings, so short runs are normal and
            // only long ones mean a gap.
            silence = std::abs(left) < 0.01f ? silence + 1 : 0;
            heard.longestSilence = std::max(heard.longestSilence, silence);
        }
        heard.left = std::sqrt(heard.left);
        heard.right = std::sqrt(heard.right);
        return heard;
    }

    /// What is heard once the mixer has faded over to new settings.
    Heard settled() {
        // The first tenth of a second holds the transition and is thrown away.
        listen(0.1);
        return listen(0.1);
    }

    void stallFor(int seconds) {
        // Two floats per sample, left and right interleaved. One call renders it all, so no frame
        // event comes in between.
        std::vector<float> mixed(2 * seconds * Rate);
        alcRenderSamplesSOFT(mLoopback, mixed.data(), seconds * Rate);
    }

    // Members of a derived class are destroyed before its base, so the manager goes while the
    // engine still stands.
    std::unique_ptr<SoundManager> manager;

private:
    ALCdevice* mLoopback = nullptr;
};

// Runs each test twice, with the parameter passed on as the last argument of createSound(): false
// for "Whole", true for "Streamed".
class WholeOrStreamed : public SoundTest, public testing::WithParamInterface<bool> {
protected:
    // The file name doubles as the sound's name. Names must be unique, so a test can create one
    // sound per file this way.
    Sound* create(const std::string& file, bool loop = false) {
        return manager->createSound(file, file, loop, GetParam());
    }
};
INSTANTIATE_TEST_SUITE_P(Sound, WholeOrStreamed, testing::Bool(),
                         [](const auto& info) { return info.param ? "Streamed" : "Whole"; });

TEST_P(WholeOrStreamed, IsQuietUntilPlayedThenPlaysOnceToItsEnd) {
    Sound* sound = create("scale.ogg");
    EXPECT_LT(listen(0.2).level(), 1e-4);

    // The second round shows that a sound that reached its end starts from the beginning again.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(sound->play());
        for (const int pitch : {400, 800, 1200}) {
            EXPECT_NEAR(listen(1).pitch, pitch, 5);
            EXPECT_TRUE(sound->isPlaying());
        }
        EXPECT_LT(settled().level(), 1e-4);
        EXPECT_FALSE(sound->isPlaying());
    }
}

TEST_P(WholeOrStreamed, LoopsWithoutAGap) {
    create("scale.ogg", true)->play();
    // Half a second in, each listened second covers halves of two notes: (400 + 800) / 2 = 600,
    // then 1000, then (1200 + 400) / 2 = 800 across the loop point. Ten samples of silence would
    // last about 0.2 ms.
    listen(0.5);
    for (const int meanPitch : {600, 1000, 800, 600, 1000, 800}) {
        const Heard heard = listen(1);
        EXPECT_NEAR(heard.pitch, meanPitch, 5);
        EXPECT_LT(heard.longestSilence, 10);
    }
}

TEST_P(WholeOrStreamed, PlayingAgainGoesOnButStoppingRewinds) {
    Sound* sound = create("scale.ogg");
    sound->play();
    listen(1);
    // The first note is over by now. A restart would give 400 Hz here instead of 800.
    EXPECT_TRUE(sound->play());
    EXPECT_NEAR(listen(0.5).pitch, 800, 5);

    sound->stop();
    EXPECT_LT(settled().level(), 1e-4);
    sound->play();
    EXPECT_NEAR(listen(0.5).pitch, 400, 5);
}

TEST_P(WholeOrStreamed, AnUnreadableFileLogsOneLineAndGivesASilentSound) {
    const std::string intact = folder.read("media/music/scale.ogg");
    folder.write("media/music/empty.ogg", "");
    folder.write("media/music/text.ogg", std::string(5000, 'x'));
    folder.write("media/music/cut.ogg", intact.substr(0, 1000));
    // A proper file without a single sample, unlike the three broken ones above.
    saveOgg(folder.path() / "media/music/hollow.ogg", {}, Rate);
    findNewFiles();

    for (char const* file : {"missing.ogg", "empty.ogg", "text.ogg", "cut.ogg", "hollow.ogg"}) {
        SCOPED_TRACE(file);
        Sound* sound = create(file, true);
        // The setters must be harmless on a silent sound, and neither they nor play() may log a
        // second line.
        sound->setGain(0.5f);
        sound->setRelativeToListener(true);
        EXPECT_TRUE(sound->isSilent());
        EXPECT_FALSE(sound->play());
        EXPECT_EQ(logged(file), 1);
    }
    EXPECT_EQ(logged("no such file"), 1);
}

TEST_P(WholeOrStreamed, DamageInTheMiddleLogsOneLineAndEndsTheSound) {
    std::minstd_rand random;
    std::vector<float> hiss(10 * Rate);
    // The generator has its default seed, so the noise is the same on each run.
    for (float& sample : hiss)
        sample = std::uniform_real_distribution(-0.5f, 0.5f)(random);
    saveOgg(folder.path() / "media/music/scale.ogg", hiss, Rate);
    std::string bytes = folder.read("media/music/scale.ogg");
    // Overwrites 100 bytes without changing the length, so the damage lies about five seconds into
    // the sound.
    folder.write("media/music/scale.ogg", bytes.replace(bytes.size() / 2, 100, 100, '\0'));

    Sound* sound = create("scale.ogg", true);
    // A stream starts, since the damage is still ahead of it. A sound loaded whole meets the
    // damage at once and refuses to play.
    EXPECT_EQ(sound->play(), GetParam());
    // Ten seconds is the full length, so the damaged place is reached. The sound was told to loop,
    // so its stopping is due to the damage and not to the end of the file.
    listen(10);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_FALSE(sound->play());
    EXPECT_EQ(logged("scale.ogg"), 1);
}

TEST_F(SoundTest, AStreamThatRanDryGoesOnWhereItWas) {
    Sound* sound = manager->createSound("scale", "scale.ogg", false, true);
    sound->play();
    stallFor(10);
    // The stream used up what it had read ahead and must resume there, not ten seconds on. This
    // relies on the read-ahead ending inside the second note, with 0.4 seconds of it left. One
    // crossing more or less is 2.5 Hz here, hence the wider tolerance.
    EXPECT_NEAR(listen(0.4).pitch, 800, 10);
    EXPECT_TRUE(sound->isPlaying());
}

TEST_F(SoundTest, GainScalesTheLevelBeforeAndWhilePlaying) {
    Sound* sound = manager->createSound("scale", "scale.ogg");
    sound->setGain(0.5f);
    sound->play();
    const double half = settled().level();
    sound->setGain(1);
    // Each settled() takes 0.2 seconds, so all three measurements fall into the first note and
    // differ by gain alone.
    EXPECT_NEAR(half / settled().level(), 0.5, 0.02);
    sound->setGain(-1);
    EXPECT_LT(settled().level(), 1e-4);
}

TEST_F(SoundTest, TheListenerFollowsItsNodeAndARelativeSoundFollowsTheListener) {
    cameraNode->attachObject(manager->getListener());
    Sound* sound = manager->createSound("scale", "scale.ogg", true);
    sceneMgr->getRootSceneNode()->createChildSceneNode(Vector3(100, 0, 0))->attachObject(sound);
    sound->play();

    const Heard beside = settled();
    EXPECT_GT(beside.right, 2 * beside.left);

    // The sound at x = 100 is to the right of the listener at first; after half a turn it is on
    // the left.
    cameraNode->yaw(Ogre::Degree(180));
    const Heard turned = settled();
    EXPECT_GT(turned.left, 2 * turned.right);

    cameraNode->setPosition(-900, 0, 0);
    // The distance grows from 100 to 1000, and a tenth of the level is left.
    EXPECT_NEAR(settled().level() / turned.level(), 0.1, 0.02);

    sound->setRelativeToListener(true);
    // The position now counts from the listener, in its turned frame, so the sound is on the right
    // again, as loud as at the start.
    EXPECT_NEAR(settled().right, beside.right, 0.02);
}

TEST_F(SoundTest, NoMoreSoundsPlayThanThereAreSources) {
    openLoopback(2);
    Sound* endless = manager->createSound("endless", "scale.ogg", true);
    Sound* once = manager->createSound("once", "scale.ogg");
    Sound* waiting = manager->createSound("waiting", "scale.ogg", true, true);
    EXPECT_TRUE(endless->play());
    EXPECT_TRUE(once->play());
    EXPECT_FALSE(waiting->play());

    // Longer than the three seconds of "once", whose end frees a source for "waiting". Then
    // "endless" and "waiting" hold both sources until one is destroyed.
    listen(3.2);
    EXPECT_TRUE(waiting->play());
    EXPECT_FALSE(once->play());
    manager->destroySound("endless");
    EXPECT_TRUE(once->play());
}

TEST_F(SoundTest, SoundsAreFoundAndDestroyedByName) {
    Sound* sound = manager->createSound("scale", "scale.ogg", true, true);
    EXPECT_EQ(manager->getSound("scale"), sound);
    EXPECT_THROW(manager->createSound("scale", "scale.ogg"), Ogre::ItemIdentityException);

    sound->play();
    // Destroying an unknown name must leave the playing sound alone.
    manager->destroySound("other");
    EXPECT_GT(settled().level(), 0.1);
    // The name passed may be a reference into the very sound that is being destroyed.
    manager->destroySound(sound->getName());
    EXPECT_EQ(manager->getSound("scale"), nullptr);
    EXPECT_LT(settled().level(), 1e-4);
}

TEST_F(SoundTest, TheManagerMayGoWhileListenerAndSoundsHangInTheScene) {
    Sound* sound = manager->createSound("scale", "scale.ogg", true, true);
    cameraNode->attachObject(sound);
    cameraNode->attachObject(manager->getListener());
    sound->play();
    renderFrames();

    manager.reset();
    // Listener and sound must have left the node by themselves; the next frames would follow any
    // pointer that stayed behind.
    EXPECT_EQ(cameraNode->numAttachedObjects(), 1);
    EXPECT_TRUE(renderFrames());
}

TEST_F(SoundTest, WithoutADeviceOneLineIsLoggedAndAllIsSilent) {
    manager.reset();
    manager = std::make_unique<SoundManager>("a device that is not there", 100);
    cameraNode->attachObject(manager->getListener());
    Sound* sound = manager->createSound("scale", "scale.ogg", true, true);
    sound->setGain(0.5f);
    EXPECT_FALSE(sound->play());
    EXPECT_TRUE(renderFrames());
    // The failed opening is logged once; creating, changing and playing a sound add nothing.
    EXPECT_EQ(logged("OgreAL"), 1);
}

TEST_F(SoundTest, TheDefaultDevicePlaysByItself) {
    // With its "null" driver OpenAL Soft runs in real time but makes no noise. The assertion ends
    // the test before a real device could be opened.
    ASSERT_STREQ(std::getenv("ALSOFT_DRIVERS"), "null") << "this would be heard";
    saveOgg(folder.path() / "media/music/scale.ogg", std::vector<float>(Rate / 10), Rate);
    manager.reset();
    manager = std::make_unique<SoundManager>("", 100);
    Sound* sound = manager->createSound("short", "scale.ogg", false, true);
    ASSERT_TRUE(sound->play());
    // Nothing is rendered by hand here. The device consumes the sound on its own while frame
    // events are fired until it has ended.
    EXPECT_TRUE(waitUntil([&] { return root->_fireFrameStarted() && !sound->isPlaying(); }));
    EXPECT_EQ(logged("OgreAL"), 0);
}

TEST_F(SoundTest, TheGamesMusicStreams) {
    ASSERT_TRUE(manager->createSound("Drumlo", "Drumlo - Untitled.ogg", true, true)->play());
    listen(2);
    EXPECT_GT(listen(2).level(), 0.01);
}

} // namespace
