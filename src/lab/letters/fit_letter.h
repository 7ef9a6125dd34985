#pragma once

#include <vector>

#include "frame/app.h"
#include "frame/time/timer_manager.h"
#include "frame/time/transition_manager.h"
#include "lab/letters/letters.h"
#include "roles/spine_object.h"

namespace tw::lab {

/// A word game: the letters of the course's name tumble onto the floor and the character, and the child drags each
/// back into a slot that fits it. Then buttons offer the road game. It has the physics world to itself until it is
/// removed, and must lie at the origin of the screen.
class FitLetter : public Group {
public:
    struct Options {
        RoadGameParams info;  ///< for the road game; every character of its course name is a letter
        Color fruitColor;
    };

    FitLetter(Parent parent, App& app, Options options);

    /// Makes the character's materials solid.
    void addRole(roles::SpineObject& role, double scaleRatio);
    void appear();
    /// A hook for speaking the word, which is silent and never calls back.
    void pronounce(const Callback&) {}
    /// The ending; the game calls it itself.
    void fitComplete();

    const std::vector<WordLetter*>& letters() const { return letters_; }
    const std::vector<LetterSlot*>& slots() const { return slots_; }

private:
    void onRemove() override;

    void addWalls();
    void addLetters(Color color);
    void addButtons();
    /// Moves every letter sideways, and calls back once.
    void moveLetters(Milliseconds time, const std::function<double(size_t index)>& xOf, Callback onArrived);
    void letFall();
    void showButtons();

    void pickUp(WordLetter& letter);
    void drop(WordLetter& letter, const TouchEvent& event);
    void fitInto(WordLetter& letter, LetterSlot& slot);
    void kickOut(WordLetter& letter);
    void showHints();

    App& app_;
    RoadGameParams info_;
    TimerManager timerMgr_;
    TransitionManager transMgr_;
    Handle<Group> bottomWord_;
    Handle<Group> topWord_;
    Handle<Group> buttons_;
    std::vector<WordLetter*> letters_;
    std::vector<LetterSlot*> slots_;
    Handle<DisplayObject> role_;
    size_t count_ = 0;  ///< of the letters that sit in a slot
};

}  // namespace tw::lab
