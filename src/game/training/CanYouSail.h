#pragma once

#include "game/Prelude.h"

namespace Kestrane::sail {

/// Asks a new player how well they sail, scrolls to the advice for that answer and keeps it in the player record.
class CanYouSail : public Component {
public:
    /// Local y of `scrollBox` at which the advice for each answer (no, some, yes) is in view.
    static constexpr float answerScroll[] = {120, 550, 1080};

    ObjectHandle questionPanel;
    ObjectHandle scrollBox;  // the panel's scrolling content
    ObjectHandle answerPanel;

    void Start() override;

    void ShowQuestionPanel(bool showPanel);
    void ScrollToSpot(float newScroll);
    void ButNo() { Answer(0); }
    void ButSome() { Answer(1); }
    void ButYes() { Answer(2); }
    /// Skips the advice and goes free sailing in the dinghy.
    void ButJustSailOLD();

private:
    void Answer(int level);
};

}  // namespace Kestrane::sail
