/*
 * Turns a line of a script into a command, reading its words strictly from left to right. The verb
 * selects a reader, which takes the words it needs from Words and throws when one is missing or
 * malformed. parseCommand refuses what is left over and turns those errors into a Failure, so
 * callers see a result and not an exception.
 */
#include "driver/command.h"

#include <charconv>
#include <sstream>

namespace tw::driver {
namespace {

// The whole text must be the number, so 12px is refused, and so are nan and inf by the comparison.
// The limit also keeps scripts from naming the finger -1000000000, which the driver reserves for
// itself.
template <typename Number>
Number parseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    require(error == std::errc() && end == text.end() && std::abs(number) < 1e9, "\"{}\" is not a number", text);
    return number;
}

/// The words of a line, taken from the left. What is missing or malformed throws.
class Words {
public:
    explicit Words(std::string_view line) : rest_(std::string(line)) {}

    // Skips blanks as a side effect and leaves the stream at the next word. A # starts a comment
    // only at the start of a word, so a#b is an ordinary word.
    bool atEnd() {
        const int next = (rest_ >> std::ws).peek();
        return next == EOF || next == '#';
    }

    /// Whether the next word is one, and not a number.
    bool atTarget() {
        if (atEnd()) return false;
        // Relies on atEnd having skipped the blanks, so that the position is that of the next
        // word. Nothing is consumed.
        const std::string_view rest = rest_.view().substr(static_cast<size_t>(rest_.tellg()));
        return rest.substr(0, rest.find_first_of(" \t")).find_first_of("@,") != rest.npos;
    }

    std::string word(std::string_view meaning) {
        require(!atEnd(), "{} is missing", meaning);
        std::string word;
        rest_ >> word;
        return word;
    }

    /// All the remaining words, one blank between them.
    std::string phrase(std::string_view meaning) {
        // The loop ends at a comment as well: "red  ball # left" gives "red ball".
        std::string phrase = word(meaning);
        while (!atEnd()) phrase += " " + word(meaning);
        return phrase;
    }

    Milliseconds time() { return Milliseconds(parseNumber<double>(word("the time"))); }
    Input::Finger finger() { return parseNumber<int>(word("the finger's number")); }

    Target target() {
        const std::string text = word("the target");
        // Tested before the comma, so @a,b is the text a,b and not a point.
        if (text.starts_with('@')) return text.substr(1);
        const size_t comma = text.find(',');
        require(comma != text.npos, "\"{}\" is neither X,Y nor @TEXT", text);
        // A second comma ends up in the second number and fails there, as in 1,2,3.
        return Vec2{parseNumber<double>(text.substr(0, comma)), parseNumber<double>(text.substr(comma + 1))};
    }

private:
    std::istringstream rest_;
};

Until readUntil(Words& words) {
    const std::string kind = words.word("scene, image or text");
    // A scene's name is a single word, while the names of images and texts take the rest of the
    // line.
    if (kind == "scene") return {Until::Kind::Scene, words.word("the scene's name")};
    if (kind == "image") return {Until::Kind::Image, words.phrase("the image's name")};
    if (kind == "text") return {Until::Kind::Text, words.phrase("the text")};
    fail("until takes scene, image or text");
}

Drag readDrag(Words& words) {
    // Two targets are required. Further words count as targets while they hold an @ or a comma, so
    // in "0,0 5,5 9,9 300" the 300 is the time.
    Drag drag{{words.target(), words.target()}, 500ms};
    while (words.atTarget()) drag.path.push_back(words.target());
    if (!words.atEnd()) drag.time = words.time();
    return drag;
}

Open readOpen(Words& words) {
    Open open{words.word("the catalogue entry")};
    while (!words.atEnd()) {
        const std::string param = words.word("a parameter");
        const size_t equals = param.find('=');
        require(equals != param.npos, "\"{}\" is not key=value", param);
        // Splits at the first equals sign, so a=b=c sets a to b=c. A repeated key keeps its last
        // value.
        open.params[param.substr(0, equals)] = param.substr(equals + 1);
    }
    return open;
}

// Braced lists are evaluated from left to right, which is the order of the words.
Command readCommand(Words& words) {
    const std::string verb = words.word("the command");
    // Each branch takes just the words its command needs. Surplus ones are left for parseCommand
    // to report.
    if (verb == "wait") return Wait{words.time()};
    if (verb == "tap") return Tap{words.target()};
    if (verb == "down") return Down{words.finger(), words.target()};
    if (verb == "move") return Move{words.finger(), words.target()};
    if (verb == "up") return Up{words.finger()};
    if (verb == "drag") return readDrag(words);
    if (verb == "until") return readUntil(words);
    if (verb == "open") return readOpen(words);
    if (verb == "suspend") return Suspend{};
    if (verb == "resume") return Resume{};
    if (verb == "shot") return Shot{words.phrase("the file")};
    if (verb == "list") return List{};
    if (verb == "monkey") return Romp{parseNumber<int>(words.word("the number of frames"))};
    if (verb == "escape") return Escape{};
    if (verb == "stats") return Stats{};
    fail("unknown command \"{}\"", verb);
}

}  // namespace

Result<std::optional<Command>> parseCommand(std::string_view line) try {
    Words words(line);
    // Success without a command, which the caller must tell apart from a failure.
    if (words.atEnd()) return std::optional<Command>();
    Command command = readCommand(words);
    // Catches surplus words after a complete command, such as "suspend now".
    if (!words.atEnd()) return failure("unexpected \"{}\"", words.phrase("the rest"));
    return std::optional(std::move(command));
} catch (const Error& error) {
    return Failure{error.what()};
}

}  // namespace tw::driver
