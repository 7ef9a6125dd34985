#pragma once

#include <vector>

#include "ui/buttons/ui_button.h"

namespace tw::ui {

/// Several buttons in one place, of which one shows at a time. Places count from 1, and it never wraps round.
class SwitchButton : public Group {
public:
    struct Options {
        Toolkit toolkit = Toolkit::Newer;  ///< of every face, whatever the face says
        /// One with a `defaultList` is a group button. In the newer toolkit all are of type `Button`.
        std::vector<ButtonOptions> faces;
        bool autoSwitch = true;   ///< a release shows the next face, before the released face's handler runs
        bool swicthMode = false;  ///< the next face pops in
    };

    SwitchButton(Parent parent, App& app, Options options);

    void switchToNext();
    /// Also ends any press on the two faces, without a report.
    void switchBack();
    void setDefault(int idx);
    void setTouchable(bool touchable);

    int curIdx() const { return curIdx_; }
    UiButton& face(int idx) const;

private:
    int faceCount() const { return static_cast<int>(faces_.size()); }
    ButtonHandler switchingFirst(ButtonHandler handler, bool autoSwitch);

    App& app_;
    bool swicthMode_;
    std::vector<Handle<UiButton>> faces_;
    int curIdx_ = 1;
};

inline SwitchButton& newSwitchButton(App& app, Group& parent, SwitchButton::Options options) {
    return parent.add<SwitchButton>(app, std::move(options));
}

}  // namespace tw::ui
