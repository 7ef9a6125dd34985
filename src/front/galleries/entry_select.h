#pragma once

#include "frame/scenes/my_scene.h"
#include "ui/overlays/trans.h"

namespace tw::front {

/// Asks what to do with a car of a gallery: edit it, race it, or nothing. It is gone before any answer is reported.
class EntrySelect : public ui::Trans {
public:
    /// Any may be empty.
    struct Options {
        Callback cancelCall;
        Callback editCall;
        Callback raceCall;
    };

    /// Open it with `popup`.
    static EntrySelect& create(MyScene& ctx, Group& parent, Options options) {
        return parent.add<EntrySelect>(ctx, std::move(options));
    }

    EntrySelect(Parent parent, MyScene& ctx, Options options);

private:
    /// `side` is -1 for the left and 1 for the right.
    void addChoice(const SoundManager& sndMgr, std::string_view picture, int side, const Callback& call);
    void answer(const Callback& call);
};

}  // namespace tw::front
