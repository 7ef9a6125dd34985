#pragma once

#include <string>
#include <vector>

#include "frame/scenes/my_scene.h"
#include "ui/buttons/switch_button.h"
#include "ui/pages/pager_slide_view.h"

namespace tw::front {

/// The cars saved on this device, newest first: to edit, race, replay, photograph or delete.
class SceneGallery : public SceneWith<PageParams> {
public:
    explicit SceneGallery(App& app) : SceneWith(app), sounds_(app) {}

private:
    enum class Mode { Normal, Delete, Capture };

    void onCreate() override;
    void onHide(ScenePhase phase) override;

    void readCars();
    void addTopRow();
    /// Its two looks are the pictures that end in "-1.png" and "-2.png".
    ui::SwitchButton& addModeSwitch(std::string_view picture, Mode mode);
    void setMode(Mode mode);
    void showSwitches();

    // A card's name is null when it is blank.
    DisplayObject& renderCard(const ui::PagerSlideViewCell& cell);
    Group& addNormalCard(const std::string* name);
    Group& addCardWithCornerButton(int number, const std::string* name);
    void addPicture(Group& card, const std::string& name);

    void takePhoto(const std::string& name);
    void deleteCard(int number, const std::string& name);
    void closeGapAt(int number);
    void finishDeleting();

    GallerySoundManager sounds_;
    std::vector<std::string> cars_;  ///< their names, newest first
    Mode mode_ = Mode::Normal;
    Timer deleting_;
    Handle<ui::PagerSlideView> scrollView_;
    Handle<ui::SwitchButton> showCapture_;
    Handle<ui::SwitchButton> showDelete_;
};

}  // namespace tw::front
