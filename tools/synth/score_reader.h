#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "notation.h"
#include "score.h"

namespace tw::synth {

/// Reads the instruments and sounds of score files, whose language docs/making-content.md describes.
class ScoreReader {
public:
    /// A fault throws std::runtime_error, which names the file and the line.
    void read(const std::filesystem::path& file);
    const Score& sound(const std::string& name) const;

private:
    using Words = std::vector<std::string>;

    /// What holds until the next sound.
    struct Setting {
        double secondsABeat = 1;
        double beatsABar = 4;
        std::vector<Chord> chords;  ///< one a bar
        std::map<std::string, Words> phrases;
    };

    /// One instrument's place in the sound.
    struct Player {
        const Instrument* instrument = nullptr;
        double level = 1;
        double beat = 0;
        double stepBeats = 1;
    };

    void readStatement(const Words& words);
    void shapeInstrument(const Words& words);
    void shapeSound(const Words& words);
    Words withPhrasesSpelledOut(const Words& words) const;
    Player playerOf(const Words& words) const;
    void play(Player& player, const Words& steps, std::optional<Chord> chord = {});
    void playFigure(const Words& words);
    void playScattered(const Words& words);

    std::map<std::string, Instrument> instruments_;
    std::map<std::string, Score> sounds_;
    Instrument* instrument_ = nullptr;
    Score* sound_ = nullptr;
    Setting setting_;
};

}  // namespace tw::synth
