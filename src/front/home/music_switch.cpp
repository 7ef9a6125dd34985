/*
 * Lets a two-faced button switch the music setting, with the audio following separately. A press
 * only stores the setting and raises a flag; a repeating timer picks up the flag and fades or
 * starts the music.
 */
#include "front/home/music_switch.h"

#include "frame/app.h"
#include "front/common/controls.h"

namespace tw::front {
namespace {

constexpr Milliseconds checkPeriod = 50ms;
constexpr Milliseconds fadeTime = 1000ms;
constexpr int offFace = 2;

}  // namespace

MusicSwitch::MusicSwitch(Parent parent, MyScene& scene) : Group(parent), scene_(scene) {
    // A face's action is the opposite of what it pictures: the "on" face turns the music off.
    const auto face = [&](std::string_view picture, bool turnsOn) {
        return ui::ButtonOptions{.defaultImage = image(picture),
                                 .overScale = 0.95,
                                 .normalTouchBounds = true,
                                 .onEvent = tapThen(scene.sndMgr, [this, turnsOn] { turn(turnsOn); })};
    };
    faces_ = ui::newSwitchButton(
        scene.app, *this,
        {.faces = {face("/scene/home/ui1-music-on.png", false), face("/scene/home/ui1-music-off.png", true)}});
    if (!scene.app.config.music_state) faces_->setDefault(offFace);
    scene.timerMgr.setInterval(checkPeriod, whileAlive([this] { followSetting(); }));
}

void MusicSwitch::turn(bool on) {
    scene_.app.config.music_state = on;
    fadeIsDue_ = true;
    if (on) faces_->switchBack();
}

void MusicSwitch::followSetting() {
    // Clearing the flag while reading it gives one fade per change. Several presses within one 50
    // ms period end in a single fade to the latest setting.
    if (!std::exchange(fadeIsDue_, false)) return;
    Audio& audio = scene_.app.engine.audio;
    if (audio.isActive(SoundList::commonMusicChannel)) {
        audio.fade(SoundList::commonMusicChannel, fadeTime, scene_.app.config.music_state ? 1 : 0);
    } else {
        scene_.sndMgr.startCommonBg();
    }
}

}  // namespace tw::front
