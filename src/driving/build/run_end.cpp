/*
 * Turns the end of a run into a plain record of names and flags, and that record into one line of
 * text. The record copies what it needs from the display objects and bodies, so describing it
 * later does not touch them. Contacts are read as they stand at the moment of the call.
 */
#include "driving/build/run_end.h"

#include "car/physics/vehicle.h"
#include "driving/level_object.h"
#include "runtime/physics/body.h"

namespace tw::driving {
namespace {

std::string_view nameOf(RunCause::Kind cause) {
    switch (cause) {
        case RunCause::Kind::endMark: return "the end mark";
        case RunCause::Kind::dead: return "dead";
        case RunCause::Kind::bomb: return "bomb";
        case RunCause::Kind::failLine: return "the fail line";
    }
    return "?";
}

/// The sprite name, and the unique name where it differs.
std::string shown(const std::string& sprite, const std::string& unique) {
    // The unique name is left out when it is empty or the same; with both names empty the result
    // is a question mark.
    if (unique.empty() || unique == sprite) return sprite.empty() ? "?" : sprite;
    return fmt::format("{} ({})", sprite, unique);
}

std::pair<std::string, std::string> namesOf(const DisplayObject* object) {
    const LevelObject* level = object ? LevelObject::of(*object) : nullptr;
    // No object, or one without level data, yields two empty names, which the description then
    // leaves out or shows as a question mark.
    if (!level) return {};
    return {level->name, level->zcUniqueName};
}

}  // namespace

RunEnd recordRunEnd(const RunCause& cause, int starCount, const car::Vehicle& car) {
    RunEnd end{.cause = cause.kind, .starCount = starCount};
    std::tie(end.spriteName, end.uniqueName) = namesOf(cause.touch.object.get());
    if (const DisplayObject* part = cause.touch.carPart.get()) end.carPart = car.partName(*part);

    std::vector<DisplayObject*> parts = car.getWheels();
    // The body goes first, so its contacts are listed before those of the wheels.
    parts.insert(parts.begin(), &car.getBody());
    for (const DisplayObject* part : parts) {
        const Body* body = bodyOf(*part);
        if (!body) continue;
        for (const Touch& touch : body->touches()) {
            auto [sprite, unique] = namesOf(touch.other);
            RunEnd::Contact contact{std::move(sprite), std::move(unique), touch.otherIsSensor, car.partName(*part)};
            // The same pair of names counts again only if the car part or the sensor flag differs,
            // so a wheel touching one item at several points is listed once.
            const bool known = std::ranges::any_of(end.contacts, [&](const RunEnd::Contact& each) {
                return each.uniqueName == contact.uniqueName && each.spriteName == contact.spriteName &&
                       each.isSensor == contact.isSensor && each.carPart == contact.carPart;
            });
            if (!known) end.contacts.push_back(std::move(contact));
        }
    }
    return end;
}

std::string RunEnd::describe() const {
    std::string line(nameOf(cause));
    if (cause == RunCause::Kind::endMark) line += fmt::format(" with {} stars", starCount);
    if (!spriteName.empty() || !uniqueName.empty()) line += ": " + shown(spriteName, uniqueName);
    if (!carPart.empty()) line += fmt::format(" touched by {}", carPart);
    // With three stars, a flag touched by a wheel and that wheel on a road, the line reads: the
    // end mark with 3 stars: flag touched by wheel; wheel on road.
    line += contacts.empty() ? "; touching nothing" : ";";
    for (const Contact& contact : contacts) {
        line += fmt::format(" {} on {}{},", contact.carPart, shown(contact.spriteName, contact.uniqueName),
                            contact.isSensor ? " sensor" : "");
    }
    // Each contact adds a comma after itself, so the last one is taken off.
    if (line.ends_with(',')) line.pop_back();
    return line;
}

}  // namespace tw::driving
