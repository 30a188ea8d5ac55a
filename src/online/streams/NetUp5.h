#pragma once

#include <string>

#include "game/Prelude.h"

namespace Kestrane::sail {

/// The slow boat stream: the owner's progress, for the name tag.
class NetUp5 : public Component {
public:
    float m_tutsCompleted = 0;
    int m_lollypopHits = 0;
    int m_racesFinished = 0;
    std::string m_gameIdent = "init";

    void UpdateBoatUI();
};

}  // namespace Kestrane::sail
