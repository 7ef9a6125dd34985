/*
 * Keeps pieces around a common origin and answers for them as one object. Questions about shape,
 * paint and data walk getChildren, which leaves out the selection outline, and reach each piece
 * through asCutoff, which throws for a child of another kind. Adding with resetFlag and removing
 * do not centre the group, so centering or a translate has to follow once the pieces are in place.
 */
#include "car/views/carriage.h"

#include <nlohmann/json.hpp>

#include "frame/display/world.h"

namespace tw::car {

namespace {

Cutoff& asCutoff(DisplayObject* piece) {
    auto* cutoff = dynamic_cast<Cutoff*>(piece);
    require(cutoff, "a piece of the carriage is no cut-off");
    return *cutoff;
}

}  // namespace

std::vector<DisplayObject*> Carriage::getChildren() const {
    auto pieces = children();
    // Without an outline the handle gives null, which matches no child.
    std::erase(pieces, selectedOutline.get());
    return pieces;
}

void Carriage::each(const std::function<bool(DisplayObject&)>& visit) const {
    for (DisplayObject* piece : getChildren()) {
        if (visit(*piece)) return;
    }
}

void Carriage::addCutoff(DisplayObject& piece, bool resetFlag) {
    // A piece that is already a child needs no change of coordinates, so insert only brings it to
    // the front.
    if (resetFlag || piece.parent() == this) {
        insert(piece);
    } else {
        display::changeParent(piece, *this);
    }
    if (!resetFlag) centering();
}

void Carriage::clearSelectedOutline() {
    if (selectedOutline) selectedOutline->removeSelf();
}

void Carriage::translate(Vec2 by) {
    centeringTranslateBy(*this, by);
}

void Carriage::translateTo(Vec2 position) {
    centeringTranslateTo(*this, position);
}

double Carriage::getScaleValue(std::optional<double> value) const {
    // With initScaleValue 0.8, a value of 1 gives 0.2 and a value of 0.5 gives -0.3.
    return initScaleValue ? value.value_or(xScale()) - *initScaleValue : 0;
}

bool Carriage::shapeContains(Vec2 contentPoint) const {
    return std::ranges::any_of(getChildren(),
                               [&](DisplayObject* piece) { return asCutoff(piece).shapeContains(contentPoint); });
}

void Carriage::setDraggable(bool draggable) {
    for (DisplayObject* piece : getChildren()) asCutoff(piece).setDraggable(draggable);
}

std::optional<Vec2> Carriage::getShapeBoundaryPoint(double Bounds::* edge, const PointTest& test) const {
    const double limit = contentBounds().*edge;
    std::optional<Bounds> passed;
    for (DisplayObject* piece : getChildren()) {
        for (const Vec2 vertex : asCutoff(piece).shapeVertices()) {
            const Vec2 point = piece->localToContent(vertex);
            // The first point that passes starts the box, so the origin never widens it. The
            // answer is the box's centre, not an average: points at x 0, 0 and 10 give 5.
            if (test(point, limit)) passed = passed.value_or(Bounds::at(point)).united(Bounds::at(point));
        }
    }
    return passed ? std::optional(passed->center()) : std::nullopt;
}

std::vector<std::shared_ptr<Texture>> Carriage::getPaints() const {
    std::vector<std::shared_ptr<Texture>> paints;
    for (DisplayObject* piece : getChildren()) paints.push_back(asCutoff(piece).getPaint());
    return paints;
}

Json Carriage::toData() const {
    Json data = Json::array();
    for (DisplayObject* piece : getChildren()) data.push_back(asCutoff(piece).toData());
    return data;
}

}  // namespace tw::car
