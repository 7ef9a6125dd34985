#pragma once

#include "frame/settings/screen.h"
#include "runtime/display/group.h"
#include "runtime/io/files.h"
#include "runtime/time/tweens.h"

namespace tw::inline frame {

/// The splash: the logo on white, over the whole safe area. No touch passes it.
class Logo : public Group {
public:
    Logo(Parent parent, const Screen& screen, Tweens& tweens);

    /// What it shows, which can be fetched before it is made.
    static FilePath picture();

    /// Lingers, fades, removes itself and then calls back.
    void destroy(Callback onComplete = {});

private:
    Tweens& tweens_;
};

}  // namespace tw::inline frame
