/*
 * Lays out a column of card buttons and slides the chosen one sideways. A release tells the
 * attached listener first and moves the cards afterwards; the choice is kept nowhere but in the
 * cards' x positions.
 */
#include "editor/panels/select_panel.h"

#include "editor/panels/layout_image.h"

namespace tw::editor {
namespace {

// Design units.
constexpr double restX = -20;
constexpr double chosenX = restX + 30;

constexpr double pressedScale = 0.98;

}  // namespace

SelectPanel::SelectPanel(Parent parent, App& app, const CutSoundManager& sndMgr, Icons icons)
    : Group(parent), app_(app) {
    for (int id = 1; id <= cardCount; ++id) {
        const auto onRelease = [this, id] {
            if (onSelect_) onSelect_(id);
            selectByIndex(id);
        };
        const std::string icon = fmt::format("ka-{}-{}", icons == Icons::Blocks ? "icon" : "paster", id);
        auto& card =
            ui::newGroupButton(app, *this,
                               {.defaultList = {{layoutImage("ka-paper-1")}, {layoutImage(icon)}},
                                .overScale = pressedScale,
                                .onEvent = ui::pressAndRelease([&sndMgr] { sndMgr.blockCategory(); }, onRelease)});
        // The column is centred on the panel's origin: with four cards, card 1 lies 1.5 card
        // heights below it and card 4 as far above.
        card.setPosition({app.screen.ppi(restX), ((cardCount + 1) / 2.0 - id) * card.height()});
        cards_.push_back(&card);
    }
}

void SelectPanel::selectByIndex(int id) {
    // An id that no card has puts them all back at rest.
    for (int each = 0; ui::UiButton * card : cards_) card->setX(app_.screen.ppi(++each == id ? chosenX : restX));
}

}  // namespace tw::editor
