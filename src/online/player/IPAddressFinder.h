#pragma once

#include <string>

#include "game/Prelude.h"

namespace Kestrane::sail {

/// The members of a geolocation service's answer. The game stores the answer whole and does not take it apart.
struct LocationDetails_IpApi {
    std::string query;  // the address asked about
    std::string city;
    std::string country;
    std::string countryCode;
    std::string isp;
    double lat = 0;
    double lon = 0;
    std::string org;
    std::string region;
    std::string regionName;
    std::string status;
    std::string timezone;
    std::string zip;
};

/// Finds the device's own address and, when the settings name a geolocation service, asks it about that address.
/// Nothing waits for either: the player record takes whatever is known when it is written.
class IPAddressFinder : public Component {
public:
    static inline std::string IPAddress;
    static inline std::string myIPLocation;  // the service's answer as it came

    static void ResetStatics();

    void Start() override;

private:
    static void AskForLocation();
};

}  // namespace Kestrane::sail
