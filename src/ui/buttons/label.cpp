/*
 * Adds texts to groups, and aligns a label's text within its box by using one fraction both for
 * the text's anchor and for the place along the box's width.
 */
#include "ui/buttons/label.h"

namespace tw::ui {

Text& addText(Group& parent, const std::string& text, const TextStyle& style) {
    return parent.add<Text>({.text = text, .font = style.font, .fontSize = style.size, .color = style.textColor});
}

Label::Label(Parent parent, const Options& options)
    : Group(parent), text_(addText(*this, options.text, options.style)) {
    const double share = options.align == Align::Left ? 0 : options.align == Align::Right ? 1 : 0.5;
    text_->setAnchor({share, 0});
    // In a box from 10 to 110, left puts the text's left edge at 10, center its middle at 60, and
    // right its right edge at 110.
    text_->setPosition({options.bounds.xMin + share * options.bounds.width(), options.bounds.yMin});
}

void Label::setText(const std::string& text) {
    text_->setText(text);
}

void Label::setTextColor(Color color) {
    text_->setFillColor(color);
}

}  // namespace tw::ui
