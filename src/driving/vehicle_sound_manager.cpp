/*
 * Names its three sounds after the group, plays the horn on demand and loops the sirens until they
 * are switched off.
 */
#include "driving/vehicle_sound_manager.h"

#include "car/equipment/car_equip_manager.h"
#include "frame/app.h"

namespace tw::driving {

namespace {

constexpr Milliseconds fadeTime = 500ms;

}  // namespace

VehicleSoundManager::VehicleSoundManager(App& app, const std::string& group)
    : GroupSoundManager(app, group),
      horn_(group + "_speak"),
      greenSiren_(group + "_light1"),
      redSiren_(group + "_light2") {}

void VehicleSoundManager::horn(Callback onComplete) const {
    // Allows for an empty onComplete, which is the default.
    const auto ended = [onComplete = std::move(onComplete)](const SoundCompletion&) {
        if (onComplete) onComplete();
    };
    app().sounds.play(horn_, {.callback = ended});
}

void VehicleSoundManager::light(const car::CarEquipMgr& equipment, bool on) const {
    SoundList& sounds = app().sounds;
    // Both are stopped without a look at the car's alarms.
    if (!on) {
        sounds.stop(greenSiren_);
        sounds.stop(redSiren_);
        return;
    }
    for (const auto& alarm : equipment.getAlarm()) {
        // An alarm with any animation but LightGreen gets the red siren. Two alarms of one colour
        // share a siren, since the second finds it playing.
        const std::string_view siren = alarm->animation() == car::EquipAnimation::LightGreen ? greenSiren_ : redSiren_;
        sounds.playIfNotPlaying(siren, {.loops = PlayOptions::endless, .fadein = fadeTime});
    }
}

}  // namespace tw::driving
