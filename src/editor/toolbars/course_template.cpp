/*
 * Loads a course's car as a silhouette, gives each part a hidden outline, and answers which part
 * of a name is free, unfitted or under a copy. The constructor gathers all parts first and then
 * sorts them by name, and the later searches rely on that order. The used and fitted marks are
 * kept on the parts themselves, and the toolbar that hands out copies changes them.
 */
#include "editor/toolbars/course_template.h"

#include "car/document/data_loader.h"
#include "editor/rules/placement.h"
#include "graphics/effects/shader.h"

namespace tw::editor {
namespace {

constexpr Color silhouetteTint = Color::white().withAlpha(0.3);

// A failed load is logged and gives an empty group, so the template has no parts or names but its
// groups still exist.
Group& loadTemplate(App& app, Group& page, const FilePath& document) {
    const auto loaded = car::load(app, page, document, car::LoadType::Course);
    if (loaded) return **loaded;
    app.log.error("The course cannot be shown: {}", loaded.error().reason);
    return page.add<Group>();
}

/// Bricks of every colour share the white brick's outline.
std::string outlineNameOf(const car::PartView& part) {
    const bool isColored = part.blockType == car::BlockType::Block && !part.name.starts_with("equips");
    return isColored ? car::withColor(part.name, "white") : part.name;
}

/// Least for the lowest part. One unit of height outweighs a thousand of width.
double weightOf(const car::PartView& part) {
    // A part at x 500, y 190 weighs 50 - 19000 = -18950, and one at x 0, y 200 weighs -20000, so
    // the second comes first.
    return part.x() * 0.1 - part.y() * 100;
}

}  // namespace

CourseTemplate::CourseTemplate(Workbench& bench, Group& page, const FilePath& document)
    : bench_(bench),
      page_(page),
      outlineGroup_(page.add<Group>()),
      courseGroup_(loadTemplate(bench.app, page, document)),
      topGroup_(page.add<Group>()) {
    // From back to front this gives the outlines, the silhouette, the child's car, and the
    // stickers still to be fitted.
    bench.buildGroup->toFront();
    topGroup_.toFront();
    for (car::PartView* view : car::partsOf(courseGroup_)) addPart(*view);
    classify();
}

void CourseTemplate::addPart(car::PartView& view) {
    ImageRect& outline = bench_.config.createBlockOutline(outlineGroup_, outlineNameOf(view));
    outline.setEffect(bench_.app.service<graphics::Shader>().filters.at("outline"));
    outline.setSize(view.size());
    outline.setPosition(view.position());
    outline.setScale(view.scale());
    outline.setAnchor(view.anchor());
    outline.setAlpha(0);

    view.image().setFillColor(silhouetteTint);
    // This first call also moves a sticker's silhouette into the top group.
    setFitted(parts_.emplace_back(Part{view, outline}), false);
}

void CourseTemplate::classify() {
    // Pointers to the parts are taken only now that the vector has stopped growing, since a later
    // addition could move the parts and leave the pointers dangling.
    for (Part& part : parts_) {
        auto& namesakes = partsByName_[part.view.name];
        if (namesakes.empty()) names_.push_back(part.view.name);
        namesakes.push_back(&part);
    }
    for (auto& [name, namesakes] : partsByName_) {
        std::ranges::stable_sort(namesakes, {}, [](Part* part) { return std::pair(-part->view.y(), part->view.x()); });
    }
    // Element 0 is the lowest part of its name only after the sort above, so the names must be
    // sorted second.
    std::ranges::stable_sort(names_, {}, [this](const auto& name) { return weightOf(partsByName_[name][0]->view); });
}

CourseTemplate::Part* CourseTemplate::first(const std::string& name,
                                            const std::function<bool(const Part*)>& test) const {
    // A name that is not in the course throws here. The first match is the lowest one, as the
    // namesakes are sorted from the bottom up.
    const auto& namesakes = partsByName_.at(name);
    const auto found = std::ranges::find_if(namesakes, test);
    return found == namesakes.end() ? nullptr : *found;
}

CourseTemplate::Part* CourseTemplate::firstFree(const std::string& name) const {
    return first(name, std::not_fn(&Part::isUsed));
}

CourseTemplate::Part* CourseTemplate::firstUnfitted(const std::string& name) const {
    return first(name, std::not_fn(&Part::isFitOK));
}

CourseTemplate::Part* CourseTemplate::partUnder(const car::PartView& copy) const {
    return first(copy.name, [&](const Part* part) {
        return fitsOn(copy.contentBounds(), part->view.contentBounds(), bench_.gridScale());
    });
}

// A fitted sticker goes back to the course group, behind the child's car, so that its silhouette
// no longer covers the copy.
void CourseTemplate::setFitted(Part& part, bool fitted) {
    part.isFitOK = fitted;
    if (part.view.blockType == car::BlockType::Paster) (fitted ? courseGroup_ : topGroup_).insert(part.view);
}

void CourseTemplate::liftOutline(Part& part, bool visible) {
    lifted_ = &part;
    page_.insert(part.dashedLine);
    part.dashedLine.setAlpha(visible ? 1 : 0);
}

void CourseTemplate::lowerOutline() {
    // Clearing the pointer makes a second call do nothing. The outlines were made in the order of
    // the parts, so a part's index is also its outline's place in the group.
    if (Part* part = std::exchange(lifted_, nullptr)) {
        part->dashedLine.setAlpha(0);
        outlineGroup_.insert(part - parts_.data(), part->dashedLine);
    }
}

}  // namespace tw::editor
