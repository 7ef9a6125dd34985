/*
 * Builds instruments and sounds from score files, one statement at a time. `read` splits a file
 * into statements, and `readStatement` either opens an instrument or a sound or passes the words
 * to the one that is open. Lines of a sound are turned into notes at once, with times in seconds,
 * by way of `play`. Tempo, chords and phrases therefore have to stand before the lines that use
 * them, and an instrument before the sounds that play it.
 */
#include "score_reader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace tw::synth {

namespace {

using Words = std::vector<std::string>;

struct Statement {
    // Where the statement starts; a fault in a continued line is reported under this number too.
    int line = 0;
    size_t indent = 0;
    Words words;
};

void require(bool holds, const std::string& problem) {
    if (!holds) throw std::runtime_error(problem);
}

/// A line that is indented deeper than the indented line before it goes on with that one.
std::vector<Statement> statementsOf(std::istream& input) {
    std::vector<Statement> statements;
    int number = 0;
    for (std::string line; std::getline(input, line);) {
        ++number;
        const size_t indent = line.find_first_not_of(' ');
        // Blank lines and comments are skipped after being counted, so reported numbers match the
        // file.
        if (indent == std::string::npos || line[indent] == '#') continue;
        // Compares with the statement's first line, not the line just above: after indents 2 and
        // 4, another 4 still continues the 2. A statement at indent 0 is never continued.
        const bool continues = !statements.empty() && statements.back().indent > 0 && indent > statements.back().indent;
        if (!continues) statements.push_back({.line = number, .indent = indent});
        std::istringstream words(line);
        // Only a word that begins with "#" starts a comment, so "C#4" survives.
        for (std::string word; words >> word && !word.starts_with('#');) statements.back().words.push_back(word);
    }
    return statements;
}

const std::string& wordAt(const Words& words, size_t index) {
    // The message quotes the first word, so `words` must not be empty.
    require(index < words.size(), "\"" + words[0] + "\" needs more values");
    return words[index];
}

double numberAt(const Words& words, size_t index) {
    return parseNumber(wordAt(words, index));
}

double positiveAt(const Words& words, size_t index) {
    require(numberAt(words, index) > 0, "\"" + words[0] + "\" needs a value above 0");
    return numberAt(words, index);
}

Words wordsFrom(const Words& words, size_t index) {
    // Called for its check alone: the result has at least one word, which `playScattered` needs
    // for its first choice and its remainder.
    wordAt(words, index);
    return {words.begin() + static_cast<ptrdiff_t>(index), words.end()};
}

bool isWhole(double number) {
    // Beats such as 1/3 do not add up exactly in floating point, so a tiny error is allowed.
    return std::abs(number - std::round(number)) < 1e-6;
}

}  // namespace

// Can be called for several files in turn. What earlier files defined stays, so a score can use
// instruments from a file read before it.
void ScoreReader::read(const std::filesystem::path& file) {
    std::ifstream input(file);
    require(input.is_open(), file.string() + ": cannot be read");
    for (const Statement& statement : statementsOf(input)) {
        try {
            // A line of tabs alone passes the blank test above and yields a statement without
            // words.
            if (!statement.words.empty()) readStatement(statement.words);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(file.string() + ":" + std::to_string(statement.line) + ": " + error.what());
        }
    }
}

const Score& ScoreReader::sound(const std::string& name) const {
    require(sounds_.contains(name), "there is no sound \"" + name + "\"");
    // The reference points into the reader's own map and is good only while the reader lives.
    return sounds_.at(name);
}

void ScoreReader::readStatement(const Words& words) {
    if (words[0] == "instrument") {
        require(!instruments_.contains(wordAt(words, 1)), "a second instrument of this name");
        // Elements of a std::map stay where they are when others are added, so this pointer and
        // `sound_` remain valid.
        instrument_ = &instruments_[words[1]];
        // `readStatement` looks at `sound_` first, so it must be cleared for the next lines to
        // reach the instrument.
        sound_ = nullptr;
    } else if (words[0] == "sound") {
        // A name used before opens the same sound again: its notes stay, while tempo, chords and
        // phrases start afresh.
        sound_ = &sounds_[wordAt(words, 1)];
        setting_ = {};
    } else if (sound_) {
        shapeSound(words);
    } else {
        require(instrument_, "\"instrument\" or \"sound\" must come first");
        shapeInstrument(words);
    }
}

void ScoreReader::shapeInstrument(const Words& words) {
    const std::string& key = words[0];
    Instrument& instrument = *instrument_;
    if (key == "sine" || key == "noise") {
        // The values are ratio, level and decay. `sharpness` stays absent for a sine, which is how
        // `renderTone` tells the two apart.
        instrument.partials.push_back({positiveAt(words, 1), numberAt(words, 2), numberAt(words, 3)});
        if (key == "noise") instrument.partials.back().sharpness = positiveAt(words, 4);
    } else if (key == "envelope") {
        instrument.attack = positiveAt(words, 1);
        instrument.release = positiveAt(words, 2);
    } else if (key == "bend") {
        instrument.bend = numberAt(words, 1);
        instrument.bendTime = positiveAt(words, 2);
    } else if (key == "vibrato") {
        instrument.vibrato = {numberAt(words, 1), numberAt(words, 2)};
    } else {
        require(key == "tremolo", "an instrument has no \"" + key + "\"");
        instrument.tremolo = {numberAt(words, 1), numberAt(words, 2)};
    }
}

void ScoreReader::shapeSound(const Words& words) {
    const std::string& key = words[0];
    if (key == "tempo") {
        // A tempo of 120 gives 0.5 seconds a beat.
        setting_.secondsABeat = 60 / positiveAt(words, 1);
        setting_.beatsABar = positiveAt(words, 2);
    } else if (key == "loudness") {
        sound_->loudness = numberAt(words, 1);
    } else if (key == "room") {
        sound_->room = numberAt(words, 1);
    } else if (key == "loop") {
        // Given in beats but kept in seconds: 16 beats at 120 a minute become 8.
        sound_->loop = positiveAt(words, 1) * setting_.secondsABeat;
    } else if (key == "chords") {
        for (const std::string& word : wordsFrom(words, 1)) setting_.chords.push_back(parseChord(word));
    } else if (key == "phrase") {
        // Phrases are spelled out when defined, so a stored one holds only steps and a single pass
        // is enough. A phrase can use only those before it.
        setting_.phrases[wordAt(words, 1)] = withPhrasesSpelledOut(wordsFrom(words, 2));
    } else if (key == "figure") {
        playFigure(words);
    } else if (key == "scatter") {
        playScattered(words);
    } else {
        require(key == "voice", "a sound has no \"" + key + "\"");
        // The new player stands at beat 0, so the voices of a sound run side by side.
        Player player = playerOf(words);
        play(player, withPhrasesSpelledOut(wordsFrom(words, 3)));
    }
}

Words ScoreReader::withPhrasesSpelledOut(const Words& words) const {
    Words steps;
    for (const std::string& word : words) {
        std::ranges::copy(setting_.phrases.contains(word) ? setting_.phrases.at(word) : Words{word},
                          std::back_inserter(steps));
    }
    return steps;
}

ScoreReader::Player ScoreReader::playerOf(const Words& words) const {
    require(instruments_.contains(wordAt(words, 1)), "there is no instrument \"" + words[1] + "\"");
    return {.instrument = &instruments_.at(words[1]), .level = numberAt(words, 2)};
}

void ScoreReader::play(Player& player, const Words& steps, std::optional<Chord> chord) {
    for (const std::string& word : steps) {
        if (word == "|") {
            // A bar line takes no time but checks the count so far: with 4 beats a bar, 8 beats
            // give 2 and pass, 7 give 1.75 and fail.
            const double bars = player.beat / setting_.beatsABar;
            require(isWhole(bars), "bar " + std::to_string(std::lround(bars)) + " has the wrong number of beats");
            continue;
        }
        const Step step = parseStep(word, chord);
        // A length holds until the next one given: "C4:2 E4 r:1" lasts 2, 2 and 1 beats.
        player.stepBeats = step.beats.value_or(player.stepBeats);
        for (const auto [from, to] : step.notes) {
            // The note takes a copy of the instrument, so it can outlast the player that it came
            // from.
            sound_->notes.push_back({.instrument = *player.instrument,
                                     .level = player.level,
                                     .start = player.beat * setting_.secondsABeat,
                                     .length = player.stepBeats * setting_.secondsABeat,
                                     .pitch = static_cast<double>(from),
                                     .endPitch = static_cast<double>(to)});
        }
        player.beat += player.stepBeats;
    }
}

void ScoreReader::playFigure(const Words& words) {
    require(!setting_.chords.empty(), "a figure needs chords before it");
    Player player = playerOf(words);
    Words bar = wordsFrom(words, 3);
    // The added bar line makes sure that the figure fills whole bars over each chord.
    bar.emplace_back("|");
    // One player goes through all the chords, so each pass starts at the beat where the last
    // ended.
    for (const Chord& chord : setting_.chords) play(player, bar, chord);
}

void ScoreReader::playScattered(const Words& words) {
    const Player model = playerOf(words);
    const auto count = static_cast<int>(positiveAt(words, 3));
    // Each note gets a stretch of its own: 4 notes over 8 beats have 2 beats each, and the second
    // starts somewhere from beat 2 to beat 4.
    const double slot = positiveAt(words, 4) / count;
    const Words choices = wordsFrom(words, 5);

    // Seeded by the notes so far, so the same score sounds the same on every run.
    std::mt19937 chance(sound_->notes.size());
    // Scales a 32-bit draw to at least 0 and below 1. Another draw anywhere in the loop would
    // shift all that follow.
    const auto unit = [&] { return std::ldexp(chance(), -32); };
    Player player = model;
    // Choices without a length take the first choice's, or one beat, until `play` meets another
    // length.
    player.stepBeats = parseStep(choices[0], {}).beats.value_or(1);
    for (int i = 0; i < count; ++i) {
        player.beat = (i + unit()) * slot;
        // Varies the level between 0.4 and 1 times the one given, starting from `model` so that
        // the changes do not pile up.
        player.level = model.level * std::lerp(0.4, 1.0, unit());
        play(player, {choices[chance() % choices.size()]});
    }
}

}  // namespace tw::synth
