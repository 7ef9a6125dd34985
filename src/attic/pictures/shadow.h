#pragma once

#include <memory>
#include <variant>

#include "frame/app.h"
#include "frame/collections/list.h"
#include "runtime/display/canvas_texture.h"
#include "runtime/display/image_rect.h"

namespace tw::attic {

/// A soft shadow of a picture: two blurred black copies of it, one a little up and left, one down and right.
class Shadow : public Group {
public:
    struct ImageFill {
        FilePath file;
        Vec2 scale{1, 1};  ///< below 1 the picture is tiled
    };
    /// A texture is shown as it is, and stays its maker's. An object is taken over, and goes with the shadow.
    using Fill = std::variant<ImageFill, std::shared_ptr<Texture>, Handle<DisplayObject>>;

    /// A picture tiled over an area.
    struct Material {
        FilePath texture;
        Size unit;
        Size size;
    };

    enum class Look { Blur, Outline };

    struct Expansion {
        double value = 1;   ///< the blur's step on the screen
        double grey = 0.3;  ///< the opacity
    };

    /// Of a registered image.
    static Shadow& createByImage(App& app, Group& parent, const FilePath& file);
    static Shadow& createByImageRect(App& app, Group& parent, const FilePath& file, Size size);
    static Shadow& createByMaterial(App& app, Group& parent, const Material& material);
    /// Of the file that the texture was loaded from.
    static Shadow& createByTexture(App& app, Group& parent, const Texture& texture,
                                   Directory baseDir = Directory::Resource);
    static Shadow& createByTextureDirectly(App& app, Group& parent, const std::shared_ptr<Texture>& texture);
    static Shadow& createByObject(App& app, Group& parent, DisplayObject& object);

    Shadow(Parent parent, App& app, Fill fill, Size size);

    /// While it updates itself, it runs one of these a frame.
    List<Callback> procedures;

    ImageRect& topLeft() const { return *topLeft_; }
    ImageRect& bottomRight() const { return *bottomRight_; }

    /// From now on the copies keep their offsets on the screen, however the shadow is scaled and turned.
    void startAutoUpdate();
    /// Draws it afresh, blurred, as finely as it shows on the screen now. By default from the fill it was made with.
    void rePaint(const std::optional<Fill>& fill = {});
    /// Restores the texture after the application has been in the background.
    void onSystemResume();

    void changeEffect(Look look);
    /// Does nothing to an outline.
    void expand(const Expansion& config);

private:
    void onRemove() override;
    void render(const Fill& fill, Vec2 zoom);
    std::shared_ptr<Texture> textureOf(const Fill& fill, Vec2 zoom);
    void releaseCanvas();
    void enterFrame();

    App& app_;
    Fill initFill_;
    Size initSize_;
    Look look_ = Look::Blur;
    std::shared_ptr<CanvasTexture> canvas_;  ///< null while it shows another's texture
    Handle<ImageRect> topLeft_;
    Handle<ImageRect> bottomRight_;
    Subscription frames_;
};

}  // namespace tw::attic
