#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "runtime/base/error.h"

namespace tw::inline runtime {

/// Something that handles, listeners and callbacks may outlive. They notice when it is gone.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() = default;

    /// Expires with this object.
    std::weak_ptr<const void> lifeline() const { return life_; }

    /// Wraps a callback so that it does nothing once this object is gone.
    template <typename Function>
    auto whileAlive(Function callback) const {
        return [life = lifeline(), callback = std::move(callback)](auto&&... args) mutable {
            if (!life.expired()) callback(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    /// Counts as gone from now on, ahead of the destructor.
    void expire() { life_.reset(); }

private:
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

/// A weak reference to a `Tracked` object. It turns null when the object goes, and using it then throws.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <typename U>
        requires std::convertible_to<U*, T*>
    Handle(U* object) : object_(object), life_(object ? object->lifeline() : std::weak_ptr<const void>()) {}

    template <typename U>
        requires std::convertible_to<U*, T*>
    Handle(U& object) : Handle(&object) {}

    template <typename U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return life_.expired() ? nullptr : object_; }
    explicit operator bool() const { return !life_.expired(); }

    T& operator*() const {
        require(*this, "an object was used after it was removed");
        return *object_;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

template <std::derived_from<Tracked> T>
Handle(T&) -> Handle<T>;
template <std::derived_from<Tracked> T>
Handle(T*) -> Handle<T>;

}  // namespace tw::inline runtime
