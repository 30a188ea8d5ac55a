#pragma once

#include "drive/TrialPilot.h"
#include "game/hub/GameManager.h"
#include "services/documents/DocumentTypes.h"
#include "support/play/GameTest.h"
#include "timetrial/TimeTrial.h"

namespace support {

/// The game with a way into its time trials and their documents.
class TrialTest : public GameTest {
protected:
    static Kestrane::sail::GameManager& Hub() { return *Kestrane::sail::GameManager::Instance; }
    static Kestrane::sail::TimeTrial& Trial() { return Hub().Partner<Kestrane::sail::TimeTrial>(); }
    static const std::string& Feed() { return Hub().strleft; }

    drive::TrialPilot Pilot() { return drive::TrialPilot(*game); }
    /// Plays for that long, then sets the boat down on the finish line.
    void FinishAfter(float seconds);

    /// These wait for the database. An absent document reads as no fields.
    services::Table Read(const services::Path& document);
    void Store(const services::Path& document, const services::Table& fields);
    /// Waits for a shown label with that text.
    bool Sees(std::string_view text);
};

}  // namespace support
