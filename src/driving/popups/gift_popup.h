#pragma once

#include "driving/popups/level_popup.h"

namespace tw::driving {

/// Shows a part in a box of turning light. Making one unlocks that part; the box is empty when none is locked.
class GiftPopup final : public LevelPopup {
public:
    struct Options {
        Callback cancelCall;
    };

    GiftPopup(Parent parent, MyScene& scene, const Options& options);

private:
    void onPopupComplete() override;
    /// Null when there is nothing to give, or no picture of it.
    DisplayObject* addGift();

    Handle<DisplayObject> rays_;
    Subscription turning_;
};

}  // namespace tw::driving
