#pragma once

#include <map>
#include <optional>
#include <string>

#include "runtime/base/units.h"

namespace tw::inline frame {

enum class SoundType { Mp3 = 1, StreamedMp3, Wav };

struct SoundEntry {
    std::string name;  ///< the resource, without its extension
    SoundType type = SoundType::Mp3;
    // The defaults of a play.
    double volume = 1;
    std::optional<Milliseconds> duration;
    int channel = 0;

    std::string file() const { return name + (type == SoundType::Wav ? ".wav" : ".mp3"); }
};

/// Sounds by id.
struct SoundTable {
    using Entries = std::map<std::string, SoundEntry, std::less<>>;

    Entries statics;   ///< of the whole game, loaded when first played
    Entries dynamics;  ///< loaded and unloaded in groups: those whose ids hold a word
};

/// Every sound of the game.
SoundTable soundTable();

}  // namespace tw::inline frame
