#include "car/storage/salvage.h"

#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

namespace tw::car {

namespace {

/// Steps through a text and counts every step.
class CountingIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator() = default;
    CountingIterator(const char* at, size_t& steps) : at_(at), steps_(&steps) {}

    reference operator*() const { return *at_; }
    CountingIterator& operator++() {
        ++at_;
        ++*steps_;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    friend bool operator==(const CountingIterator& a, const CountingIterator& b) { return a.at_ == b.at_; }

private:
    const char* at_ = nullptr;
    size_t* steps_ = nullptr;
};

/// Builds one record out of the parser's events, and stops the parser at a record within it, where no list entry
/// has one: that "{" is tried on its own later.
class RecordReader {
public:
    using string_t = Json::string_t;

    bool null() { return put(nullptr); }
    bool boolean(bool value) { return put(value); }
    bool number_integer(Json::number_integer_t value) { return put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return put(value); }
    bool number_float(Json::number_float_t value, const string_t&) { return put(value); }
    bool string(string_t& value) { return put(std::move(value)); }
    bool binary(Json::binary_t&) { return false; }

    bool start_object(size_t) {
        if (!open_.empty()) return false;
        open_.push_back(&record_);
        return true;
    }
    bool key(string_t& key) {
        key_ = std::move(key);
        return true;
    }
    bool end_object() {
        open_.pop_back();
        whole_ = true;
        return true;
    }
    bool start_array(size_t) {
        if (open_.size() > maxJsonDepth) return false;
        open_.push_back(&place(Json::array()));
        return true;
    }
    bool end_array() {
        open_.pop_back();
        return true;
    }
    template <typename Exception>
    bool parse_error(size_t, const std::string&, const Exception&) {
        return false;
    }

    std::optional<Json> record() && { return whole_ ? std::optional(std::move(record_)) : std::nullopt; }

private:
    bool put(Json value) {
        place(std::move(value));
        return true;
    }

    // Only the innermost open value grows, so the pointers to those around it stay good.
    Json& place(Json value) {
        Json& into = *open_.back();
        return into.is_array() ? into.emplace_back(std::move(value)) : (into[key_] = std::move(value));
    }

    Json record_ = Json::object();
    std::vector<Json*> open_;
    string_t key_;
    bool whole_ = false;
};

/// A text shorter than this, with one byte changed, is too easily some other text.
constexpr size_t shortestToMend = 8;

std::string quoted(std::string_view text) {
    std::string quoted(1, '"');
    return quoted.append(text).append(1, '"');
}

bool differInOneByteAtMost(std::string_view a, std::string_view b) {
    int differences = 0;
    for (size_t at = 0; at < a.size() && differences < 2; ++at) differences += a[at] != b[at] ? 1 : 0;
    return differences < 2;
}

size_t skipSpace(std::string_view text, size_t at) {
    while (at < text.size() && std::string_view(" \t\n\r").find(text[at]) != std::string_view::npos) ++at;
    return at;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Past the number that starts at `at`, as far as it keeps the form of one; `at` where none starts.
size_t numberEnd(std::string_view text, size_t at) {
    size_t end = at;
    const auto digits = [&] {
        const size_t from = end;
        while (end < text.size() && isDigit(text[end])) ++end;
        return end > from;
    };
    const auto optionally = [&](std::string_view marks, std::string_view signs) {
        if (end >= text.size() || marks.find(text[end]) == std::string_view::npos) return;
        const size_t mark = end++;
        if (end < text.size() && signs.find(text[end]) != std::string_view::npos) ++end;
        if (!digits()) end = mark;
    };
    if (end < text.size() && text[end] == '-') ++end;
    if (!digits()) return at;
    optionally(".", "");
    optionally("eE", "+-");
    return end;
}

/// Past the true, false, number or text that starts at `at`; `at` where none starts.
size_t scalarEnd(std::string_view text, size_t at) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("true")) return at + 4;
    if (rest.starts_with("false")) return at + 5;
    if (!rest.starts_with('"')) return numberEnd(text, at);
    for (size_t end = at + 1; end < text.size(); ++end) {
        if (text[end] == '\\') {
            ++end;
        } else if (text[end] == '"') {
            return end + 1;
        }
    }
    return at;
}

}  // namespace

Salvage salvageRecords(std::string_view damaged) {
    Salvage salvage;
    const CountingIterator end(damaged.data() + damaged.size(), salvage.charactersRead);
    for (size_t open = damaged.find('{'); open != std::string_view::npos; open = damaged.find('{', open + 1)) {
        RecordReader reader;
        // Not strict: what follows the record is no concern of its own.
        Json::sax_parse(CountingIterator(damaged.data() + open, salvage.charactersRead), end, &reader,
                        Json::input_format_t::json, false);
        if (auto record = std::move(reader).record()) salvage.records.push_back(std::move(*record));
    }
    return salvage;
}

std::optional<size_t> findQuoted(std::string_view damaged, std::string_view text) {
    const std::string whole = quoted(text);
    if (const size_t at = damaged.find(whole); at != std::string_view::npos) return at;
    if (text.size() < shortestToMend) return std::nullopt;

    // One changed byte leaves one half or the other as it was.
    const std::string_view first = std::string_view(whole).substr(0, whole.size() / 2);
    const std::string_view second = std::string_view(whole).substr(first.size());
    const auto holdsText = [&](size_t begin) {
        return begin + whole.size() <= damaged.size() &&
               differInOneByteAtMost(damaged.substr(begin, whole.size()), whole);
    };
    /// The first place before `limit` where the text, `offset` bytes before the half, differs in one byte at most.
    const auto byHalf = [&](std::string_view half, size_t offset, size_t limit) -> std::optional<size_t> {
        for (size_t at = damaged.find(half, offset); at != std::string_view::npos && at - offset < limit;
             at = damaged.find(half, at + 1)) {
            if (holdsText(at - offset)) return at - offset;
        }
        return std::nullopt;
    };
    const auto byFirst = byHalf(first, 0, damaged.size());
    const auto bySecond = byHalf(second, first.size(), byFirst.value_or(damaged.size()));
    return bySecond ? bySecond : byFirst;
}

std::vector<FoundKey> findKeys(std::string_view damaged, std::string_view key) {
    const std::string name = quoted(key);
    std::vector<FoundKey> found;
    for (size_t at = damaged.find(name); at != std::string_view::npos; at = damaged.find(name, at + 1)) {
        const size_t colon = skipSpace(damaged, at + name.size());
        if (colon < damaged.size() && damaged[colon] == ':') found.push_back({at, skipSpace(damaged, colon + 1)});
    }
    return found;
}

std::vector<FoundMember> findMembers(std::string_view damaged, std::string_view key) {
    std::vector<FoundMember> found;
    for (const auto& [begin, value] : findKeys(damaged, key)) {
        const size_t end = scalarEnd(damaged, value);
        if (end != value) found.push_back({.begin = begin, .end = end, .value = damaged.substr(value, end - value)});
    }
    return found;
}

}  // namespace tw::car
