#pragma once

#include <span>
#include <string>
#include <vector>

#include "roles/bones.h"

namespace tw::roles {

/// A group of skeletons that one frame listener drives. Removing it ends them all; it starts out stopped.
class SpineCreator : public Group {
public:
    using ImageHook = decltype(SkeletonView::createImage);

    SpineCreator(Parent parent, App& app) : Group(parent), app_(app) {}

    /// A new skeleton in this group, with its images made. If that throws, nothing is left of it.
    SpineObject& createSpineCustom(const std::string& jsonFile, ImageHook createImage,
                                   std::span<const std::string> mixed = {});
    /// The same, showing the registered images of the folder `skinDir`.
    SpineObject& createSpine(const std::string& jsonFile, const std::string& skinDir,
                             std::span<const std::string> mixed = {});

    void start();
    void stop() { frames_.disconnect(); }
    bool isStarted() const { return frames_.connected(); }
    /// Paused time is dropped, not caught up.
    void setPause(bool pause) { pause_ = pause; }
    /// Adds to the speed, which starts at 1.
    void setTimeScale(double delta) { ratio_ += delta; }

    /// Takes a skeleton into this group and drives it.
    void addSpine(SpineObject& spine);
    /// Stops driving it and leaves it where it is. Answers whether it was driven.
    bool removeDancer(const SpineObject& spine);
    /// Hands every skeleton over, the last first.
    void transferTo(SpineCreator& other);
    /// Lets go of every skeleton: into `otherGroup` if there is one, or else off the screen.
    void clean(Group* otherGroup = nullptr);

private:
    void enterFrame();

    App& app_;
    std::vector<Handle<SpineObject>> objects_;
    Connection frames_;
    double ratio_ = 1;
    bool pause_ = false;
    bool firstTimeStep_ = true;
};

}  // namespace tw::roles
