#include "car/storage/salvage.h"

#include <iterator>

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

}  // namespace tw::car
