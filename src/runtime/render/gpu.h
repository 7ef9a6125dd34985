#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "runtime/render/bitmap.h"
#include "runtime/render/blend_mode.h"
#include "runtime/render/program.h"

namespace tw::inline runtime {

class Gpu;

/// Whole pixels, counted from a target's first row and column as GL stores them.
struct PixelBox {
    int x = 0;
    int y = 0;
    PixelSize size;

    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

/// A GL texture, premultiplied and with its top row first, that can also be drawn into.
class GpuImage {
public:
    /// With undefined content.
    GpuImage(Gpu& gpu, PixelSize size);
    GpuImage(Gpu& gpu, const Bitmap& premultiplied);
    ~GpuImage();
    GpuImage(const GpuImage&) = delete;
    GpuImage& operator=(const GpuImage&) = delete;

    PixelSize size() const { return size_; }
    bool isOpaque() const { return isOpaque_; }
    bool hasClearBorder() const { return hasClearBorder_; }
    bool isMipmapped() const { return isMipmapped_; }
    /// Makes the reduced copies that keep it from shimmering. They last until it is drawn into.
    void makeMipmaps();
    /// The same from `Bitmap::mipmapLevels` of its pixels, premultiplied, which costs the GPU no drawing.
    void makeMipmaps(std::span<const Bitmap> levels);
    /// Its pixels, no longer premultiplied. It becomes the GPU's target.
    Bitmap read();

private:
    friend class Gpu;

    GpuImage(Gpu& gpu, PixelSize size, const Pixel* pixels);
    size_t memory() const;
    void setMipmapped(bool isMipmapped);

    Gpu& gpu_;
    PixelSize size_;
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
    bool isMipmapped_ = false;
    bool isOpaque_ = false;
    bool hasClearBorder_ = false;
};

/// Gathers triangles and hands them to GL in as few calls as their order allows.
class Gpu {
public:
    struct Vertex {
        float x, y;  ///< from -1 to 1 across the target
        float u, v;
        Pixel color;  ///< premultiplied
    };

    /// All that triangles must have in common to share a draw call.
    struct State {
        const Program* program = nullptr;
        /// The same without the tint, for a batch whose every tint is white. Optional.
        const Program* untinted = nullptr;
        std::array<const GpuImage*, 2> inputs{};
        bool isTiled = false;
        BlendMode blendMode;
        PixelBox scissor;
        Program::Uniforms uniforms;

        friend bool operator==(const State&, const State&) = default;
    };

    /// What Mesa's software renderer makes code of its own for: a draw call's program and blend, whether it draws
    /// into the window, and of each picture whether its sides are powers of two and whether it has mipmaps.
    struct Kind {
        const Program* program = nullptr;
        std::array<BlendFactor, 4> blend{};
        bool isWindow = false;
        bool isTiled = false;
        std::array<int, 2> inputs{};  ///< bits: across a power of two, down one, with mipmaps; -1 for none

        friend auto operator<=>(const Kind&, const Kind&) = default;
    };

    Gpu();
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    bool canHold(PixelSize size) const { return size.width <= maxSide_ && size.height <= maxSide_; }
    size_t textureMemory() const { return textureMemory_; }
    /// Since the start.
    int64_t drawCalls() const { return drawCalls_; }
    /// Of every draw call since the start.
    const std::set<Kind>& kindsDrawn() const { return kindsDrawn_; }

    /// Null is the window.
    void setTarget(GpuImage* image, PixelSize size);
    void clear(Pixel premultiplied);
    /// The target's pixels as they are stored.
    Bitmap read();

    /// Holds for the triangles that follow.
    void setState(const State& state);
    /// The number that the next vertex will get.
    uint32_t vertexCount() const { return static_cast<uint32_t>(vertices_.size()); }
    void addVertex(const Vertex& vertex) { vertices_.push_back(vertex); }
    void addCorner(uint32_t vertex) { corners_.push_back(vertex); }
    void flush();
    /// Drops the triangles that wait, undrawn.
    void discard();

    /// Has every draw call timed, to note those of its programs for which the driver compiled code then.
    void watchCompiles(bool watches) { watchesCompiles_ = watches; }
    /// Those noted since the last call, each once.
    std::vector<const Program*> takeCompiled() { return std::exchange(compiled_, {}); }

private:
    friend class GpuImage;

    struct Batch {
        State state;
        size_t firstCorner = 0;
    };

    void apply(const State& state, const State* before) const;
    /// Into the vertex buffer, which is bound.
    static void upload(std::span<const std::byte> vertices);

    std::vector<Vertex> vertices_;
    std::vector<uint32_t> corners_;
    std::vector<Vertex> unfolded_;  ///< one for each corner, as drawn
    std::vector<Batch> batches_;
    PixelSize targetSize_;
    bool isWindowTarget_ = true;
    std::set<Kind> kindsDrawn_;
    unsigned vertexArray_ = 0;
    unsigned buffer_ = 0;
    std::array<unsigned, 4> samplers_{};
    int maxSide_ = 0;
    size_t textureMemory_ = 0;
    bool watchesCompiles_ = false;
    std::vector<const Program*> compiled_;
    int64_t drawCalls_ = 0;
};

}  // namespace tw::inline runtime
