/*
 * Keeps sounds by key and notes the channel where each last played, so that `remove` can stop it.
 * Records are looked up again or taken out around calls that may run completions, since those can
 * change the map.
 */
#include "runtime/audio/sound_registry.h"

namespace tw::inline runtime {

Status SoundRegistry::add(const FilePath& file, const std::string& key) {
    const auto sound = audio_.loadSound(file);
    if (!sound) return sound.error();
    add(*sound, key);
    return {};
}

void SoundRegistry::add(SharedSound sound, const std::string& key) {
    // Replaces the whole record, so the channel returns to 0 and an earlier playback is no longer
    // tied to the key.
    records_[key] = {.handle = std::move(sound)};
}

std::optional<int> SoundRegistry::play(std::string_view key, PlayOptions options) {
    const Record* record = get(key);
    if (!record) return std::nullopt;
    const int channel = audio_.play(record->handle, std::move(options));
    // The completion of a replaced playback may have removed the key.
    if (const auto found = records_.find(key); found != records_.end()) found->second.channel = channel;
    return channel;
}

const SoundRegistry::Record* SoundRegistry::get(std::string_view key) const {
    const auto found = records_.find(key);
    return found == records_.end() ? nullptr : &found->second;
}

void SoundRegistry::remove(std::string_view key) {
    const auto found = records_.find(key);
    if (found == records_.end()) return;
    // The local record keeps the sound alive for the comparison below, after the key is gone.
    const Record record = std::move(found->second);
    records_.erase(found);
    if (audio_.soundOn(record.channel) == record.handle.get()) audio_.stop(record.channel);
}

}  // namespace tw::inline runtime
