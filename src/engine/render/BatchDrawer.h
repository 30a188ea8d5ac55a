#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Turns the batches of a DrawList into draw calls. Shaders are compiled, and meshes uploaded, when first drawn.
class BatchDrawer {
public:
    void BeginFrame(NewShaders newShaders);
    void SetInstances(std::span<const GpuInstance> instances);
    void Draw(std::span<const DrawList::Batch> batches, FrameStats& stats);
    /// Frees the buffers of meshes that no longer exist.
    void ForgetDeadMeshes();

private:
    struct Buffers {
        Buffers();
        void Fill(const Geometry& geometry, GLenum usage) const;

        gl::VertexArray layout;
        gl::Buffer vertices;
        gl::Buffer indices;
    };

    bool MayDraw(const DrawState& state);
    void Apply(const DrawState& state);
    const gl::Program& ProgramFor(const DrawState& state);
    void BindLettering();
    void BindShape(const DrawList::Batch& batch);
    void BindInstances(int first) const;

    NewShaders newShaders_ = NewShaders::All;
    /// When this frame first needed a new shader.
    std::optional<std::chrono::steady_clock::time_point> compilingSince_;
    std::map<std::pair<Shading, SpriteShape>, gl::Program> programs_;
    std::map<std::weak_ptr<const Mesh>, Buffers, std::owner_less<>> meshes_;
    Buffers streamed_;
    gl::Buffer instances_;
    std::optional<gl::Texture> lettering_;
};

}  // namespace engine
