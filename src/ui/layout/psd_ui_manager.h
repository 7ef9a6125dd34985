#pragma once

#include <initializer_list>
#include <string_view>

#include "frame/sound/sound_manager.h"
#include "ui/components/component.h"
#include "ui/layout/layout_loader.h"

namespace tw::ui {

/// One screen's view of one layout document. The built objects belong to their group and do not need it.
class PsdUiManager {
public:
    /// Names from the root down: `{"home", "start"}`.
    using Path = std::initializer_list<std::string_view>;

    enum class EventName { Press, Release };

    PsdUiManager(App& app, Group& parent, const std::string& layoutName) : loader_(app, parent, layoutName) {}
    /// With this, every top-level "button=1" plays the tap sound when it is pressed.
    PsdUiManager(App& app, Group& parent, const std::string& layoutName, const SoundManager& autoPressSound);

    LayoutNode& getLayout() const { return loader_.node(); }
    std::string getImagePath() const { return loader_.imagePath(); }
    void addToParent(Group& parent) const { parent.insert(getLayout()); }

    /// As `LayoutNode::getChild`, step by step. An object that is no `T` throws.
    template <std::derived_from<DisplayObject> T = DisplayObject>
    Handle<T> getChild(Path path) const {
        DisplayObject* object = find(path).get();
        T* typed = dynamic_cast<T*>(object);
        require(typed || !object, "{}: a layer is not of the expected kind", loader_.loadPath());
        return typed;
    }

    /// Builds the object at `path` afresh, into `parent`.
    DisplayObject& clone(Group& parent, Path path) const;
    void setTargetButtonVisible(std::string_view buttonName, bool visible) const;

    // These throw unless the layer is marked as a button.
    DisplayObject& registerButton(Path path, TouchCallback press, TouchCallback release) const;
    void registerButtonAction(std::string_view buttonName, TouchCallback release) const;
    void addButtonEvent(DisplayObject& button, EventName eventName, TouchCallback listener) const;

private:
    Handle<DisplayObject> find(Path path) const;

    PSDLoader loader_;
};

}  // namespace tw::ui
