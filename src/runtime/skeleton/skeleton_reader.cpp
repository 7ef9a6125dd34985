/*
 * Turns skeleton JSON into SkeletonData, checking it on the way. parseSkeleton parses the text and
 * hands it to a Reader, which fills data_ in a fixed order: bones, slots, skins, then animations.
 * Names of bones and slots become indices into lists that are already filled, which is why the
 * order matters. Wrong input throws from wherever it is met, and parseSkeleton turns that into a
 * failed result, so no half-read skeleton gets out.
 */
#include "runtime/skeleton/skeleton_reader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <set>

#include <nlohmann/json.hpp>

namespace tw::inline runtime {

namespace {

using Json = nlohmann::json;

/// Shorter loops would complete many times in each frame.
constexpr Seconds shortestDuration{0.001};

// A missing key reads as an empty object, while a present one of another type, null included,
// throws. The result refers into `owner` or to the static, so `owner` must outlive it. The
// contains test is needed because operator[] on a const Json must not be given a missing key.
const Json& objectAt(const Json& owner, const char* key) {
    static const Json none = Json::object();
    const Json& value = owner.contains(key) ? owner[key] : none;
    require(value.is_object(), "\"{}\" must be an object", key);
    return value;
}

const Json& arrayAt(const Json& owner, const char* key) {
    static const Json none = Json::array();
    const Json& value = owner.contains(key) ? owner[key] : none;
    require(value.is_array(), "\"{}\" must be an array", key);
    return value;
}

template <typename Item>
size_t indexOf(const std::vector<Item>& items, const std::string& name, std::string_view what) {
    const auto found = std::ranges::find(items, name, &Item::name);
    require(found != items.end(), "{} not found: {}", what, name);
    return found - items.begin();
}

template <typename Item>
void addUnique(std::vector<Item>& items, Item item, std::string_view what) {
    require(std::ranges::find(items, item.name, &Item::name) == items.end(), "{} given twice: {}", what, item.name);
    items.push_back(std::move(item));
}

template <typename Choice>
Choice choose(const std::string& word, std::initializer_list<std::pair<std::string_view, Choice>> choices) {
    for (const auto& [name, choice] : choices) {
        if (name == word) return choice;
    }
    fail("unknown word: {}", word);
}

// Eight hexadecimal digits, red first and alpha last: "ff800040" gives 1, 128/255, 0 and 64/255.
Color readColor(const Json& record) {
    const std::string text = record.value("color", "ffffffff");
    std::uint32_t packed = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no hex digit, so reaching the end proves
    // that all eight were read; eight digits always fit 32 bits.
    require(text.size() == 8 && std::from_chars(text.data(), end, packed, 16).ptr == end, "bad colour: {}", text);
    const auto part = [&](int shift) { return (packed >> shift & 0xff) / 255.0; };
    return {part(24), part(16), part(8), part(0)};
}

Vec2 readScale(const Json& record) {
    return {record.value("scaleX", 1.0), record.value("scaleY", 1.0)};
}

KeyCurve readCurve(const Json& key) {
    const Json curve = key.value("curve", Json("linear"));
    if (curve.is_string()) {
        return choose<KeyCurve>(curve, {{"linear", {}},
                                        {"step", KeyCurve::step()},
                                        {"in", KeyCurve::bezier({0.4, 0}, {1, 1})},
                                        {"out", KeyCurve::bezier({0, 0}, {0.6, 1})},
                                        {"smooth", KeyCurve::bezier({0.4, 0}, {0.6, 1})}});
    }
    // Four numbers, x and y of the first control point and then of the second; at() throws when
    // one is missing.
    const Vec2 first{curve.at(0), curve.at(1)};
    const Vec2 second{curve.at(2), curve.at(3)};
    // x is time and must stay within 0 to 1; y is left free.
    require(std::min(first.x, second.x) >= 0 && std::max(first.x, second.x) <= 1, "a curve runs backwards in time");
    return KeyCurve::bezier(first, second);
}

// Equal times pass: after a key at 0.5 s another at 0.5 is accepted and one at 0.4 throws. The
// first key is held against zero, so negative times throw too.
Seconds readTime(const Json& key, Seconds earliest) {
    const Seconds time{key.value("time", 0.0)};
    require(time >= earliest, "keys are out of order at {} s", time.count());
    return time;
}

/// Adds the timeline under `name`, when there is one.
template <typename Keys>
void readTimeline(SkeletonAnimation& animation, size_t target, const Json& owner, const char* name, auto readValue) {
    Keys keys;
    for (const Json& key : arrayAt(owner, name)) {
        keys.push_back({readTime(key, keys.empty() ? Seconds{} : keys.back().time), readValue(key), readCurve(key)});
    }
    // Adding no timeline for an absent or empty list keeps the rule that keys are never empty, on
    // which valueAt and lastKeyTime rely.
    if (keys.empty()) return;
    animation.timelines.push_back({target, std::move(keys)});
    animation.duration = std::max(animation.duration, animation.timelines.back().lastKeyTime());
}

/// Throws at the first thing that is wrong.
class Reader {
public:
    explicit Reader(double scale) : scale_(scale) {}

    SkeletonData read(const Json& file) && {
        require(file.is_object(), "a skeleton must be an object");
        // Bones are added one at a time, so readBone sees only earlier ones: a parent listed
        // later, or the bone itself, is not found and throws. This keeps parents ahead of their
        // children.
        for (const Json& bone : arrayAt(file, "bones")) addUnique(data_.bones, readBone(bone), "bone");
        // At least one bone must exist before the slots are read, as readSlot takes the front one
        // for a slot that names none.
        if (data_.bones.empty()) data_.bones.push_back({.name = "root"});
        for (const Json& slot : arrayAt(file, "slots")) addUnique(data_.slots, readSlot(slot), "slot");
        // items() walks an object in order of key, so skins end up sorted by name, not in file
        // order.
        for (const auto& [name, skin] : objectAt(file, "skins").items()) data_.skins.push_back(readSkin(name, skin));
        // Waits until the skins are in, because slots are read before the attachments they name.
        for (size_t slot = 0; slot < data_.slots.size(); ++slot) checkAttachment(slot, data_.slots[slot].attachment);
        for (const Json& animation : arrayAt(file, "animations")) {
            addUnique(data_.animations, readAnimation(animation), "animation");
        }
        return std::move(data_);
    }

private:
    Vec2 readPoint(const Json& record) const { return Vec2{record.value("x", 0.0), record.value("y", 0.0)} * scale_; }

    BoneData readBone(const Json& record) const {
        BoneData bone{.name = record.at("name"),
                      .length = record.value("length", 0.0) * scale_,
                      .setup = {readPoint(record), record.value("rotation", 0.0), readScale(record),
                                record.value("flipX", false), record.value("flipY", false)}};
        if (record.contains("parent")) bone.parent = indexOf(data_.bones, record["parent"], "parent bone");
        return bone;
    }

    SlotData readSlot(const Json& record) const {
        using enum SlotBlend;
        return {.name = record.at("name"),
                .bone = indexOf(data_.bones, record.value("bone", data_.bones.front().name), "bone"),
                .color = readColor(record),
                .attachment = record.value("attachment", ""),
                .blend = choose<SlotBlend>(
                    record.value("blend", "normal"),
                    {{"normal", Normal}, {"additive", Additive}, {"multiply", Multiply}, {"screen", Screen}})};
    }

    Skin readSkin(const std::string& name, const Json& record) const {
        Skin skin{name};
        for (const auto& [slotName, attachments] : record.items()) {
            const size_t slot = indexOf(data_.slots, slotName, "slot");
            for (const auto& [key, attachment] : attachments.items()) {
                // This key is the name that slots and animations ask for; the record's own "name"
                // may differ and plays no part in the lookup.
                skin.attachments[{slot, key}] = readAttachment(key, attachment);
            }
        }
        return skin;
    }

    SlotAttachment readAttachment(const std::string& key, const Json& record) const {
        using enum SlotAttachment::Kind;
        // Width and height stay as written and the scale takes in scale_ instead: with scale_ 2, a
        // width of 10 and a scaleX of 1.5 give size 10 and scale 3.
        SlotAttachment attachment{
            .name = record.value("name", key),
            .kind = choose<SlotAttachment::Kind>(record.value("type", "region"),
                                                 {{"region", Region}, {"box", BoundingBox}, {"mesh", Mesh}}),
            .offset = readPoint(record),
            .rotation = record.value("rotation", 0.0),
            .scale = readScale(record) * scale_,
            .size = {record.value("width", 0.0), record.value("height", 0.0)}};
        if (attachment.kind == BoundingBox) {
            for (const Json& vertex : arrayAt(record, "vertices")) {
                attachment.vertices.push_back(Vec2{vertex.at(0), vertex.at(1)} * scale_);
            }
        }
        return attachment;
    }

    // One skin that has the attachment for this slot is enough, whichever it is.
    void checkAttachment(size_t slot, const std::string& name) const {
        const auto holdsIt = [&](const Skin& skin) { return skin.find(slot, name) != nullptr; };
        require(name.empty() || std::ranges::any_of(data_.skins, holdsIt), "attachment not found: {}", name);
    }

    // The duration is the largest of the given one, the last key and the last event: 1 s given
    // with a key at 1.5 s makes 1.5 s. A negative one counts as 0.
    SkeletonAnimation readAnimation(const Json& record) const {
        SkeletonAnimation animation{.name = record.at("name"),
                                    .duration = Seconds{std::max(record.value("duration", 0.0), 0.0)}};
        for (const auto& [name, keys] : objectAt(record, "bones").items()) readBoneKeys(animation, name, keys);
        for (const auto& [name, keys] : objectAt(record, "slots").items()) readSlotKeys(animation, name, keys);
        readTimeline<DrawOrderKeys>(animation, 0, record, "drawOrder", [&](const Json& key) { return readOrder(key); });

        Seconds latest{};
        for (const Json& event : arrayAt(record, "events")) {
            latest = readTime(event, latest);
            animation.events.push_back({latest, event.at("name"), event.value("int", 0)});
        }
        animation.duration = std::max(animation.duration, latest);
        // Zero is allowed, as for an animation whose keys all stand at 0, but 0.0005 s throws.
        require(animation.duration == Seconds{} || animation.duration >= shortestDuration, "animation too short: {}",
                animation.name);
        return animation;
    }

    // Translations are lengths, so readPoint multiplies them by scale_; angles and scale factors
    // are not lengths and stay as written. An absent factor is 1, which changes nothing.
    void readBoneKeys(SkeletonAnimation& animation, const std::string& name, const Json& record) const {
        const size_t bone = indexOf(data_.bones, name, "bone");
        readTimeline<RotateKeys>(animation, bone, record, "rotate",
                                 [](const Json& key) { return key.value("angle", 0.0); });
        readTimeline<TranslateKeys>(animation, bone, record, "translate",
                                    [&](const Json& key) { return readPoint(key); });
        readTimeline<ScaleKeys>(animation, bone, record, "scale",
                                [](const Json& key) { return Vec2{key.value("x", 1.0), key.value("y", 1.0)}; });
    }

    void readSlotKeys(SkeletonAnimation& animation, const std::string& name, const Json& record) const {
        const size_t slot = indexOf(data_.slots, name, "slot");
        readTimeline<ColorKeys>(animation, slot, record, "color", readColor);
        readTimeline<AttachmentKeys>(animation, slot, record, "attachment", [&](const Json& key) {
            const std::string attachment = key.value("name", "");
            // Checked against this very slot, so a wrong name fails at loading and not during
            // play.
            checkAttachment(slot, attachment);
            return attachment;
        });
    }

    std::vector<size_t> readOrder(const Json& key) const {
        std::vector<size_t> order;
        for (const Json& name : arrayAt(key, "slots")) order.push_back(indexOf(data_.slots, name, "slot"));
        // With three slots, a list of a, b, b has the right length but makes a set of two, and
        // throws. indexOf has already ruled out unknown names, so what passes is a full
        // permutation.
        require(order.size() == data_.slots.size() && std::set(order.begin(), order.end()).size() == order.size(),
                "a draw order must name every slot once");
        return order;
    }

    double scale_;
    SkeletonData data_;
};

}  // namespace

Result<std::shared_ptr<const SkeletonData>> parseSkeleton(std::string_view json, double scale) {
    try {
        return std::make_shared<const SkeletonData>(Reader(scale).read(Json::parse(json)));
    } catch (const Json::exception& error) {
        return failure("bad skeleton: {}", error.what());
    } catch (const Error& error) {
        return failure("bad skeleton: {}", error.what());
    }
}

}  // namespace tw::inline runtime
