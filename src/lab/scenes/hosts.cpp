/*
 * Starts prototypes inside scenes. Two scenes add a single one each, while a shelf scene holds a
 * list of functions that each build one into a shared group. A numbered button empties that group
 * before it builds its own prototype there, so they replace each other, and the first is built
 * without a press.
 */
#include "lab/scenes/hosts.h"

#include "car/storage/saved_cars.h"
#include "frame/display/colors.h"
#include "lab/cutting/figures.h"
#include "lab/cutting/tracing/my_cut.h"
#include "lab/letters/fit_letter.h"
#include "lab/role_demo/roles.h"
#include "lab/spinning/spin_disk.h"
#include "lab/spinning/spin_paint.h"
#include "lab/steering/fish.h"
#include "lab/steering/steering_demo.h"
#include "lab/water/water.h"
#include "roles/spine_loader.h"

namespace tw::lab {
namespace {

Color fruitColor() {
    return hexColor("#f0443eff");
}

void showRoles(MyScene& scene, Group& parent) {
    parent.add<role_demo::GM>(scene.app).init();
    parent.add<role_demo::Dog>(scene.app).setAnchor({0, 0.5});
}

void showFish(MyScene& scene, Group& parent) {
    for (int count = 0; count < 5; ++count) parent.add<Fish>(scene.app).setPosition(scene.app.screen.center());
}

void showWater(MyScene& scene, Group& parent) {
    parent.add<Water>(scene.app);
}

void showSpinPaint(MyScene& scene, Group& parent) {
    parent.add<SpinPaint>(scene.app);
}

void showScissors(MyScene& scene, Group& parent) {
    const roles::SkeletonPaths paths = penguin.paths();
    const CutInfo info{.basePathInfo = paths,
                       .layoutJsonFile = paths.layoutJsonFile(),
                       .materialsData = materialsOf(scene.app, paths)};
    parent.add<tracing::MyCut>(scene.app, info, tracing::TrackStyle{.fruitColor = fruitColor()})
        .setPosition(scene.app.screen.center());
}

void showLetters(MyScene& scene, Group& parent) {
    constexpr double scale = 0.7;
    const Screen& screen = scene.app.screen;
    roles::SpineObject& role = *roles::SpineLoader::create(scene.app, parent, penguin.path()).role;
    role.setScale(scale);
    // Stands half the role's height above the bottom edge: a height of 600 puts it at B - 300. The
    // height is read after setScale().
    role.setPosition({screen.CX, screen.B - role.contentHeight() / 2});

    // The road game at the end takes the child's newest car.
    const auto cars = car::SavedCars(scene.app.engine.files).entries();
    // back() needs at least one element, so a child without saved cars gets an empty path name.
    const RoadGameParams info{.courseName = "car",
                              .roleName = penguin.member,
                              .levelID = 1,
                              .rolePathName = cars.empty() ? "" : cars.back().name};
    // The game is given the role's scale as well as the role, so both come from the one constant.
    // It appears only after the role has been added.
    auto& game = parent.add<FitLetter>(scene.app, {info, fruitColor()});
    game.addRole(role, scale);
    game.appear();
}

}  // namespace

void SpinDiskScene::onCreate() {
    addPlainBackground(*this);
    view().add<SpinDisk>(app).init();
    addReturnButton(*this);
}

void SteeringScene::onCreate() {
    view().add<SteeringDemo>(app);
    addReturnButton(*this);
}

void ShelfScene::onCreate() {
    constexpr double pitch = 160;
    addPlainBackground(*this);
    auto& shelf = view().add<Group>();
    // The shelf group is already in the view here, so prototypes built into it later still lie
    // behind the return button.
    addReturnButton(*this);

    for (int number = 1; const Exhibit exhibit : exhibits_) {
        // The listener outlives the loop, so it copies the exhibit; the shelf is held by
        // reference, as it is a child of the same view as the buttons.
        const auto show = [this, &shelf, exhibit](const TouchEvent&) {
            shelf.removeChildren();
            exhibit(*this, shelf);
        };
        // The row ends at the right edge: of three buttons, the first starts at R - 480, the
        // second at R - 320 and the third at R - 160. The number must still be the current one
        // here, since the next line raises it.
        const double left = app.screen.R - pitch * static_cast<double>(std::ssize(exhibits_) + 1 - number);
        createTextButton(view(), std::to_string(number++), show).translate({left, app.screen.T + 60});
    }
    // front() needs a list that is not empty; both shelves pass three exhibits. Their order also
    // decides the button numbers.
    exhibits_.front()(*this, shelf);
}

MotionShelfScene::MotionShelfScene(App& app) : ShelfScene(app, {showRoles, showFish, showWater}) {}

CraftShelfScene::CraftShelfScene(App& app) : ShelfScene(app, {showSpinPaint, showScissors, showLetters}) {}

}  // namespace tw::lab
