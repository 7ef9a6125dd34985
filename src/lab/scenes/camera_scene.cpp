/*
 * Walks a dog between two balls in a loaded level, one step a frame, under a camera that zooms
 * when the dog comes near a ball. A touch only sets the speed; the frame listener moves the dog,
 * measures its distance to both balls and stops it. The level must be loaded first, because the
 * dog and the balls go into its "scene" batch, which then becomes a camera layer. Both scene
 * listeners are tied to the camera, so destroying it on hide also ends them.
 */
#include "lab/scenes/camera_scene.h"

#include <ranges>

#include "frame/display/world.h"
#include "frame/settings/assets.h"
#include "roles/spine_loader.h"
#include "zonecraft/nodes/batch.h"
#include "zonecraft/sprites/sprite.h"

namespace tw::lab {
namespace {

constexpr int fenceTag = 3;
constexpr double walkSpeed = 10;
constexpr double reach = 300;  // on the screen
constexpr double zoomRatio = 0.03;

}  // namespace

// A point p of a layer shows at y + scale * p. With y = a * (1 - scale), the point a itself stays
// at a: for a = 1000 and scale 2, y is -1000 and 1000 shows at -1000 + 2000. The base update runs
// first, so the y written here is the one that stays.
void AnchoredCamera::update() {
    Camera::update();
    for (const CameraLayer& layer : layers() | std::views::values) {
        layer.group->setY(layer.group->parent()->contentToLocal(scaleAnchor).y * (1 - layer.group->yScale()));
    }
}

void CameraScene::onCreate() {
    const Screen& screen = app.screen;
    addPlainBackground(*this);
    auto& cameraView = view().add<Group>();
    loadLevel(cameraView);

    Group& grounds = *loader_->batchWithUniqueName("scene");
    addDog(grounds);
    rBall_ = addBall(grounds, screen.CX + screen.RW);
    lBall_ = addBall(grounds, screen.CX - screen.RW);

    camera_ = std::make_unique<AnchoredCamera>(app, cameraView);
    camera_->setBoundary({screen.L - 1.5 * screen.AW, screen.T, screen.R + 1.5 * screen.AW, screen.B});
    camera_->addLayer("grounds", {grounds});
    camera_->addLayer("hills", {loader_->batchWithUniqueName("hill")});
    camera_->addLayer("trees", {loader_->batchWithUniqueName("tree")});
    camera_->setFocus(*dog_);

    app.engine.input.touch.add(*camera_, app.touchRecord.createFunctionListener([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended) walkTowards(event.position.x);
        return false;
    }));
    app.engine.enterFrame.add(*camera_, [this] { enterFrame(); });
    camera_->track();
    addReturnButton(*this);
}

void CameraScene::onHide(ScenePhase) {
    camera_.reset();
}

void CameraScene::loadLevel(Group& cameraView) {
    loader_ = zonecraft::Level(app).load("assets/levels/dog", "level2");
    cameraView.insert(*loader_->layer);
    loader_->layer->setY(app.screen.B - app.screen.H);  // it is drawn for the canvas

    const auto fences = loader_->getSpriteByTag(fenceTag);
    require(fences.size() >= 2, "the dog's level needs two fences");
    const auto [left, right] = std::ranges::minmax(fences[0], fences[1], {}, &DisplayObject::x);
    leftFence_ = left;
    rightFence_ = right;
}

void CameraScene::addDog(Group& grounds) {
    const auto spine = roles::SpineLoader::create(app, view(), "dog/course_dog");
    spine.creator->start();
    dog_ = spine.role;
    dog_->setScale(0.2);
    dog_->setPosition({app.screen.CX, app.screen.B - 200});
    display::changeParent(*dog_, grounds);
    speed_ = 0;
    app.touchRecord.addFunctionListener(*dog_, [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended) stopDog();
        return true;
    });
}

DisplayObject& CameraScene::addBall(Group& grounds, double x) {
    auto& ball = app.images.newImageRect(grounds, image("/scene/dog/ball.png"));
    // x and the height are screen values, while the batch has its own coordinates, hence the
    // conversion.
    ball.setPosition(grounds.contentToLocal({x, app.screen.B - 160}));
    return ball;
}

void CameraScene::walkTowards(double x) {
    const bool right = dog_->localToContent().x < x;
    speed_ = right ? walkSpeed : -walkSpeed;
    // The picture faces left at a positive scale, so walking right needs a negative one. Taking
    // abs() first keeps a second tap to the right at -0.2 instead of flipping the dog back.
    dog_->setXScale(std::abs(dog_->xScale()) * (right ? -1 : 1));
    // A tap during the walk changes only speed and direction; the running animation is not started
    // afresh.
    if (!dog_->getCurrentAnimation(0)) dog_->setAnimationByName(0, "walk", true);
}

void CameraScene::stopDog() {
    roles::AnimationPlayer::reset(*dog_);
    speed_ = 0;
}

void CameraScene::enterFrame() {
    dog_->translate({speed_, 0});
    const auto isNear = [this](const DisplayObject& ball) {
        return std::abs(dog_->localToContent().x - ball.localToContent().x) <= reach;
    };
    // The distance is taken on the screen, so zoom counts: a ball 290 away is near, but once the
    // layer's scale doubles it is 580 away and beyond reach.
    if (isNear(*rBall_)) {
        camera_->scaleAnchor = {app.screen.CX, app.screen.B};
        camera_->scale("grounds", 2, zoomRatio, [this] { camera_->setFocus(*dog_); });
        camera_->setFocus(*rBall_);
        stopDog();
    }
    if (isNear(*lBall_)) {
        camera_->scaleAnchor = {lBall_->localToContent().x, app.screen.B};
        camera_->scale("grounds", 1, zoomRatio, [this] { app.log.debug("resume ok ---------> "); });
        stopDog();
    }
}

}  // namespace tw::lab
