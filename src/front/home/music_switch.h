#pragma once

#include "frame/scenes/my_scene.h"
#include "ui/buttons/switch_button.h"

namespace tw::front {

/// A toolbar that holds one button, for the background music of the whole game. Switched off, it plays on in silence.
class MusicSwitch : public Group {
public:
    MusicSwitch(Parent parent, MyScene& scene);

private:
    void turn(bool on);
    void followSetting();

    MyScene& scene_;
    Handle<ui::SwitchButton> faces_;
    bool fadeIsDue_ = false;
};

}  // namespace tw::front
