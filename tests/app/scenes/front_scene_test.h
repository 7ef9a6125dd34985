#pragma once

#include <nlohmann/json.hpp>

#include "app/play_test.h"
#include "car/courses/course.h"
#include "car/storage/car_folder.h"
#include "car/storage/saved_cars.h"
#include "driver/sight.h"
#include "frame/display/groups.h"
#include "frame/scenes/my_scene.h"

namespace tw::test {

/// Opens the free build and puts a red brick on two wheels, stopping short of "go".
inline const std::string buildAFreeCar = R"(open draw courseName=free
    wait 500
    tap @ka-icon-1
    wait 2500
    tap @color-red
    drag @block-red-4 900,1500
    wait 400
    tap @ka-icon-2
    wait 600
    drag @tire-2-3 700,1600
    wait 400
    drag @tire-2-3 1100,1600
    wait 400
    tap @next.png
    wait 1200
)";
inline const std::string pressGo = "tap @ui3-sure-1\nwait 300\ntap @ui3-sure-2\n";

/// The whole game, with ways to give it saved cars and to ask what is on the screen.
class FrontSceneTest : public PlayTest {
protected:
    static constexpr char settle[] = "wait 1600\n";  ///< outlasts the splash, or a bounce and the loading overlay

    App& app() { return *driver().game().app(); }
    const std::string& sceneName() { return engine().scenes.currentName(); }

    template <typename Params>
    const Params& sceneParams() {
        return dynamic_cast<SceneWith<Params>&>(*engine().scenes.current()).info;
    }

    /// Saves a copy of the first course's car under each name, the oldest first.
    void saveCars(const std::vector<std::string>& names) {
        const Files& files = engine().files;
        const auto model = car::CarFolder::course(car::courseInfo().front().key);
        for (const std::string& name : names) {
            const FilePath folder = car::CarFolder::saved(name).path;
            files.makeFolder(folder).value();
            for (const char* file : {"data.json", "thumb.png", "body.png"}) {
                files.copy(model.path / file, folder / file).value();
            }
            car::SavedCars(files).add({.name = name}).value();
        }
    }

    void store(const std::string& name, std::string_view bytes) {
        engine().files.write({name, Directory::Documents}, bytes).value();
    }

    /// The images and texts on the screen whose names hold `text`, back to front.
    std::vector<driver::Sighting> seen(std::string_view text) {
        auto sightings = driver::look(engine().stage);
        std::erase_if(sightings, [&](const auto& each) { return each.name.find(text) == std::string::npos; });
        return sightings;
    }
    bool shows(std::string_view text) { return !seen(text).empty(); }

    /// The shapes of that kind whose pictures' paths hold `text` (every plain shape has an empty one), back to front.
    template <typename T>
    std::vector<T*> shapes(std::string_view text = "") {
        std::vector<T*> found;
        allChildren(engine().stage, [&](DisplayObject& object) {
            auto* shape = dynamic_cast<T*>(&object);
            if (shape && shape->label().find(text) != std::string_view::npos) found.push_back(shape);
        });
        return found;
    }
    /// Whether a plain rectangle of that colour covers the bounds.
    bool paints(Color color, const Bounds& bounds) {
        return std::ranges::any_of(shapes<Rect>(), [&](const Rect* rect) {
            return typeid(*rect) == typeid(Rect) && rect->fillColor() == color &&
                   rect->contentBounds().contains({bounds.xMin, bounds.yMin}) &&
                   rect->contentBounds().contains({bounds.xMax, bounds.yMax});
        });
    }

    /// A script line that taps one of those, counted from 0.
    std::string tapOn(std::string_view text, size_t index) {
        const Vec2 point = seen(text).at(index).box.center();
        return fmt::format("tap {},{}\n", point.x, point.y);
    }
};

}  // namespace tw::test
