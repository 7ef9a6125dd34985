#include "app/splash.h"

#include "frame/display/backgrounds.h"

namespace tw::app {
namespace {

/// Android reports its true insets only after this long from the start of the game.
constexpr Milliseconds settleTime = 50ms;
constexpr Milliseconds logoLead = 100ms;

/// Opening the window is part of the settling, and on a desktop often all of it: the logo then shows in the first
/// frame. The driver's and the tests' runs go by the game's clock alone, which is the same however long the machine
/// takes.
Milliseconds untilSettled(const Engine& engine) {
    if (engine.window.isHeadless()) return settleTime;
    const Milliseconds opening = std::chrono::steady_clock::now() - engine.began;
    return std::max(settleTime - opening, Milliseconds{0});
}

bool isIphone(const Device& device) {
    const auto saysSo = [](const std::string& text) { return text.find("iPhone") != std::string::npos; };
    return saysSo(device.model) || (device.platform == Platform::Ios && saysSo(device.architecture));
}

}  // namespace

Splash::Splash(Engine& engine, std::function<void(Handle<Logo>)> onShown) : engine_(engine) {
    engine.graphics.setClearColor(Color::white());
    // Nothing shows until the logo does: a frame before it would be a bare white page.
    engine.holdFrames(true);
    engine.graphics.rehearseDrawing();
    // So that the logo is in the first frame that shows the splash, with no wait.
    if (auto picture = engine.graphics.prefetch(Logo::picture())) logoPicture_ = std::move(*picture);
    if (isIphone(engine.device)) printLine("IPHONE_X");
    if (isIphone(engine.device) || engine.device.platform == Platform::Android) confineScenesToSafeArea();

    engine.timers.after(untilSettled(engine), whileAlive([this] { showLogo(); }));
    // From the splash's own start, as home is built no sooner after the drawing states began to be met aside.
    engine.timers.after(settleTime + logoLead, whileAlive([this, onShown = std::move(onShown)] { onShown(logo_); }));
}

Splash::~Splash() {
    engine_.holdFrames(false);
}

void Splash::confineScenesToSafeArea() {
    const Screen screen = measureScreen();
    engine_.graphics.setClearColor(Color::black());
    defaultBackground_ = addFullScreenColorBackground(screen, engine_.stage, Color::white());
    globalContainer_ = engine_.stage.add<Container>(screen.size());
    globalContainer_->setPosition(screen.center());

    Group& canvas = globalContainer_->add<Group>();
    canvas.setPosition(-screen.center());
    canvas.insert(engine_.scenes.stage());
}

void Splash::showLogo() {
    // First, so that the window shows whatever goes wrong below.
    engine_.holdFrames(false);
    const Screen screen = measureScreen();
    if (globalContainer_) {
        globalContainer_->setSize(screen.size());
        defaultBackground_->setSize(screen.size());
    }
    logo_ = engine_.stage.add<Logo>(screen, engine_.tweens);
    logoPicture_.reset();
}

}  // namespace tw::app
