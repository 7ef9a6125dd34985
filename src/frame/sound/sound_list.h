#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/log/logger.h"
#include "frame/sound/sound_table.h"
#include "runtime/audio/sound_registry.h"
#include "runtime/base/handle.h"
#include "runtime/base/made_aside.h"

namespace tw::inline frame {

class SoundList;

/// Names one playback. It is live until that completes or is stopped; after that it does nothing.
class SoundController {
public:
    void pause() const;
    void resume() const;
    void stop() const;
    void fade(Milliseconds time, double volume) const;
    /// Paused counts.
    bool isPlaying() const;

    std::string id;
    double initVolumn = 0;
    int channel = 0;  ///< 0 when it got none

private:
    friend class SoundList;

    Handle<SoundList> list_;
    int serial_ = 0;
};

/// Plays the sounds of a table by id. A file that cannot be had is logged, and its sound is silence.
class SoundList : public Tracked {
public:
    // Both are reserved: a sound gets there only by naming them.
    static constexpr int commonMusicChannel = 1;
    static constexpr int levelMusicChannel = 2;

    struct Options {
        // Absent: as the table says.
        std::optional<int> channel;
        std::optional<double> volume;
        std::optional<Milliseconds> duration;

        int loops = 0;  ///< repeats, or `PlayOptions::endless`
        Milliseconds fadein{0};
        /// When the playback ends, finished or stopped.
        std::function<void(const SoundCompletion&)> callback;
    };

    SoundList(Audio& audio, const Logger& log, SoundTable table);
    /// Stops every channel, and calls nobody back.
    ~SoundList();

    /// Loads the static sounds ahead of their first play.
    void loadSounds();
    // These act on every dynamic sound whose id holds the word.
    void dynamicLoadSounds(std::string_view group);
    void removeDynamicSounds(std::string_view group);
    void pauseDynamicSounds(std::string_view group);
    void resumeDynamicSounds(std::string_view group);
    /// Unloads the file of a dynamic sound, also for the other ids that share it.
    void remove(std::string_view id);

    /// Throws for an id that is not listed, and for a dynamic one that is not loaded.
    SoundController play(std::string_view id, Options options);
    SoundController play(std::string_view id) { return play(id, Options{}); }
    std::optional<SoundController> playIfNotPlaying(std::string_view id, Options options);
    std::optional<SoundController> playIfNotPlaying(std::string_view id) { return playIfNotPlaying(id, Options{}); }

    // These act on every live playback of the id.
    void stop(std::string_view id);
    void pause(std::string_view id);
    void resume(std::string_view id);
    void stopAll(std::initializer_list<int> exceptChannels = {});

    /// Of one channel, or the master volume.
    void setVolume(double volume, std::optional<int> channel = {});

    /// Null for an id that is not listed.
    const SoundEntry* getMsg(std::string_view id) const;
    /// Null for an id that is not listed or not loaded.
    const SoundRegistry::Record* findSound(std::string_view id);
    /// The channels of the id's live playbacks.
    std::vector<int> findTargetChannel(std::string_view id) const;
    std::vector<SoundController> findChannelHandle(int channel) const;

private:
    friend class SoundController;

    void load(const SoundEntry& entry);
    /// The same, for a sound that plays some time later: a decoded one is made aside.
    void loadAside(const SoundEntry& entry);
    /// Takes the sound of that name into the registry, if it is being decoded aside.
    void settle(const std::string& name);
    std::vector<std::string> idsOf(std::string_view group) const;

    Audio& audio_;
    const Logger& log_;
    SoundTable table_;
    SoundRegistry registry_;
    /// By file, until the sound is first wanted.
    std::map<std::string, std::unique_ptr<MadeAside<Result<SharedSound>>>, std::less<>> decoding_;
    std::map<int, SoundController> live_;  ///< by serial
    int lastSerial_ = 0;
};

}  // namespace tw::inline frame
