/*
 * Passes a scene's sound requests to the app's sound list and keeps the common music on its
 * reserved channel, where fades go straight to the audio engine. A group manager's init must come
 * before its sounds are played.
 */
#include "frame/sound/sound_manager.h"

#include "frame/app.h"

namespace tw::inline frame {

SoundController SoundManager::play(std::string_view id) const {
    return app_.sounds.play(id);
}

std::optional<SoundController> SoundManager::startCommonBg() {
    if (!app_.config.music_state) return commonBg_;
    // Music that is already live, even if another manager started it, gives no new playback, so
    // commonBg_ keeps what it held, possibly nothing.
    if (auto started = app_.sounds.playIfNotPlaying(
            "bg", {.channel = SoundList::commonMusicChannel, .loops = PlayOptions::endless, .fadein = 2000ms})) {
        app_.log.debug("Background channel {}", started->channel);
        commonBg_ = std::move(started);
    }
    return commonBg_;
}

void SoundManager::fadeCommonBg() const {
    fadeCommonBgTo(0.3);
}

void SoundManager::restoreCommonBg() const {
    fadeCommonBgTo(1);
}

void SoundManager::fadeCommonBgTo(double volume) const {
    if (app_.config.music_state) app_.engine.audio.fade(SoundList::commonMusicChannel, 500ms, volume);
}

void SoundManager::stopCommonBg() const {
    app_.engine.audio.fadeOut(SoundList::commonMusicChannel, 1000ms);
}

void SoundManager::stopAll() const {
    app_.sounds.stopAll();
}

void GroupSoundManager::init() {
    app().sounds.dynamicLoadSounds(group_);
}

void GroupSoundManager::destroy() {
    app().sounds.removeDynamicSounds(group_);
}

}  // namespace tw::inline frame
