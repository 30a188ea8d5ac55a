#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine::ui {

/// A method of a component together with its name. Made by `BIND`.
template <class Target, class Call>
struct Binding {
    Handle<Target> target;
    const char* name;
    Call call;
};

template <class Target, class Call>
Binding<Target, Call> Bind(Handle<Target> target, const char* name, Call call) {
    return {target, name, std::move(call)};
}

template <class Target, class Call>
Binding<Target, Call> Bind(Target* target, const char* name, Call call) {
    return {Handle<Target>(target), name, std::move(call)};
}

template <class Target, class Call>
requires std::is_polymorphic_v<Target> Binding<Target, Call> Bind(Target& target, const char* name, Call call) {
    return Bind(&target, name, std::move(call));
}

/// What a widget calls: a `BIND`, or any callable. Either may leave out the widget's value.
template <class... Args>
class Handler {
public:
    Handler() = default;

    template <class Target, class Call>
    Handler(Binding<Target, Call> binding) : name_(binding.name) {
        call_ = [binding]([[maybe_unused]] Args... args) {
            if (!binding.target) return;
            if constexpr (std::is_invocable_v<const Call&, Target&, Args...>) {
                binding.call(*binding.target, args...);
            } else {
                binding.call(*binding.target);
            }
        };
    }

    template <class Call>
    requires(std::invocable<Call&, Args...> || std::invocable<Call&>) &&
        (!std::same_as<Call, Handler>)Handler(Call call) {
        call_ = [call]([[maybe_unused]] Args... args) mutable {
            if constexpr (std::invocable<Call&, Args...>) {
                call(args...);
            } else {
                call();
            }
        };
    }

    explicit operator bool() const { return static_cast<bool>(call_); }
    void operator()(Args... args) const { call_(args...); }
    /// Empty unless the handler came from `BIND`.
    std::string_view Name() const { return name_; }

private:
    std::string_view name_;
    std::function<void(Args...)> call_;
};

/// The handlers of one thing that a widget can do, called in the order they were added.
template <class... Args>
class Event {
public:
    void Add(Handler<Args...> handler) {
        if (handler) handlers_.push_back(std::move(handler));
    }
    void Clear() { handlers_.clear(); }

    void Raise(Args... args) const {
        // A handler may add or clear handlers.
        for (const auto& handler : std::vector(handlers_)) handler(args...);
    }

    void AppendNames(std::vector<std::string_view>& names) const {
        for (const auto& handler : handlers_) {
            if (!handler.Name().empty()) names.push_back(handler.Name());
        }
    }

private:
    std::vector<Handler<Args...>> handlers_;
};

/// The names of the methods bound to the events.
template <class... Events>
std::vector<std::string_view> NamesOf(const Events&... events) {
    std::vector<std::string_view> names;
    (events.AppendNames(names), ...);
    return names;
}

}  // namespace engine::ui

/// `BIND(hub, ButGoRacing)` or `BIND(hub, SetMode, 3)`: a handler that calls the method while the component lives,
/// and by whose name the driver finds the widget. The component is a reference, pointer or handle.
#define BIND(component, Method, ...)                                                                                \
    ::engine::ui::Bind(                                                                                             \
        component, #Method,                                                                                         \
        [=](auto& self, const auto&... value) -> decltype(void(self.Method(__VA_ARGS__ __VA_OPT__(, ) value...))) { \
            self.Method(__VA_ARGS__ __VA_OPT__(, ) value...);                                                       \
        })
