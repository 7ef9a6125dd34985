/*
 * Keeps one texture with its list of frames and answers where each lies in it. The constructor
 * settles the size that frames are measured against and indexes their names; lookups by number go
 * through `frame`, whose check comes before the list is indexed.
 */
#include "runtime/render/image_sheet.h"

namespace tw::inline runtime {

ImageSheet::ImageSheet(std::shared_ptr<Texture> texture, Options options)
    : texture_(std::move(texture)), frames_(std::move(options.frames)) {
    require(texture_, "an image sheet needs a texture");
    const Size given = options.contentSize.value_or(Size{});
    // A size with a zero or negative side counts as absent, so that `region` never divides by it.
    contentSize_ = given.width > 0 && given.height > 0 ? given : texture_->size();
    for (int number = 1; number <= frameCount(); ++number) {
        // `emplace` keeps an existing entry, so the lowest number wins a repeated name.
        if (!frame(number).name.empty()) numbers_.emplace(frame(number).name, number);
    }
}

const ImageSheet::Frame& ImageSheet::frame(int number) const {
    require(number >= 1 && number <= frameCount(), "the sheet {} has no frame {}", texture_->label(), number);
    return frames_[number - 1];
}

std::optional<int> ImageSheet::frameNumber(std::string_view name) const {
    const auto found = numbers_.find(name);
    return found == numbers_.end() ? std::nullopt : std::optional(found->second);
}

Bounds ImageSheet::region(int number) const {
    const Frame& cut = frame(number);
    // With a sheet 200 wide, a frame at x 50 that is 100 wide spans 0.25 to 0.75.
    return {cut.x / contentSize_.width, cut.y / contentSize_.height, (cut.x + cut.width) / contentSize_.width,
            (cut.y + cut.height) / contentSize_.height};
}

}  // namespace tw::inline runtime
