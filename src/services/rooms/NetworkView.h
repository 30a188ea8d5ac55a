#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "services/rooms/RoomTypes.h"
#include "services/rooms/Stream.h"

namespace services {

class NetworkComponent;

/// Ties an object to its copies on the other clients of the room, and carries its remote calls and streams.
///
/// On an object made by `Network::Instantiate` the view belongs to the creator and knows so before any `Awake`. On
/// a scene object it belongs to the master client, and is matched with the view of the same `sceneViewId` elsewhere.
class NetworkView : public engine::Component {
public:
    using Arguments = std::vector<Value>;

    /// Tells apart the views that are part of one scene.
    int sceneViewId = 1;

    ViewId Id() const;
    /// Whether this client owns the view. Also true for a view that is in no room.
    bool IsMine() const;
    /// The local player for a view that is in no room.
    Player Owner() const;

    /// Makes `method` the receiver of the remote call `name`; do this in `Awake`. Its parameters are any of the types
    /// that `Value::Read` knows, optionally followed by `const MessageInfo&`. A call whose arguments do not match is
    /// dropped.
    template <class T, class... Parameters>
    void Register(std::string name, T* target, void (T::*method)(Parameters...)) {
        receivers_[std::move(name)] = [target = engine::Handle<T>(target), method](Stream& arguments,
                                                                                   const MessageInfo& info) {
            std::tuple<std::remove_cvref_t<Parameters>...> values;
            std::apply([&](auto&... value) { (Unpack(arguments, info, value), ...); }, values);
            if (!arguments.Ok() || !arguments.AtEnd()) return false;
            if (target) std::apply([&](auto&... value) { ((*target).*method)(value...); }, values);
            return true;
        };
    }

    /// Sends a remote call to this view's copies: `view->Call("FreezeRoom", Target::All, true)`. Does nothing in no
    /// room.
    template <class... T>
    void Call(std::string name, Target target, const T&... arguments) {
        Send(std::move(name), target, Arguments{Value(arguments)...});
    }

    /// Adds a component whose stream the owner writes ten times a second. Templates do this, in one order everywhere.
    void Observe(NetworkComponent& component);
    bool Observes(const NetworkComponent& component) const;

private:
    friend class NetworkObjects;

    struct Origin {
        ViewId id;
        Player creator;
        bool local = false;
    };

    struct Observed {
        engine::Handle<NetworkComponent> component;
        /// What was last sent, so that unchanged values can be held back.
        Arguments lastItems;
        /// The stamp of the last stream sent or received.
        std::uint32_t lastMillis = 0;
        bool heard = false;  ///< A stream has been received.
    };

    template <class T>
    static void Unpack(Stream& arguments, const MessageInfo&, T& value) {
        arguments.Read(value);
    }
    static void Unpack(Stream&, const MessageInfo& info, MessageInfo& value) { value = info; }

    void Send(std::string name, Target target, Arguments arguments) const;

    /// None for a view that was not created over the network.
    std::optional<Origin> origin_;
    std::map<std::string, std::function<bool(Stream&, const MessageInfo&)>> receivers_;
    std::vector<Observed> observed_;
};

}  // namespace services
