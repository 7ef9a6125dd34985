#pragma once

#include "runtime/display/text.h"
#include "ui/buttons/button_options.h"

namespace tw::ui {

/// Adds a text that is centred on the group's origin.
Text& addText(Group& parent, const std::string& text, const TextStyle& style);

/// A text that hangs from the top edge of a box.
class Label : public Group {
public:
    enum class Align { Left, Center, Right };

    struct Options {
        Bounds bounds;
        std::string text;
        TextStyle style;
        Align align = Align::Center;
    };

    Label(Parent parent, const Options& options);

    void setText(const std::string& text);
    void setTextColor(Color color);

private:
    Handle<Text> text_;
};

inline Label& newLabel(Group& parent, Label::Options options) {
    return parent.add<Label>(std::move(options));
}

}  // namespace tw::ui
