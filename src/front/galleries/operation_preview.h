#pragma once

#include <optional>
#include <vector>

#include "car/document/car_document.h"
#include "car/record/operation_player.h"
#include "frame/scenes/my_scene.h"

namespace tw::front {

/// The steps that build a car which has no record: its parts one by one, in the document's order.
std::vector<car::BuildStep> stepsOf(const car::CarDocument& document);

/// Replays how a car was built, on a white sheet that covers the scene until its close button is released.
class OperationPreview : public Group {
public:
    static constexpr Milliseconds defaultTime = 250ms;

    struct Opening {
        std::optional<Vec2> from;  ///< where `moveIn` starts; `popup` only remembers it for that
        Milliseconds time = defaultTime;
        std::optional<Easing> easing;
        Callback onComplete;
    };

    /// Fades a new preview in over the scene, and then plays it.
    static OperationPreview& show(MyScene& ctx, const FilePath& dataPath);

    /// `dataPath` is a car's "record.json" or "data.json". For a record that is missing, the document beside it is
    /// played. With nothing that can be read, only the grid shows.
    OperationPreview(Parent parent, MyScene& ctx, const FilePath& dataPath);

    car::OperationPlayer& player() const { return *player_; }
    void play(Milliseconds interval = car::OperationPlayer::defaultInterval, Callback onComplete = {});

    // No touch is taken while it opens or closes.
    void popup(Opening opening);
    void popupWithCallBack(Callback onComplete) { popup({.onComplete = std::move(onComplete)}); }
    void moveIn(Opening opening);
    void onClose(Callback callback);
    void stopReceiveTouchEvent(bool stop);

    void clearSelf() { removeSelf(); }

private:
    void onRemove() override { stopReceiveTouchEvent(false); }
    void addPlayer(const FilePath& dataPath);
    void openFrom(TweenOptions start, Callback onComplete);

    App& app_;
    TransitionManager& transMgr_;
    Handle<car::OperationPlayer> player_;
    Handle<DisplayObject> topBlocker_;
    Vec2 slideStart_;
};

}  // namespace tw::front
