/*
 * Builds a part's icon from the shared sheet document, choosing the sheet by the part's name.
 */
#include "car/parts/block_icon.h"

#include "car/parts/config.h"
#include "frame/app.h"
#include "zonecraft/level_runtime.h"
#include "zonecraft/sprites/sprite_factory.h"

namespace tw::car {

DisplayObject* createBlockIcon(App& app, Group& parent, const std::string& name) {
    // An `Error` on the way becomes a null result, so callers have a single failure case to test.
    try {
        DisplayObject* icon = zonecraft::createSpriteFromFCDocument(app.service<zonecraft::LevelRuntime>(), parent,
                                                                    {name, Config::iconSheetName(name), "blocks.pfcs"});
        if (icon) icon->setPosition({});
        return icon;
    } catch (const Error&) {
        return nullptr;
    }
}

}  // namespace tw::car
