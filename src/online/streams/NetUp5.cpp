/*
 * Shares the owner's progress and ident with the copies and shows them on the boat's name tag at
 * both ends.
 */
#include "online/streams/NetUp5.h"

#include "game/boat/BoatManager.h"
#include "game/hub/BoatUI.h"
#include "online/front/NewsScene.h"
#include "sailing/boat/ModelParts.h"

namespace Kestrane::sail {

void NetUp5::OnSerializeView(services::Stream& stream, const services::MessageInfo& info) {
    // Both ends must agree on this, since the items are told apart only by their order.
    constexpr bool carriesIdent = NewsScene::flMyVersion > 7;
    stream.Serialize(m_tutsCompleted, m_lollypopHits, m_racesFinished);
    if (carriesIdent) stream.Serialize(m_gameIdent);
    // Received is false while writing, so the first test is what refreshes the owner's own tag.
    if (stream.IsWriting() || Received(stream, info)) UpdateBoatUI();
}

void NetUp5::UpdateBoatUI() {
    constexpr std::size_t longestIdent = 40;
    auto* tag = ComponentOf<BoatUI>(Manager()._uiGo);
    if (!tag) return;
    tag->tutsCompleted = m_tutsCompleted;
    tag->lollyBurst = m_lollypopHits;
    tag->racesFinished = m_racesFinished;
    if (!m_gameIdent.empty()) tag->UpdateGameIdent(std::string(engine::FirstCharacters(m_gameIdent, longestIdent)));
    tag->UpdateUI();
}

}  // namespace Kestrane::sail
