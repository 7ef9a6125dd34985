/*
 * Puts one parcel through what a downloaded car meets: the checks, the thumbnail, the replay of
 * its building, the editor's record, the picture of its body and two drives. prove calls these in
 * turn on an engine that outlives the parcel, and the later stages read the files that download
 * has written to folder_. A parcel that download refuses ends there without an error, while
 * failures found later by value(), require or step are thrown. Display objects go into yard_,
 * which is emptied at the end so that the stage can be compared with its state before.
 */
#include "fuzz/proving_ground.h"

#include <ranges>

#include "app/options.h"
#include "car/document/data_loader.h"
#include "car/physics/car.h"
#include "car/record/operation_player.h"
#include "car/record/operation_record.h"
#include "car/storage/save.h"
#include "car/views/simple_car.h"
#include "front/galleries/operation_preview.h"
#include "runtime/display/image_rect.h"

namespace tw::fuzz {
namespace {

constexpr char carId[] = "stranger";
constexpr size_t mostReplayedSteps = 24;
constexpr int longestFlight = 30;  ///< frames
constexpr int drivenFrames = 4;
constexpr Vec2 gravity{0, 30};
constexpr Size groundSize{20'000, 100};

Engine::Options headless(const std::filesystem::path& data) {
    Engine::Options options = app::engineOptions({.data = data, .size = PixelSize{768, 1024}});
    options.window.headless = true;
    options.audio = Audio::Output::Silent;
    return options;
}

}  // namespace

// errorWatch_ is declared last and so is destroyed first, while unhandled_, to which its callback
// writes, and engine_ still exist.
ProvingGround::ProvingGround(const std::filesystem::path& data)
    : folder_(car::CarFolder::saved(carId)),
      engine_(headless(data)),
      app_(engine_, {}),
      ctx_(app_),
      yard_(engine_.stage.add<Group>()),
      errorWatch_(engine_.unhandledError.add([this](const std::exception& error) { unhandled_ = error.what(); })) {}

void ProvingGround::prove(const Parcel& parcel) {
    if (!download(parcel)) return;
    // Seeded afresh, so that a parcel meets the same chance whichever parcels came before it.
    engine_.random = Random(1);
    const size_t objectsBefore = engine_.stage.objectCount();
    // download has already parsed this document, so a failure now is thrown and not taken as a
    // refusal.
    const auto document = car::readCarDocument(engine_.files, folder_.document()).value();

    showThumbnail();
    replay(document);
    edit(document);
    makeBodyPicture();
    drive(car::loadExt(app_, yard_, document), document.imageWH, false);
    drive(car::loadSimpleCar(app_, yard_, document), document.imageWH, true);

    yard_.removeChildren();
    // An error that shows itself only once the objects are gone still comes out in this frame.
    step();
    require(engine_.stage.objectCount() == objectsBefore, "the car has left display objects behind");
}

/// The checks of `sharing::downloadCar`, without the network.
Status ProvingGround::download(const Parcel& parcel) const {
    // The document is parsed before anything else, so a parcel without a usable one leaves the
    // folder untouched.
    if (const auto document = car::parseCarDocument(parcel.files.front()); !document) return document.error();
    std::vector<ArchiveMember> contents;
    for (size_t i = 0; i < parcel.files.size(); ++i) {
        const std::string_view name = Parcel::names[i];
        const std::string& bytes = parcel.files[i];
        // A file left out here is neither checked nor written, and the later stages have to do
        // without it.
        if (bytes.empty()) continue;
        if (const Status usable = sharing::checkSharedFile(name, bytes); !usable) return usable;
        if (name != sharing::sharedFiles::custom) {
            contents.push_back({std::string(name), bytes});
            continue;
        }
        const auto custom = sharing::unpackCustomFiles(bytes);
        if (!custom) return custom.error();
        // Put in front, so that the custom files are written first. Where one bears the name of a
        // file of the car itself, the car's own is written after it.
        contents.insert(contents.begin(), custom->begin(), custom->end());
    }

    // Cleared only when every check has passed. Otherwise files of the car before would stand in
    // for those that this parcel lacks.
    engine_.files.removeTree(folder_.path).value();
    engine_.files.makeFolder(folder_.path).value();
    for (const auto& [name, bytes] : contents) {
        // A failed write is returned as a refusal, unlike a failure to clear or make the folder,
        // which is thrown.
        if (const Status written = engine_.files.write(folder_.path / name, bytes); !written) return written;
    }
    return {};
}

void ProvingGround::showThumbnail() {
    // A thumbnail that cannot be loaded is no fault; the car goes on without a picture.
    if (const auto texture = engine_.graphics.preload(folder_.thumb())) yard_.add<ImageRect>(*texture);
}

void ProvingGround::replay(const car::CarDocument& document) {
    const auto record = car::readBuildRecord(engine_.files, folder_.record());
    // Without a readable record the steps are worked out from the document, so every car has its
    // replay.
    const auto steps = record ? record->data : front::stepsOf(document);
    auto& player = yard_.add<car::OperationPlayer>(app_);
    for (const car::BuildStep& next : steps | std::views::take(mostReplayedSteps)) {
        // The player answers false while it cannot take the next step yet, and each refusal gives
        // it one frame. After 30 frames for the same step, one more refusal fails the car.
        for (int waited = 0; !player.read(next); ++waited) {
            require(waited < longestFlight, "the replay is stuck");
            step();
        }
    }
    player.clearSelf();
}

void ProvingGround::edit(const car::CarDocument& document) {
    car::CarGroup& parts = car::load(app_, yard_, document);
    car::OperationRecord recorder;
    recorder.setData(car::readBuildRecord(engine_.files, folder_.record()), parts);
    // What the recorder gives out must be readable again: value() throws if its own encoding does
    // not parse.
    car::parseBuildRecord(car::encodeBuildRecord(recorder.getData())).value();
    parts.removeSelf();
}

void ProvingGround::makeBodyPicture() {
    bool done = false;
    // The callback writes to a local variable, so this method must not return before it has been
    // called. The loop below keeps the frames going until then.
    car::createBodyThumb(app_, ctx_.timerMgr, yard_, carId, [&](const auto&) { done = true; });
    while (!done) step();
}

void ProvingGround::drive(car::CarGroup& parts, const car::ImageSizes& imageWH, bool simpleBody) {
    Physics& physics = engine_.physics;
    physics.setScale(car::physicsScale);
    physics.setGravity(gravity);
    physics.start();
    physics.addBody(yard_.add<TouchArea>(groundSize), BodyType::Static);

    auto& vehicle = yard_.add<car::Car>(
        ctx_, parts, car::Car::Options{.folder = folder_, .imageWH = imageWH, .simpleBody = simpleBody});
    // Gravity pulls towards larger y, so minus half the height lifts the car: one 120 high is set
    // at -60. When start answers false the drive is skipped, but the clearing up below still runs.
    if (vehicle.start([&] { vehicle.setPosition(0, -vehicle.bodyH() / 2); })) {
        vehicle.setCollisionListener();
        vehicle.setDriveDir(1);
        vehicle.setPower(true);
        vehicle.turn();
        for (int frame = 0; frame < drivenFrames; ++frame) {
            vehicle.drive();
            step();
        }
        // Each of the two states gets a frame of its own, so the engine steps with the car broken
        // and again with it repaired.
        vehicle.broken();
        step();
        vehicle.repaired();
        step();
        // NaN or infinity in either coordinate carries over into the length, so one test covers
        // both.
        require(std::isfinite(vehicle.getBody().position().length()), "the car is nowhere");
    }
    // Needed even for a car that did not start, as the next drive uses the same physics and ctx_
    // again.
    vehicle.removeSelf();
    ctx_.onExit();
    physics.stop();
}

void ProvingGround::step() {
    engine_.step();
    // The watcher only notes the text of an error. It is thrown here, after the engine's step has
    // returned, so that it reaches the caller of prove.
    if (unhandled_) fail("an error went unhandled: {}", *unhandled_);
}

}  // namespace tw::fuzz
