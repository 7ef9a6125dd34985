#include "driving/build/build_sound_manager.h"

#include "car/equipment/car_equip_manager.h"
#include "frame/app.h"

namespace tw::driving {

namespace {

constexpr std::string_view engineSound = "build_run";
constexpr std::string_view greenSiren = "build_light1";
constexpr std::string_view redSiren = "build_light2";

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
    const double pitch = std::clamp(effort + pitchBias, lowestPitch, highestPitch);
    for (const int channel : engineChannels()) app().engine.audio.setPitch(channel, pitch);
}

void BuildSoundManager::carMoveStop() {
    for (const int channel : engineChannels()) app().engine.audio.fadeOut(channel, fadeTime);
}

void BuildSoundManager::horn(Callback onComplete) const {
    const auto ended = [onComplete = std::move(onComplete)](const SoundCompletion&) {
        if (onComplete) onComplete();
    };
    app().sounds.play("build_speak", {.callback = ended});
}

void BuildSoundManager::light(const car::CarEquipMgr& equipment, bool on) const {
    SoundList& sounds = app().sounds;
    if (!on) {
        sounds.stop(greenSiren);
        sounds.stop(redSiren);
        return;
    }
    for (const auto& alarm : equipment.getAlarm()) {
        const std::string_view siren = alarm->animation() == car::EquipAnimation::LightGreen ? greenSiren : redSiren;
        sounds.playIfNotPlaying(siren, {.loops = PlayOptions::endless, .fadein = fadeTime});
    }
}

std::vector<int> BuildSoundManager::engineChannels() const {
    return app().sounds.findTargetChannel(engineSound);
}

}  // namespace tw::driving
