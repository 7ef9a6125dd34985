#pragma once

#include <deque>
#include <utility>

#include "runtime/base/error.h"

namespace tw::inline frame {

/// A double-ended queue that throws instead of reading past its ends.
template <typename T>
class List {
public:
    void pushleft(T element) { queue_.push_front(std::move(element)); }
    void pushright(T element) { queue_.push_back(std::move(element)); }

    T popleft() {
        T element = std::move(getLeft());
        queue_.pop_front();
        return element;
    }

    T popright() {
        T element = std::move(getRight());
        queue_.pop_back();
        return element;
    }

    T& getLeft() { return filled().front(); }
    T& getRight() { return filled().back(); }

    /// First in, first out.
    void push(T element) { pushright(std::move(element)); }
    T pop() { return popleft(); }

    /// From the right end, where `push` puts the newest, until `visit` answers true.
    template <typename Visitor>
    void each(Visitor visit) const {
        for (auto element = queue_.rbegin(); element != queue_.rend(); ++element) {
            if (visit(*element)) return;
        }
    }

    size_t size() const { return queue_.size(); }
    bool isEmpty() const { return queue_.empty(); }
    void clear() { queue_.clear(); }

private:
    std::deque<T>& filled() {
        require(!isEmpty(), "list is empty");
        return queue_;
    }

    std::deque<T> queue_;
};

}  // namespace tw::inline frame
