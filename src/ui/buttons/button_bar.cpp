/*
 * Runs a bar in which choosing one entry by touch shows the others unselected. An entry has two
 * looks, and which of them is visible is its selected state. A touch goes through `touchEntry`,
 * which records the id, switches the looks and then calls the entry's `onPress`. The calls that
 * select from code use the same `onPress`, but not all of them touch the looks.
 */
#include "ui/buttons/button_bar.h"

#include "runtime/display/touch_area.h"
#include "ui/buttons/ui_button.h"
#include "ui/focus_child.h"

namespace tw::ui {

BarEntry::BarEntry(Parent parent, App& app, int id, Options options)
    : Group(parent), id_(id), options_(std::move(options)) {
    // `press` calls this without a test, so its absence is caught here and not at the first touch.
    require(options_.onPress, "entry {} of a button bar has no onPress", id);
    defImage_ = addLook(app, false);
    overImage_ = addLook(app, true);
    setSelected(options_.selected);
    if (!options_.normalTouchBounds) {
        const double side = 0.1 * app.screen.RW;
        add<TouchArea>(Bounds::around(options_.position, {side, side}));
    }
    attach<ButtonMark>();
}

Group& BarEntry::addLook(App& app, bool over) {
    Group& look = add<Group>();
    look.setPosition(options_.position);
    const auto addImage = [&](const auto& source) {
        app.images.newImageRect(look, over ? source.overImage : source.defaultImage).setFillColor(source.color);
    };
    // The base image goes in first, so that the further images lie over it.
    addImage(options_);
    std::ranges::for_each(options_.memberInGroup, addImage);
    return look;
}

void BarEntry::setSelected(bool selected) {
    defImage_->setVisible(!selected);
    overImage_->setVisible(selected);
    // Starts from the unselected look's position each time, so repeated selection does not add up
    // the offset.
    if (selected) overImage_->setPosition(defImage_->position() + options_.offset);
}

ButtonBar::ButtonBar(Parent parent, App& app, Options options)
    : Group(parent), app_(app), tableView_(options.tableView) {
    for (BarEntry::Options& record : options.entries) {
        // The list has not grown yet, so the first entry gets id 1, which `entry` maps back to
        // index 0.
        BarEntry& entry = add<BarEntry>(app, static_cast<int>(entries_.size()) + 1, std::move(record));
        entries_.emplace_back(entry);
        app.touchRecord.addFunctionListener(entry, [this, &entry](const TouchEvent& event) {
            touchEntry(entry, event);
            return false;
        });
        if (entry.selected()) {
            defaultSelectedId_ = currentSelectedId_ = entry.id();
            // Runs while the bar is still being built: `onPress` must not count on later entries.
            entry.press();
        }
    }
}

BarEntry& ButtonBar::entry(int id) const {
    require(id >= 1 && id <= std::ssize(entries_), "the button bar has no entry {}", id);
    return *entries_[id - 1];
}

void ButtonBar::touchEntry(BarEntry& entry, const TouchEvent& event) {
    if (!entry.canTouch || event.phase != TouchPhase::Began) return;
    if (tableView_) {
        // Only notes the entry and leaves the input focus alone, so a surrounding list can still
        // follow the finger.
        focusChild(*this) = entry;
    } else {
        app_.engine.input.setFocus(entry, event.id);
    }
    // Set before `press`, so that `onPress` already finds the new id in `currentSelectedId`.
    currentSelectedId_ = entry.id();
    changeImage(entry.id());
    if (!entry.options_.tiedAudioId.empty()) app_.sounds.play(entry.options_.tiedAudioId);
    entry.press();
}

void ButtonBar::changeImage(std::optional<int> id) {
    // An empty `id` equals no entry's id, which leaves them all unselected.
    for (const auto& each : entries_) each->setSelected(each->id() == id);
}

void ButtonBar::resetTableView() {
    changeImage(defaultSelectedId_);
    if (defaultSelectedId_) entry(*defaultSelectedId_).press();
}

void ButtonBar::selectAgain() {
    if (currentSelectedId_) entry(*currentSelectedId_).press();
}

void ButtonBar::selectById(int id) {
    // Going through `entry` checks the range before the id is stored.
    currentSelectedId_ = entry(id).id();
    selectAgain();
}

void ButtonBar::clearCurrent() {
    if (currentSelectedId_) entry(*currentSelectedId_).setSelected(false);
}

void ButtonBar::scaleChildren(double scale) {
    for (const auto& each : entries_) {
        // Both looks get the factor of the unselected one, which keeps their ratio: with scales of
        // 0.5 and 0.6, asking for 1 gives 1 and 1.2.
        const double factor = scale / each->defImage().xScale();
        each->defImage().scaleBy(factor);
        each->overImage().scaleBy(factor);
    }
}

}  // namespace tw::ui
