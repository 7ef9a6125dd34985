/*
 * Shows a tag with a running total beside it. Each catch adds the fixed worth of one fish,
 * rewrites the text and makes it swell and shrink.
 */
#include "attic/hud/score.h"

#include "frame/settings/assets.h"
#include "roles/spine_loader.h"

namespace tw::attic {
namespace {

constexpr Milliseconds popTime = 200ms;

DisplayObject& addSwimmingFish(App& app, Group& parent) {
    const auto [creator, fish] = roles::SpineLoader::createCustomSpine(app, parent, "duck/duck_fish2");
    fish->setAnimationByName(0, "animation", true);
    creator->setScale(1.5);
    creator->start();
    // The creator is returned, not the fish, so the scale, the position and the later removal all
    // apply to it.
    return *creator;
}

}  // namespace

Score::Score(Parent parent, App& app, int singleScore, Type type)
    : Group(parent), tweens_(app.engine.tweens), singleScore_(singleScore) {
    setPosition({app.screen.R - 300, app.screen.T + 100});
    if (type == Type::Penguin) {
        app.images.newImageRect(*this, image("/scene/penguin/fish_score.png"));
    } else {
        swimmingTag_ = addSwimmingFish(app, *this);
    }
    // Measured before the text is added, so that it is the width of the tag alone.
    const double tagWidth = width();

    text_ = add<Text>({.text = " X 0", .font = app.config.font, .fontSize = 72});
    text_->setAnchor({0, 0.5});
    text_->setX(0.55 * tagWidth);
}

void Score::totalAdd() {
    totalSocre_ += singleScore_;
    text_->setText(fmt::format(" X {}", totalSocre_));
    // Runs when the growth completes, so a whole pop takes twice `popTime`.
    const auto shrink = [this] { tweens_.to(*text_, {.time = popTime, .scale = 1}); };
    tweens_.to(*text_, {.time = popTime, .scale = 1.5, .onComplete = shrink});
}

void Score::clear() {
    // The handle is set only for a swimming fish and is null after removal, so a second call does
    // nothing.
    if (swimmingTag_) swimmingTag_->removeSelf();
}

}  // namespace tw::attic
