/*
 * Mirrors networked objects between this client and its room. Spawns, whether made here or
 * received, go through `Create`, which records the view in `created_`; that map is then used to
 * route despawns, calls and streams. Once a frame `Send` compares the map with the objects still
 * alive, reports own ones that have gone, and on a beat of about 100 ms collects the values of
 * owned views. Stamps are room time in milliseconds, which restarts with every room, so
 * `DestroyAll` must clear what was remembered about them.
 */
#include "services/rooms/NetworkObjects.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "services/rooms/NetworkComponent.h"

namespace services {
namespace {

constexpr std::uint32_t streamMillis = 100;
/// Unchanged values are still sent this often, since the last change may have been lost.
constexpr std::uint32_t repeatMillis = 1000;
/// A stamp further ahead than this is a straggler from an earlier room, and would shut out every later stream.
constexpr std::int32_t clockErrorMillis = 2000;

/// How far `stamp` comes after `earlier`, negative when it comes before. Stamps wrap after 49.7 days of room time, so
/// they are compared by their difference, which holds for moments within 24.8 days of each other.
std::int32_t MillisAfter(std::uint32_t stamp, std::uint32_t earlier) {
    // The unsigned subtraction wraps just as the stamps do: stamp 5 against earlier 4294967290
    // gives 11, not a huge negative number.
    return static_cast<std::int32_t>(stamp - earlier);
}

}  // namespace

engine::GameObject* NetworkObjects::Instantiate(std::string_view templateName, engine::Vec3 position,
                                                engine::Quat rotation) {
    if (!client_.InRoom()) return nullptr;
    // Nothing wakes before the room has been told, so a call made in `Awake` finds its object everywhere.
    const engine::BuildScope scope;
    // The player number and the serial together make the id. The serial carries on from room to
    // room, and a failed creation uses one up as well.
    const protocol::Spawn spawn{{client_.LocalNumber(), ++lastSerial_}, std::string(templateName), position, rotation};
    engine::GameObject* object = Create(spawn);
    // Sent only once the object exists here, so a wrong template name does not reach the room.
    if (object) client_.Send(spawn);
    return object;
}

engine::GameObject* NetworkObjects::Create(const protocol::Spawn& spawn) {
    const engine::Template* recipe = engine::Templates::Find(spawn.templateName);
    // Held until the view has its origin and is in `created_`, so that `Awake` already sees the
    // right owner. When `Instantiate` is the caller, its own scope lasts longer still.
    const engine::BuildScope scope;
    engine::GameObject* object =
        recipe ? &recipe->Instantiate(spawn.position, glm::normalize(spawn.rotation)) : nullptr;
    NetworkView* view = object ? object->GetComponent<NetworkView>() : nullptr;
    if (!view) {
        // A template without a view on its root cannot be addressed by the room, so the half-made
        // object is removed before it wakes.
        if (object) object->DestroyImmediate();
        engine::Log::Warning("There is no template {:?} with a network view", spawn.templateName);
        return nullptr;
    }
    // The creator is copied into the view, so its name stays known after that player leaves. If
    // the player is not in the list, the copy holds the number with an empty name.
    view->origin_ = {spawn.view, InfoOf(spawn.view.owner, 0).sender, spawn.view.owner == client_.LocalNumber()};
    object->KeepAcrossScenes();
    created_[spawn.view] = view;
    return object;
}

void NetworkObjects::DestroyAll() {
    for (const auto& [id, view] : created_) {
        if (view) view->Object().Destroy();
    }
    // With the map empty, the next `Send` finds nothing missing and reports no despawns for these
    // objects.
    created_.clear();
    nextStreamMillis_ = 0;
    // The next room's time starts afresh.
    engine::ForEachComponent<NetworkView>([](NetworkView& view) {
        // Keeps the component and resets the rest. Were `heard` to stay set, the low stamps of a
        // new room would look older than the last one and be dropped.
        for (NetworkView::Observed& observed : view.observed_) observed = {observed.component};
    });
}

void NetworkObjects::Receive(const protocol::Spawn& spawn) {
    Create(spawn);
}

void NetworkObjects::Receive(const protocol::Despawn& despawn) {
    // The handle may already be empty if the object was destroyed here first; the entry is erased
    // either way.
    if (NetworkView* view = Find(despawn.view)) view->Object().Destroy();
    created_.erase(despawn.view);
}

void NetworkObjects::Receive(const protocol::Call& call) {
    NetworkView* view = Find(call.view);
    if (!view) return engine::Log::Debug("The remote call {:?} has no view here", call.name);
    const auto receiver = view->receivers_.find(call.name);
    if (receiver == view->receivers_.end())
        return engine::Log::Warning("Nothing receives the remote call {:?}", call.name);

    Stream arguments(call.arguments);
    // The receiver returns false when arguments are of the wrong type, missing or left over, and
    // in that case the method has not been called.
    if (!receiver->second(arguments, InfoOf(call.sender, call.sentMillis))) {
        engine::Log::Warning("The remote call {:?} came with the wrong arguments", call.name);
    }
}

void NetworkObjects::Receive(const protocol::Streams& streams) {
    for (const protocol::StreamUpdate& update : streams.updates) {
        NetworkView* view = Find(update.view);
        // Skips just this update. The index comes from the sender's list of observed components,
        // so it may lie beyond the end of the one here.
        if (!view || view->IsMine() || update.component >= view->observed_.size()) continue;
        NetworkView::Observed& observed = view->observed_[update.component];
        // An equal stamp is accepted. The first stream has nothing to be compared with, but must
        // still pass the test against the room's clock.
        const bool newest = (!observed.heard || MillisAfter(update.sentMillis, observed.lastMillis) >= 0) &&
                            MillisAfter(update.sentMillis, client_.TimeMillis()) <= clockErrorMillis;
        if (!newest || !observed.component) continue;

        // Noted before the items are read, so a stream with wrong items still shuts out older
        // ones.
        observed.lastMillis = update.sentMillis;
        observed.heard = true;
        Stream stream(update.items);
        observed.component->OnSerializeView(stream, InfoOf(view->Owner(), update.sentMillis));
        if (!stream.Ok()) engine::Log::Debug("A stream of {} came with the wrong items", view->Object().Name());
    }
}

void NetworkObjects::Send() {
    if (!client_.InRoom()) return;
    // An empty handle means that the object is gone. The entry goes whoever owned it, but the room
    // is told only about own objects.
    std::erase_if(created_, [this](const auto& entry) {
        const auto& [id, view] = entry;
        if (!view && id.owner == client_.LocalNumber()) client_.Send(protocol::Despawn{id});
        return !view;
    });

    const std::uint32_t now = client_.TimeMillis();
    const std::int32_t wait = MillisAfter(nextStreamMillis_, now);
    // A wait longer than one interval cannot come from this beat, so it counts as lost instead of
    // holding streams back.
    if (wait > 0 && wait <= static_cast<std::int32_t>(streamMillis)) return;
    // Keeps the beat, unless it was lost: in the first room, a new room, or over a stall.
    const bool onBeat = wait <= 0 && wait > -static_cast<std::int32_t>(streamMillis / 2);
    // Due at 1000 and run at 1030, the next is due at 1100, so small delays do not add up. Run at
    // 1060, the beat is lost and the next is due at 1110.
    nextStreamMillis_ = onBeat ? nextStreamMillis_ + streamMillis : now + streamMillis / 2;

    protocol::Streams streams;
    const MessageInfo info = InfoOf(client_.LocalNumber(), now);
    engine::ForEachComponent<NetworkView>([&](NetworkView& view) {
        if (view.IsMine()) WriteStreams(view, info, streams);
    });
    repeatAll_ = false;
    // Alone in the room, the values are still noted as sent though nothing goes out. A newcomer
    // gets them because `RepeatStreams` overrides that note.
    if (!streams.updates.empty() && client_.CurrentRoom().players.size() > 1) client_.Send(std::move(streams));
}

void NetworkObjects::WriteStreams(NetworkView& view, const MessageInfo& info, protocol::Streams& out) const {
    // The position in `observed_` is what names the component to the receivers, so inactive ones
    // are skipped without shifting the others.
    for (std::size_t index = 0; index < view.observed_.size(); ++index) {
        NetworkView::Observed& observed = view.observed_[index];
        if (!observed.component || !observed.component->IsActiveAndEnabled()) continue;
        Stream stream;
        observed.component->OnSerializeView(stream, info);

        const std::vector<Value>& items = stream.Items();
        // One infinite or NaN value holds back the component's whole stream for this beat, and
        // `lastItems` stays as it was.
        if (items.empty() || !std::all_of(items.begin(), items.end(), std::mem_fn(&Value::IsFinite))) continue;
        // With the last stream at 4000, unchanged items are held back at 4900 and sent again at
        // 5000.
        const bool repeatDue = repeatAll_ || info.sentMillis - observed.lastMillis >= repeatMillis;
        if (items == observed.lastItems && !repeatDue) continue;
        observed.lastItems = items;
        observed.lastMillis = info.sentMillis;
        out.updates.push_back({view.Id(), static_cast<std::uint8_t>(index), info.sentMillis, items});
    }
}

NetworkView* NetworkObjects::Find(ViewId id) const {
    if (id.owner != 0) {
        const auto found = created_.find(id);
        return found == created_.end() ? nullptr : found->second.Get();
    }
    // Views of the scene are not in `created_`, so they are searched for, and the first with a
    // matching id is taken.
    NetworkView* found = nullptr;
    engine::ForEachComponent<NetworkView>([&](NetworkView& view) {
        if (!found && view.Id() == id) found = &view;
    });
    return found;
}

MessageInfo NetworkObjects::InfoOf(int sender, std::uint32_t sentMillis) const {
    const Player* player = client_.CurrentRoom().FindPlayer(sender);
    // Counts back from the present by the stamp's age, which survives a wrap: at time 12.5 with
    // the clock at 12500, stamp 12300 gives 12.3.
    const double sentTime = client_.Time() - MillisAfter(client_.TimeMillis(), sentMillis) / 1000.0;
    return {player ? *player : Player{sender, {}}, sentMillis, sentTime};
}

MessageInfo NetworkObjects::InfoOf(const Player& sender, std::uint32_t sentMillis) const {
    MessageInfo info = InfoOf(sender.number, sentMillis);
    // Puts back the player as the caller knows it, since the lookup by number finds no name once
    // that player has left.
    info.sender = sender;
    return info;
}

}  // namespace services
