/*
 * Plays sounds by id: the table gives the entry, and the registry keeps the loaded sound under its
 * file's name, so ids with one file share it. Dynamic sounds must be loaded by group before they
 * are played; decoded ones are made aside, and settle takes them over when first needed. Each
 * playback gets a serial and stays in live_ until it completes. Controllers, and the calls that
 * stop, pause or resume an id, look there first.
 */
#include "frame/sound/sound_list.h"

#include <algorithm>
#include <ranges>

namespace tw::inline frame {

bool SoundController::isPlaying() const {
    // The serial decides, not the channel: after a playback ends, its channel may carry another
    // sound, which an old controller must not pause or stop.
    return list_ && list_->live_.contains(serial_);
}

void SoundController::pause() const {
    if (isPlaying()) list_->audio_.pause(channel);
}

void SoundController::resume() const {
    if (isPlaying()) list_->audio_.resume(channel);
}

void SoundController::stop() const {
    if (isPlaying()) list_->audio_.stop(channel);
}

void SoundController::fade(Milliseconds time, double volume) const {
    if (isPlaying()) list_->audio_.fade(channel, time, volume);
}

SoundList::SoundList(Audio& audio, const Logger& log, SoundTable table)
    : audio_(audio), log_(log), table_(std::move(table)), registry_(audio) {
    audio_.reserveChannels(levelMusicChannel);
}

SoundList::~SoundList() {
    // Expiring first keeps the completions that stopAll brings from touching live_ or calling
    // anyone back during destruction.
    expire();
    audio_.stopAll();
}

void SoundList::load(const SoundEntry& entry) {
    settle(entry.name);
    if (registry_.get(entry.name)) return;
    const auto loaded =
        entry.type == SoundType::StreamedMp3 ? audio_.loadStream(entry.file()) : audio_.loadSound(entry.file());
    if (!loaded) log_.error("a sound stays silent: {}", loaded.error().reason);
    // A failed load is registered too, with a null handle, so play still finds a record and the
    // sound is merely silent.
    registry_.add(loaded.valueOr(nullptr), entry.name);
}

void SoundList::loadAside(const SoundEntry& entry) {
    if (entry.type == SoundType::StreamedMp3) return load(entry);
    // Both lookups go by file: "cut_hit_color" and "cut_block_group_up" name the same one, so the
    // second id starts no second decode.
    if (registry_.get(entry.name) || decoding_.contains(entry.name)) return;
    decoding_.emplace(entry.name, audio_.loadSoundAside(entry.file()));
}

void SoundList::settle(const std::string& name) {
    const auto found = decoding_.find(name);
    if (found == decoding_.end()) return;
    const auto loaded = found->second->take();
    decoding_.erase(found);
    if (!loaded) log_.error("a sound stays silent: {}", loaded.error().reason);
    registry_.add(loaded.valueOr(nullptr), name);
}

void SoundList::loadSounds() {
    for (const SoundEntry& entry : table_.statics | std::views::values) load(entry);
}

std::vector<std::string> SoundList::idsOf(std::string_view group) const {
    require(!group.empty(), "name cannot be nil");
    std::vector<std::string> ids;
    for (const std::string& id : table_.dynamics | std::views::keys) {
        // The word may stand anywhere in the id: "light1" picks both "build_light1" and
        // "car_light1". An empty word would match every id, hence the check above.
        if (id.find(group) != std::string::npos) ids.push_back(id);
    }
    return ids;
}

void SoundList::dynamicLoadSounds(std::string_view group) {
    // A scene loads them as it is made, and plays them later: its first frame need not wait for the decoding.
    for (const std::string& id : idsOf(group)) loadAside(table_.dynamics.at(id));
}

void SoundList::removeDynamicSounds(std::string_view group) {
    // All are stopped first: a completion may play another sound of the group.
    for (const std::string& id : idsOf(group)) stop(id);
    for (const std::string& id : idsOf(group)) remove(id);
}

void SoundList::pauseDynamicSounds(std::string_view group) {
    for (const std::string& id : idsOf(group)) pause(id);
}

void SoundList::resumeDynamicSounds(std::string_view group) {
    for (const std::string& id : idsOf(group)) resume(id);
}

void SoundList::remove(std::string_view id) {
    // Static ids are ignored. A pending decode is dropped as well, or a later settle would bring
    // the removed sound back.
    if (const auto found = table_.dynamics.find(id); found != table_.dynamics.end()) {
        decoding_.erase(found->second.name);
        registry_.remove(found->second.name);
    }
}

SoundController SoundList::play(std::string_view id, Options options) {
    const SoundEntry* entry = getMsg(id);
    require(entry, "cannot find sound {}", id);
    // A static sound may have been unloaded since its last play: removing the "cut" group also
    // drops the tap file that "touch" uses. Dynamic sounds get no such reload.
    if (table_.statics.contains(id)) load(*entry);
    settle(entry->name);
    require(registry_.get(entry->name), " DynamicSound {} not load", id);

    SoundController controller;
    controller.id = id;
    controller.initVolumn = options.volume.value_or(entry->volume);
    controller.list_ = this;
    controller.serial_ = ++lastSerial_;
    // The controller is copied before its channel is known, so only its id and serial are used
    // here. The serial leaves live_ before the callback, which therefore finds this playback
    // already ended.
    const auto onComplete = [this, controller, callback = std::move(options.callback)](const SoundCompletion& end) {
        log_.debug("Clear channel: {}, id: {}", end.channel, controller.id);
        live_.erase(controller.serial_);
        if (callback) callback(end);
    };

    // Live beforehand, as the completion of a sound that this one replaces may end it in its turn.
    live_[controller.serial_] = controller;
    controller.channel =
        *registry_.play(entry->name, {.channel = options.channel.value_or(entry->channel),
                                      .volume = controller.initVolumn,
                                      .loops = options.loops,
                                      .duration = options.duration ? options.duration : entry->duration,
                                      .fadein = options.fadein,
                                      .onComplete = whileAlive(onComplete)});
    // The erase finds nothing if the playback already ended inside registry_.play, and then it
    // must not be listed again. Otherwise it is stored anew with its channel, unless that is 0.
    if (live_.erase(controller.serial_) > 0 && controller.channel != 0) live_[controller.serial_] = controller;
    return controller;
}

std::optional<SoundController> SoundList::playIfNotPlaying(std::string_view id, Options options) {
    if (!findTargetChannel(id).empty()) return std::nullopt;
    return play(id, std::move(options));
}

void SoundList::stop(std::string_view id) {
    // The channels are a copy, because a stop can run a completion that erases from live_.
    for (const int channel : findTargetChannel(id)) audio_.stop(channel);
}

void SoundList::pause(std::string_view id) {
    for (const int channel : findTargetChannel(id)) audio_.pause(channel);
}

void SoundList::resume(std::string_view id) {
    for (const int channel : findTargetChannel(id)) audio_.resume(channel);
}

void SoundList::stopAll(std::initializer_list<int> exceptChannels) {
    for (int channel = 1; channel <= Audio::channelCount; ++channel) {
        if (std::ranges::count(exceptChannels, channel) == 0) {
            audio_.stop(channel);
        } else {
            log_.debug("Stop channel ------------> {}", channel);
        }
    }
}

void SoundList::setVolume(double volume, std::optional<int> channel) {
    channel ? audio_.setVolume(*channel, volume) : audio_.setMasterVolume(volume);
}

const SoundEntry* SoundList::getMsg(std::string_view id) const {
    for (const auto* entries : {&table_.statics, &table_.dynamics}) {
        if (const auto found = entries->find(id); found != entries->end()) return &found->second;
    }
    return nullptr;
}

const SoundRegistry::Record* SoundList::findSound(std::string_view id) {
    const SoundEntry* entry = getMsg(id);
    // Settling first lets a sound that is still being decoded count as loaded; a failed one yields
    // null below.
    if (entry) settle(entry->name);
    const SoundRegistry::Record* record = entry ? registry_.get(entry->name) : nullptr;
    return record && record->handle ? record : nullptr;
}

std::vector<int> SoundList::findTargetChannel(std::string_view id) const {
    std::vector<int> channels;
    for (const SoundController& controller : live_ | std::views::values) {
        if (controller.id == id) channels.push_back(controller.channel);
    }
    return channels;
}

std::vector<SoundController> SoundList::findChannelHandle(int channel) const {
    std::vector<SoundController> controllers;
    for (const SoundController& controller : live_ | std::views::values) {
        if (controller.channel == channel) controllers.push_back(controller);
    }
    return controllers;
}

}  // namespace tw::inline frame
