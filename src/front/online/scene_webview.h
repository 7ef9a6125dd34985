#pragma once

#include <array>
#include <functional>

#include "frame/scenes/my_scene.h"
#include "front/online/online_cards.h"
#include "sharing/network_manager.h"
#include "ui/buttons/switch_button.h"

namespace tw::front {

/// The online gallery: other children's cars to download, and the child's own to upload.
class SceneWebview : public MyScene {
public:
    explicit SceneWebview(App& app) : MyScene(app), gallerySounds_(app), client_(app) {}

private:
    /// In the order of their pictures' numbers.
    enum class Tab { Newest, Downloaded, Best, Upload };
    static constexpr std::array allTabs{Tab::Newest, Tab::Downloaded, Tab::Best, Tab::Upload};

    /// Fills the cell of the card with that index, from 0.
    using CardMaker = std::function<void(Group& cell, size_t index)>;

    void onCreate() override;
    void onHide(ScenePhase phase) override;

    void addTabs(double y);
    ui::SwitchButton& addTab(Group& row, Tab tab);
    void addHomeButton(double y);
    ui::SwitchButton& buttonOf(Tab tab) const { return *tabs_[static_cast<size_t>(tab)]; }

    void select(Tab tab);
    void showShared(const sharing::SharedList& list);
    /// The saved cars that pass, newest first.
    template <typename Card>
    void showSaved(bool (*belongs)(const car::SavedEntry&));
    void showGrid(size_t cardCount, CardMaker makeCard);
    OnlineCard::Gallery forCards();

    GallerySoundManager gallerySounds_;
    sharing::NetworkManager client_;
    Handle<Group> scrollViewParent_;
    std::array<Handle<ui::SwitchButton>, allTabs.size()> tabs_;
};

}  // namespace tw::front
