/*
 * Bakes shadows in stages driven by timers. A black silhouette joins the display, is captured into
 * an image, gets a blur effect, and is captured once more by the `finish` callback that each
 * public function supplies. `blur` passes both stages through `consumeLater`, which removes each
 * intermediate object after its use. The public functions return before any shadow exists, so the
 * app, and whatever else their callbacks hold by reference, must live on until the timers have
 * fired.
 */
#include "attic/pictures/capture_shadows.h"

#include "frame/display/world.h"
#include "roles/skeleton_view.h"
#include "runtime/display/image_rect.h"

namespace tw::attic::shadows {
namespace {

using roles::SlotImage;

constexpr double slotMargin = 25;

struct Blurring {
    Size size;
    Vec2 sigma;
    Milliseconds wait;  ///< before each of the two captures
    bool atBack = false;
};

ImageRect& captureInto(Group& parent, const DisplayObject& object) {
    return parent.add<ImageRect>(parent.stage().graphics().captureTexture(object).value());
}

/// Waits, lets `use` see the object, and removes it.
void consumeLater(App& app, DisplayObject& object, Milliseconds wait, std::function<void(DisplayObject&)> use) {
    app.engine.timers.after(wait, object.whileAlive([&object, use = std::move(use)] {
        object.setVisible(false);  // a capture shows it all the same, and one that throws leaves nothing to see
        use(object);
        object.removeSelf();
    }));
}

/// Replaces the silhouette by a blurred picture of it, and in the end hands that to `finish`.
void blur(App& app, Container& silhouette, const Blurring& blurring, std::function<void(DisplayObject&)> finish) {
    // The wait applies twice, so 200ms means that `finish` runs after about 400ms.
    consumeLater(app, silhouette, blurring.wait, [&app, blurring, finish = std::move(finish)](DisplayObject& sharp) {
        // `sharp` is removed only after this callback returns, so its parent can still take the
        // picture.
        ImageRect& blurred = captureInto(*sharp.parent(), sharp);
        blurred.setPosition(sharp.position());
        if (blurring.atBack) blurred.toBack();
        blurred.setEffect(gaussianBlurEffect);
        blurred.setEffectParameter("horizontalSize", blurring.size.width);
        blurred.setEffectParameter("horizontalSigma", blurring.sigma.x);
        blurred.setEffectParameter("verticalSize", blurring.size.height);
        blurred.setEffectParameter("verticalSigma", blurring.sigma.y);
        consumeLater(app, blurred, blurring.wait, finish);
    });
}

Blurring blurringOf(const App& app, const Params& params, Milliseconds wait) {
    // With an image variant in use, a blur of 30 by 30 becomes 15 by 15; sigma stays as given.
    const double sizeRatio = app.engine.graphics.variantSuffix().empty() ? 1 : 0.5;
    return {params.blur * sizeRatio, params.sigma, wait};
}

std::vector<SlotImage*> shownSlots(const Figure& figure) {
    std::vector<SlotImage*> slots = figure.group.childrenOf<SlotImage>();
    // Hidden slots leave only this list, not the figure.
    std::erase_if(slots, [&](const SlotImage* slot) { return figure.setting.equalTo(slot->name, "hide", "1"); });
    return slots;
}

Container& addSilhouette(Group& parent, const Figure& figure, const SlotImage& slot, double alpha, double zoom = 1) {
    const auto picture = parent.stage().graphics().loadTexture(figure.imgPath + slot.name + ".png").value();
    const Size size = slot.size() * zoom;
    // The container is larger than the picture, so that the blur can spread beyond the outline
    // instead of being cut off there.
    auto& container = parent.add<Container>(Bounds::around({}, size).grown(slotMargin).size());
    container.add<ImageRect>(picture, size).setFillColor(Color::black().withAlpha(alpha));
    container.setPosition(figure.group.position() + slot.position());
    return container;
}

ImageRect& putBehind(SlotImage& slot, const DisplayObject& blurred, Vec2 offset) {
    ImageRect& shadow = captureInto(slot, blurred);
    // The shadow is a child of the slot and turns with it. Turning the offset the opposite way
    // first cancels that: for a slot at 90 degrees the offset is turned by -90, and the slot
    // brings it back to where it pointed.
    shadow.setPosition(offset.rotated(-slot.rotation()));
    shadow.toBack();
    return shadow;
}

}  // namespace

void create(App& app, Group& parent, const Figure& figure, const Params& params) {
    for (SlotImage* slot : shownSlots(figure)) {
        // `blur` gets a callback bound to the slot's life, as the slot may go during the two
        // waits.
        blur(app, addSilhouette(parent, figure, *slot, params.shadowAlpha), blurringOf(app, params, 200ms),
             slot->whileAlive([slot, offset = params.offset](auto& blurred) { putBehind(*slot, blurred, offset); }));
    }
}

void create2(App& app, Group& parent, const Figure& figure, const Params& params) {
    // The x scale serves for both axes, so the figure should be scaled evenly. The sign is dropped
    // below, since a mirrored figure needs a silhouette of positive size.
    const double zoom = helper::getWorldScale(figure.group).x;
    for (SlotImage* slot : shownSlots(figure)) {
        Container& silhouette = addSilhouette(parent, figure, *slot, params.shadowAlpha, std::abs(zoom));
        silhouette.setRotation(slot->rotation());
        // `turn` is read now because the silhouette is turned by this angle; an animated slot may
        // stand at another one when `finish` runs.
        const auto finish = [slot, zoom, turn = slot->rotation(), offset = params.offset](DisplayObject& blurred) {
            ImageRect& shadow = putBehind(*slot, blurred, offset);
            shadow.setRotation(-turn);
            // At a zoom of 0.5 the silhouette was made at half size. Scaled by 2 here, it fits the
            // slot again, and the figure's own scale halves it on the screen.
            shadow.setScale(1 / std::abs(zoom));
        };
        blur(app, silhouette, blurringOf(app, params, 150ms), slot->whileAlive(finish));
    }
}

void saveToFile(App& app, Group& parent, const Figure& figure, const std::string& name, const Params& params,
                const Callback& callBack) {
    // Both this name and each slot's become parts of a path. A bad slot name throws in the middle
    // of the loop, when the slots before it are already scheduled.
    require(isPlainName(name), "\"{}\" cannot name a folder of shadows", name);
    const FilePath folder = FilePath("shadows", Directory::Documents) / name;
    app.engine.files.makeFolder(folder).value();

    for (const SlotImage* slot : shownSlots(figure)) {
        require(isPlainName(slot->name), "\"{}\" cannot name a shadow's file", slot->name);
        const auto save = [&app, callBack, file = folder / (slot->name + ".png")](DisplayObject& blurred) {
            // A failed write is logged and skips `callBack`, while the other slots go on. So the
            // number of calls can be lower than the number of shown slots.
            if (const Status saved = app.engine.graphics.captureToFile(blurred, file); !saved) {
                app.log.error("{}", saved.error().reason);
            } else if (callBack) {
                callBack();
            }
        };
        blur(app, addSilhouette(parent, figure, *slot, params.shadowAlpha), blurringOf(app, params, 100ms), save);
    }
}

void makeShadowFromObject(App& app, Shape& object) {
    constexpr double margin = 15;
    // Read before the object moves into the container, after which its parent is a different one.
    Group& parent = *object.parent();
    object.setFillColor(Color::black().withAlpha(0.5));
    // Position, turn and scale are reset so that the object sits upright at the container's middle
    // and its local bounds give the right size.
    object.setPosition({});
    object.setRotation(0);
    object.setScale(1);

    const Size size = object.localBounds().grown(margin).size();
    auto& container = app.engine.stage.add<Container>(size);
    // From here the container holds the object, which leaves the display with it after the first
    // capture.
    container.insert(object);
    container.setPosition(app.screen.center());
    container.toBack();

    const auto finish = [&parent, size](DisplayObject& blurred) {
        ImageRect& shadow = captureInto(parent, blurred);
        shadow.setSize(size);
        shadow.toBack();
    };
    blur(app, container, {.size = {15, 15}, .sigma = {140, 140}, .wait = 200ms, .atBack = true},
         parent.whileAlive(finish));
}

}  // namespace tw::attic::shadows
