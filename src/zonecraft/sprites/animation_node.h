#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/base/units.h"
#include "runtime/render/image_sheet.h"
#include "zonecraft/notifications.h"

namespace tw::zonecraft {

class LevelRuntime;

struct ZCAnimationFrameInfo {
    static ZCAnimationFrameInfo frameWithDictionary(const ZCDictionary& entry);

    double zcDelayPerUnit = 0;  ///< how many of the animation's delay units it is shown for
    std::string zcFrameName;
    ZCScalarTable zcNotifications;  ///< sent along when it is reached
    // The sheet editor's own figures, which nothing here needs.
    Vec2 zcOffset;
    ZCRect zcRect;
    Vec2 zcFrameOffset;
    bool zcRectIsRotated = false;
    Size zcFrameSize;
};

/// A frame animation of a sprite-sheet document, with the settings of one sprite and its image sheet.
struct ZCAnimation {
    /// `properties` name it and bring the settings, under the keys of a sprite's entry or of an animation's.
    /// Absent, with console lines, when the animation or its sheet cannot be had.
    static std::optional<ZCAnimation> load(LevelRuntime& levels, const ZCDictionary& properties,
                                           const std::string& document);

    std::string zcUniqueName;
    std::vector<ZCAnimationFrameInfo> zcFrames;
    int zcRepetitions = 0;  ///< 0 counts as 1
    bool zcLoop = false;
    bool zcRestoreOriginalFrame = false;
    Seconds zcDelayPerUnit{};
    bool zcAnimAtStart = false;
    std::shared_ptr<const ImageSheet> sheet;
    std::vector<int> sheetFrames;  ///< never empty

    /// For each frame in turn, the number of every sheet frame of its name.
    std::vector<int> frameTableFromSheetImageOptionsBasedOnNames(const ImageSheet::Options& options) const;
    /// Of one run.
    Seconds animationTime() const;
};

/// Steps one animation on one sprite, a frame a step at most.
class ZCAnimationNode : public Tracked {
public:
    ZCAnimationNode(ZCAnimation animation, ZCSprite& sprite) : animation(std::move(animation)), sprite_(sprite) {}

    const ZCAnimation animation;
    bool paused = true;

    int frameCount() const { return static_cast<int>(animation.zcFrames.size()); }
    /// From 1.
    int currentFrame() const { return currentFrame_; }
    /// A number outside the frames only shows the current one again.
    void setCurrentFrame(int frame);

    /// Takes over the sprite's picture: frame 1, paused.
    void prepare();
    /// Leaves the picture to another animation.
    void yield();
    void stopAnimation();
    /// Paused time counts too, so a frame whose delay ran out meanwhile is left at once.
    void enterFrame(Seconds now);

private:
    void show() const;
    /// Whether another run follows.
    bool finishRun();

    ZCSprite& sprite_;
    bool inForce_ = false;
    int currentFrame_ = 1;
    int repetitionsPerformed_ = 0;
    Seconds elapsedFrameTime_{};
    std::optional<Seconds> lastEventTime_;
};

}  // namespace tw::zonecraft
