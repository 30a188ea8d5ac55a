/*
 * Searches the player list from the front for a number, and merges property changes into the
 * room's table one key at a time.
 */
#include "services/rooms/RoomTypes.h"

namespace services {

const Player* Room::FindPlayer(int number) const {
    for (const Player& player : players) {
        if (player.number == number) return &player;
    }
    return nullptr;
}

void Room::ChangeProperties(const Table& changes) {
    for (const auto& [key, value] : changes) {
        if (value.IsNull()) {
            properties.Erase(key);
        } else {
            properties[key] = value;
        }
    }
}

}  // namespace services
