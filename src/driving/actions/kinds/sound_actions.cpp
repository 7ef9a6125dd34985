/*
 * Builds the callbacks of two sound actions from their level properties. Reading and checking
 * happen once, as a callback is made, so a sound that is not loaded fails there and not when the
 * action fires; the callback then works from its own copy of the cue. One action plays or silences
 * a sound, the other changes the music, fading the old piece out before the new one starts.
 */
#include "driving/actions/catalogue.h"
#include "driving/level_object.h"
#include "frame/app.h"

namespace tw::driving::actions {
namespace {

constexpr int musicChannel = SoundList::levelMusicChannel;

/// The properties of both actions.
struct Cue {
    std::string name;
    double volume = 0;  ///< added to the sound's own
    int loops = 0;
    Milliseconds fadein{0};
    Milliseconds fadeout{0};
    // Outside the 2 to 30 that a level may give, so it stands for no choice.
    int channel = -1;
    bool stop = false;
};

void requireLoadedSound(const ActionScope& scope, std::string_view name) {
    const LevelObject* object = LevelObject::of(*scope.target);
    require(scope.ctx.app.sounds.findSound(name), "audio {} not existed or not loaded. In {} ({})", name,
            object && !object->levelName.empty() ? object->levelName : "nil", LevelObject::uniqueNameOf(*scope.target));
}

Cue readCue(const ActionScope& scope, Properties& properties, const Cue& defaults) {
    // A missing name is looked up as "nil", which then shows in the error message.
    requireLoadedSound(scope, properties.peek("name").value_or("nil"));
    return {.name = properties.text("name"),
            .volume = properties.number("volume", {-1, 1}, defaults.volume),
            .loops = static_cast<int>(properties.number("loops", {-10000, 10000}, defaults.loops)),
            .fadein = properties.time("fadein", {0, 100000}, defaults.fadein),
            .fadeout = properties.time("fadeout", {0, 100000}, defaults.fadeout),
            .channel = static_cast<int>(properties.number("channel", {2, 30}, defaults.channel)),
            .stop = properties.flag("stop")};
}

// The cue's volume is an offset and the sum is clamped: a sound at 0.7 with a cue of 0.5 comes to
// 1.2 and plays at 1.
SoundList::Options playOptions(const App& app, const Cue& cue, std::optional<int> channel) {
    return {.channel = channel,
            .volume = std::clamp(app.sounds.getMsg(cue.name)->volume + cue.volume, 0.0, 1.0),
            .loops = cue.loops,
            .fadein = cue.fadein};
}

void silence(App& app, const Cue& cue) {
    if (cue.fadeout == 0ms) return app.sounds.stop(cue.name);
    for (const int channel : app.sounds.findTargetChannel(cue.name)) app.engine.audio.fadeOut(channel, cue.fadeout);
}

// An idle channel starts at once, and the same piece plays on undisturbed. Another piece is faded
// out first: with audioBg's default fadeout of 500 ms, the new one starts after 600 ms.
void changeMusic(DrivingContext& ctx, const Cue& cue) {
    constexpr Milliseconds breath = 100ms;
    App& app = ctx.app;
    const SoundList::Options options = playOptions(app, cue, cue.channel);
    const std::vector<SoundController> playing = app.sounds.findChannelHandle(musicChannel);
    if (playing.empty()) {
        app.sounds.play(cue.name, options);
    } else if (playing.front().id != cue.name) {
        app.engine.audio.fadeOut(musicChannel, cue.fadeout);
        ctx.timerMgr.setTimeout(cue.fadeout + breath,
                                [&app, name = cue.name, options] { app.sounds.playIfNotPlaying(name, options); });
    }
}

}  // namespace

Callback audio(const ActionScope& scope, Properties& properties) {
    return [&app = scope.ctx.app, cue = readCue(scope, properties, {})] {
        if (cue.stop) {
            silence(app, cue);
        } else if (cue.channel != musicChannel) {
            app.sounds.play(cue.name, playOptions(app, cue, std::nullopt));
        } else if (app.config.music_state) {
            app.sounds.play(cue.name, playOptions(app, cue, musicChannel));
        }
    };
}

Callback audioBg(const ActionScope& scope, Properties& properties) {
    const Cue defaults{.loops = PlayOptions::endless, .fadein = 1000ms, .fadeout = 500ms, .channel = musicChannel};
    return [&ctx = scope.ctx, cue = readCue(scope, properties, defaults)] {
        if (cue.stop) {
            // Comes before the test of music_state, so a stop goes through even with music
            // switched off.
            silence(ctx.app, cue);
        } else if (ctx.app.config.music_state) {
            changeMusic(ctx, cue);
        }
    };
}

}  // namespace tw::driving::actions
