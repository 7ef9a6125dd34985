// Not an XML parser: the editors write one element a line, and each line is judged by the first marker it holds.

#include <algorithm>
#include <span>

#include "frame/text/strings.h"
#include "runtime/base/console.h"
#include "zonecraft/documents/property_list.h"

namespace tw::zonecraft {

namespace {

using Type = ZCObject::Type;

constexpr size_t nowhere = std::string_view::npos;

// In the order in which they are tried.
constexpr std::string_view dictionaryMarkers[] = {"<key>",  "<string>", "<real>",  "<integer>", "<true/>",  "<false/>",
                                                  "<dict>", "</dict>",  "<dict/>", "<array>",   "</array>", "<array/>"};
// "<key>" is not among these, so a line with only a key is passed over inside an array. "</dict>"
// is listed so that a stray one gets reported.
constexpr std::string_view arrayMarkers[] = {"<string>", "<real>",  "<integer>", "<true/>",  "<false/>", "<dict>",
                                             "<dict/>",  "<array>", "</array>",  "<array/>", "</dict>"};

/// From the first ">" to the last "</".
std::string zc_valueForField(std::string_view line) {
    const size_t start = line.find('>') + 1;
    // A value that does not close on its own line reads as empty.
    const size_t end = line.rfind("</");
    return std::string(end == nowhere || end < start ? "" : line.substr(start, end - start));
}

ZCObject numberFrom(Type type, std::string_view line) {
    const auto number = parseDecimal(zc_valueForField(line));
    // An unreadable number keeps its type but gets no content, so later reads fall back to their
    // defaults.
    return {type, number ? ZCObject::Content(*number) : ZCObject::Content()};
}

// A cursor that passes over the text once. Nested dictionaries and arrays recurse on the same
// cursor, each consuming lines up to its own end marker, so the outer one resumes right after it.
// `line_` and `marker_` describe only the latest match and must be used before the next call of
// `next`. All three are views, so the text must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    // Uses up the whole line of the marker, or the whole text if the marker never comes.
    void skipPast(std::string_view marker) { next(std::span(&marker, 1)); }

    ZCDictionary dictionary() {
        ZCDictionary dictionary;
        std::string key;
        // The end of the text also ends the dictionary, which keeps what was read so far; an
        // unclosed array is dropped instead.
        while (next(dictionaryMarkers) && marker_ != "</dict>") {
            if (marker_ == "<key>") {
                // The key holds until the next one, so a second value under it replaces the first.
                key = zc_valueForField(line_);
            } else if (marker_ == "</array>") {
                printLine("ERROR: End of array cannot be in a dictionary");
            } else if (marker_ == "<integer>") {
                // Kept as text, so "007" stays "007"; this branch must come before the general
                // one, which would make it a number.
                dictionary.setObjectForKey({Type::Int, zc_valueForField(line_)}, key);
            } else {
                dictionary.setObjectForKey(value(), key);
            }
        }
        return dictionary;
    }

    std::optional<ZCArray> array() {
        ZCArray array;
        while (next(arrayMarkers)) {
            if (marker_ == "</array>") return array;
            if (marker_ == "</dict>") {
                printLine("ERROR: Can't have end of dict in an array.");
            } else {
                array.addObject(value());
            }
        }
        return std::nullopt;
    }

private:
    /// Moves to the next line that holds one of the markers.
    bool next(std::span<const std::string_view> markers) {
        while (!rest_.empty()) {
            line_ = rest_.substr(0, rest_.find('\n'));
            // The 1 is for the line break. A last line without one, such as "ab", would ask for 3
            // characters of 2, hence the `min`.
            rest_.remove_prefix(std::min(line_.size() + 1, rest_.size()));
            const auto found =
                std::ranges::find_if(markers, [&](auto marker) { return line_.find(marker) != nowhere; });
            if (found == markers.end()) continue;
            marker_ = *found;
            return true;
        }
        return false;
    }

    /// The value that starts on this line.
    ZCObject value() {
        if (marker_ == "<string>") return zc_valueForField(line_);
        if (marker_ == "<real>") return numberFrom(Type::Float, line_);
        if (marker_ == "<integer>") return numberFrom(Type::Int, line_);
        if (marker_ == "<true/>" || marker_ == "<false/>") return {Type::Bool, marker_ == "<true/>"};
        if (marker_ == "<dict>") return dictionary();
        if (marker_ == "<dict/>") return ZCDictionary();
        if (marker_ == "<array/>") return ZCArray();
        // Only "<array>" can get here, as the callers and the branches above deal with the other
        // markers. A marker added to the lists needs its own branch, or it would be read as an
        // array.
        auto nested = array();
        return nested ? ZCObject(std::move(*nested)) : ZCObject(Type::Array, {});
    }

    std::string_view rest_;
    std::string_view line_;
    std::string_view marker_;
};

}  // namespace

ZCDictionary ZCDictionary::fromText(std::string_view text) {
    Reader reader(text);
    reader.skipPast("<dict>");
    return reader.dictionary();
}

// Text without an "<array>" line is used up by the skip, so the result is absent then too.
std::optional<ZCArray> ZCArray::fromText(std::string_view text) {
    Reader reader(text);
    reader.skipPast("<array>");
    return reader.array();
}

}  // namespace tw::zonecraft
