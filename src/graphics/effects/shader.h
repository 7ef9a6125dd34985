#pragma once

#include <map>
#include <string>

#include "runtime/display/shapes.h"

namespace tw::inline frame {
class App;
}

namespace tw::graphics {

/// The game's custom effects, defined once a run and compiled when first drawn. To use one:
/// `shape.setEffect(app.service<Shader>().filters.at("outline"))`.
class Shader {
public:
    /// From an effect's short name to the name under which the runtime knows it.
    using Names = std::map<std::string, std::string, std::less<>>;

    explicit Shader(App& app);

    const Names filters;
    /// For shapes with a composite fill.
    const Names composites;

    /// A white disc with a soft rim, to be tinted with `setFillColor`.
    Rect& newCircle(Group& parent, Vec2 center, double radius, double softness = 0.05) const;

    // Each puts one effect on the object, with these parameters.
    void reflection(Shape& object, double waterLevel = 0.6) const;
    void loading1(Shape& object) const;
    void crunchy_gradient(Shape& object, Color color) const;
    void resize_linear(Shape& object, Vec2 scale) const;
    void resize(Shape& object, Vec2 scale) const;
    void fast_blur(Shape& object, double widthOffset, double heightOffset) const;
    void snow(Shape& object, double numSheets, double numFlakes) const;
    void snow1(Shape& object, double numSheets, double numFlakes) const;
    void alpha_mask(Shape& object) const;
};

}  // namespace tw::graphics
