#pragma once

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/Prelude.h"

namespace content {

using engine::AddMesh, engine::Material, engine::MeshBuilder, engine::MeshPtr, engine::SharedMesh;

/// The own boat is seen from close by; nineteen others have to be cheap.
enum class Detail { High, Low };

/// What boats are made of.
namespace paint {
inline constexpr Color gelcoat = Color::Hex(0xF8F7F2);
inline constexpr Color nonSlip = Color::Hex(0xC9D3DA);
inline constexpr Color teak = Color::Hex(0xC99B62);
inline constexpr Color varnish = Color::Hex(0x9A5B2A);
inline constexpr Color alloy = Color::Hex(0xD3D8DE);
inline constexpr Color carbon = Color::Hex(0x2B3038);
inline constexpr Color rubber = Color::Hex(0x59616B);
inline constexpr Color glass = Color::Hex(0x1F4460);
inline constexpr Color navy = Color::Hex(0x1B3A6B);
inline constexpr Color blue = Color::Hex(0x1E7FD6);
inline constexpr Color red = Color::Hex(0xE5392F);
inline constexpr Color orange = Color::Hex(0xFF7A1A);
inline constexpr Color yellow = Color::Hex(0xFFC61A);
inline constexpr Color green = Color::Hex(0x19B562);
inline constexpr Color canvas = Color::Hex(0xFFFDF6);
}  // namespace paint

/// Gives `parent` a child that shows the mesh.
inline GameObject& AddPart(GameObject& parent, std::string name, MeshPtr mesh, Vec3 position = Vec3{0},
                           const Material& material = Material::Lit()) {
    GameObject& part = parent.AddChild(std::move(name), position);
    AddMesh(part, std::move(mesh), material);
    return part;
}

/// A shared mesh that comes in both levels of detail.
inline MeshPtr DetailedMesh(std::string_view name, Detail detail, const std::function<void(MeshBuilder&)>& build) {
    return SharedMesh(fmt::format("{}{}", name, detail == Detail::High ? "" : "Low"), build);
}

}  // namespace content
