/*
 * Builds columns of cards of which one is chosen. A press plays its sound and calls choose, which
 * sets the faces of all the cards and then reports the card's number. The colour panel turns that
 * number into a colour name, while the wheel panel passes it on as it is.
 */
#include "editor/panels/choice_panels.h"

#include "car/parts/part_name.h"
#include "editor/panels/layout_image.h"

namespace tw::editor {
namespace {

// Design units.
constexpr Vec2 cardInset{17, 15};
constexpr double trayFoot = 138;

struct WheelCard {
    double scale;
    double depth;  ///< below the panel's top, as a share of its height
};

constexpr std::array<WheelCard, 3> wheelCards{{{1, 0.28}, {0.75, 0.56}, {0.5, 0.8}}};
constexpr double wheelCardTouchHeight = 120;

}  // namespace

ui::SwitchButton& ChoicePanel::addCard(Look plain, Look chosen, Callback playSound) {
    // The id is taken before the card is stored, so the first card gets 0 + 1 = 1.
    const auto onPress = [this, id = static_cast<int>(cards_.size()) + 1, playSound = std::move(playSound)] {
        playSound();
        choose(id);
    };
    // The second face has no event, so pressing the chosen card does nothing. Automatic switching
    // is off because choose also has to turn the other cards back.
    auto& card = ui::newSwitchButton(
        app_, *this,
        {.faces = {{.defaultList = std::move(plain), .overScale = 1, .onEvent = ui::pressAndRelease(onPress, {})},
                   {.defaultList = std::move(chosen), .overScale = 1}},
         .autoSwitch = false});
    cards_.push_back(&card);
    return card;
}

void ChoicePanel::showChosen(int id) {
    // An id that no card has leaves them all plain.
    for (int each = 0; ui::SwitchButton * card : cards_) card->setDefault(++each == id ? 2 : 1);
}

void ChoicePanel::choose(int id) {
    showChosen(id);
    if (onSelect_) onSelect_(id);
}

ColorPanel::ColorPanel(Parent parent, App& app, const CutSoundManager& sndMgr) : ChoicePanel(parent, app) {
    auto& tray = app.images.newImageRect(*this, layoutImage("color-di2"));
    tray.setHeight(tray.height() + app.screen.ppi(trayFoot));

    // Worked out after the tray has grown, so the cards start from its final top-left corner.
    Vec2 corner = Vec2{-tray.width(), -tray.height()} / 2 + cardInset * app.screen.IPAD_PRO;
    for (const std::string_view color : car::brickColors) {
        const ui::LookElement swatch{layoutImage(fmt::format("color-{}", color))};
        const ui::LookElement tick{layoutImage(color == "white" ? "icon-gou2-2" : "icon-gou2-1"), app.screen.IPAD_PRO};
        auto& card = addCard({swatch}, {swatch, tick}, [&sndMgr] { sndMgr.blockColor(); });
        card.setPosition(corner + Vec2{card.width(), card.height()} / 2);
        corner.y += card.height();
    }
    showChosen(1);
}

void ColorPanel::attachSelect(std::function<void(std::string_view)> onSelect) {
    // Card 1 stands for element 0, and `at` throws for an id outside the array.
    onSelect_ = [onSelect = std::move(onSelect)](int id) { onSelect(car::brickColors.at(id - 1)); };
}

void ColorPanel::randomInitColor() {
    // Calls choose directly, so the sound of a press is not played.
    if (onSelect_) choose(app().engine.random.integer(1, car::brickColors.size()));
}

WheelPanel::WheelPanel(Parent parent, App& app, const CutSoundManager& sndMgr) : ChoicePanel(parent, app) {
    app.images.newImageRect(*this, layoutImage("color-di")).setYScale(0.5);
    // Measured after the tray is halved and before the cards are added, so that they do not affect
    // it.
    const Bounds tray = localBounds();

    for (const auto& [scale, depth] : wheelCards) {
        auto& card =
            addCard({{layoutImage("dian-1")}}, {{layoutImage("dian-2")}}, [&sndMgr] { sndMgr.wheelSizeSelect(); });
        const double dotWidth = card.width();
        // Dividing by the scale cancels the scaling below: at 0.5 the height is 120 / 0.5 = 240,
        // which shows as 120. So the touch area is equally large for all three dots.
        card.face(1).add<TouchArea>(Size{dotWidth / scale, wheelCardTouchHeight / scale});
        card.setScale(scale);
        card.setPosition({tray.xMin + app.screen.ppi(cardInset.x) + dotWidth / 2, tray.yMin + depth * tray.height()});
    }
}

void WheelPanel::attachSelect(std::function<void(int)> onSelect) {
    onSelect_ = std::move(onSelect);
    // The number of cards is also the id of the last one, 3, whose scale is 0.5.
    choose(wheelCards.size());
}

}  // namespace tw::editor
