/*
 * Turns car documents into groups of part views. Each record's position is scaled to the screen,
 * then addPart either splits a wheel component into pieces or places one picture, with a rectangle
 * standing in for a missing one. loadSimpleCar does this for a whole document, and loadExt shrinks
 * and centres its result. loadTileRover builds bricks as meshes instead and sends the other
 * records through addPart. Records are taken in document order, which becomes the order from back
 * to front.
 */
#include "car/views/simple_car.h"

#include "car/grids/cell_sizes.h"
#include "car/parts/config.h"
#include "car/views/wheel_component.h"
#include "frame/app.h"

namespace tw::car {

namespace {

constexpr Size errorPartSize{200, 150};
/// A level's car shrinks until it is this wide or this high, whichever comes first.
constexpr Size gameCarSize{242, 154};

// The record's id may hold another type than GridId; such an id counts as none.
std::optional<GridId> gridIdOf(const PartRecord& record) {
    const GridId* id = record.gridId ? std::get_if<GridId>(&*record.gridId) : nullptr;
    return id ? std::optional(*id) : std::nullopt;
}

double positionFactor(const App& app, const CarDocument& document) {
    return document.ipadPro ? 1 : app.screen.IPAD_PRO;
}

void addComponent(App& app, CarGroup& car, std::string_view name, Vec2 position, Vec2 scale,
                  std::optional<GridId> gridId) {
    Carriage& carriage = createComponent(app, car, name);
    carriage.setPosition(position);
    carriage.setScale(scale * app.screen.IPAD_PRO);
    // The carriage serves only to lay the pieces out. Their positions are converted into the car's
    // coordinates before insert moves them there, and the emptied carriage is removed at the end.
    for (PartView* piece : partsOf(carriage)) {
        // The carriage is a child of the car that is not turned, so this keeps the piece as it shows.
        piece->setPosition(carriage.localTransform().apply(piece->position()));
        piece->setScale(carriage.scale());
        piece->gridId = gridId;
        car.insert(*piece);
    }
    carriage.clearSelf();
}

void addPicture(CarGroup& car, const PartRecord& record, Vec2 position, const Result<PartPicture>& picture) {
    auto& part = car.add<PartView>(picture ? record.name : std::string(errorPartName),
                                   picture.valueOr({nullptr, errorPartSize}));
    // Taken from the record, as a part without a picture bears errorPartName and would get its
    // type from that.
    part.blockType = getBlockType(record.name);
    part.gridId = gridIdOf(record);
    if (part.blockType == BlockType::Block && record.anchor) {
        // An anchored brick's position is its bottom-left corner, but this view is placed by its
        // centre. With y pointing down, a corner at (100, 200) and a size of 60 by 40 give (130,
        // 180).
        part.setPosition(position + Vec2{record.wh.width / 2, -record.wh.height / 2});
        part.setScale({record.wh.width / part.width(), record.wh.height / part.height()});
    } else {
        part.setPosition(position);
        part.setScale(record.scale);
    }
    part.setRotation(record.rotation);
}

void addPart(App& app, CarGroup& car, const PartRecord& record, Vec2 position, Config::Detail detail) {
    const auto picture = app.service<Config>().picture(record.name, detail);
    // A component that has no picture falls through to addPicture and shows as the rectangle,
    // since createComponent throws for a name it does not know.
    if (picture && isComponent(record.name)) {
        return addComponent(app, car, record.name, position, record.scale, gridIdOf(record));
    }
    addPicture(car, record, position, picture);
}

}  // namespace

CarGroup& loadSimpleCar(App& app, Group& parent, const CarDocument& document, WheelDetail wheels) {
    auto& car = parent.add<CarGroup>();
    car.gridScale = document.gridScale;
    for (const PartRecord& record : document.children) {
        const bool isFull = wheels == WheelDetail::Full && getBlockType(record.name) == BlockType::Wheel;
        addPart(app, car, record, record.position * positionFactor(app, document),
                isFull ? Config::Detail::Full : Config::Detail::Thumb);
    }
    return car;
}

Result<Handle<CarGroup>> loadSimpleCar(App& app, Group& parent, const FilePath& file, WheelDetail wheels) {
    const auto document = readCarDocument(app.engine.files, file);
    if (!document) return document.error();
    return Handle(loadSimpleCar(app, parent, *document, wheels));
}

CarGroup& loadExt(App& app, Group& parent, CarDocument document) {
    CarGroup& car = loadSimpleCar(app, parent, document, WheelDetail::Full);
    const Size size = car.size();
    // The larger ratio wins, so shrinking stops at the first limit reached: a car of 484 by 220
    // has ratios 0.5 and 0.7 and becomes about 339 by 154. A smaller car is not enlarged to fit,
    // and carScaleOld is the lower bound in either case.
    const double fitting = std::max(gameCarSize.width / size.width, gameCarSize.height / size.height);
    car.setScale(std::max(std::min(1.0, fitting), app.config.game.carScaleOld));
    car.setPosition(app.screen.center() - car.localBounds().center() * car.xScale());
    // Moved only now, as the parts above were built from it.
    car.data = std::move(document);
    return car;
}

Result<Handle<CarGroup>> loadExt(App& app, Group& parent, const FilePath& file) {
    auto document = readCarDocument(app.engine.files, file);
    if (!document) return document.error();
    return Handle(loadExt(app, parent, std::move(*document)));
}

void takeComponentsApart(App& app, CarGroup& car) {
    // The list is taken before the loop, so pieces added on the way are not visited. Every part
    // goes to the front in its turn, whether split or not, which keeps the old order among them.
    for (PartView* part : car.parts()) {
        if (isComponent(part->name) && !dynamic_cast<ComponentPiece*>(part)) {
            addComponent(app, car, part->name, part->position(), part->scale(), part->gridId);
            part->removeSelf();
        } else {
            part->toFront();
        }
    }
}

CarGroup& loadTileRover(App& app, Group& parent, const CarDocument& document, std::optional<Size> cell) {
    const auto& config = app.service<Config>();
    const Size brickCell = cell.value_or(
        rounded(Size{config.gridW, config.gridH} * document.gridScale.value_or(app.config.game.gridScale)));

    auto& car = parent.add<CarGroup>();
    car.gridScale = document.gridScale;
    for (const PartRecord& record : document.children) {
        const Vec2 position = record.position * positionFactor(app, document);
        // Only a brick with a picture can become a mesh; the rest are placed as in loadSimpleCar,
        // but with full pictures.
        if (getBlockType(record.name) != BlockType::Block || !config.picture(record.name, Config::Detail::Full)) {
            addPart(app, car, record, position, Config::Detail::Full);
            continue;
        }
        PartView& brick = config.createMeshBlock(car, record.name, brickCell * Config::subGridScale);
        // createMeshBlock leaves an offset in the brick's position, which a record without an
        // anchor still needs; an anchored one already gives the corner.
        brick.setPosition(record.anchor ? position : position + brick.position());
        brick.gridId = gridIdOf(record);
    }
    return car;
}

}  // namespace tw::car
