// The message feed, the chat display, the hints and the on-board coach's boxes.

#include "engine/ui/Widgets.h"
#include "game/WidgetAccess.h"
#include "game/hub/DisplayController.h"
#include "game/hub/GameManager.h"
#include "game/hub/TextBoxBump.h"
#include "online/chat/ChatLine.h"
#include "online/front/NewsScene.h"
#include "online/launcher/LauncherT.h"
#include "sailing/boat/MyBoatCalcs.h"
#include "services/rooms/NetworkView.h"

namespace Kestrane::sail {

namespace {

// Keeps two growing text logs, the message feed and the chat, and shows each with its newest line
// in view. Hints, headed notices and lines from other players all pass through UpdateLeftText,
// which filters repeats, while chat goes straight to Append. The on-board coach's pictograms and
// text boxes are separate from both logs and show only their current state. The slow tick asks for
// the hints, which are taken in order.
constexpr const char* hints[] = {
    "Racing alone? try the race options",
    "double tap sailors head & again",
    "when training chase the other boat",
    "Drag up on sailors head for different view",
    "if sail flapping, pull it on",
    "use the telltales, try to get them flat",
    "light winds: sit forward (wake line)",
    "stronger winds: keep boat flat",
    "vang control effects speed, pointing angle & heel",
};

constexpr std::size_t maxLineCharacters = 1000;
constexpr std::size_t maxLogBytes = 5000;

/// Adds a line, and drops the oldest ones when the log has grown too long.
void Append(std::string& log, std::string_view line) {
    if (!log.empty()) log += '\n';
    log += engine::FirstCharacters(line, maxLineCharacters);
    // Cuts at a line break so that no partial line is left at the top. At 5200 bytes the search
    // starts at 200 and everything up to the next break goes. If no break is found, npos + 1 wraps
    // to 0 and nothing is erased.
    if (log.size() > maxLogBytes) log.erase(0, log.find('\n', log.size() - maxLogBytes) + 1);
}

/// Shows a log with its newest line in view.
void ShowLog(const Handle<ui::Label>& label, const std::string& log) {
    if (!label) return;
    label->SetText(log);
    if (auto* view = label->Object().GetComponentInParent<ui::ScrollView>()) view->ScrollToEnd();
}

// Empty text hides the box, which is how ClearOnBoardCoach closes both of them.
void ShowTextBox(const ObjectHandle& box, const std::string& text) {
    SetText(box, text);
    SetActive(box, !text.empty());
}

}  // namespace

void GameManager::UpdateLeftText(const std::string& inText, bool clearAll, bool colorEmbeded, bool delayHints) {
    if (NewsScene::hideForVideoProd) {
        if (backgroundHints) backgroundHints->SetEnabled(false);
        return;
    }
    // Comes before the test for repeats, so a line that is then dropped still delays the next
    // hint.
    if (delayHints) hintNextTime += hintNextTimeMax;

    const std::string line = colorEmbeded ? inText : "<#000000>" + inText + "</color>";
    if (clearAll) {
        strleft.clear();
    } else if (std::exchange(strLastText, line) == line) {
        return;
    }
    Append(strleft, line);
    ShowLog(leftText, strleft);
}

void GameManager::AddHeadedLine(std::string_view heading, std::string_view text) {
    UpdateLeftText(fmt::format("<#019828><size=+4><b>{}</b></size></color> <#000000>{}</color>", heading, text), false,
                   true, false);
}

std::string GameManager::LineFromMe(std::string_view text) const {
    return FormatChatLine(myBoatNickName, text);
}

// Adds nothing to the feed itself; the line appears where the call arrives, through LeftTextToAll.
void GameManager::SendLeftTextToAll(std::string_view textToSend) {
    if (!services::Network::IsConnected() || !View()) return;
    View()->Call("LeftTextToAll", services::Target::All, LineFromMe(textToSend));
}

// Always under its sender's nickname, so that no player's line can pass for the game's own.
void GameManager::LeftTextToAll(const std::string& strReceived, const services::MessageInfo& info) {
    UpdateLeftText(LineFromPlayer(info.sender.nickName, strReceived), false, false, false);
}

// Has no filter for repeats, so the same chat message sent twice shows twice.
void GameManager::UpdateChatDisplay(const std::string& inText) {
    SetActive(backgroundChat, true);
    Partner<DisplayController>().ShowChatTextDisplay(true);
    Append(strChat, inText);
    ShowLog(chatTextDisplay, strChat);
    if (textBoxBump) textBoxBump->NewMessageAdded();
}

void GameManager::DisplayNextHint() {
    AddHeadedLine("Hint:", hints[hintNum]);
    // Wraps round at the end: with nine hints, index 8 is followed by (8 + 1) % 9 = 0.
    hintNum = (hintNum + 1) % std::size(hints);
}

void GameManager::OnBoardCoach(int coachTelltalesCode) {
    if (std::exchange(coachTelltalesPrev, coachTelltalesCode) == coachTelltalesCode) return;
    if (!MyBoat() || !MyBoat()->useCoachTelltales) return;
    int code = 0;
    // Switches on the pictogram at the code's position and the others off. Code 2 shows the third
    // one; a code outside 0 to 7 hides them all.
    for (const auto& pictogram : coachTelltales) SetActive(pictogram, code++ == coachTelltalesCode);
}

void GameManager::ClearCoachTelltales() {
    for (const auto& pictogram : coachTelltales) SetActive(pictogram, false);
}

void GameManager::OnBoardCoachText(const std::string& textIn) {
    ShowTextBox(goOnBoardCoachText, textIn);
}

void GameManager::OnBoardStepText(const std::string& textIn) {
    ShowTextBox(goOnBoardStepText, textIn);
}

void GameManager::ClearOnBoardCoach() {
    ClearCoachTelltales();
    OnBoardCoachText("");
    OnBoardStepText("");
}

// Sets how long the promo panel may stay and marks the new version as seen. Showing the panel is
// left to others; the slow tick hides it.
void GameManager::ShowPromo(float timeSecs) {
    if (LauncherT::connectNow) return;
    displayPromoTimer = timeSecs;
    NewsScene::isNewVersion = false;
}

}  // namespace Kestrane::sail
