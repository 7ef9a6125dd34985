#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/render/texture.h"

namespace tw::inline runtime {

/// One texture cut into frames, which count from 1.
class ImageSheet {
public:
    struct Frame {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        std::string name;  ///< optional
    };

    struct Options {
        std::vector<Frame> frames;
        /// The size of the whole sheet in the units of its frames. Absent: that of the texture.
        std::optional<Size> contentSize;
    };

    ImageSheet(std::shared_ptr<Texture> texture, Options options);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    int frameCount() const { return static_cast<int>(frames_.size()); }
    /// Throws for a number that the sheet lacks.
    const Frame& frame(int number) const;
    /// The first frame of that name.
    std::optional<int> frameNumber(std::string_view name) const;

    Size frameSize(int number) const { return {frame(number).width, frame(number).height}; }
    /// Where a frame lies, in texture coordinates.
    Bounds region(int number) const;

private:
    std::shared_ptr<Texture> texture_;
    std::vector<Frame> frames_;
    Size contentSize_;
    std::map<std::string, int, std::less<>> numbers_;
};

}  // namespace tw::inline runtime
