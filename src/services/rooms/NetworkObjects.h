#pragma once

#include <map>
#include <string_view>

#include "services/rooms/NetworkView.h"
#include "services/rooms/RoomClient.h"

namespace services {

/// Keeps the scene's network views in step with the room: creates and destroys objects, and carries calls and streams.
class NetworkObjects {
public:
    explicit NetworkObjects(RoomClient& client) : client_(client) {}

    engine::GameObject* Instantiate(std::string_view templateName, engine::Vec3 position, engine::Quat rotation);
    void DestroyAll();

    void Receive(const protocol::Spawn& spawn);
    void Receive(const protocol::Despawn& despawn);
    void Receive(const protocol::Call& call);
    void Receive(const protocol::Streams& streams);

    /// Call it at the end of each frame: reports own objects that are gone, and writes the streams that are due.
    void Send();
    /// Makes the next streams complete, changed or not, for the sake of a newcomer.
    void RepeatStreams() { repeatAll_ = true; }

private:
    engine::GameObject* Create(const protocol::Spawn& spawn);
    NetworkView* Find(ViewId id) const;
    MessageInfo InfoOf(int sender, std::uint32_t sentMillis) const;
    MessageInfo InfoOf(const Player& sender, std::uint32_t sentMillis) const;
    void WriteStreams(NetworkView& view, const MessageInfo& info, protocol::Streams& out) const;

    RoomClient& client_;
    std::map<ViewId, engine::Handle<NetworkView>> created_;
    int lastSerial_ = 0;
    std::uint32_t nextStreamMillis_ = 0;
    bool repeatAll_ = false;
};

}  // namespace services
