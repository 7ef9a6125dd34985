/*
 * Turns part names into pictures, bricks, thumbnails and icons at the sizes the grid asks for.
 * Sizes come from the registered full picture, whichever texture is shown, so a thumbnail takes
 * the same room as its original. `picture` does the lookup for all part views, and bricks add a
 * `BrickShape` that fits them to half cells. The basic measures are set from the screen at
 * construction, while the current grid scale is read from the settings when needed.
 */
#include "car/parts/config.h"

#include "car/grids/cell_sizes.h"
#include "car/grids/hairline.h"
#include "frame/app.h"
#include "frame/settings/assets.h"
#include "runtime/display/image_rect.h"

namespace tw::car {

namespace {

constexpr std::string_view thumbFolder = "assets/levels/blocks/images";
constexpr double wheelGridScale = 2.5;
constexpr Size tooSmallBelow{200, 225};
constexpr double iconScale = 0.4;
constexpr double iconHeightLimit = 200;

// The first field of the name is also the folder, and a size ending is dropped, so names that
// differ only in that ending share one picture.
std::string pathIn(std::string_view folder, std::string_view name) {
    return fmt::format("{}/{}/{}.png", folder, fieldOf(name, 1), withoutSizeEnding(name));
}

double dragOffsetOn(const App& app) {
    return app.pf.isTablet() ? 100 : 200;
}

}  // namespace

Config::Config(App& app)
    : realBlockW(baseBlockWidth * app.screen.IPAD_PRO),
      realBlockH(baseBlockHeight * app.screen.IPAD_PRO),
      gridW(designCell.width * app.screen.IPAD_PRO),
      gridH(designCell.height * app.screen.IPAD_PRO),
      isCourseOffset(!app.pf.isTablet()),
      offsetWidth(dragOffsetOn(app)),
      offsetHeight(dragOffsetOn(app)),
      bgImgPath(image("/scene/draw/grid.png")),
      lockData(app),
      app_(app) {}

Size Config::halfCell() const {
    // Halved and rounded to whole units, so bricks of the same grid scale meet on the same lines.
    return halfCellOf({gridW, gridH}, app_.config.game.gridScale);
}

double Config::getBlockScale(std::optional<double> gridScale) const {
    // The screen's factor is in both widths and cancels out: a grid scale of 2.5 gives 2.5 * 40 /
    // 200 = 0.5 on every screen.
    return gridScale.value_or(app_.config.game.gridScale) * gridW / realBlockW;
}

double Config::getWheelOrPasterScale() const {
    // A fixed grid scale is passed, so wheels and stickers keep their size when the setting
    // changes.
    return getBlockScale(wheelGridScale);
}

std::string Config::getBlockPath(std::string_view name) {
    return pathIn(image("/scene/draw/blocks"), name);
}

std::optional<Size> Config::registeredSize(std::string_view name) const {
    return app_.images.getImageInfo(getBlockPath(name));
}

bool Config::isRegistered(std::string_view name) const {
    return registeredSize(name).has_value();
}

Result<PartPicture> Config::picture(std::string_view name, Detail detail) const {
    const auto size = registeredSize(name);
    // The size is looked up first, so an unknown name fails before any texture is loaded.
    if (!size) return failure("there is no part named \"{}\"", name);
    auto texture =
        app_.engine.graphics.loadTexture(detail == Detail::Full ? getBlockPath(name) : pathIn(thumbFolder, name));
    if (!texture) return texture.error();
    // The size is that of the full picture even for a thumbnail, so the two can replace each other
    // without a change of layout.
    return PartPicture{std::move(*texture), *size * app_.screen.IPAD_PRO};
}

PartView& Config::createBlock(Group& parent, std::string_view name) const {
    return parent.add<PartView>(std::string(name), *picture(name, Detail::Full));
}

PartView& Config::createBlockThumb(Group& parent, std::string_view name) const {
    return parent.add<PartView>(std::string(name), *picture(name, Detail::Thumb));
}

PartView& Config::createMeshBlock(Group& parent, std::string_view name, Size halfCell) const {
    PartView& brick = createBrick(parent, name, halfCell, Detail::Full);
    // Both sides must be below the limit: a long, flat brick is not too small. Thumbnails do not
    // get this mark from here.
    brick.isTooSmall = brick.width() < tooSmallBelow.width && brick.height() < tooSmallBelow.height;
    return brick;
}

PartView& Config::createMeshBlockThumb(Group& parent, std::string_view name, Size halfCell) const {
    return createBrick(parent, name, halfCell, Detail::Thumb);
}

PartView& Config::createBrick(Group& parent, std::string_view name, Size halfCell, Detail detail) const {
    const PartPicture shown = *picture(name, detail);
    // The shape is taken from the registered pixels, not from `shown`, whose size already contains
    // the screen's factor.
    const BrickShape shape(*registeredSize(name), halfCell);
    // The fraction is the height on the grid of one picture pixel of the body. With half cells 15
    // high it is 30 / 150 = 0.2, for any number of rows.
    const double seam = hairline(app_.engine.viewport) * shape.bodyHeight / (shape.rows * baseBlockHeight);
    auto& brick = parent.add<PartView>(std::string(name), shown, shape, seam);
    // Moves the brick half its width left and half its height down, so that a picture reaching up
    // and right from its origin is centred on the parent's. The strip counts towards the height.
    brick.setPosition({-shape.size.width / 2, shape.size.height / 2});
    return brick;
}

Size Config::getBlockWH(std::string_view name, Size halfCell) const {
    const auto size = registeredSize(name);
    require(size, "there is no part named \"{}\"", name);
    // Measures a brick from its registered size alone, without loading a texture or making a view.
    return BrickShape(*size, halfCell).size;
}

ImageRect& Config::createBlockOutline(Group& parent, std::string_view name) const {
    return app_.images.newImageRect(parent, pathIn(image("/scene/draw/blocks_ext"), name));
}

PartView* Config::createBlockIcon2(Group& parent, std::string_view name) const {
    const auto thumb = picture(name, Detail::Thumb);
    if (!thumb) return nullptr;
    auto& icon = parent.add<PartView>(std::string(name), *thumb);
    // Icons up to 500 high get the usual 0.4; a taller one is scaled to a height of 200, so one of
    // 800 gets 0.25.
    icon.setScale(std::min(iconScale, iconHeightLimit / icon.height()));
    return &icon;
}

std::string Config::iconSheetName(std::string_view name) {
    const std::string category = fieldOf(name, 1);
    const std::string color = fieldOf(name, 3);
    // Only "blocks" are split by colour: a third field of "red" gives "blocks_red", while white
    // ones stay in "blocks". Other categories ignore the colour.
    return category == "blocks" && color != "white" ? "blocks_" + color : category;
}

}  // namespace tw::car
