/*
 * Builds callbacks that add and steer scenery: puppets, weather, water, fountains, dust and dark
 * layers. Most make their object at the first execution that needs it and hand it to the run's
 * effects. Later executions find it there or through the target, and just switch it. Views that a
 * level may lack are tested before use, and without them the action does nothing.
 */
#include "car/physics/vehicle.h"
#include "driving/actions/catalogue.h"
#include "driving/actions/effects/particles.h"
#include "driving/actions/effects/puppet.h"
#include "driving/actions/effects/water.h"
#include "driving/actions/effects/weather.h"
#include "driving/actions/run_effects.h"

namespace tw::driving::actions {
namespace {

std::string optionalText(Properties& properties, std::string_view name) {
    return properties.text(name, Properties::anyLength, "");
}

Weather& makeWeather(App& app, std::string_view name) {
    if (name == "rain") return app.engine.stage.add<Rain>(app, {});
    if (name == "snow") return app.engine.stage.add<Snow>(app, {});
    fail("weather name {} not exist!", name);
}

/// Makes sure that the run has that weather, unless the name is empty, and clears the sky of all.
void prepareWeather(const ActionScope& scope, const std::string& name) {
    auto& weathers = scope.effects.weather;
    // Actions that name the same weather share one object. An entry whose object has gone still
    // counts, so it is not made again.
    if (!name.empty() && !weathers.contains(name)) {
        weathers.emplace(name, scope.effects.keep(makeWeather(scope.ctx.app, name)));
    }
    for (const auto& [kind, weather] : weathers) {
        // Also halts the one just made, since weather begins in the running state; the caller then
        // resumes it if it is wanted.
        if (weather) weather->pause();
    }
}

DisplayObject& makeBlackLayer(Group& view, const Screen& screen) {
    auto& layer = view.add<ImageRect>(FilePath(image("/scene/game/black.png")), screen.size());
    layer.setPosition(screen.center());
    // Begins hidden and transparent, which is the state from which fadeLayer can show it.
    layer.setVisible(false);
    layer.setAlpha(0);
    return layer;
}

void fadeLayer(TransitionManager& transMgr, DisplayObject& layer, bool hide, Milliseconds time) {
    // Goes on only if there is something to change: hiding needs a visible layer, showing a hidden
    // one.
    if (hide != layer.isVisible()) return;
    if (hide) {
        // Hidden only after the fade, or the fade could not be seen.
        transMgr.add(layer, {.time = time, .alpha = 0, .onComplete = [&layer] { layer.setVisible(false); }});
    } else {
        layer.setVisible(true);
        transMgr.add(layer, {.time = time, .alpha = 1});
    }
}

}  // namespace

Callback spine(const ActionScope& scope, Properties& properties) {
    const std::string name = properties.text("name");
    const Puppet::Cue cue{.play = optionalText(properties, "play"),
                          .after = optionalText(properties, "after"),
                          .track = static_cast<int>(properties.number("track", {0, 100}, 0)),
                          .loops = properties.flag("loops", true)};
    const bool follow = properties.flag("follow");

    return scope.onTarget([=](DisplayObject& target) {
        Puppet* puppet = Puppet::of(&target);
        // A target has one puppet. A later action on it reuses that one, so its own name and
        // follow have no effect and only its cue is played.
        if (!puppet) puppet = &scope.effects.keep(target.stage().add<Puppet>(scope.ctx, target, name, follow));
        puppet->perform(cue);
    });
}

Callback weather(const ActionScope& scope, Properties& properties) {
    const std::string name = optionalText(properties, "name");
    const bool play = properties.flag("play");

    return [=, isFirst = true]() mutable {
        // Only the first execution clears the sky; later ones switch the named weather and leave
        // the others alone. With an empty name, clearing is all that the action does.
        if (std::exchange(isFirst, false)) prepareWeather(scope, name);
        const auto named = scope.effects.weather.find(name);
        if (named == scope.effects.weather.end() || !named->second) return;
        play ? named->second->resume() : named->second->pause();
    };
}

Callback water(const ActionScope& scope, Properties& properties) {
    const Water::Options options{
        .amount = static_cast<int>(std::floor(properties.number("amount", {-10000, 10000}, 0))),
        .gravity = properties.number("gravity", {-10000, 10000}, 0.5),
        .dir = static_cast<int>(properties.number("dir", {-1, 1}, 1))};

    return scope.onTarget([=](DisplayObject& target) {
        Group* grounds = scope.ctx.grounds.get();
        // A target that already belongs to some water is left alone, so repeating the action does
        // not stack layers.
        if (!grounds || Water::of(&target)) return;
        Water& water = grounds->add<Water>(scope, options);
        // Moves the water from the end to index 1, or leaves it at 0 if it is the only child. It
        // has just been added, so the count is at least 1 and the subtraction cannot go below
        // zero.
        grounds->insert(std::min<size_t>(1, grounds->numChildren() - 1), water);
        scope.effects.allWater.emplace_back(water);
    });
}

Callback fountain(const ActionScope& scope, Properties& properties) {
    return scope.onTarget([scope, play = properties.flag("play")](DisplayObject& target) {
        if (!scope.ctx.uiView) return;
        Fountain* fountain = Fountain::of(&target);
        if (!fountain) fountain = &scope.effects.keep(target.parent()->add<Fountain>(scope.ctx.app, target));
        fountain->setPlaying(play);
    });
}

Callback desertDust(const ActionScope& scope, Properties& properties) {
    return [&ctx = scope.ctx, &effects = scope.effects, enable = properties.number("enable", {0, 1}, 0)] {
        if (!ctx.grounds || !ctx.car) return;
        // Made even if the first order is to stop. The run has one dust, shared by its desertDust
        // actions.
        if (!effects.dust) effects.dust = effects.keep(ctx.grounds->add<Dust>(ctx));
        // Values between the limits, such as 0.5, stop it too.
        enable == 1 ? effects.dust->start() : effects.dust->stop();
    };
}

Callback cloud(const ActionScope& scope, Properties& properties) {
    return [&ctx = scope.ctx, hide = properties.flag("hide")] {
        // Without "hide" the action shows the cloud, as the flag is then false.
        if (ctx.cloud1) fadeLayer(ctx.transMgr, *ctx.cloud1, hide, 150ms);
    };
}

Callback dark(const ActionScope& scope, Properties& properties) {
    return [&ctx = scope.ctx, &effects = scope.effects, hide = properties.flag("hide")] {
        if (!ctx.uiView) return;
        // One layer serves the dark actions of the run; it is made anew only if the handle is
        // empty.
        if (!effects.blackLayer) effects.blackLayer = effects.keep(makeBlackLayer(*ctx.uiView, ctx.app.screen));
        fadeLayer(ctx.transMgr, *effects.blackLayer, hide, 500ms);
    };
}

}  // namespace tw::driving::actions
