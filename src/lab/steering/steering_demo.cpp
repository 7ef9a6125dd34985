/*
 * Lets three on-screen controls steer a triangle over scattered dots. A control only sets the
 * command in the shared `Steering`; the frame handler turns that command into speeds and moves the
 * player, and the camera follows on its own frame listener. The layers must exist before the
 * player and the dots are added to them.
 */
#include "lab/steering/steering_demo.h"

#include "frame/display/backgrounds.h"
#include "frame/display/colors.h"
#include "frame/math/numbers.h"
#include "graphics/touch/grip.h"
#include "lab/steering/parallax_view.h"

namespace tw::lab {
namespace {

constexpr double startSpeed = 2;
constexpr double topSpeed = 10;
constexpr double acceleration = 1.05;
constexpr double angularDamping = 0.9;
constexpr double controlSide = 60;
constexpr double controlInset = 70;

}  // namespace

void Steering::press(Command pressed) {
    command = pressed;
    // Speeds grow by multiplication in `drive`, so a press has to give them a start value; from
    // zero they would stay zero.
    if (command == Command::RotateLeft) angularVelocity = -startSpeed;
    if (command == Command::RotateRight) angularVelocity = startSpeed;
    if (command == Command::Move) moveSpeed = startSpeed;
}

void Steering::drive(DisplayObject& player) {
    const bool turning = command == Command::RotateLeft || command == Command::RotateRight;
    // A held turn grows from 2 to the limit of 10 in 33 frames. After release it fades by a tenth
    // a frame, while the forward speed below drops to zero at once.
    angularVelocity = clamp(angularVelocity * (turning ? acceleration : angularDamping), -topSpeed, topSpeed);
    moveSpeed = command == Command::Move ? std::min(moveSpeed * acceleration, topSpeed) : 0;
    // The step follows the rotation from before this frame's turn.
    player.translate(Vec2{moveSpeed, 0}.rotated(player.rotation()));
    player.rotate(angularVelocity);
}

SteeringDemo::SteeringDemo(Parent parent, App& app) : Group(parent), app_(app) {
    const Screen& screen = app.screen;
    addFullScreenColorBackground(screen, *this, hexColor("#ff00ffff"));
    auto& camera = add<MyCamera>(app);
    for (int number = 1; number <= 4; ++number) camera.addLayer(fmt::format("layer{}", number));

    // The tip points along positive x, the direction in which `drive` moves a player with rotation
    // 0.
    auto& player = camera.layer(1).add<FilledPolygon>(std::vector<Vec2>{{-500, -300}, {-500, 300}, {500, 0}});
    player.setStrokeWidth(10);
    player.setFillColor(Color::clear());
    // Puts the pivot a fifth of the length from the back edge, so the tip swings wide in a turn.
    player.setAnchor({0.2, 0.5});
    scatterDots(camera);

    addControl(screen.L + controlInset, controlSide, Steering::Command::RotateLeft);
    addControl(screen.R - controlInset, controlSide, Steering::Command::RotateRight);
    addControl(screen.CX, 0.75 * screen.W, Steering::Command::Move);

    app.engine.enterFrame.add(*this, [this, &player] { steering_.drive(player); });
    camera.damping = 10;
    // Focusing snaps the camera straight to the player, whatever the damping; the tracking after
    // it closes a tenth of the gap each frame.
    camera.setFocus(&player);
    camera.track();
}

void SteeringDemo::scatterDots(const MyCamera& camera) {
    const Screen& screen = app_.screen;
    Random& random = app_.engine.random;
    const auto channel = [&] { return random.integer(1, 100) / 100.0; };
    for (int count = 0; count < 100; ++count) {
        app_.log.debug("layerCount:{}", camera.layerCount());
        // Layer 1 is left to the player, so the draw starts at 2.
        auto& dot = camera.layer(random.integer(2, camera.layerCount())).add<Circle>(40);
        dot.setPosition({random.between(screen.L, 3 * screen.W), random.between(screen.T, screen.H)});
        dot.setFillColor({channel(), channel(), channel()});
    }
}

void SteeringDemo::addControl(double x, double width, Steering::Command command) {
    auto& control = add<Rect>(Bounds::around({x, app_.screen.H - controlInset}, {width, controlSide}));
    app_.touchRecord.addFunctionListener(
        control, [this, command, grip = graphics::Grip(app_.engine.input, control)](const TouchEvent& event) mutable {
            if (event.phase == TouchPhase::Began) {
                grip.take(event);
                steering_.press(command);
            } else if (event.isOver() && grip.holds(event)) {
                grip.release();
                steering_.release();
            }
            return true;
        });
}

}  // namespace tw::lab
