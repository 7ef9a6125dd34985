/*
 * Turns single words of a score into numbers, chords and steps. `parseStep` takes a word apart
 * with `cut`, first at ":", then at "+", then at ">", and hands the pieces to `parseNumber` and
 * `parsePitch`. Nothing is kept between calls, so the chord that degrees refer to has to be passed
 * in.
 */
#include "notation.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tw::synth {

namespace {

constexpr int octave = 12;
// Semitones above the root by degree. The major scale also gives the letters C to B their place in
// `parseNoteName`.
constexpr std::array majorScale{0, 2, 4, 5, 7, 9, 11};
constexpr std::array minorScale{0, 2, 3, 5, 7, 8, 10};

[[noreturn]] void reject(std::string_view word, const std::string& expected) {
    throw std::runtime_error("\"" + std::string(word) + "\" is not " + expected);
}

template <typename Number>
std::optional<Number> toNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "4x" is no number.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

struct Halves {
    std::string_view before;
    std::optional<std::string_view> after;
};

Halves cut(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    // `after` stays absent without a separator but is present and empty for "C4:", which is then
    // rejected as a number rather than overlooked.
    if (at == std::string_view::npos) return {text};
    return {text.substr(0, at), text.substr(at + 1)};
}

int parseNoteName(std::string_view word) {
    const size_t letter = word.size() < 2 ? std::string_view::npos : std::string_view("CDEFGAB").find(word[0]);
    if (letter == std::string_view::npos) reject(word, "a note");
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    const auto octaves = toNumber<int>(word.substr(accidental == 0 ? 1 : 2));
    if (!octaves) reject(word, "a note");
    // "A#3" gives (3 + 1) * 12 + 9 + 1 = 58, and "C4" gives 60.
    return (*octaves + 1) * octave + majorScale[letter] + accidental;
}

int parsePitch(std::string_view word, std::optional<Chord> chord) {
    const auto degree = toNumber<int>(word);
    // Without a chord a bare number goes on to `parseNoteName`, which rejects it.
    if (!chord || !degree || *degree < 1) return parseNoteName(word);
    const auto& scale = chord->minor ? minorScale : majorScale;
    // Degrees past the seventh climb into the next octave: 9 over C3 minor gives 8 / 7 = 1 rest 1,
    // so 48 + 12 + 2 = 62.
    const auto [octaves, place] = std::div(*degree - 1, static_cast<int>(scale.size()));
    return chord->root + octaves * octave + scale[place];
}

}  // namespace

double parseNumber(std::string_view word) {
    const auto [above, below] = cut(word, '/');
    const auto numerator = toNumber<double>(above);
    const auto denominator = toNumber<double>(below.value_or("1"));
    // The finite test catches division by zero as well as "inf" and "nan", which `from_chars`
    // accepts.
    if (!numerator || !denominator || !std::isfinite(*numerator / *denominator)) reject(word, "a number");
    return *numerator / *denominator;
}

Chord parseChord(std::string_view word) {
    const bool minor = word.ends_with('m');
    return {.root = parseNoteName(word.substr(0, word.size() - minor)), .minor = minor};
}

Step parseStep(std::string_view word, std::optional<Chord> chord) {
    const auto [pitches, beats] = cut(word, ':');
    Step step;
    if (beats) step.beats = parseNumber(*beats);
    if (step.beats && *step.beats <= 0) reject(word, "of any length");
    if (pitches == "r") return step;

    for (std::optional rest = pitches; rest;) {
        const auto [first, others] = cut(*rest, '+');
        const auto [from, to] = cut(first, '>');
        // Without ">" both ends are the same pitch, and the note holds still.
        step.notes.push_back({parsePitch(from, chord), parsePitch(to.value_or(from), chord)});
        rest = others;
    }
    return step;
}

}  // namespace tw::synth
