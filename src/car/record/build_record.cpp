/*
 * Converts build records between JSON text and typed steps. On the way in, each stored item is
 * wrapped in an `Entry` and read by `parseStep`; on the way out, each step goes to the `toJson`
 * overload of its type. Both directions rely on the same order of values, so a change to one needs
 * the same change in the other. A bad step only marks the record as not intact, while oversized
 * text, broken JSON or a missing list fails it as a whole.
 */
#include "car/record/build_record.h"

#include <nlohmann/json.hpp>

#include "car/document/car_limits.h"

namespace tw::car {

namespace {

/// One entry of a record: the name of an operation, then its values. A value that is missing, of another type or out
/// of range reads as absent.
class Entry {
public:
    // Something that is not a list becomes an entry of size 0, in which every value reads as
    // absent.
    explicit Entry(const Json& stored) : items_(asList(stored).value_or(std::vector<const Json*>())) {}

    size_t size() const { return items_.size(); }
    std::optional<std::string> text(size_t at) const { return at < size() ? asText(*items_[at]) : std::nullopt; }
    std::optional<int> id(size_t at) const { return at < size() ? asInteger(*items_[at]) : std::nullopt; }
    std::optional<Vec2> position(size_t at) const { return pair(at, limits::isPosition); }
    std::optional<Vec2> scale(size_t at) const { return pair(at, limits::isScale); }

private:
    // Reads the values at `at` and `at + 1`, and gives both or neither: one bad number makes the
    // whole pair absent.
    std::optional<Vec2> pair(size_t at, bool (*isSound)(Vec2)) const {
        if (at + 1 >= size()) return std::nullopt;
        const auto x = asNumber(*items_[at]);
        const auto y = asNumber(*items_[at + 1]);
        return x && y && isSound({*x, *y}) ? std::optional(Vec2{*x, *y}) : std::nullopt;
    }

    // Points into the parsed JSON, which therefore has to outlive the entry.
    std::vector<const Json*> items_;
};

// The layout is operation, name, type, scale x, scale y, x, y. So the scale pair starts at 3 and
// the position pair at 5, and an entry with fewer than seven items is refused.
std::optional<BuildStep> parseAdd(const Entry& entry) {
    const auto name = entry.text(1);
    const auto type = blockTypeNamed(entry.text(2).value_or(""));
    const auto scale = entry.scale(3);
    const auto position = entry.position(5);
    if (!name || name->size() > limits::nameLength || !type || !scale || !position) return std::nullopt;
    return AddStep{*name, *type, *scale, *position};
}

std::optional<BuildStep> parseOrder(int movedId, const Entry& entry) {
    constexpr size_t firstId = 2;
    // Checked before any id is copied, so a huge entry costs no memory here. An entry with no ids
    // after the moved one passes, and gives an empty order.
    if (entry.size() > firstId + limits::parts) return std::nullopt;
    OrderStep order{.movedId = movedId};
    for (size_t at = firstId; at < entry.size(); ++at) {
        const auto id = entry.id(at);
        // One unreadable id refuses the whole step, as an order with a gap would mean something
        // else.
        if (!id) return std::nullopt;
        order.ids.push_back(*id);
    }
    return order;
}

std::optional<BuildStep> parseStep(const Entry& entry) {
    const auto operation = entry.text(0);
    // Comes before the id is read, because an add has its name in that place.
    if (operation == "add") return parseAdd(entry);

    const auto id = entry.id(1);
    if (!id) return std::nullopt;
    // A move or scale whose pair is absent fits none of the later cases either, and ends as no
    // step.
    if (operation == "move" && entry.position(2)) return MoveStep{*id, *entry.position(2)};
    if (operation == "scale" && entry.scale(2)) return ScaleStep{*id, *entry.scale(2)};
    if (operation == "order") return parseOrder(*id, entry);
    if (operation == "delete") return DeleteStep{*id};
    return std::nullopt;
}

Json toJson(const AddStep& step) {
    return Json::array(
        {"add", step.name, wordOf(step.blockType), step.scale.x, step.scale.y, step.position.x, step.position.y});
}

Json toJson(const MoveStep& step) {
    return Json::array({"move", step.id, step.position.x, step.position.y});
}

Json toJson(const ScaleStep& step) {
    return Json::array({"scale", step.id, step.scale.x, step.scale.y});
}

Json toJson(const OrderStep& step) {
    Json entry = Json::array({"order", step.movedId});
    for (const int id : step.ids) entry.push_back(id);
    return entry;
}

Json toJson(const DeleteStep& step) {
    return Json::array({"delete", step.id});
}

}  // namespace

Result<BuildRecord> parseBuildRecord(std::string_view text) {
    // Checked before parsing, so that the work on a text is bounded whoever passes it in.
    if (text.size() > limits::recordBytes) return failure("the build record is too large");
    const auto stored = parseJson(text);
    if (!stored) return stored.error();
    const Json* data = memberAt(*stored, "data");
    const auto entries = data ? asList(*data) : std::nullopt;
    if (!entries) return failure("the build record has no list of steps");

    BuildRecord record;
    // A record without a readable version keeps the default one.
    record.version = textAt(*stored, "version").value_or(record.version);
    for (const Json* item : *entries) {
        const Entry entry(*item);
        if (auto step = parseStep(entry)) {
            record.data.push_back(std::move(*step));
            continue;
        }
        record.isIntact = false;
        // An unreadable add leaves a default step, so the adds keep their number and order; other
        // unreadable steps are dropped. A good add, a bad add and a bad move thus give two steps.
        if (entry.text(0) == "add") record.data.emplace_back(AddStep{});
    }
    return record;
}

Result<BuildRecord> readBuildRecord(const Files& files, const FilePath& file) {
    const auto text = files.read(file, limits::recordBytes);
    return text ? parseBuildRecord(*text) : text.error();
}

std::string encodeBuildRecord(const BuildRecord& record) {
    Json data = Json::array();
    for (const BuildStep& step : record.data) {
        // `visit` picks the overload by the step's type, so a new kind of step does not compile
        // until it has one.
        data.push_back(std::visit([](const auto& typed) { return toJson(typed); }, step));
    }
    // `isIntact` is not stored; reading the text again works it out afresh.
    return encodeJson({{"version", record.version}, {"data", std::move(data)}});
}

}  // namespace tw::car
