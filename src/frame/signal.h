#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/text/pattern.h"
#include "runtime/base/listeners.h"

namespace tw::inline frame {

/// A registry of named signals whose handlers all take `Args`. A name exists from its first use.
/// A handler is withdrawn by disconnecting what its registration answered; that holds at once, even within an
/// emission. Emptying a signal does not stop an emission that is under way.
template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Connection registerHandler(std::string_view name, Handler handler) { return listOf(name).add(std::move(handler)); }

    /// For as long as `owner` lives.
    Connection registerHandler(std::string_view name, const Tracked& owner, Handler handler) {
        return listOf(name).add(owner, std::move(handler));
    }

    Connection registerOnce(std::string_view name, Handler handler) {
        const auto self = std::make_shared<Connection>();
        return *self = registerHandler(name, [self, handler = std::move(handler)](Args... args) {
            self->disconnect();
            handler(args...);
        });
    }

    bool hasRegistered(std::string_view name) const {
        const auto found = signals_.find(name);
        return found != signals_.end() && !found->second->empty();
    }

    void emit(std::string_view name, Args... args) const {
        const auto found = signals_.find(name);
        if (found == signals_.end()) return;
        const std::shared_ptr<Handlers> keptForTheEmission = found->second;
        keptForTheEmission->emit(args...);
    }

    void emit_pattern(const Pattern& pattern, Args... args) const {
        for (const std::string& name : namesMatching(pattern)) emit(name, args...);
    }

    void clear_name(std::string_view name) { signals_.erase(std::string(name)); }
    void clear(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) clear_name(name);
    }
    void clear_pattern(const Pattern& pattern) {
        for (const std::string& name : namesMatching(pattern)) clear_name(name);
    }
    void clear_all() { std::exchange(signals_, {}).clear(); }

private:
    using Handlers = Listeners<void(Args...)>;

    Handlers& listOf(std::string_view name) {
        auto& handlers = signals_[std::string(name)];
        if (!handlers) handlers = std::make_shared<Handlers>();
        return *handlers;
    }

    std::vector<std::string> namesMatching(const Pattern& pattern) const {
        std::vector<std::string> names;
        for (const auto& [name, handlers] : signals_) {
            if (pattern.find(name)) names.push_back(name);
        }
        return names;
    }

    std::map<std::string, std::shared_ptr<Handlers>, std::less<>> signals_;
};

/// A base for a class that reports through signals of its own.
template <typename... Args>
class SignalsManager {
public:
    using Handler = typename Signal<Args...>::Handler;

    void sigEmit(std::string_view name, Args... args) const { signals_.emit(name, args...); }
    void sigRegister(std::string_view name, Handler handler) { signals_.registerHandler(name, std::move(handler)); }
    void sigRegisterOnce(std::string_view name, Handler handler) { signals_.registerOnce(name, std::move(handler)); }
    void sigClear(std::string_view name) { signals_.clear_name(name); }
    void sigClearAll() { signals_.clear_all(); }

private:
    Signal<Args...> signals_;
};

}  // namespace tw::inline frame
