#pragma once

#include "content/boats/BoatDesign.h"

// The deck of each design and all that is fixed to it.
namespace content {

void FitOutDinghy(MeshBuilder& b, const BoatDesign& design, Detail detail);
void FitOutYacht(MeshBuilder& b, const BoatDesign& design, Detail detail);
void FitOutSuperYacht(MeshBuilder& b, const BoatDesign& design, Detail detail);
void FitOutCatamaran(MeshBuilder& b, const BoatDesign& design, Detail detail);

/// What the person on foot walks about on.
void FitOutRaft(MeshBuilder& b, const BoatDesign& design, Detail detail);
void FitOutRib(MeshBuilder& b, const BoatDesign& design, Detail detail);
void FitOutShip(MeshBuilder& b, const BoatDesign& design, Detail detail);
void FitOutSpeedMachine(MeshBuilder& b, const BoatDesign& design, Detail detail);
void FitOutPowerCruiser(MeshBuilder& b, const BoatDesign& design, Detail detail);
void FitOutHelicopter(MeshBuilder& b, const BoatDesign& design, Detail detail);

/// A deck house with a band of windows, standing on `base`. Its front slopes back.
void AddCabin(MeshBuilder& b, Vec3 base, Vec2 size, float height);

}  // namespace content
