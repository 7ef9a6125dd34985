#pragma once

#include "driving/popups/level_popup.h"

namespace tw::driving {

class PausePopup final : public LevelPopup {
public:
    struct Options {
        Callback cancelCall;  ///< the child wants to go on
        Callback backCall;
        Callback editCall;
        Callback restartCall;
    };

    PausePopup(Parent parent, MyScene& scene, const Options& options);
};

}  // namespace tw::driving
