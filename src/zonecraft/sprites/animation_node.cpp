/*
 * Builds animations from document entries and plays them on a sprite. Loading joins the sprite's
 * settings, the frame list and the image sheet, and refuses a result without sheet frames, which
 * the playing code relies on. A node then waits out each frame's delay, shows the next frame and
 * announces it. Since listeners may remove the sprite during an announcement, the node's members
 * are touched afterwards only if it is known to be alive.
 */
#include "zonecraft/sprites/animation_node.h"

#include "zonecraft/level_runtime.h"
#include "zonecraft/sprites/sprite.h"
#include "zonecraft/sprites/sprite_factory.h"

namespace tw::zonecraft {

namespace {

// The key is chosen for each setting by itself, so one entry may mix both forms: with "AnimSpeed"
// but no "AnimLoop", the delay comes from "AnimSpeed" and looping from "Loop".
ZCAnimation withSettings(const ZCDictionary& properties) {
    const auto key = [&](const char* first, const char* fallback) { return properties.has(first) ? first : fallback; };
    return {.zcRepetitions = properties.wholeForKey(key("AnimRepetitions", "Repetitions")),
            .zcLoop = properties.boolForKey(key("AnimLoop", "Loop")),
            .zcRestoreOriginalFrame = properties.boolForKey(key("AnimRestoreOriginalFrame", "RestoreOriginalFrame")),
            .zcDelayPerUnit = Seconds(properties.floatForKey(key("AnimSpeed", "DelayPerUnit"))),
            .zcAnimAtStart = properties.boolForKey(key("AnimAtStart", "StartAtLaunch"))};
}

// An entry that is no dictionary is left out, so the frames after it move down by one number.
// Without a list the result is empty.
std::vector<ZCAnimationFrameInfo> framesOf(const ZCDictionary& entry) {
    std::vector<ZCAnimationFrameInfo> frames;
    const ZCArray* list = entry.arrayForKey("Frames");
    for (size_t position = 1; list && position <= list->count(); ++position) {
        if (const ZCDictionary* frame = list->dictAtIndex(position)) {
            frames.push_back(ZCAnimationFrameInfo::frameWithDictionary(*frame));
        } else {
            printLine("ERROR: Frame info is nil.");
        }
    }
    return frames;
}

void printMissingAnimation() {
    printLine("ERROR: Animation info is nil. Probably animation could not be found.");
    printLine(
        "ERROR: Probably Framecraft document where this animation was created is in older format. Open it with latest "
        "version of Framecraft and re-save it.");
}

}  // namespace

ZCAnimationFrameInfo ZCAnimationFrameInfo::frameWithDictionary(const ZCDictionary& entry) {
    const ZCDictionary* notifications = entry.dictForKey("notifications");
    return {.zcDelayPerUnit = entry.floatForKey("delayPerUnit"),
            .zcFrameName = entry.stringForKey("spriteframe"),
            .zcNotifications = notifications ? notifications->tableWithKeysAndObjects() : ZCScalarTable{},
            .zcOffset = entry.pointForKey("offset"),
            .zcRect = entry.rectForKey("Frame"),
            .zcFrameOffset = entry.pointForKey("TextureOffset"),
            .zcRectIsRotated = entry.boolForKey("IsRotated"),
            .zcFrameSize = entry.sizeForKey("SpriteSize")};
}

std::optional<ZCAnimation> ZCAnimation::load(LevelRuntime& levels, const ZCDictionary& properties,
                                             const std::string& document) {
    const auto name = properties.optionalString(properties.has("AnimName") ? "AnimName" : "UniqueName");
    if (!name) return std::nullopt;
    const ZCDictionary* entry = levels.documents.dictionaryForAnimationNamed(*name, document);
    if (!entry) {
        printMissingAnimation();
        return std::nullopt;
    }
    const auto* options = levels.documents.sheetOptionsForImageNamed(entry->stringForKey("SheetName"), document);
    if (!options) return std::nullopt;

    ZCAnimation animation = withSettings(properties);
    animation.zcUniqueName = *name;
    animation.zcFrames = framesOf(*entry);
    animation.sheet = newImageSheet(levels, entry->stringForKey("SheetImage"), *options);
    // This reads zcFrames, so the frames must be filled in before it.
    animation.sheetFrames = animation.frameTableFromSheetImageOptionsBasedOnNames(*options);
    // Sheet frames are found only by way of zcFrames, so a table that is not empty also proves
    // that there is a frame 1 to play.
    if (!animation.sheet || animation.sheetFrames.empty()) return std::nullopt;
    return animation;
}

// With animation frames a, b and a sheet holding b, a, the table is 2, 1. A name missing from the
// sheet adds nothing and a repeated one adds several numbers, so the table's length may differ
// from frameCount().
std::vector<int> ZCAnimation::frameTableFromSheetImageOptionsBasedOnNames(const ImageSheet::Options& options) const {
    std::vector<int> numbers;
    for (const ZCAnimationFrameInfo& frame : zcFrames) {
        for (size_t i = 0; i < options.frames.size(); ++i) {
            if (options.frames[i].name == frame.zcFrameName) numbers.push_back(static_cast<int>(i) + 1);
        }
    }
    return numbers;
}

// Frames of 1 and 2 units at 0.1 seconds a unit make 0.3 seconds. Playing can take longer, because
// enterFrame drops the time by which a frame overran.
Seconds ZCAnimation::animationTime() const {
    Seconds total{};
    for (const ZCAnimationFrameInfo& frame : zcFrames) total += frame.zcDelayPerUnit * zcDelayPerUnit;
    return total;
}

void ZCAnimationNode::show() const {
    if (!inForce_) return;
    // A table shorter than the frame list repeats its last entry: with 3 sheet frames, frame 5
    // shows the third.
    const int number = animation.sheetFrames[std::min<size_t>(currentFrame_, animation.sheetFrames.size()) - 1];
    sprite_.showFrame(animation.sheet, number);
    sprite_.setSize(animation.sheet->frameSize(number));
}

void ZCAnimationNode::setCurrentFrame(int frame) {
    if (frame >= 1 && frame <= frameCount()) currentFrame_ = frame;
    show();
}

void ZCAnimationNode::prepare() {
    // This comes before setCurrentFrame, since show does nothing for a node that is not in force.
    inForce_ = true;
    paused = true;
    setCurrentFrame(1);
}

void ZCAnimationNode::yield() {
    inForce_ = false;
}

void ZCAnimationNode::stopAnimation() {
    paused = true;
    // Set directly and not through setCurrentFrame, so that the last picture stays unless the
    // original frame is to be restored.
    currentFrame_ = 1;
    repetitionsPerformed_ = 0;
    if (animation.zcRestoreOriginalFrame) show();
}

void ZCAnimationNode::enterFrame(Seconds now) {
    if (paused) return;
    const auto before = std::exchange(lastEventTime_, now);
    // The first unpaused call only notes the time, as there is nothing yet to measure from.
    if (!before) return;
    elapsedFrameTime_ += now - *before;
    const Seconds delay = animation.zcFrames[currentFrame_ - 1].zcDelayPerUnit * animation.zcDelayPerUnit;
    if (elapsedFrameTime_ + Clock::tolerance < delay) return;

    elapsedFrameTime_ = {};
    const bool runComplete = currentFrame_ == frameCount();
    // The end of a run is announced before frame 1 of the next. On false the node may no longer
    // exist, so none of its members may be used.
    if (runComplete && !finishRun()) return;
    setCurrentFrame(runComplete ? 1 : currentFrame_ + 1);
    // A copy, since a listener may remove the sprite and this node with it.
    const ZCScalarTable userInfo = animation.zcFrames[currentFrame_ - 1].zcNotifications;
    sprite_.announce(*this, &SpriteNotifications::animationFrame, userInfo);
}

bool ZCAnimationNode::finishRun() {
    if (!sprite_.announce(*this, &SpriteNotifications::animationHasEnded)) return false;
    // Runs are counted only when not looping. With 3 repetitions the count reaches 1 and 2 and
    // goes on, then 3 and stops; with 0 it stops after the first run. A listener may have given
    // the picture to another animation, and then inForce_ ends the step here.
    if (animation.zcLoop || ++repetitionsPerformed_ < animation.zcRepetitions) return inForce_;
    stopAnimation();
    return false;
}

}  // namespace tw::zonecraft
