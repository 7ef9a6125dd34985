#pragma once

#include <string>

#include "frame/app.h"
#include "frame/settings/assets.h"
#include "runtime/display/text.h"

namespace tw::lab {

inline constexpr Size letterFrame{180, 216};

/// One big letter in front of a frame.
class Letter : public Group {
public:
    Letter(Parent parent, App& app, char name, Color color)
        : Group(parent),
          name(name),
          gridline(add<ImageRect>(FilePath(image("/scene/draw/gridline.png")), letterFrame)),
          letter(add<Text>({.text = std::string(1, name), .font = app.config.font, .fontSize = 200, .color = color})) {
        letter->setY(-0.08 * letter->height());
    }

    const char name;
    const Handle<ImageRect> gridline;
    const Handle<Text> letter;
    /// Where the letter of this place stands when the word is set close.
    double letterPosX = 0;
};

/// A letter that falls and is dragged.
class WordLetter : public Letter {
public:
    using Letter::Letter;

    Tween turning;
    Timer hint;
};

/// A place in the word. Its own letter is the hint.
class LetterSlot : public Letter {
public:
    using Letter::Letter;

    bool isIdle = true;
};

}  // namespace tw::lab
