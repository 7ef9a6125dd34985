#pragma once

#include "car/document/car_document.h"
#include "car/storage/car_folder.h"
#include "car/views/car_group.h"
#include "frame/app.h"
#include "frame/game_context.h"
#include "fuzz/parcel.h"

namespace tw::fuzz {

/// Does with a stranger's car what the game's scenes would, without the scenes. A car may be refused at any stage;
/// whatever is thrown is a fault.
class ProvingGround {
public:
    /// Keeps its files in `data`.
    explicit ProvingGround(const std::filesystem::path& data);

    void prove(const Parcel& parcel);

private:
    Status download(const Parcel& parcel) const;
    void showThumbnail();
    void replay(const car::CarDocument& document);
    void edit(const car::CarDocument& document);
    void makeBodyPicture();
    void drive(car::CarGroup& parts, const car::ImageSizes& imageWH, bool simpleBody);
    void step();

    const car::CarFolder folder_;
    Engine engine_;
    App app_;
    GameContext ctx_;
    Group& yard_;  ///< holds all that is made of one car
    std::optional<std::string> unhandled_;
    Subscription errorWatch_;
};

}  // namespace tw::fuzz
