#pragma once

#include "frame/app.h"

namespace tw::lab {

/// A pair of scissors that snips about its origin. It is made hidden.
class Scissor : public Group {
public:
    Scissor(Parent parent, App& app);

    void startDrag();
    void pauseCut();
    void clear() { removeSelf(); }

private:
    void open(double share);

    App& app_;
    Tween snipping_;
};

}  // namespace tw::lab
