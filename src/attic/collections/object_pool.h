#pragma once

#include <algorithm>
#include <vector>

namespace tw::attic {

/// Members in the order that they were added, each at most once.
template <std::equality_comparable T>
class ObjectPool {
public:
    /// Each answers whether it changed anything.
    bool add(T object) {
        if (std::ranges::find(objects_, object) != objects_.end()) return false;
        objects_.push_back(std::move(object));
        return true;
    }
    bool remove(const T& object) { return std::erase(objects_, object) > 0; }

    const std::vector<T>& objects() const { return objects_; }

private:
    std::vector<T> objects_;
};

}  // namespace tw::attic
