/*
 * Gathers triangles in memory and draws them with OpenGL ES in runs that share one state. Callers
 * choose a target, set a state, then add vertices and the corners that index them; nothing reaches
 * GL until a flush, which expands the corners into plain vertices, uploads them once and issues
 * one draw call per batch. Changing the target, clearing, reading back and destroying an image
 * each flush first, so that waiting triangles land where and when they were meant to. Images share
 * the GPU object's running total of texture memory and adjust it as they gain or lose mipmaps.
 */
#include "runtime/render/gpu.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <optional>
#include <span>

#include <GLES3/gl3.h>

namespace tw::inline runtime {
namespace {

/// A draw call that takes this long had the driver compile code for its state. One whose code is in memory or on the
/// disk takes a millisecond or two, and a few under load; compiling takes some tens. The first with a program takes
/// longer either way: up to twenty milliseconds and more where all is on the disk, under load.
constexpr auto compileTime = std::chrono::milliseconds(12);
constexpr auto firstCompileTime = std::chrono::milliseconds(28);

// The index into `samplers_`, from 0 to 3: mipmapped but not tiled gives 2, both give 3. Setup and
// drawing must both go through it to agree on the order.
size_t samplerFor(bool isMipmapped, bool isTiled) {
    return (isMipmapped ? 2 : 0) + (isTiled ? 1 : 0);
}

void setUpSampler(GLuint sampler, bool isMipmapped, bool isTiled) {
    // Blending between two levels would double the cost of every pixel in software.
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, isMipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glSamplerParameteri(sampler, axis, isTiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

// An image of 256 x 100 with mipmaps gives 1 | 0 | 4 = 5.
int kindOf(const GpuImage* image) {
    if (!image) return -1;
    // A power of two shares no bit with the number below it: 256 & 255 is 0, but 100 & 99 is 96.
    const auto isPowerOfTwo = [](int length) { return (length & (length - 1)) == 0; };
    const PixelSize size = image->size();
    return (isPowerOfTwo(size.width) ? 1 : 0) | (isPowerOfTwo(size.height) ? 2 : 0) | (image->isMipmapped() ? 4 : 0);
}

const void* atOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): how GL takes a buffer offset
}

// Needs the vertex array and the buffer bound, as GL records both with the pointer. Types other
// than float are normalised, so a colour byte of 255 reaches the shader as 1.0.
void describeAttribute(Program::Attribute attribute, GLint components, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(Gpu::Vertex), atOffset(offset));
}

GLenum toGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SrcColor: return GL_SRC_COLOR;
        case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::DstColor: return GL_DST_COLOR;
        case BlendFactor::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstAlpha: return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
    }
    return GL_ONE;
}

// Replacing needs no blending at all, so it is switched off rather than given factors; any other
// mode has to switch it on again.
void blendWith(BlendMode mode) {
    if (mode == BlendMode::replace()) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(toGl(mode.srcColor), toGl(mode.dstColor), toGl(mode.srcAlpha), toGl(mode.dstAlpha));
}

}  // namespace

GpuImage::GpuImage(Gpu& gpu, PixelSize size) : GpuImage(gpu, size, nullptr) {}

GpuImage::GpuImage(Gpu& gpu, const Bitmap& premultiplied)
    : GpuImage(gpu, premultiplied.size(), premultiplied.pixels().data()) {
    isOpaque_ = premultiplied.isOpaque();
    hasClearBorder_ = premultiplied.hasClearBorder();
}

// Null pixels reserve storage without filling it. The size is checked before any GL object is made
// or memory counted.
GpuImage::GpuImage(Gpu& gpu, PixelSize size, const Pixel* pixels) : gpu_(gpu), size_(size) {
    require(gpu.canHold(size), "a texture of {} x {} pixels is too large", size.width, size.height);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Or the driver sets memory aside for mipmaps that may never be made.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    gpu_.textureMemory_ += memory();
}

GpuImage::~GpuImage() {
    gpu_.flush();  // waiting triangles may show it
    gpu_.textureMemory_ -= memory();
    // GL ignores the name 0, so an image that was never a target needs no check here.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void GpuImage::makeMipmaps() {
    if (isMipmapped_) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glGenerateMipmap(GL_TEXTURE_2D);
    setMipmapped(true);
}

// The levels must run from half size down to 1 x 1, since level 0 is already there and GL treats a
// texture with a gap in its chain as incomplete when a mipmap filter samples it.
void GpuImage::makeMipmaps(std::span<const Bitmap> levels) {
    if (isMipmapped_) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    for (GLint level = 1; const Bitmap& each : levels) {
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA8, each.width(), each.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     each.pixels().data());
    }
    setMipmapped(true);
}

Bitmap GpuImage::read() {
    gpu_.setTarget(this, size_);
    Bitmap bitmap = gpu_.read();
    bitmap.unpremultiply();
    return bitmap;
}

// Mipmaps add about a third: 256 x 256 pixels of four bytes take 262144 bytes, and 349525 with
// them. Starting from `sizeof` keeps the product in `size_t`, beyond the range of int.
size_t GpuImage::memory() const {
    const size_t topLevel = sizeof(Pixel) * size_.width * size_.height;
    return isMipmapped_ ? topLevel * 4 / 3 : topLevel;
}

// The old size must be subtracted before the flag changes and the new one added after, because
// `memory()` depends on the flag.
void GpuImage::setMipmapped(bool isMipmapped) {
    gpu_.textureMemory_ -= memory();
    isMipmapped_ = isMipmapped;
    gpu_.textureMemory_ += memory();
}

Gpu::Gpu() {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide_);
    require(maxSide_ > 0, "there is no OpenGL context to draw with");

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // The vertex array remembers the buffer by name, so these descriptions stay valid when
    // `upload` gives that buffer new storage.
    describeAttribute(Program::Position, 2, GL_FLOAT, offsetof(Vertex, x));
    describeAttribute(Program::TexCoord, 2, GL_FLOAT, offsetof(Vertex, u));
    describeAttribute(Program::Tint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    glGenSamplers(4, samplers_.data());
    for (const bool isMipmapped : {false, true}) {
        for (const bool isTiled : {false, true}) {
            setUpSampler(samplers_[samplerFor(isMipmapped, isTiled)], isMipmapped, isTiled);
        }
    }
}

// Every image must be gone by now, as its destructor flushes this object and updates its memory
// count.
Gpu::~Gpu() {
    glDeleteSamplers(4, samplers_.data());
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void Gpu::setTarget(GpuImage* image, PixelSize size) {
    flush();
    // The framebuffer is made the first time an image becomes a target, and kept until the image
    // is destroyed.
    if (image && image->framebuffer_ == 0) {
        glGenFramebuffers(1, &image->framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, image->framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image->texture_, 0);
    }
    // Drawing changes only the top level, so the reduced copies would be stale; without the flag,
    // `makeMipmaps` will build them anew.
    if (image) image->setMipmapped(false);
    glBindFramebuffer(GL_FRAMEBUFFER, image ? image->framebuffer_ : 0);
    glViewport(0, 0, size.width, size.height);
    targetSize_ = size;
    isWindowTarget_ = image == nullptr;
}

// The scissor test is off outside a flush, so this covers the whole target and not just the last
// box.
void Gpu::clear(Pixel premultiplied) {
    flush();
    const auto share = [](uint8_t level) { return static_cast<float>(level) / 255; };
    glClearColor(share(premultiplied.r), share(premultiplied.g), share(premultiplied.b), share(premultiplied.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

Bitmap Gpu::read() {
    flush();
    Bitmap bitmap(targetSize_);
    glReadPixels(0, 0, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels().data());
    return bitmap;
}

// Extends the last batch if the state is equal, otherwise opens one at the current corner. A flush
// empties the batches, so the state must be set again after it, and before any corner is added.
void Gpu::setState(const State& state) {
    if (batches_.empty() || batches_.back().state != state) batches_.push_back({state, corners_.size()});
}

void Gpu::flush() {
    if (batches_.empty()) return;
    // Mesa's software renderer fills whole rectangles at once, but only those of unindexed triangles.
    unfolded_.clear();
    unfolded_.reserve(corners_.size());
    // Two triangles with corners 0, 1, 2, 2, 1, 3 turn four vertices into six, so that a batch's
    // corner positions are also its positions in the buffer.
    for (const uint32_t corner : corners_) unfolded_.push_back(vertices_[corner]);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    upload(std::as_bytes(std::span(unfolded_)));

    // Most pictures are drawn as they are, and the multiplication is a good part of a pixel's cost in software.
    const auto isWhite = [](const Vertex& vertex) { return vertex.color == Pixel{255, 255, 255, 255}; };
    // Starts empty, so the first batch sets everything and relies on nothing that other GL calls
    // left bound since the last flush.
    std::optional<State> applied;
    for (size_t i = 0; i < batches_.size(); ++i) {
        const size_t first = batches_[i].firstCorner;
        // A batch ends where the next begins: with starts 0, 6 and 18 and 24 corners in all, the
        // ranges are 0 to 6, 6 to 18 and 18 to 24.
        const size_t end = i + 1 < batches_.size() ? batches_[i + 1].firstCorner : corners_.size();
        State state = batches_[i].state;
        const auto corners = std::span(unfolded_).subspan(first, end - first);
        if (state.untinted && std::ranges::all_of(corners, isWhite)) state.program = state.untinted;
        const BlendMode& blend = state.blendMode;
        // Recorded after the choice of program above, so the set names the one really used.
        kindsDrawn_.insert({.program = state.program,
                            .blend = {blend.srcColor, blend.dstColor, blend.srcAlpha, blend.dstAlpha},
                            .isWindow = isWindowTarget_,
                            .isTiled = state.isTiled,
                            .inputs = {kindOf(state.inputs[0]), kindOf(state.inputs[1])}});
        apply(state, applied ? &*applied : nullptr);
        applied = state;
        using Watch = std::chrono::steady_clock;
        // The clock starts after `apply`, so only the draw call itself is measured.
        const Watch::time_point start = watchesCompiles_ ? Watch::now() : Watch::time_point{};
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(end - first));
        // Must be asked before `noteDrawn`: a program's first call may take 20 ms without being
        // noted, while a later one of 20 ms is.
        const auto limit = state.program->hasDrawn() ? compileTime : firstCompileTime;
        state.program->noteDrawn();
        if (watchesCompiles_ && Watch::now() - start >= limit &&
            std::ranges::find(compiled_, state.program) == compiled_.end()) {
            compiled_.push_back(state.program);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    drawCalls_ += std::ssize(batches_);
    discard();
}

void Gpu::upload(std::span<const std::byte> vertices) {
    // Into storage of its own, which no drawing can use yet, and so with no wait: Mesa's software renderer looks
    // through the drawings of every context of the display before it hands out memory with one (see
    // `sideContextsLikeCurrent`), which a context drawing on another thread may be freeing as it looks.
    const auto bytes = std::ssize(vertices);
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    constexpr GLbitfield access = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT | GL_MAP_UNSYNCHRONIZED_BIT;
    if (void* storage = glMapBufferRange(GL_ARRAY_BUFFER, 0, bytes, access)) {
        std::memcpy(storage, vertices.data(), vertices.size());
        glUnmapBuffer(GL_ARRAY_BUFFER);
    } else {
        // Mapping can fail, and then GL copies the vertices itself.
        glBufferData(GL_ARRAY_BUFFER, bytes, vertices.data(), GL_STREAM_DRAW);
    }
}

// The three go together, since batches point into the corners and corners into the vertices.
void Gpu::discard() {
    vertices_.clear();
    corners_.clear();
    batches_.clear();
}

// Sets only what differs from the state before, or everything when `before` is null.
void Gpu::apply(const State& state, const State* before) const {
    const auto differs = [&](auto... fields) { return !before || ((state.*fields != before->*fields) || ...); };

    if (differs(&State::program, &State::uniforms)) state.program->use(state.uniforms);
    if (differs(&State::blendMode)) blendWith(state.blendMode);
    if (differs(&State::scissor)) {
        const PixelBox& box = state.scissor;
        (box == PixelBox{.size = targetSize_} ? glDisable : glEnable)(GL_SCISSOR_TEST);
        glScissor(box.x, box.y, box.size.width, box.size.height);
    }
    if (!differs(&State::inputs, &State::isTiled)) return;
    for (GLuint unit = 0; unit < state.inputs.size(); ++unit) {
        const GpuImage* image = state.inputs[unit];
        if (!image) continue;
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, image->texture_);
        // A bound sampler overrides the texture's own filter and wrapping. The mipmap flag is read
        // at the flush, so triangles gathered before `makeMipmaps` use the mipmaps too.
        glBindSampler(unit, samplers_[samplerFor(image->isMipmapped_, state.isTiled)]);
    }
}

}  // namespace tw::inline runtime
