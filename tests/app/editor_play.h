#pragma once

#include "app/play_test.h"
#include "car/storage/car_folder.h"
#include "car/storage/saved_cars.h"
#include "editor/pages/build_page.h"
#include "frame/display/groups.h"

namespace tw::test {

/// Plays the editor by touch, and looks at its board and at what it has saved.
class EditorPlay : public PlayTest {
protected:
    static constexpr char pressGo[] = "tap @ui3-sure-1\nwait 300\ntap @ui3-sure-2\nwait 1500\n";

    /// Everything of that class on the stage, back to front.
    template <typename Object>
    std::vector<Object*> findAll() {
        std::vector<Object*> found;
        allChildren(engine().stage, [&](DisplayObject& object) {
            if (auto* match = dynamic_cast<Object*>(&object)) found.push_back(match);
        });
        return found;
    }

    std::vector<car::PartView*> parts() { return findAll<editor::BuildPage>().at(0)->bench().buildGroup->parts(); }

    bool shows(std::string_view image) {
        printed.str("");
        return play("list") && printed.str().find(image) != std::string::npos;
    }

    std::vector<std::string> savedCars() {
        std::vector<std::string> ids;
        for (const auto& entry : car::SavedCars(engine().files).entries()) ids.push_back(entry.name);
        return ids;
    }

    car::CarDocument documentOf(const std::string& id) {
        return *car::readCarDocument(engine().files, car::CarFolder::saved(id).document());
    }

    std::vector<std::string> filesOf(const std::string& id) {
        return engine().files.list(car::CarFolder::saved(id).path).valueOr({});
    }

    /// A target for a script.
    static std::string at(Vec2 point) { return fmt::format("{},{}", point.x, point.y); }
};

}  // namespace tw::test
