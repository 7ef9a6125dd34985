/*
 * Decodes the built sound files through the audio layer with silent output and examines their
 * samples: each file must be audible without reaching full scale, and the looping ones must have
 * an exact length and a smooth seam.
 */
#include <gtest/gtest.h>

#include "runtime/audio/audio.h"
#include "support/paths.h"

namespace tw::test {
namespace {

constexpr double fullScale = 32768;

struct BakedSounds : testing::Test {
    // Declared before `audio`, which is constructed from it.
    const Files files{{.resource = buildFolder() / "assets/audios"}};
    const Audio audio{files, Audio::Output::Silent};
};

TEST_F(BakedSounds, EveryOneDecodesIsHeardAndDoesNotClip) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files.roots().resource)) {
        if (entry.is_directory()) continue;
        const std::string name = entry.path().lexically_relative(files.roots().resource);
        const auto sound = audio.loadSound(name);
        // Ends the test at the first file that fails to decode, before the result is dereferenced.
        ASSERT_TRUE(sound) << sound.error().reason;
        const auto [lowest, highest] = std::ranges::minmax((*sound)->samples());
        // Negating in int keeps -32768 from overflowing a 16-bit sample.
        const double peak = std::max<int>(-lowest, highest) / fullScale;
        EXPECT_GT(peak, 0.05) << name;
        EXPECT_LT(peak, 0.9) << name;
        ++count;
    }
    // An empty folder would otherwise pass.
    EXPECT_GT(count, 0);
}

/// Beats at a tempo.
constexpr Seconds beats(int count, int perMinute) {
    // Multiplying by 60.0s first avoids integer division: 96 beats at 112 a minute last about
    // 51.43 s.
    return count * 60.0s / perMinute;
}

TEST_F(BakedSounds, LoopsKeepTheirLengthAndJoinWithoutAClick) {
    const std::map<std::string, Seconds> tunes{
        {"bg.mp3", beats(96, 112)},
        {"levels/bg_normal.mp3", beats(64, 124)},
        {"levels/bg_snow.mp3", beats(72, 132)},
        {"levels/bg_cave.mp3", beats(64, 100)},
        {"levels/bg_end.mp3", beats(64, 120)},
    };
    // These two are effects, exempt from the 30 s minimum for tunes.
    std::map<std::string, Seconds> loops{{"drive.wav", 2s}, {"light2.mp3", 1.4s}};
    loops.insert(tunes.begin(), tunes.end());
    for (const auto& [name, length] : loops) {
        const SharedSound sound = *audio.loadSound(name);
        const Seconds duration = sound->duration();
        EXPECT_NEAR(duration.count(), length.count(), 1e-4) << name << " kept the encoder's padding";
        if (tunes.contains(name)) {
            EXPECT_GE(duration, 30s) << name << " is too short a tune";
        }
        const auto samples = sound->samples();
        // Continues the line through the last two samples: after 100 and 110 the loop should start
        // near 120. The tolerance of 0.005 is about 164 sample units.
        const int expected = 2 * samples.back() - samples[samples.size() - 2];
        EXPECT_LT(std::abs(samples.front() - expected) / fullScale, 0.005) << name;
    }
}

}  // namespace
}  // namespace tw::test
