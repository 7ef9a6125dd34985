#pragma once

#include <string>

#include "frame/app.h"
#include "roles/slot_settings.h"
#include "runtime/display/shape.h"

/// Shadows that are made once and then cost nothing: a black copy of a picture is captured, blurred and captured
/// again, over a few tenths of a second. One whose place has gone meanwhile is dropped.
namespace tw::attic::shadows {

/// The pictures of a skeleton.
struct Figure {
    Group& group;                        ///< holds its slot images
    const roles::SlotSettings& setting;  ///< a slot whose "hide" is "1" gets no shadow
    std::string imgPath;                 ///< before each slot's name and ".png"
};

struct Params {
    double shadowAlpha = 0.6;
    Size blur{30, 30};  ///< halved on a screen that shows image variants
    Vec2 sigma{140, 140};
    Vec2 offset{10, 10};  ///< on the screen, however the slot is turned
};

// The copies show in `parent` while they are worked on.

/// Puts a shadow behind each picture of a figure that is not scaled.
void create(App& app, Group& parent, const Figure& figure, const Params& params = {});
/// The same for a scaled figure, as finely as it shows on the screen.
void create2(App& app, Group& parent, const Figure& figure, const Params& params = {});
/// Writes the shadows into the documents as "shadows/NAME/SLOT.png", and calls back for each file that it wrote.
void saveToFile(App& app, Group& parent, const Figure& figure, const std::string& name, const Params& params = {},
                const Callback& callBack = {});

/// Replaces the object by its shadow, at the back of its parent and on that one's origin.
void makeShadowFromObject(App& app, Shape& object);

}  // namespace tw::attic::shadows
