/*
 * Chooses at start between a network instance and a local one of the same boat template, then
 * polls for escape on each update.
 */
#include "online/front/GameSetup.h"

#include "online/front/FrontScenes.h"
#include "services/rooms/Network.h"

namespace Kestrane::sail {

void GameSetup::Start() {
    Log::Debug("Creating player");
    if (services::Network::InRoom()) {
        services::Network::Instantiate(boatTemplate);
    } else {
        Templates::Find(boatTemplate)->Instantiate();
    }
}

void GameSetup::Update() {
    QuitOnEscape();
}

}  // namespace Kestrane::sail
