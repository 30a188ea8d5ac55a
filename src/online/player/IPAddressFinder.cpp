#include "online/player/IPAddressFinder.h"

#include "engine/core/Settings.h"
#include "services/Web.h"

namespace Kestrane::sail {
namespace {

constexpr engine::Setting geolocationService{"geolocationService"};

// The answer is stored in every visit's update, which must stay small enough to be accepted.
constexpr std::size_t maxAnswerBytes = 8192;

}  // namespace

void IPAddressFinder::ResetStatics() {
    IPAddress.clear();
    myIPLocation.clear();
}

// Neither request has an owner: the player may well have left this scene before the answer comes.
void IPAddressFinder::Start() {
    services::Web::LookUpOwnAddresses(nullptr, [](const std::vector<std::string>& addresses) {
        IPAddress = addresses.empty() ? "" : addresses.back();
        if (!IPAddress.empty()) AskForLocation();
    });
}

void IPAddressFinder::AskForLocation() {
    const std::string service = geolocationService.Value();
    if (service.empty()) return;
    services::Web::Get(nullptr, service + "/json/" + IPAddress, "application/json",
                       [](const services::WebResponse& answer) {
                           if (!answer.Ok() || answer.body.size() > maxAnswerBytes) return;
                           myIPLocation = answer.body;
                           Log::Debug("geo: {}", myIPLocation);
                       });
}

}  // namespace Kestrane::sail
