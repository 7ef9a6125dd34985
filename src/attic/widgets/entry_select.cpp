/*
 * Shows a popup of picture buttons on the stage and reports the chosen entry through its callback.
 * A press goes to choose, which in test mode may ask for a level first, and then to answer, which
 * closes the popup and calls back.
 */
#include "attic/widgets/entry_select.h"

#include "frame/math/page_layout.h"
#include "frame/settings/assets.h"
#include "front/select/test_level_select.h"
#include "ui/buttons/widget.h"
#include "ui/overlays/trans.h"

namespace tw::attic {
namespace {

constexpr double frameMargin = 100;

std::string pictureOf(std::string_view name) {
    return image(fmt::format("/scene/entry/{}.png", name));
}

bool hasLevels(std::string_view name) {
    return name == "rescue" || name == "maze" || name == "coolrun";
}

class EntrySelectPage : public ui::Trans {
public:
    EntrySelectPage(Parent parent, App& app, const std::vector<Entry>& entries)
        : Trans(parent, app, transMgr_), transMgr_(app) {
        const Bounds frame = app.images.newImageRect(selectGroup(), pictureOf("entryBase")).localBounds();

        DisplayObject& close = addButton("selectClose", [this] { removeSelf(); });
        // The button's position lies a tenth of its own size inside the frame's top right corner:
        // a width of 80 puts it 8 left of the edge.
        close.setPosition({frame.xMax - 0.1 * close.width(), frame.yMin + 0.1 * close.height()});

        const PageGrid grid{.area = frame.grown(-frameMargin), .row = 2, .column = 3, .moveW = frame.width()};
        const std::vector<PageSlot> slots = layoutSetting(app.screen, grid, static_cast<int>(entries.size()));
        for (size_t i = 0; i < entries.size(); ++i) {
            // Each listener keeps its own copy of the entry, since the caller's vector may be gone
            // by the time of a press.
            addButton(entries[i].name, [this, entry = entries[i]] { choose(entry); }).setPosition(slots[i].center);
        }
    }

private:
    DisplayObject& addButton(std::string_view name, Callback onRelease) {
        return ui::newNormalButton(app(), selectGroup(),
                                   {.normalImage = pictureOf(name), .onRelease = std::move(onRelease)});
    }

    void choose(const Entry& entry) {
        if (app().config.testMode && hasLevels(entry.name)) {
            // The level arrives later, and the answer needs this page to be there still.
            front::createTestLevelList(app(), whileAlive([this, entry](int level) { answer(entry, level); }));
        } else {
            answer(entry, std::nullopt);
        }
    }

    void answer(const Entry& entry, std::optional<int> level) {
        removeSelf();
        // An entry without a callback merely closes the popup.
        if (entry.callBack) entry.callBack(entry.name, level);
    }

    TransitionManager transMgr_;
};

}  // namespace

Group& createEntrySelectPage(App& app, const std::vector<Entry>& entries) {
    return app.engine.stage.add<EntrySelectPage>(app, entries);
}

}  // namespace tw::attic
