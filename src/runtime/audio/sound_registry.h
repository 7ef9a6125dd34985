#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/audio/audio.h"

namespace tw::inline runtime {

/// Loaded sounds by key.
class SoundRegistry {
public:
    struct Record {
        SharedSound handle;
        int channel = 0;  ///< where it last played; 0 before that
    };

    explicit SoundRegistry(Audio& audio) : audio_(audio) {}

    /// Loads the file whole. Both forms replace the key's record, and a sound that is playing plays on.
    Status add(const FilePath& file, const std::string& key);
    void add(SharedSound sound, const std::string& key);

    /// Absent when the key is not registered; otherwise what `Audio::play` answers.
    std::optional<int> play(std::string_view key, PlayOptions options = {});
    /// Null when the key is not registered. Good until the key is removed.
    const Record* get(std::string_view key) const;
    /// Forgets the key, and stops its last channel unless another sound has taken that since.
    void remove(std::string_view key);

private:
    Audio& audio_;
    std::map<std::string, Record, std::less<>> records_;
};

}  // namespace tw::inline runtime
