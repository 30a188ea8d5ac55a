/*
 * Answers who owns a view and sends its remote calls. A view with an origin answers from that
 * record, fixed at creation; a scene view asks the room each time, so its owner changes with the
 * master client. Components find their view by searching upwards and keep the result.
 */
#include "services/rooms/NetworkView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "services/rooms/NetworkSession.h"
#include "services/rooms/RoomCallbacks.h"

namespace services {

ViewId NetworkView::Id() const {
    return origin_ ? origin_->id : ViewId{0, sceneViewId};
}

bool NetworkView::IsMine() const {
    return origin_ ? origin_->local : !Network::InRoom() || Network::IsMasterClient();
}

Player NetworkView::Owner() const {
    if (origin_) return origin_->creator;
    const Room& room = Network::CurrentRoom();
    const Player* master = room.FindPlayer(room.masterNumber);
    // The local player stands in while the room has no master in its list.
    return master ? *master : Network::LocalPlayer();
}

void NetworkView::Observe(NetworkComponent& component) {
    observed_.push_back({component});
}

bool NetworkView::Observes(const NetworkComponent& component) const {
    return std::any_of(observed_.begin(), observed_.end(),
                       [&](const Observed& observed) { return observed.component.Get() == &component; });
}

void NetworkView::Send(std::string name, Target target, Arguments arguments) const {
    RoomClient& client = NetworkSession::Current().Client();
    // Stamped with room time here, so receivers can tell how old the call is.
    client.Send(protocol::Call{Id(), std::move(name), target, std::move(arguments), client.TimeMillis()});
}

NetworkView* NetworkComponent::View() const {
    // Searched again while the handle is empty, whether no view was found or the earlier one was
    // destroyed.
    if (!view_) view_ = Object().GetComponentInParent<NetworkView>();
    return view_.Get();
}

bool NetworkComponent::IsMine() const {
    return !View() || View()->IsMine();
}

RoomCallbacks::RoomCallbacks() {
    NetworkSession::Current().Listen(*this);
}

}  // namespace services
