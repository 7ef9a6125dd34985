#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/app.h"

namespace tw::ui {

/// One choice of a `ButtonBar`.
class BarEntry : public Group {
public:
    /// A further image over each of the two looks.
    struct Member {
        std::string defaultImage;
        std::string overImage;
        Color color = Color::white();
    };

    struct Options {
        Vec2 position;
        std::string defaultImage;
        std::string overImage;  ///< the selected look
        bool selected = false;
        std::function<void(BarEntry&)> onPress;
        Vec2 offset;  ///< of the selected look
        std::vector<Member> memberInGroup;
        Color color = Color::white();  ///< tints the two base images
        bool normalTouchBounds = false;
        std::string tiedAudioId;
    };

    BarEntry(Parent parent, App& app, int id, Options options);

    bool canTouch = true;

    /// Its place in the bar, from 1.
    int id() const { return id_; }
    bool selected() const { return overImage_->isVisible(); }
    Group& defImage() const { return *defImage_; }
    Group& overImage() const { return *overImage_; }

private:
    friend class ButtonBar;

    Group& addLook(App& app, bool over);
    void setSelected(bool selected);
    void press() { options_.onPress(*this); }

    int id_;
    Options options_;
    Handle<Group> defImage_;
    Handle<Group> overImage_;
};

/// A row of radio buttons. An entry is chosen the moment a finger comes down on it, and the touch passes on.
class ButtonBar : public Group {
public:
    struct Options {
        std::vector<BarEntry::Options> entries;
        bool tableView = false;  ///< for a bar inside a scroll list: takes no focus
    };

    ButtonBar(Parent parent, App& app, Options options);

    BarEntry& entry(int id) const;
    std::optional<int> currentSelectedId() const { return currentSelectedId_; }
    std::optional<int> defaultSelectedId() const { return defaultSelectedId_; }

    /// Shows and reports the entry that started selected. `currentSelectedId` stays.
    void resetTableView();
    // These two report a choice without changing the looks.
    void selectAgain();
    void selectById(int id);
    /// Shows the current entry unselected. `currentSelectedId` stays.
    void clearCurrent();
    /// Brings every unselected look to that scale, and the selected ones along with them.
    void scaleChildren(double scale);

private:
    void touchEntry(BarEntry& entry, const TouchEvent& event);
    void changeImage(std::optional<int> id);

    App& app_;
    bool tableView_;
    std::vector<Handle<BarEntry>> entries_;
    std::optional<int> currentSelectedId_;
    std::optional<int> defaultSelectedId_;
};

inline ButtonBar& newButtonBar(App& app, Group& parent, ButtonBar::Options options) {
    return parent.add<ButtonBar>(app, std::move(options));
}

}  // namespace tw::ui
