/*
 * Brings a trial to its finish without sailing the whole course, and turns the callback-based
 * document calls into ones that wait, by running the game until the answer is there.
 */
#include "support/play/TrialTest.h"

#include "sailing/contact/ContactTags.h"
#include "services/documents/Documents.h"

namespace support {

using namespace Kestrane::sail;

void TrialTest::FinishAfter(float seconds) {
    Pilot().Sail(seconds);
    Hub().myBoatInstance->SetPosition(GameObject::FindWithTag(tag::trialFinish).at(0)->Position());
    if (!Sees("Results Written")) throw drive::Failure("no result was stored");
}

services::Table TrialTest::Read(const services::Path& document) {
    // Shared with the callback, so an answer that comes after the wait has ended still has
    // somewhere to go.
    const auto answer = std::make_shared<std::optional<services::Table>>();
    services::Documents::Get(nullptr, document, [answer](const services::Snapshot& found) { *answer = found.fields; });
    game->WaitUntil([&] { return answer->has_value(); });
    return answer->value();
}

void TrialTest::Store(const services::Path& document, const services::Table& fields) {
    services::Documents::Set(nullptr, document, fields);
    // Reading back makes the call wait, and shows that the fields arrived unchanged.
    EXPECT_EQ(Read(document), fields);
}

bool TrialTest::Sees(std::string_view text) {
    return game->WaitUntil([&] { return game->Shows(text); });
}

}  // namespace support
