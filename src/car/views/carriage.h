#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/group.h"
#include "runtime/io/json.h"

namespace tw::inline runtime {
class Texture;
}

namespace tw::car {

/// What a piece of a `Carriage` must offer if the carriage is to ask it anything. A display object inherits it too.
class Cutoff {
public:
    virtual bool shapeContains(Vec2 contentPoint) const = 0;
    /// In the piece's own coordinates.
    virtual std::vector<Vec2> shapeVertices() const = 0;
    virtual std::shared_ptr<Texture> getPaint() const = 0;
    virtual Json toData() const = 0;
    /// Whether it listens for its own touches.
    virtual void setDraggable(bool draggable) = 0;

protected:
    virtual ~Cutoff() = default;
};

/// A group of pieces that keeps its origin on their centre.
class Carriage : public Group {
public:
    /// Gets a point on the screen and one of the carriage's edges there.
    using PointTest = std::function<bool(Vec2 point, double edge)>;

    Carriage(Parent parent, std::string typeName) : Group(parent), typeName_(std::move(typeName)) {}

    const std::string& getTypeName() const { return typeName_; }

    /// The children other than `selectedOutline`, back to front.
    std::vector<DisplayObject*> getChildren() const;
    size_t getChildrenNum() const { return getChildren().size(); }
    /// Stops at the first piece for which `visit` answers true.
    void each(const std::function<bool(DisplayObject&)>& visit) const;

    /// Puts a piece in front. With `resetFlag` it keeps its coordinates; without, it keeps its place on the screen
    /// and the carriage is centred anew.
    void addCutoff(DisplayObject& piece, bool resetFlag);
    void removeCutoff(DisplayObject& piece) { piece.removeSelf(); }
    void clearSelectedOutline();
    void clearSelf() { removeSelf(); }

    /// Brings the origin onto the centre of the pieces, which stay where they are.
    void centering() { translate({}); }
    /// Moves the pieces, and leaves the origin on their centre.
    void translate(Vec2 by);
    /// Brings the centre of a centred carriage to a point of its parent.
    void translateTo(Vec2 position);

    /// How far a scale, by default its own, is from `initScaleValue`; 0 without one.
    double getScaleValue(std::optional<double> value = {}) const;

    // These throw for a piece that is no `Cutoff`.
    bool shapeContains(Vec2 contentPoint) const;
    void setDraggable(bool draggable);
    /// The centre of the pieces' vertices that pass the test, on the screen. Absent when none does.
    std::optional<Vec2> getShapeBoundaryPoint(double Bounds::* edge, const PointTest& test) const;
    std::vector<std::shared_ptr<Texture>> getPaints() const;
    Json toData() const;

    Handle<DisplayObject> selectedOutline;
    std::optional<double> initScaleValue;

private:
    std::string typeName_;
};

}  // namespace tw::car
