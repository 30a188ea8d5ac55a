/*
 * Passes usage events on to the analytics service, unless developer mode is on.
 */
#include "game/UsageEvents.h"

#include "online/front/NewsScene.h"
#include "online/player/FirebaseUsers.h"
#include "services/Analytics.h"

namespace Kestrane::sail {

void SendUsageEvent(std::string_view name, std::initializer_list<UsageValue> values) {
    if (NewsScene::devMode) return;
    services::Table table;
    for (const UsageValue& entry : values) {
        // The visit stores the value as the int, float or string that it holds, not as a variant.
        std::visit([&](const auto& value) { table[entry.name] = value; }, entry.value);
    }
    services::Analytics::Event(name, table);
}

void SendHostedUsageEvent(std::string_view name) {
    // An event that comes before the client is ready is dropped, not kept for later.
    if (name.empty() || NewsScene::devMode || !FirebaseUsers::firebaseGoodToGo) return;
    services::Analytics::HostedEvent(name);
}

}  // namespace Kestrane::sail
