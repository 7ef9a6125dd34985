#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/app.h"
#include "frame/settings/assets.h"
#include "runtime/display/text.h"

namespace tw::lab {

inline constexpr Size letterFrame{180, 216};

/// The characters of a UTF-8 text, each as its own bytes. A byte that begins no whole character stands alone.
std::vector<std::string> splitCharacters(std::string_view utf8);

/// One big letter in front of a frame.
class Letter : public Group {
public:
    Letter(Parent parent, App& app, std::string name, Color color)
        : Group(parent),
          name(std::move(name)),
          gridline(add<ImageRect>(FilePath(image("/scene/draw/gridline.png")), letterFrame)),
          letter(add<Text>({.text = this->name, .font = app.config.font, .fontSize = 200, .color = color})) {
        letter->setY(-0.08 * letter->height());
    }

    const std::string name;  ///< one character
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
