#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// The scene that asks for a review after some time on the water.
class Review : public Component {
public:
    /// Opens the store's review page. A player who has done so before also goes on to the news scene.
    void ReviewRequest();
    /// Goes back to the welcome scene without a review.
    void ButNotNow();
    /// Quits the app.
    void CloseLeave();
};

}  // namespace Kestrane::sail
