/*
 * Draws the same layers and sprites through the engine's stage and through BareGl, both in the
 * engine's GL context. The constructor loads each bitmap once for either side, and both sides ask
 * spritePlace for the positions of a round, so equal rounds should give equal pictures. Reading
 * the screen after each side's round 0 checks that.
 */
#include <GLES3/gl3.h>

#include "bare_gl.h"
#include "benchmark.h"
#include "floor_picture.h"
#include "runtime/display/image_rect.h"

namespace tw::bench {
namespace {

class SpriteContest : public Contest {
public:
    SpriteContest(Engine& engine, int textures) : engine_(engine), bare_(screen_) {
        for (int i = 0; i < layerCount; ++i) {
            const Picture layer = load(blob(screen_, i));
            engine.stage.add<ImageRect>(layer.texture).setPosition(engine.viewport.center());
            layers_.push_back(layer.bare);
        }
        std::vector<Picture> pictures;
        pictures.reserve(textures);
        for (int i = 0; i < textures; ++i) pictures.push_back(load(blob(spritePixels, i)));
        for (int i = 0; i < spriteCount; ++i) {
            // Neighbouring sprites differ in texture when there are several. For the floor, one
            // texture makes 4 draw calls, 3 layers and one run of sprites; eight textures make
            // 503.
            const Picture& picture = pictures[i % textures];
            sprites_.push_back({&engine.stage.add<ImageRect>(picture.texture), picture.bare});
        }
    }

    void runGame(int round) override {
        // spritePlace answers in screen pixels, while the stage is laid out in the viewport's
        // units.
        const Transform toContent = Transform::between(screen_.toBounds(), engine_.viewport.visible());
        for (int i = 0; i < spriteCount; ++i)
            sprites_[i].object->setPosition(toContent.apply(spritePlace(screen_, i, round)));
        engine_.step();
        engine_.graphics.draw(engine_.stage, screen_);
        // finishFrame ends the same way, so both sides are timed until GL has done the work.
        glFinish();
    }

    void runFloor(int round) override {
        for (const unsigned layer : layers_) bare_.add(layer, screen_.toBounds());
        for (int i = 0; i < spriteCount; ++i) {
            bare_.add(sprites_[i].bare, Bounds::around(spritePlace(screen_, i, round), spritePixels.toSize()));
        }
        bare_.finishFrame();
    }

    Status compare() override {
        // The largest difference allowed in any one byte of a pixel, as the two ways of drawing
        // may round differently.
        constexpr int rounding = 8;
        runGame(0);
        const Bitmap game = engine_.graphics.readScreen();
        runFloor(0);
        const Bitmap floor = engine_.graphics.readScreen();
        const auto isClose = [](int a, int b) { return std::abs(a - b) <= rounding; };
        if (!std::ranges::equal(game.bytes(), floor.bytes(), isClose)) return failure("the two pictures differ");
        return {};
    }

private:
    struct Picture {
        std::shared_ptr<Texture> texture;
        unsigned bare = 0;
    };

    struct MovingSprite {
        DisplayObject* object = nullptr;
        unsigned bare = 0;
    };

    Picture load(const Bitmap& bitmap) {
        // Sized in viewport units so that one pixel of the bitmap covers one of the screen: at 2
        // pixels per unit, 48 pixels become 24 units.
        const Size size = bitmap.size().toSize() * (1 / engine_.viewport.pixelsPerUnit());
        return {makeTexture(bitmap, size), bare_.upload(bitmap)};
    }

    Engine& engine_;
    // Members are initialised in the order declared: this one reads engine_, and bare_ is built
    // from this one.
    PixelSize screen_ = engine_.viewport.pixels;
    BareGl bare_;
    std::vector<unsigned> layers_;
    std::vector<MovingSprite> sprites_;
};

}  // namespace

std::unique_ptr<Contest> makeSpriteContest(Engine& engine, int textures) {
    return std::make_unique<SpriteContest>(engine, textures);
}

}  // namespace tw::bench
