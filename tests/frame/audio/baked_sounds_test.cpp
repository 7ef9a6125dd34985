#include <gtest/gtest.h>

#include "runtime/audio/audio.h"
#include "support/paths.h"

namespace tw::test {
namespace {

constexpr double fullScale = 32768;

struct BakedSounds : testing::Test {
    const Files files{{.resource = buildFolder() / "assets/audios"}};
    const Audio audio{files, Audio::Output::Silent};
};

TEST_F(BakedSounds, EveryOneDecodesIsHeardAndDoesNotClip) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files.roots().resource)) {
        if (entry.is_directory()) continue;
        const std::string name = entry.path().lexically_relative(files.roots().resource);
        const auto sound = audio.loadSound(name);
        ASSERT_TRUE(sound) << sound.error().reason;
        const auto [lowest, highest] = std::ranges::minmax((*sound)->samples());
        const double peak = std::max<int>(-lowest, highest) / fullScale;
        EXPECT_GT(peak, 0.05) << name;
        EXPECT_LT(peak, 0.9) << name;
        ++count;
    }
    EXPECT_GT(count, 0);
}

TEST_F(BakedSounds, LoopsKeepTheirLengthAndJoinWithoutAClick) {
    const std::map<std::string, Seconds> loops{{"bg.mp3", 96 * 60.0s / 112}, {"drive.wav", 2s}, {"light2.mp3", 1.4s}};
    for (const auto& [name, length] : loops) {
        const SharedSound sound = *audio.loadSound(name);
        EXPECT_NEAR(Seconds(sound->duration()).count(), length.count(), 1e-4) << name << " kept the encoder's padding";
        const auto samples = sound->samples();
        const int expected = 2 * samples.back() - samples[samples.size() - 2];
        EXPECT_LT(std::abs(samples.front() - expected) / fullScale, 0.005) << name;
    }
}

}  // namespace
}  // namespace tw::test
