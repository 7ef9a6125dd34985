/*
 * Moves the game from one scene to the next and runs the scenes' callbacks in a fixed order.
 * Requests are queued and served one at a time; inSceneEvent_ marks that callbacks are running, so
 * a request made from one waits its turn. During an effect the old scene stays in leaving_, with a
 * touch shield over both views, until finishChange is called by the tween or by the next request.
 */
#include "runtime/scenes/scene_manager.h"

#include "runtime/display/touch_area.h"

namespace tw::inline runtime {

SceneManager::SceneManager(Stage& stage, Tweens& tweens) : root_(stage), tweens_(tweens), views_(stage.add<Group>()) {}

SceneManager::~SceneManager() {
    clear();
}

void SceneManager::add(const std::string& name, Factory factory) {
    require(scenes_.emplace(name, Entry{std::move(factory)}).second, "there are two scenes named \"{}\"", name);
}

void SceneManager::gotoScene(const std::string& name, Change change) {
    require(has(name), "there is no scene \"{}\"", name);
    requests_.push_back({name, std::move(change)});
    if (!inSceneEvent_) serveRequests();
}

void SceneManager::serveRequests() {
    inSceneEvent_ = true;
    while (!requests_.empty()) {
        const Request request = std::move(requests_.front());
        requests_.pop_front();
        if (shield_) finishChange();
        root_.barrier().run([&] { enter(request); });
    }
    inSceneEvent_ = false;
}

void SceneManager::enter(const Request& request) {
    Entry& entry = scenes_.at(request.name);
    // Made before the current scene hears anything, so a factory that throws leaves current_ and
    // the names as they were.
    if (!entry.scene) entry.scene = entry.factory();
    const Change& change = request.change;
    const bool instant = change.effect == SceneEffect::None || change.time <= 0ms;

    leaving_ = current_;
    if (leaving_) root_.barrier().run([&] { leaving_->hide(ScenePhase::Will); });
    // A scene object has a single view_, so one that reopens itself must be destroyed before the
    // new view is assigned. leaving_ is null from then on, and the effect moves the entering view
    // alone.
    if (instant || leaving_ == entry.scene.get()) dropLeavingScene();

    previousName_ = std::exchange(currentName_, request.name);
    current_ = entry.scene.get();
    current_->view_ = views_->add<Group>();
    root_.barrier().run([&] {
        if (change.prepare) change.prepare(*current_);
        current_->create();
        current_->show(ScenePhase::Will);
    });

    if (instant) {
        finishChange();
    } else {
        startEffect(change.effect, change.time);
    }
}

void SceneManager::startEffect(SceneEffect effect, Milliseconds time) {
    shield_ = views_->add<TouchArea>(root_.viewport().visible());
    shield_->touch.add([](const TouchEvent&) { return true; });
    shield_->tap.add([](const TapEvent&) { return true; });

    showEffect(effect, 0);
    effect_ = tweens_.run(*views_, {.time = time,
                                    .onProgress = [this, effect](double progress) { showEffect(effect, progress); },
                                    .onComplete =
                                        [this] {
                                            // finishChange runs scene callbacks, so requests made
                                            // there must queue; serveRequests then serves them and
                                            // lowers the flag.
                                            inSceneEvent_ = true;
                                            finishChange();
                                            serveRequests();
                                        }});
}

void SceneManager::showEffect(SceneEffect effect, double progress) {
    if (effect == SceneEffect::Fade) {
        // One after the other: two half-transparent scenes would show through each other.
        current_->view().setAlpha(leaving_ ? 2 * progress - 1 : progress);
        // At progress 0.25 the leaving scene has alpha 0.5, and half way it reaches 0; only then
        // does the entering one rise above 0.
        if (leaving_) leaving_->view().setAlpha(1 - 2 * progress);
        return;
    }
    const bool rightwards = effect == SceneEffect::FromLeft || effect == SceneEffect::SlideRight;
    const bool pushes = effect == SceneEffect::SlideLeft || effect == SceneEffect::SlideRight;
    const double way = root_.viewport().visible().width() * (rightwards ? 1 : -1);
    const double covered = ease(Easing::OutQuad, progress);
    // With SlideRight, a width of 320 and covered at 0.75, the entering view stands at -80 and the
    // leaving one at 240, edge to edge. FromLeft and FromRight slide over the old view, which
    // stays where it is.
    current_->view().setX(way * (covered - 1));
    if (leaving_ && pushes) leaving_->view().setX(way * covered);
}

void SceneManager::finishChange() {
    effect_.cancel();
    // An effect that is cut short can stop anywhere, so the view is put in its final place. An
    // instant change has no shield and keeps the position and alpha that the scene gave its view.
    if (shield_) {
        shield_->removeSelf();
        current_->view().setX(0);
        current_->view().setAlpha(1);
    }
    dropLeavingScene();
    root_.barrier().run([&] { current_->show(ScenePhase::Did); });
}

void SceneManager::dropLeavingScene() {
    // Emptied before the callbacks run, so that a later call finds nothing left to drop.
    Scene* scene = std::exchange(leaving_, nullptr);
    if (!scene) return;
    root_.barrier().run([&] { scene->hide(ScenePhase::Did); });
    root_.barrier().run([&] { scene->destroy(); });
    if (scene->view_) scene->view_->removeSelf();
}

void SceneManager::clear() {
    // Requests from the hide and destroy callbacks then only queue up, and are thrown away with
    // the rest below.
    inSceneEvent_ = true;
    effect_.cancel();
    if (shield_) shield_->removeSelf();
    dropLeavingScene();
    leaving_ = std::exchange(current_, nullptr);
    if (leaving_) root_.barrier().run([&] { leaving_->hide(ScenePhase::Will); });
    dropLeavingScene();

    root_.collectRemoved();  // while the scenes that the views refer to still exist
    scenes_.clear();
    requests_.clear();
    currentName_.clear();
    previousName_.clear();
    inSceneEvent_ = false;

    // The game may have put the views' group into one of its own, which is about to go.
    if (views_) root_.insert(0, *views_);
}

}  // namespace tw::inline runtime
