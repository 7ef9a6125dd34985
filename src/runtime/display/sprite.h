#pragma once

#include <string>
#include <vector>

#include "runtime/base/units.h"
#include "runtime/display/image_rect.h"

namespace tw::inline runtime {

/// An image that runs through frames of a sheet, at the size of the frame that it shows. It starts paused on the
/// first frame of its first sequence. While it plays, it reads its frame off the clock, so it costs nothing unseen.
class Sprite : public ImageRect {
public:
    struct Sequence {
        std::string name;
        std::vector<int> frames;  ///< numbers in the sheet
        /// Of one run. 0: a frame every step.
        Milliseconds time{};
        /// 0: for ever.
        int loopCount = 0;
        /// Null: the sprite's own.
        std::shared_ptr<const ImageSheet> sheet;
    };

    /// A sequence without frames shows the first of its sheet.
    Sprite(Parent parent, const std::shared_ptr<const ImageSheet>& sheet, std::vector<Sequence> sequences);

    const Sequence& sequence() const { return sequences_[current_]; }
    /// Pauses on its first frame. Throws for a name that it lacks.
    void setSequence(std::string_view name);

    /// Counted within the sequence, from 1.
    int frame() const;
    int numFrames() const { return static_cast<int>(sequence().frames.size()); }
    /// A number out of range is taken as the nearest end.
    void setFrame(int frame);
    int sheetFrame() const final { return sequence().frames[frame() - 1]; }

    /// Goes on from where it is, or starts again after its last run.
    void play();
    void pause();
    bool isPlaying() const { return playingSince_ && !hasEnded(); }

protected:
    Bounds extent() const override;
    Paint fillPaint(Painter& painter, double pixelsPerUnit) const override;

private:
    void select(size_t sequence);
    Milliseconds now() const;
    /// In frames, over all runs.
    double progress() const;
    bool hasEnded() const;

    std::vector<Sequence> sequences_;
    size_t current_ = 0;
    double startingProgress_ = 0;
    std::optional<Milliseconds> playingSince_;
};

}  // namespace tw::inline runtime
