/*
 * Gives render tests a fixed 320 by 160 screen, a camera and helpers for placing things, so that
 * expected pixels can be worked out by hand.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/basics/EngineTest.h"

namespace engine {

/// A camera five units above the origin, looking north along the water.
class RenderTest : public support::EngineTest {
protected:
    RenderTest() {
        Screen::SetSize(320, 160);
        camera.Object().SetPosition({0, 5, 0});
    }

    static GameObject& At(Vec3 position) {
        GameObject& object = GameObject::Create("Thing");
        object.SetPosition(position);
        return object;
    }
    static MeshPtr Cube() {
        return SharedMesh("TestCube", [](MeshBuilder& builder) { builder.Box({}, Vec3(2)); });
    }

    // Initialised before the constructor body, which relies on it to set the position.
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
};

}  // namespace engine
