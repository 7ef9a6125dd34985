#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "runtime/base/color.h"
#include "runtime/display/display_object.h"
#include "runtime/io/files.h"
#include "runtime/render/blend_mode.h"
#include "runtime/render/effect.h"
#include "runtime/render/figure.h"
#include "runtime/render/paint.h"
#include "runtime/render/texture.h"

namespace tw::inline runtime {

/// Anything with a fill and a stroke. A new shape is white and has no stroke.
class Shape : public DisplayObject {
public:
    /// The colour of a plain fill, and the tint of any other.
    Color fillColor() const { return fillColor_; }
    void setFillColor(Color color) { update(fillColor_, color); }
    void setGradient(std::optional<Gradient> gradient) { update(gradient_, gradient); }

    /// Stretches a picture over the shape. Throws when the file cannot be had.
    void setFill(const FilePath& image);
    /// Null goes back to a plain fill.
    void setFill(std::shared_ptr<Texture> texture) { setCompositeFill(std::move(texture), nullptr); }
    /// The two inputs of a composite effect. Without one, the first alone shows.
    void setCompositeFill(std::shared_ptr<Texture> first, std::shared_ptr<Texture> second);
    /// The share of the shape that one copy of the picture takes, about its centre. Below 1 the picture is tiled.
    void setFillScale(Vec2 scale) { update(fillScale_, scale); }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    /// The path or frame name of the picture that it shows; empty when it shows none.
    virtual std::string_view label() const;

    /// The stroke lies half inside the edge and half outside.
    double strokeWidth() const { return strokeWidth_; }
    void setStrokeWidth(double width);
    Color strokeColor() const { return strokeColor_; }
    void setStrokeColor(Color color) { update(strokeColor_, color); }

    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode) { update(blendMode_, mode); }

    /// By the name that `Graphics` knows it under, with its initial values. Throws for an unknown one.
    void setEffect(std::string_view name);
    void setEffectParameter(std::string_view parameter, double value);
    void clearEffect();
    /// Null without one.
    const Effect* effect() const { return effect_.get(); }

    /// Without the stroke.
    Size size() const override { return extent().size(); }
    std::optional<Bounds> boundsUnder(const Transform& transform) const override;

protected:
    explicit Shape(Parent parent) : DisplayObject(parent) {}

    // A subclass describes its form in coordinates of its own choosing.
    virtual Bounds extent() const = 0;
    /// The point of the form that lies on the object's origin.
    virtual Vec2 origin() const { return anchorIn(extent()); }
    virtual Figure makeFill() const = 0;
    /// Along the edge of the extent, unless overridden.
    virtual Figure makeStroke() const;
    /// To be called when any of the above changes.
    void reshape();

    /// What the fill is drawn with, at that many pixels a unit.
    virtual Paint fillPaint(Painter& painter, double pixelsPerUnit) const;
    Vec2 anchorIn(const Bounds& box) const;
    /// The picture was replaced through `setFill`.
    virtual void onFillReplaced() {}

private:
    void drawWith(Painter& painter, const Placement& placement) const final;

    Color fillColor_;
    std::optional<Gradient> gradient_;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Texture> secondTexture_;
    Vec2 fillScale_{1, 1};
    Color strokeColor_;
    double strokeWidth_ = 0;
    BlendMode blendMode_;
    std::unique_ptr<Effect> effect_;
    // Made when first drawn, and again for another extent.
    mutable Bounds drawnExtent_;
    mutable std::unique_ptr<Figure> fill_;
    mutable std::unique_ptr<Figure> stroke_;
};

}  // namespace tw::inline runtime
