/*
 * Fills the boat selection dialog with one tile per boat and hands the controls to the hub. The
 * dialog starts hidden, and the hub keeps the handle to show it. Each tile joins a single toggle
 * group and reports to a hub handler of its own, while the picture on it comes from the portrait
 * functions. The tiles are built in the order in which they stand in the grid.
 */
#include "content/hud/BoatPictures.h"
#include "content/hud/Hud.h"
#include "game/hub/GameManager.h"

namespace content {

void BuildBoatPanel(const SailingContext& scene) {
    GameManager& hub = scene.hub;
    const auto dialog =
        kit::Dialog(scene.screen[Region::Dialogs], "BoatPanel", "Choose your boat", BIND(hub, ButBoatClose), 790);
    hub.goPanBoatSel = dialog.root.Hidden();
    auto grid = kit::Grid(dialog.body, "BoatGrid", 7).Gap(6);
    ui::ToggleGroup& group = kit::Group(grid);

    // Makes one tile and returns its toggle for the hub to keep. The tile's object is named after
    // the bound handler, so renaming a handler also renames the tile.
    const auto boat = [&](std::string_view caption, const ui::Picture& picture, ui::Handler<bool> onChanged) {
        // Copied out first, since the handler is moved into the tile on the next line.
        const std::string name(onChanged.Name());
        auto tile = kit::Choice(grid, name, caption, std::move(onChanged));
        tile.Flow(ui::Flow::Column)
            .Justify(kit::Align::Start)
            .Height(120)
            .Pad(4)
            .Gap(4)
            .TextSize(theme::smallSize)
            .Centred();
        tile.Get<ui::Label>().style.wraps = true;
        // The caption came with the tile, so the picture is moved to the front of the column to
        // stand above it.
        kit::Picture(tile, "Portrait", picture).Object().SetSiblingIndex(0);
        group.Add(*tile);
        return tile;
    };
    hub.togBoatOrigReef = boat("Training dinghy", portrait::Dinghy(true), BIND(hub, TogBoatOrigReef));
    hub.togBoatOrigFull = boat("Racing dinghy", portrait::Dinghy(false), BIND(hub, TogBoatOrigFull));
    hub.togBoatYachtJibTiller =
        boat("Yacht with tiller", portrait::YachtWithTiller(), BIND(hub, TogBoatYachtJibTiller));
    hub.togBoatYachtJib = boat("Yacht with wheel", portrait::YachtWithWheel(), BIND(hub, TogBoatYachtJib));
    hub.togBoatYachtForces =
        boat("Yacht steered by its sails", portrait::YachtWithForces(), BIND(hub, TogBoatYachtForces));
    hub.togBoatLargeYacht = boat("Super yacht", portrait::SuperYacht(), BIND(hub, TogBoatLargeYacht));
    hub.togBoatCatamaran = boat("Catamaran", portrait::Catamaran(), BIND(hub, TogBoatCatamaran));
    hub.togBoatRIB = boat("Rigid inflatable", portrait::Rib(), BIND(hub, TogBoatRIB));
    hub.togBoatPowerCruiser = boat("Power cruiser", portrait::PowerCruiser(), BIND(hub, TogBoatPowerCruiser));
    hub.togBoatShip = boat("Container ship", portrait::Ship(), BIND(hub, TogBoatShip));
    hub.togBoatRC = boat("RC speed machine", portrait::SpeedMachine(), BIND(hub, TogBoatRC));
    hub.togBoatHelicopter = boat("Helicopter", portrait::Helicopter(), BIND(hub, TogBoatHelicopter));
    hub.togBoatperson = boat("On foot", portrait::Walker(), BIND(hub, TogBoatPerson));
}

}  // namespace content
