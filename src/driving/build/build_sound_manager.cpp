/*
 * Loops one engine sound while the car drives and bends its pitch to the effort. Pitch changes and
 * the fade-out look up the sound's channels on every call.
 */
#include "driving/build/build_sound_manager.h"

#include "frame/app.h"

namespace tw::driving {

namespace {

constexpr std::string_view engineSound = "build_run";

constexpr int engineChannel = 3;
constexpr Milliseconds fadeTime = 500ms;
constexpr double pitchBias = 0.1;
constexpr double lowestPitch = 0.8;
constexpr double highestPitch = 2;

}  // namespace

void BuildSoundManager::carMove() {
    app().sounds.playIfNotPlaying(engineSound,
                                  {.channel = engineChannel, .loops = PlayOptions::endless, .fadein = fadeTime});
}

void BuildSoundManager::setCarEngineVolume(double effort) {
    // An effort of 1 gives a pitch of 1.1; below 0.7 the pitch stays at 0.8, and above 1.9 at 2.
    const double pitch = std::clamp(effort + pitchBias, lowestPitch, highestPitch);
    for (const int channel : engineChannels()) app().engine.audio.setPitch(channel, pitch);
}

void BuildSoundManager::carMoveStop() {
    for (const int channel : engineChannels()) app().engine.audio.fadeOut(channel, fadeTime);
}

std::vector<int> BuildSoundManager::engineChannels() const {
    return app().sounds.findTargetChannel(engineSound);
}

}  // namespace tw::driving
