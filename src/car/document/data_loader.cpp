/*
 * Builds the views of a car from its document. The file version of load reads and parses, then
 * hands over to the other, which describes the app's grid as a Board, lets layOutOnBoard find the
 * places and has a DataLoader make one view for each part. The load type decides whether the views
 * are thumbnails, outlined parts or plain ones, and which pictures must exist for them.
 */
#include "car/document/data_loader.h"

#include "car/document/board_layout.h"
#include "car/parts/config.h"
#include "car/views/outline_group.h"
#include "frame/app.h"

namespace tw::car {

namespace {

/// Makes the views of one load type.
class DataLoader {
public:
    DataLoader(App& app, LoadType type, GridVersion version)
        : app_(app), config_(app.service<Config>()), type_(type), version_(version) {}

    bool hasPicture(const std::string& name) const {
        // The detail tested must be the one that the views will use: saving draws thumbnails, and
        // the other types draw full pictures.
        return bool(config_.picture(name, type_ == LoadType::Save ? Config::Detail::Thumb : Config::Detail::Full));
    }

    std::optional<Size> brickSize(const std::string& name) const {
        // The layout asks for this size when it needs a reference brick in a version 1.0 car. A
        // brick without a picture has none and is passed over.
        return hasPicture(name) ? std::optional(config_.getBlockWH(name, config_.halfCell())) : std::nullopt;
    }

    void addPart(CarGroup& car, const PlacedPart& placed) const {
        PartView& part = placed.blockType == BlockType::Block ? createBlock(car, placed.name)
                                                              : createWheelOrPaster(car, placed.name);
        part.blockType = placed.blockType;
        part.gridId = placed.gridId;
        part.setPosition(placed.position);
        part.setScale(placed.scale);
    }

private:
    PartView& createBlock(CarGroup& car, const std::string& name) const {
        if (type_ == LoadType::Save) return config_.createMeshBlockThumb(car, name, config_.halfCell());
        return config_.createMeshBlock(car, name, config_.halfCell());
    }

    PartView& createWheelOrPaster(CarGroup& car, const std::string& name) const {
        PartView& part = type_ == LoadType::Edit   ? createOutlined(car, name)
                         : type_ == LoadType::Save ? config_.createBlockThumb(car, name)
                                                   : config_.createBlock(car, name);
        // The flag is false only for a course whose document is not 3.6. A 3.0 car opened for
        // editing still gets true.
        part.isNewest = type_ != LoadType::Course || version_ == GridVersion::V3_6;
        return part;
    }

    PartView& createOutlined(CarGroup& car, const std::string& name) const {
        auto& part = car.add<OutlineGroup>(app_, name);
        // The part starts without its outline showing.
        part.setOutlineVisible(false);
        return part;
    }

    App& app_;
    const Config& config_;
    LoadType type_;
    GridVersion version_;
};

}  // namespace

CarGroup& load(App& app, Group& parent, const CarDocument& document, LoadType type) {
    const auto& config = app.service<Config>();
    const Board board{{app.screen.L, app.screen.T}, {config.gridW, config.gridH}, app.config.game.gridScale};
    const DataLoader loader(app, type, document.gridVersion);
    // The bound function keeps a pointer to the loader, so the loader must live until the layout
    // is done.
    const auto layout = layOutOnBoard(document, board, std::bind_front(&DataLoader::brickSize, &loader));

    auto& car = parent.add<CarGroup>();
    // The car takes the board's scale and not the document's, because its parts now lie on the
    // board's grid.
    car.gridScale = board.gridScale;
    for (const PlacedPart& placed : layout) {
        // The layout may hold parts without a picture, and they get no view. The others are added
        // in the document's order, backmost first.
        if (loader.hasPicture(placed.name)) loader.addPart(car, placed);
    }
    return car;
}

Result<Handle<CarGroup>> load(App& app, Group& parent, const FilePath& file, LoadType type) {
    const auto document = readCarDocument(app.engine.files, file);
    // A document that cannot be read is turned away before anything is added to the parent.
    if (!document) return document.error();
    return Handle(load(app, parent, *document, type));
}

}  // namespace tw::car
