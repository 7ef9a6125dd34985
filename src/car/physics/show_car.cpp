/*
 * Loads a car's plain parts into the parent, scales them, hands them to a `Car` and starts it. A
 * document that cannot be read ends this before anything is added, and a failed start removes the
 * car again.
 */
#include "car/physics/show_car.h"

#include "car/views/simple_car.h"
#include "frame/app.h"
#include "frame/game_context.h"

namespace tw::car {

Result<Handle<Car>> addShowCar(GameContext& ctx, Group& parent, const ShowCarOptions& options) {
    const auto document = readCarDocument(ctx.app.engine.files, options.folder.document());
    if (!document) return document.error();

    CarGroup& parts = loadSimpleCar(ctx.app, parent, *document);
    parts.scaleBy(options.scale);
    Car& car = parent.add<Car>(ctx, parts,
                               Car::Options{.folder = options.folder,
                                            .imageWH = document->imageWH,
                                            .simpleBody = true,
                                            .equipmentFollowsSpeed = false});
    parts.removeSelf();

    car.setFilter(options.filter);
    // Placed within the start, so that `repaired` brings the car back to this position.
    if (const Status started = car.start([&] { car.setPosition(options.position.x, options.position.y); }); !started) {
        car.removeSelf();
        return started.error();
    }
    car.touch.clear();
    return Handle(car);
}

}  // namespace tw::car
