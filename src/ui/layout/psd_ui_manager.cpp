/*
 * Gives a screen access by path to the objects of one layout and attaches listeners to its
 * buttons. Lookups go through find, which descends one LayoutNode per name; listeners go through
 * addButtonEvent, which insists on a Button component.
 */
#include "ui/layout/psd_ui_manager.h"

#include "ui/components/button.h"

namespace tw::ui {

// The listeners keep a reference to `autoPressSound`, so it must outlive the buttons.
PsdUiManager::PsdUiManager(App& app, Group& parent, const std::string& layoutName, const SoundManager& autoPressSound)
    : PsdUiManager(app, parent, layoutName) {
    for (const auto& [name, object] : getLayout().getChildrenDictionary()) {
        Button* button = Component::get<Button>(*object);
        if (button && LayoutInfo::of(*object).setting().isOn("button")) {
            button->onPress.add([&autoPressSound](const TouchEvent&) { autoPressSound.tap(); });
        }
    }
}

// An empty path gives the root. When a missing name gives null, a further name in the path throws,
// as there is no group to search; a missing last name is returned as null.
Handle<DisplayObject> PsdUiManager::find(Path path) const {
    Handle<DisplayObject> object = getLayout();
    for (const std::string_view name : path) {
        const auto* node = dynamic_cast<const LayoutNode*>(object.get());
        require(node, "{}: there is no group to hold {}", loader_.loadPath(), name);
        object = node->getChild(name);
    }
    return object;
}

// The copy is not filed under any name, so getChild does not find it; the caller keeps the
// reference.
DisplayObject& PsdUiManager::clone(Group& parent, Path path) const {
    return loader_.clone(parent, LayoutInfo::of(*find(path)).entry());
}

void PsdUiManager::setTargetButtonVisible(std::string_view buttonName, bool visible) const {
    find({buttonName})->setVisible(visible);
}

DisplayObject& PsdUiManager::registerButton(Path path, TouchCallback press, TouchCallback release) const {
    DisplayObject& button = *find(path);
    addButtonEvent(button, EventName::Press, std::move(press));
    addButtonEvent(button, EventName::Release, std::move(release));
    return button;
}

void PsdUiManager::registerButtonAction(std::string_view buttonName, TouchCallback release) const {
    addButtonEvent(*find({buttonName}), EventName::Release, std::move(release));
}

// Listeners are added to those already there, such as the tap sound, and do not replace them.
void PsdUiManager::addButtonEvent(DisplayObject& button, EventName eventName, TouchCallback listener) const {
    Button* component = Component::get<Button>(button);
    require(component, "{}: {} is not marked as a button", loader_.loadPath(), LayoutInfo::of(button).name());
    require(listener, "{}: a button's listener is missing", loader_.loadPath());
    (eventName == EventName::Press ? component->onPress : component->onRelease).add(std::move(listener));
}

}  // namespace tw::ui
