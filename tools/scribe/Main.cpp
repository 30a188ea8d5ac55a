#include <iostream>

#include "drive/Driver.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "scribe/Scribe.h"
#include "services/Analytics.h"
#include "services/documents/Documents.h"

namespace {

/// So that the database never waits for a frame.
constexpr int writesInFlight = 8;

void WriteNext(std::uint64_t seed, int number) {
    // In upper case, as the name registry takes it.
    const std::string id = fmt::format("SCRIBE{}-{}", seed, number);
    services::Documents::Set(nullptr, scribe::PathOf(id), scribe::FieldsOf(id), [=](const services::Status& status) {
        if (status.Ok()) std::cout << id << std::endl;
        WriteNext(seed, number + writesInFlight);
    });
    engine::Prefs::SetInt(scribe::counterKey, engine::Prefs::GetInt(scribe::counterKey) + 1);
    services::Analytics::HostedEvent(id);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const app::Options options = app::ParseOptions(argc, argv, "Runs Orvela and writes until it is killed.");
        drive::Driver driver(options);
        for (int number = 0; number < writesInFlight; ++number) WriteNext(options.seed.value_or(0), number);
        while (true) driver.Frame();
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
        return 1;
    }
}
