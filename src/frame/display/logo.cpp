#include "frame/display/logo.h"

#include "frame/settings/assets.h"
#include "frame/touch/touch_record.h"
#include "runtime/display/image_rect.h"

namespace tw::inline frame {

Logo::Logo(Parent parent, const Screen& screen, Tweens& tweens) : Group(parent), tweens_(tweens) {
    constexpr Size pictureSize{369, 161};
    setPosition(screen.center());
    add<Rect>(screen.size()).setFillColor(Color::white());
    add<ImageRect>(picture(), pictureSize);
    touch.add(TOUCH_BLOCKER);
    tap.add([](const TapEvent&) { return true; });
}

FilePath Logo::picture() {
    return FilePath(image("/logo/logo.png"));
}

void Logo::destroy(Callback onComplete) {
    tweens_.to(*this, {.time = 300ms, .delay = 1000ms, .alpha = 0, .onComplete = [this, onComplete] {
                           removeSelf();
                           if (onComplete) onComplete();
                       }});
}

}  // namespace tw::inline frame
