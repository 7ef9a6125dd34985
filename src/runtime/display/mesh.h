#pragma once

#include <vector>

#include "runtime/display/shape.h"

namespace tw::inline runtime {

/// Triangles with texture coordinates. Like any shape it is anchored in the box around its vertices, as they were
/// when it was made. Vertices count from 0.
class Mesh : public Shape {
public:
    struct Options {
        std::vector<Vec2> vertices;
        /// One for each vertex. Empty: the fill is stretched over the box.
        std::vector<Vec2> uvs;
        /// Three for each triangle. Empty: every three vertices are one.
        std::vector<uint32_t> indices;
    };

    /// Throws when the three lists do not fit together.
    Mesh(Parent parent, Options options);

    const std::vector<Vec2>& vertices() const { return vertices_; }
    const std::vector<Vec2>& uvs() const { return uvs_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    /// The position at which its vertices lie where their numbers say.
    Vec2 centerOffset() const { return anchorBox_.center(); }

    /// Warps the picture; the other vertices stay where they are.
    void setVertex(size_t index, Vec2 vertex);

protected:
    Bounds extent() const override;
    Vec2 origin() const override { return anchorIn(anchorBox_); }
    Figure makeFill() const override { return {vertices_, indices_, uvs_}; }

private:
    std::vector<Vec2> vertices_;
    std::vector<Vec2> uvs_;
    std::vector<uint32_t> indices_;
    Bounds anchorBox_;
    mutable std::optional<Bounds> extent_;
};

}  // namespace tw::inline runtime
