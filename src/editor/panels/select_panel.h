#pragma once

#include "frame/app.h"
#include "frame/sound/sound_manager.h"
#include "ui/buttons/ui_button.h"

namespace tw::editor {

/// Four tabs that choose a toolbar's list. They count from 1 at the bottom, and the chosen one stands out.
class SelectPanel : public Group {
public:
    enum class Icons { Blocks, Pasters };

    static constexpr int cardCount = 4;

    /// No card stands out at first. The sound manager must last for as long as the panel can be touched.
    SelectPanel(Parent parent, App& app, const CutSoundManager& sndMgr, Icons icons);

    /// Called on every release of a card, even of the chosen one.
    void attachSelect(std::function<void(int id)> onSelect) { onSelect_ = std::move(onSelect); }
    /// Makes the card the one that stands out, and tells nobody.
    void selectByIndex(int id);

private:
    App& app_;
    std::vector<ui::UiButton*> cards_;
    std::function<void(int id)> onSelect_;
};

}  // namespace tw::editor
