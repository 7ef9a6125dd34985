/*
 * Declares the popup for a failed run, whose two callbacks lead to editing or restarting.
 */
#pragma once

#include "driving/popups/level_popup.h"

namespace tw::driving {

class FailPopup final : public LevelPopup {
public:
    struct Options {
        Callback editCall;
        Callback restartCall;
    };

    FailPopup(Parent parent, MyScene& scene, const Options& options);
};

}  // namespace tw::driving
