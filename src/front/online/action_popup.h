#pragma once

#include <optional>
#include <string>

#include "frame/scenes/my_scene.h"
#include "sharing/network_module.h"
#include "ui/buttons/ui_button.h"

namespace tw::front {

/// A card grown into a panel with one button, which starts a download or an upload inside it.
class ActionPopup : public Group {
public:
    struct Options {
        Bounds card;  ///< on the screen
        FilePath thumbFile;
        double thumbScale = 1;  ///< on the card
        std::string actionImage;
        /// Called at most once. From then on the popup has no buttons: the action must close it.
        std::function<void(ActionPopup&)> action;
    };

    /// Where the panel vanishes.
    struct Target {
        Vec2 position;
        double scale = 1;
    };

    ActionPopup(Parent parent, MyScene& scene, sharing::NetworkModule& client, Options options);

    /// Back onto the card.
    void close() { closeTo(card_); }
    void closeTo(Target target);

private:
    void addButtons(const Bounds& frame, const std::string& actionImage);
    void open();
    void setButtonsEnabled(bool enabled);
    void withdrawButtons();
    void act();

    MyScene& scene_;
    sharing::NetworkModule& client_;
    std::function<void(ActionPopup&)> action_;
    Target card_;
    Handle<DisplayObject> dim_;
    Handle<Group> panel_;
    Handle<DisplayObject> cover_;
    Handle<ui::UiButton> button_;
    Handle<ui::UiButton> closeButton_;
};

}  // namespace tw::front
