/*
 * Checks the audio engine by stepping it by hand and, where it renders to memory, by measuring the
 * samples. Most test sounds are WAV files built byte by byte, so the expected pitch, level and
 * length are known. One rig holds the engine and records how playbacks end; the clock tests run it
 * with and without rendered output, and the mix tests listen. Sixty steps make a second, so the
 * half-second sound lasts 30.
 */
#include "runtime/audio/audio.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "runtime/audio/sound_registry.h"
#include "support/scratch_files.h"

namespace tw::test {
namespace {

using testing::ElementsAre;

constexpr int rate = Audio::loopbackRate;
constexpr double toneLevel = 0.5;

std::string littleEndian(size_t value, int bytes) {
    std::string text;
    // Lowest byte first: 0x0102 in two bytes gives 02 01. A negative sample arrives wrapped to an
    // unsigned value, whose low two bytes are the right 16-bit ones.
    for (; bytes > 0; --bytes, value >>= 8) text += static_cast<char>(value);
    return text;
}

std::string wavOf(const std::string& samples) {
    // Sizes are in bytes: the header is 44 long, and the first size leaves out the 8 up to its own
    // end, hence 36. The format is one channel of 16-bit PCM.
    return "RIFF" + littleEndian(36 + samples.size(), 4) + "WAVEfmt " + littleEndian(16, 4) + littleEndian(1, 2) +
           littleEndian(1, 2) + littleEndian(rate, 4) + littleEndian(rate * 2UL, 4) + littleEndian(2, 2) +
           littleEndian(16, 2) + "data" + littleEndian(samples.size(), 4) + samples;
}

/// A quarter of a second.
std::string tone(double frequency) {
    // At 400 Hz and 800 Hz this holds 100 and 200 whole cycles, so a tone ends where it began and
    // can repeat without a jump.
    std::string samples;
    for (int i = 0; i < rate / 4; ++i) {
        samples += littleEndian(std::lround(32767 * toneLevel * std::sin(toRadians(360 * frequency * i / rate))), 2);
    }
    return samples;
}

struct AudioRig : ScratchFiles {
    explicit AudioRig(Audio::Output output) : audio(files, output) {
        // Half a second: 400 Hz, then 800 Hz.
        files.write(file, wavOf(tone(400) + tone(800))).value();
        sound = *audio.loadSound(file);
    }

    void run(int steps) {
        while (steps-- > 0) audio.step(barrier);
    }

    int stepsUntilIdle(int channel) {
        int steps = 0;
        for (; audio.isActive(channel) && steps < 1000; ++steps) run(1);
        return steps;
    }

    int play(PlayOptions options = {}) {
        // Replaces a completion given by the caller; a test that needs its own calls audio.play.
        options.onComplete = [this](const SoundCompletion& end) { ends.push_back(end.completed); };
        return audio.play(sound, std::move(options));
    }

    const FilePath file = document("tone.wav");
    int errors = 0;
    // The order of the members matters: the barrier's callback uses errors, and the sound is let
    // go before the audio it came from.
    ErrorBarrier barrier{[this](const std::exception&) { ++errors; }};
    Audio audio;
    SharedSound sound;
    std::vector<bool> ends;
};

/// What must hold with and without a sound card.
struct AudioClock : testing::TestWithParam<Audio::Output>, AudioRig {
    AudioClock() : AudioRig(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Outputs, AudioClock, testing::Values(Audio::Output::Loopback, Audio::Output::Silent));

TEST_P(AudioClock, APlaybackLastsAsLongAsItsOptionsSay) {
    ASSERT_EQ(audio.output(), GetParam());
    EXPECT_EQ(sound->duration(), 500ms);
    EXPECT_NEAR(stepsUntilIdle(play()), 30, 1);
    // The loops are repeats after the first run: 3 times 30 steps.
    EXPECT_NEAR(stepsUntilIdle(play({.loops = 2})), 90, 1);
    // Cut off by its duration, so it is the one playback reported as not completed.
    EXPECT_EQ(stepsUntilIdle(play({.loops = PlayOptions::endless, .duration = 2s})), 120);

    audio.setPitch(play(), 2);
    // Channel 1 is free again each time, so play() returned it. Half a second at double pitch is
    // 15 steps.
    EXPECT_NEAR(stepsUntilIdle(1), 15, 1);
    audio.seek(play(), 400ms);
    EXPECT_NEAR(stepsUntilIdle(1), 6, 1);
    EXPECT_THAT(ends, ElementsAre(true, true, false, true, true));
}

TEST_P(AudioClock, PauseOutlastsSuspension) {
    const int paused = play();
    const int running = play();
    run(10);
    audio.pause(paused);
    audio.suspend();
    run(100);
    audio.resume();
    // Ten of its 30 steps had passed, and the 100 while suspended do not count. The other channel
    // stays paused after this resume().
    EXPECT_NEAR(stepsUntilIdle(running), 20, 1);
    run(100);
    audio.resume(paused);
    EXPECT_NEAR(stepsUntilIdle(paused), 20, 1);
}

TEST_P(AudioClock, FadingKeepsPlayingAndFadingOutStops) {
    const int channel = play({.volume = 0.8, .loops = PlayOptions::endless, .fadein = 1s});
    run(30);
    EXPECT_NEAR(audio.volume(channel), 0.4, 1e-9);
    audio.fade(channel, 500ms, 0);
    run(60);
    EXPECT_EQ(audio.volume(channel), 0);

    for (int step = 0; step < 30; ++step) {
        ASSERT_TRUE(audio.isPlaying(channel));
        // Asked again in each step: 30 steps are the 500 ms of the first call, so later calls must
        // not start the fade over.
        audio.fadeOut(channel, 500ms);
        run(1);
    }
    EXPECT_THAT(ends, ElementsAre(false));
}

TEST_P(AudioClock, ChannelsAreReservedReplacedAndRunOut) {
    audio.reserveChannels(2);
    // Channels count from 1 and two are held back, so the first one given out is 3; 0 means that
    // none could be had.
    for (int channel = 3; channel <= Audio::channelCount; ++channel) ASSERT_EQ(play(), channel);
    EXPECT_EQ(play(), 0);
    EXPECT_EQ(play({.channel = Audio::channelCount + 1}), 0);

    audio.setPitch(3, 2);
    audio.setVolume(3, 0.1);
    EXPECT_EQ(play({.channel = 3}), 3);
    EXPECT_THAT(ends, ElementsAre(false));
    // A new playback on the channel does not inherit its pitch and volume.
    EXPECT_EQ(audio.pitch(3), 1);
    EXPECT_EQ(audio.volume(3), 1);
}

TEST_P(AudioClock, ACompletionMayPlayAndThrow) {
    // Channel 1 starts its next playback inside its own completion, which then fails; that must
    // neither end the new playback nor keep channel 2 from reporting.
    audio.play(sound, {.onComplete = [&](const SoundCompletion& end) {
                   play({.channel = end.channel});
                   fail("a faulty completion");
               }});
    play();
    run(35);
    EXPECT_EQ(errors, 1);
    EXPECT_THAT(ends, ElementsAre(true));
    EXPECT_TRUE(audio.isPlaying(1));
}

struct AudioMix : testing::Test, AudioRig {
    struct Heard {
        double frequency = 0;
        double level = 0;     ///< as a share of the tone's own
        double steepest = 0;  ///< between neighbouring samples
    };

    AudioMix() : AudioRig(Audio::Output::Loopback) {}

    /// Skips one step, in which changes settle.
    Heard listen(int steps) {
        run(1);
        audio.takeRendered();
        run(steps);
        const std::vector<float> samples = audio.takeRendered();
        Heard heard;
        for (size_t i = 1; i < samples.size(); ++i) {
            // A rise through zero marks one cycle. In 6 steps, a tenth of a second, one crossing
            // is worth 10 Hz, so a tolerance of 11 allows for one.
            if (samples[i - 1] < 0 && samples[i] >= 0) heard.frequency += 60.0 / steps;
            heard.level = std::max(heard.level, samples[i] / toneLevel);
            heard.steepest = std::max<double>(heard.steepest, std::abs(samples[i] - samples[i - 1]));
        }
        return heard;
    }
};

TEST_F(AudioMix, VolumePitchSeekAndPauseAreHeard) {
    for (const SharedSound& kind : {sound, *audio.loadStream(file)}) {
        const int channel = audio.play(kind);
        const Heard plain = listen(6);
        EXPECT_NEAR(plain.frequency, 400, 11);
        EXPECT_GT(plain.level, 0.5);

        audio.seek(channel, 250ms);
        audio.setVolume(channel, 0.5);
        const Heard later = listen(6);
        EXPECT_NEAR(later.frequency, 800, 11);
        EXPECT_NEAR(later.level, plain.level / 2, 0.02);

        audio.rewind(channel);
        audio.setPitch(channel, 1.5);
        EXPECT_NEAR(listen(6).frequency, 600, 11);

        audio.pause(channel);
        EXPECT_LT(listen(6).level, 0.001);
        audio.stop(channel);
    }
}

TEST_F(AudioMix, RepeatsJoinWithoutAGap) {
    files.write(file, wavOf(tone(400))).value();
    audio.play(*audio.loadStream(file), {.loops = PlayOptions::endless});
    const Heard heard = listen(180);
    EXPECT_NEAR(heard.frequency, 400, 0.5);
    // A sine is steepest at its amplitude times the angle between samples; a jump where two of the
    // 12 runs join would be steeper. The factor leaves 5 percent.
    EXPECT_LT(heard.steepest, 1.05 * heard.level * toneLevel * toRadians(360 * 400.0 / rate));
}

TEST_F(AudioMix, ABrokenOrGiantFileFailsOnlyItsOwnLoad) {
    EXPECT_FALSE(audio.loadSound("missing.mp3"));
    // These are empty, not audio, without samples, cut at 30 of the header's 44 bytes, and 40 MiB
    // long.
    for (const std::string& bytes : {std::string(), std::string(5000, 'x'), wavOf(""), wavOf(tone(400)).substr(0, 30),
                                     wavOf(std::string(40 << 20, '\0'))}) {
        files.write(file, bytes).value();
        EXPECT_FALSE(audio.loadSound(file)) << bytes.size();
        EXPECT_FALSE(audio.loadStream(file)) << bytes.size();
    }
    play();
    EXPECT_GT(listen(6).level, 0.5);
}

TEST_F(AudioMix, RemovingAKeyStopsItsOwnSoundOnly) {
    SoundRegistry registry(audio);
    EXPECT_EQ(registry.play("tap"), std::nullopt);
    for (const char* key : {"tap", "horn"}) ASSERT_TRUE(registry.add(file, key));
    EXPECT_EQ(registry.play("tap"), 1);
    audio.stop(1);
    EXPECT_EQ(registry.play("horn"), 1);

    registry.remove("tap");
    // The channel played tap first but belongs to horn now, so removing tap must leave it alone.
    EXPECT_TRUE(audio.isPlaying(1));
    registry.remove("horn");
    EXPECT_FALSE(audio.isActive(1));
    EXPECT_EQ(registry.get("horn"), nullptr);
}

// In a process of its own, as OpenAL reads its environment only once.
TEST(AudioDeathTest, WithoutASoundCardItFallsSilent) {
    // This style starts the program anew for the child, so the variable is set before OpenAL is
    // first used there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto playsSilently = [] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        AudioRig rig(Audio::Output::Device);
        return rig.audio.output() == Audio::Output::Silent && rig.stepsUntilIdle(rig.play()) == 30;
    };
    EXPECT_EXIT(std::_Exit(playsSilently() ? 0 : 1), testing::ExitedWithCode(0), "No sound card");
}

}  // namespace
}  // namespace tw::test
