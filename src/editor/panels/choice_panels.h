#pragma once

#include "frame/app.h"
#include "frame/sound/sound_manager.h"
#include "ui/buttons/switch_button.h"

// The sound manager of a panel must last for as long as the panel can be touched.

namespace tw::editor {

/// A column of cards, of which a press chooses one. Cards count from 1.
class ChoicePanel : public Group {
public:
    /// Shows the card as the chosen one, and tells nobody.
    void showChosen(int id);

protected:
    using Look = std::vector<ui::LookElement>;

    ChoicePanel(Parent parent, App& app) : Group(parent), app_(app) {}

    App& app() const { return app_; }
    ui::SwitchButton& addCard(Look plain, Look chosen, Callback playSound);
    void choose(int id);

    std::function<void(int id)> onSelect_;

private:
    App& app_;
    std::vector<ui::SwitchButton*> cards_;
};

/// The tray of the eleven brick colours, centred on its origin. White is chosen at first.
class ColorPanel : public ChoicePanel {
public:
    ColorPanel(Parent parent, App& app, const CutSoundManager& sndMgr);

    void attachSelect(std::function<void(std::string_view color)> onSelect);
    /// Chooses any colour as if it had been pressed. Does nothing before `attachSelect`.
    void randomInitColor();
};

/// Three dots for three sizes of wheel, the largest first.
class WheelPanel : public ChoicePanel {
public:
    WheelPanel(Parent parent, App& app, const CutSoundManager& sndMgr);

    /// Also chooses the smallest, and reports that.
    void attachSelect(std::function<void(int id)> onSelect);
};

}  // namespace tw::editor
