/*
 * Gives game code static functions that pass straight on to the current `NetworkSession`: room
 * requests go to its client, object creation to its `NetworkObjects`. No state is kept here, as
 * the nickname and the scene setting live in the session too. Requests that are reserved for the
 * master client or for an object's owner are checked here and dropped quietly when the check
 * fails.
 */
#include "services/rooms/Network.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "services/rooms/NetworkSession.h"

namespace services {
namespace {

NetworkSession& Session() {
    return NetworkSession::Current();
}

RoomClient& Client() {
    return Session().Client();
}

// The nickname is read at this moment, so a later change waits for the next join.
void Join(protocol::JoinMode mode, std::string name, RoomOptions options) {
    Client().Join({mode, std::move(name), std::move(options), Session().nickName});
}

}  // namespace

void Network::SetNickName(std::string nickName) {
    Session().nickName = std::move(nickName);
}

const std::string& Network::NickName() {
    return Session().nickName;
}

void Network::SetSyncScene(bool on) {
    Session().syncScene = on;
}

void Network::Connect(const ConnectSettings& settings) {
    Session().Connect(settings);
}

void Network::Disconnect() {
    Client().Disconnect();
}

bool Network::IsConnected() {
    return Client().IsConnected();
}

const std::string& Network::Region() {
    return Session().Region();
}

int Network::PlayersOnline() {
    return Client().PlayersOnline();
}

int Network::Ping() {
    // Seconds become the nearest whole millisecond: 0.0426 gives 43.
    return static_cast<int>(std::lround(Client().RoundTrip() * 1000));
}

float Network::KeepAliveInBackground() {
    return NetworkSession::keepAliveSeconds;
}

void Network::SendAllOutgoing() {
    Client().Flush();
}

void Network::JoinRandomRoom(std::string lobby) {
    Join(protocol::JoinMode::Random, {}, {.lobby = std::move(lobby)});
}

void Network::JoinOrCreateRoom(std::string name, RoomOptions options) {
    Join(protocol::JoinMode::JoinOrCreate, std::move(name), std::move(options));
}

void Network::CreateRoom(std::string name, RoomOptions options) {
    Join(protocol::JoinMode::Create, std::move(name), std::move(options));
}

void Network::LeaveRoom() {
    Client().Leave();
}

bool Network::InRoom() {
    return Client().InRoom();
}

const Room& Network::CurrentRoom() {
    return Client().CurrentRoom();
}

Player Network::LocalPlayer() {
    const Player* local = CurrentRoom().FindPlayer(Client().LocalNumber());
    // In no room the list has no entry for this client, so number 0 stands in, with the nickname
    // kept.
    return local ? *local : Player{0, NickName()};
}

std::vector<Player> Network::OtherPlayers() {
    std::vector<Player> others = CurrentRoom().players;
    // `LocalPlayer` returns a copy, so the value compared against does not move while the vector
    // closes its gaps.
    std::erase(others, LocalPlayer());
    return others;
}

Player Network::NextPlayer() {
    const std::vector<Player>& players = CurrentRoom().players;
    for (const Player& player : players) {
        // Relies on the list being in ascending order of number. With players 1, 3 and 4, player 3
        // gets 4, while player 4 finds none higher and wraps round to 1.
        if (player.number > Client().LocalNumber()) return player;
    }
    return players.empty() ? LocalPlayer() : players.front();
}

bool Network::IsMasterClient() {
    return Client().IsMaster();
}

void Network::SetMasterClient(const Player& player) {
    if (IsMasterClient()) Client().Send(protocol::SetMaster{player.number});
}

void Network::LoadLevel(int buildIndex) {
    if (!IsMasterClient()) return;
    // The request is handed to the client before the scene changes here; the other clients follow
    // when it reaches them as an event.
    Client().LoadScene(buildIndex);
    engine::Scenes::Load(buildIndex);
}

void Network::SetRoomProperties(Table properties) {
    Client().Send(protocol::SetProperties{std::move(properties)});
}

double Network::Time() {
    return Client().Time();
}

engine::GameObject* Network::Instantiate(std::string_view templateName, engine::Vec3 position, engine::Quat rotation) {
    return Session().Objects().Instantiate(templateName, position, rotation);
}

void Network::Destroy(engine::GameObject& object) {
    // The room is told as soon as the object is seen to be gone.
    const NetworkView* view = object.GetComponent<NetworkView>();
    // On the master client `IsMine` is also true for views that belong to the scene. Their owner
    // number is 0, and the last test leaves such objects alone.
    if (view && view->IsMine() && view->Id().owner != 0) object.Destroy();
}

}  // namespace services
