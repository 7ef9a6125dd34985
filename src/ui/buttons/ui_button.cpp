#include "ui/buttons/ui_button.h"

#include "runtime/display/touch_area.h"
#include "ui/buttons/label.h"
#include "ui/buttons/newer_button.h"
#include "ui/buttons/older_button.h"

namespace tw::ui {
namespace {

Group& addStack(App& app, Group& parent, const std::vector<LookElement>& elements) {
    Group& stack = parent.add<Group>();
    for (const LookElement& element : elements) {
        ImageRect& picture = app.images.newImageRect(stack, element.name);
        picture.setPosition({element.offsetX, element.offsetY});
        picture.setScale({element.xScale, element.yScale.value_or(element.xScale)});
    }
    return stack;
}

UiButton& addButton(App& app, Group& parent, ButtonOptions options) {
    if (options.toolkit == Toolkit::Older) return parent.add<OlderButton>(app, std::move(options));
    return parent.add<NewerButton>(app, std::move(options));
}

}  // namespace

UiButton::UiButton(Parent parent, App& app, ButtonOptions options)
    : Group(parent), app_(app), options_(std::move(options)), id_(options_.id) {
    isGroupButton() ? addGroupLooks() : addImageLooks();
    default_->setScale(options_.defaultScale);
    if (over_) {
        over_->setScale(options_.overScale.value_or(1));
        over_->setVisible(false);
    }
    if (!options_.text.empty()) setText(options_.text);
    setPosition(options_.position);
}

void UiButton::addImageLooks() {
    const auto addLook = [this](const std::string& path, Color tint) -> ImageRect& {
        ImageRect& look = options_.suffix ? add<ImageRect>(FilePath{path}) : app_.images.newImageRect(*this, path);
        look.setFillColor(tint);
        return look;
    };
    default_ = defaultImage_ = addLook(options_.defaultImage, options_.defaultColor);
    if (!options_.overImage.empty()) over_ = addLook(options_.overImage, options_.overColor);
}

void UiButton::addGroupLooks() {
    Group& stack = addStack(app_, *this, options_.defaultList);
    default_ = stack;
    defaultImage_ = stack.childrenOf<ImageRect>().front();
    if (!options_.overList.empty()) over_ = addStack(app_, *this, options_.overList);
}

Group& UiButton::defaultGroup() const {
    require(isGroupButton(), "only a group button has a group for its look");
    return *default_->asGroup();
}

void UiButton::addTouchSquare(double side) {
    if (!isGroupButton() && !options_.normalTouchBounds) add<TouchArea>(Size{side, side});
}

void UiButton::setText(const std::string& text) {
    if (label_) label_->removeSelf();
    label_ = add<Group>();
    label_->setY(options_.offset);

    if (options_.emboss) {
        const auto addCopy = [&](Color color, double shift) {
            Text& copy = addText(*label_, text, options_.style);
            copy.setFillColor(color);
            copy.setPosition({shift, shift});
        };
        const Color ink = options_.style.textColor;
        const bool bright = (ink.r + ink.g + ink.b) / 3 > 127.0 / 255;
        addCopy(Color::white().withAlpha((bright ? 20 : 140) / 255.0), 1.5);
        addCopy(Color::black().withAlpha((bright ? 128 : 20) / 255.0), -1);
    }
    addText(*label_, text, options_.style);
}

UiButton& newButton(App& app, Group& parent, ButtonOptions options) {
    require(!options.defaultImage.empty() && options.defaultList.empty(), "a button needs one default image");
    return addButton(app, parent, std::move(options));
}

UiButton& newGroupButton(App& app, Group& parent, ButtonOptions options) {
    require(!options.defaultList.empty(), "a group button needs a default list");
    return addButton(app, parent, std::move(options));
}

}  // namespace tw::ui
