#pragma once

#include "content/boats/BoatDesign.h"

namespace content {

/// Registers "Boat-TypeN-Around" and "Boat-TypeN-OnBoard" for every design. A copy made under the player's own boat
/// is built in full detail, and any other cheaply.
void RegisterBoatModels();

/// What lies on the water around a boat: wakes, shadow, wind shadow and the upwind aid.
void BuildAroundModel(GameObject& model, const BoatDesign& design, Detail detail);
/// What heels and pitches with it: hull, rig, steering, sailor and hull triggers.
void BuildOnBoardModel(GameObject& model, const BoatDesign& design, Detail detail, Color topsides);

/// The shadow and the wake alone, for boats that nobody sails.
void AddShadowAndWake(GameObject& boat, const BoatDesign& design);
/// A volume the size of the hull, for others to run into.
void AddHullBody(GameObject& parent, const BoatDesign& design, std::string tag);

}  // namespace content
