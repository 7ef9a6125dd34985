#pragma once

#include <optional>
#include <string>

#include "frame/app.h"
#include "frame/display/groups.h"
#include "runtime/display/image_rect.h"
#include "ui/buttons/button_options.h"

namespace tw::ui {

/// An image button of either toolkit. `newButton` and `newGroupButton` make them.
/// While `setStopReceiveTouchEvent` is on, it reports nothing.
class UiButton : public Group {
public:
    /// An image, or for a group button a group of images.
    DisplayObject& defaultLook() const { return *default_; }
    /// The default look's image; of a group button the first.
    ImageRect& defaultImage() const { return *defaultImage_; }
    /// The default look of a group button, which takes decorations.
    Group& defaultGroup() const;
    Handle<DisplayObject> overLook() const { return over_; }

    /// Replaces the label.
    void setText(const std::string& text);

    std::optional<int> id() const { return id_; }
    /// Keeps the old id when given none.
    void setId(std::optional<int> id) { id_ = id ? id : id_; }

protected:
    UiButton(Parent parent, App& app, ButtonOptions options);

    App& app() const { return app_; }
    const ButtonOptions& options() const { return options_; }
    bool isGroupButton() const { return !options_.defaultList.empty(); }
    /// Lets a small image be hit from a square round it.
    void addTouchSquare(double side);

private:
    void addImageLooks();
    void addGroupLooks();

    App& app_;
    ButtonOptions options_;
    std::optional<int> id_;
    Handle<DisplayObject> default_;
    Handle<ImageRect> defaultImage_;
    Handle<DisplayObject> over_;
    Handle<Group> label_;
};

/// A button with one image for each look.
///
///     newButton(app, view, {.defaultImage = image("/scene/common/ui2-back-1.png"), .overScale = 0.95,
///                           .onEvent = pressAndRelease([this] { sndMgr->tap(); }, [this] { goBack(); })});
UiButton& newButton(App& app, Group& parent, ButtonOptions options);
/// A button whose looks are the stacks of images `defaultList` and `overList`. It has no touch square.
UiButton& newGroupButton(App& app, Group& parent, ButtonOptions options);

/// Carried by the objects whose fingers count against the older toolkit's limit.
struct ButtonMark : Attachment {
    explicit ButtonMark(DisplayObject& object) : Attachment(object) {}
};

}  // namespace tw::ui
