#pragma once

#include "frame/app.h"
#include "runtime/display/text.h"

namespace tw::attic {

/// The count of fish caught, at the top right of the screen. It pops with every catch.
class Score : public Group {
public:
    /// Whose game it is: the penguin's fish is a picture, and anybody else's swims.
    enum class Type { Penguin, Other };

    Score(Parent parent, App& app, int singleScore, Type type);

    /// While it is set, `add` changes nothing.
    bool over = false;

    using Group::add;
    void add() {
        if (!over) totalAdd();
    }
    void totalAdd();
    int totalSocre() const { return totalSocre_; }

    /// Removes a swimming fish. The penguin's stays.
    void clear();

private:
    Tweens& tweens_;
    int singleScore_;
    int totalSocre_ = 0;
    Handle<DisplayObject> swimmingTag_;
    Handle<Text> text_;
};

}  // namespace tw::attic
