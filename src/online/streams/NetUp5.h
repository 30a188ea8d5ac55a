#pragma once

#include <string>

#include "online/streams/BoatStream.h"

namespace Kestrane::sail {

/// The slow boat stream: the owner's progress, for the name tag.
class NetUp5 : public BoatStream {
public:
    float m_tutsCompleted = 0;
    int m_lollypopHits = 0;
    int m_racesFinished = 0;
    std::string m_gameIdent = "init";

    NetUp5() : BoatStream("NetUp5") {}
    void OnSerializeView(services::Stream& stream, const services::MessageInfo& info) override;

    void UpdateBoatUI();
};

}  // namespace Kestrane::sail
