#pragma once

#include <memory>
#include <typeindex>
#include <vector>

namespace tw::inline frame {

/// At most one object of each class, made on first use and destroyed in reverse order, so a service outlives those
/// whose constructors asked for it.
class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services() { clear(); }

    /// Null when none has been made.
    template <typename Service>
    Service* find() const {
        for (const Entry& entry : entries_) {
            if (entry.type == typeid(Service)) return static_cast<Service*>(entry.object.get());
        }
        return nullptr;
    }

    /// The arguments go to the constructor, if it has to run.
    template <typename Service, typename... Args>
    Service& get(Args&... args) {
        if (Service* existing = find<Service>()) return *existing;
        const auto made = std::make_shared<Service>(args...);
        entries_.push_back({typeid(Service), made});
        return *made;
    }

    void clear() {
        while (!entries_.empty()) {
            // Off the list before its destructor runs, which may ask for others.
            const Entry last = std::move(entries_.back());
            entries_.pop_back();
        }
    }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> object;
    };

    std::vector<Entry> entries_;
};

}  // namespace tw::inline frame
