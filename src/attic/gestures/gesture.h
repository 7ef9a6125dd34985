#pragma once

#include <string>
#include <vector>

#include "attic/gestures/gesture_tail.h"
#include "attic/gestures/stroke.h"
#include "runtime/display/text.h"

namespace tw::attic {

/// Sorts the strokes on the whole screen into gestures, from when it is made until `Exit`. It claims no touch.
class Gesture {
public:
    struct Options {
        bool timerFlag = false;        ///< strokes are cut twice a second, not when the finger lifts
        std::string openGestureAudio;  ///< the id of a sound to play while a finger moves
        bool openGestureTail = false;
        bool isText = false;  ///< a label shows the last gesture
    };

    Gesture(App& app, Options options);
    Gesture(const Gesture&) = delete;
    Gesture& operator=(const Gesture&) = delete;
    ~Gesture() { Exit(); }

    /// Oldest first.
    const std::vector<GestureTag>& GestureResult() const { return resultList_; }
    void ClearResultList() { resultList_.clear(); }

    /// Shows the label, by default in the middle of the screen.
    void setText(std::optional<Vec2> position = {});

    void Pause() { pause_ = true; }
    void Resume() { pause_ = false; }
    /// Also drops the results. Harmless when repeated.
    void Exit();

private:
    void touch(const TouchEvent& event);
    void sortStroke();

    App& app_;
    Options options_;
    bool pause_ = false;
    std::vector<Vec2> points_;
    std::vector<GestureTag> resultList_;
    Handle<GestureTail> tail_;
    Handle<Text> textGest_;
    Timer timer_;
    Connection touches_;
};

}  // namespace tw::attic
