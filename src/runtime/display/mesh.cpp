/*
 * Holds a triangle list whose vertices can move after construction. The constructor fills in
 * missing lists before checking them, and `setVertex` drops the cached extent.
 */
#include "runtime/display/mesh.h"

#include <numeric>

namespace tw::inline runtime {

Mesh::Mesh(Parent parent, Options options)
    : Shape(parent),
      vertices_(std::move(options.vertices)),
      uvs_(std::move(options.uvs)),
      indices_(std::move(options.indices)),
      anchorBox_(boundsOf(vertices_)) {
    if (indices_.empty()) {
        indices_.resize(vertices_.size());
        std::iota(indices_.begin(), indices_.end(), 0);
    }
    if (uvs_.empty()) uvs_ = Figure(vertices_, {}).uvs();
    // Checked after the defaults, so 7 vertices without indices throw here.
    require(indices_.size() % 3 == 0, "a mesh needs three corners for each triangle");
    require(uvs_.size() == vertices_.size(), "a mesh needs texture coordinates for each vertex");
    // An empty list has no maximum, hence the first test.
    require(indices_.empty() || std::ranges::max(indices_) < vertices_.size(), "a mesh names a vertex that it lacks");
}

void Mesh::setVertex(size_t index, Vec2 vertex) {
    require(index < vertices_.size(), "the mesh has no vertex {}", index);
    vertices_[index] = vertex;
    // `anchorBox_` stays as it was; recomputing it would shift the vertices that did not move.
    extent_.reset();
    reshape();
}

Bounds Mesh::extent() const {
    if (!extent_) extent_ = boundsOf(vertices_);
    return *extent_;
}

}  // namespace tw::inline runtime
