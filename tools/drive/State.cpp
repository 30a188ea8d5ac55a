#include "drive/State.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Scenes.h"
#include "engine/ui/Inspect.h"
#include "online/player/CurrentPlayer.h"

namespace drive {

using nlohmann::json;
using namespace Kestrane::sail;

std::string State() {
    json state{{"scene", engine::Scenes::ActiveIndex()},
               {"player", CurrentPlayer::usr_Display},
               {"texts", engine::ui::ShownTexts()},
               {"widgets", json::array()}};
    for (const auto* widget : engine::ui::TappableWidgets()) state["widgets"].push_back(engine::ui::WidgetName(*widget));
    return state.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace drive
