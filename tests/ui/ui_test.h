#pragma once

#include <string>
#include <vector>

#include "runtime/display/shapes.h"
#include "support/app_test.h"
#include "ui/buttons/ui_button.h"

namespace tw::test {

/// The running application, and a diary for callbacks to write in.
class UiTest : public AppTest {
protected:
    using Notes = std::vector<std::string>;

    static inline const std::string picture = image("/scene/common/ui2-back-1.png");

    Rect& addBox(Vec2 center, Size size = {200, 200}) { return stage.add<Rect>(Bounds::around(center, size)); }

    /// A callback of any signature that writes `text` down.
    auto noting(std::string text) {
        return [this, text = std::move(text)](auto&&...) { notes_.push_back(text); };
    }

    /// Writes down "NAME press", "NAME release"...
    ui::ButtonHandler notingPhases(std::string name) {
        return [this, name = std::move(name)](const ui::ButtonEvent& event) {
            constexpr const char* phases[] = {" press", " release", " releasedOut", " release_out"};
            notes_.push_back(name + phases[static_cast<int>(event.phase)]);
        };
    }

    ui::UiButton& addButton(std::string name, Vec2 position, ui::ButtonOptions options = {}) {
        options.defaultImage = picture;
        options.position = position;
        options.onEvent = notingPhases(std::move(name));
        return ui::newButton(app, stage, std::move(options));
    }

    void note(std::string text) { notes_.push_back(std::move(text)); }
    Notes takeNotes() { return std::exchange(notes_, {}); }

private:
    Notes notes_;
};

}  // namespace tw::test
