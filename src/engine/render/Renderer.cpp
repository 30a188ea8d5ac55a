/*
 * Draws one frame: the world through each active camera in turn, then the widgets on top. Draw
 * sets the GL state that the views share and moves the waves once, before any view reads them.
 * DrawView then gathers the batches, clears its part of the screen, uploads the uniforms, and
 * draws what comes before the sea, the sea and sky, and the rest. The sea blends with what is
 * already there, so that order must hold.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/BatchDrawer.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameTarget.h"
#include "engine/render/SeaAndSky.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/Waves.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Shaders count time in floats, which would grow coarse over a long day.
constexpr double shaderTimeWrap = 3600.0;

// The Frame block of the shaders, in its std140 layout. A block is at binding 0 unless told otherwise.
struct FrameUniforms {
    // Each Vec3 is followed by a float that fills its 16 bytes, and the final padding rounds the
    // size up to a multiple of 16. The shaders write the number of layers out as 3, so
    // Waves::layerCount must agree with them.
    Mat4 viewProjection;
    Vec3 eye;
    float time;
    Vec3 sun;
    float breeze;
    std::array<Vec4, Waves::layerCount> waveU;
    std::array<Vec4, Waves::layerCount> waveV;
    Vec2 cloudDrift;
    Vec2 padding;
};

void Clear(Camera::Viewport viewport) {
    const Vec2 corner{viewport.x, viewport.y};
    const glm::ivec2 low = glm::round(corner * Screen::Size());
    // Edges are rounded, not widths, so views side by side neither overlap nor leave a gap. On a
    // screen 5 pixels wide, two halves round their shared edge at 2.5 to the same column.
    const glm::ivec2 high = glm::round((corner + Vec2(viewport.width, viewport.height)) * Screen::Size());
    const glm::ivec2 size = glm::max(high - low, 0);
    glViewport(low.x, low.y, size.x, size.y);
    glScissor(low.x, low.y, size.x, size.y);
    // glClear ignores the viewport but obeys the scissor, which is needed only when the view is
    // smaller than the screen.
    gl::SetEnabled(GL_SCISSOR_TEST, Vec2(size) != Screen::Size());
    // Depth is cleared only while it may be written, and the sea of the view before has switched
    // that off.
    glDepthMask(GL_TRUE);
    glClearColor(SeaAndSky::deepWater.r, SeaAndSky::deepWater.g, SeaAndSky::deepWater.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

// The GL objects and the state kept from frame to frame, with the steps of one view.
struct Renderer::Parts {
    void MoveWaves(const Camera& camera);
    void SetUniforms(const Camera& camera) const;
    void DrawView(const Camera& camera, FrameStats& stats);

    gl::Texture waveTexture =
        gl::MipmappedTexture(GL_RGBA8, GL_RGBA, Waves::textureSize, Waves::textureSize, Waves::MakeTexture().data());
    /// Reads the waves at the nearest level of detail. On what lies on the sea, the steps between levels do not show.
    gl::Sampler quickFilter;
    FrameTarget target;
    gl::Buffer uniforms;
    Waves waves;
    double wavesMovedAt = 0.0;
    SeaAndSky seaAndSky;
    DrawList list;
    BatchDrawer drawer;
    UiRenderer widgets;
};

void Renderer::Parts::MoveWaves(const Camera& camera) {
    const Vec3 eye = camera.Eye();
    // Time is measured from the last move, so frames without a camera are made up for later. A
    // clock that has gone back counts as no time at all.
    const auto seconds = static_cast<float>(std::max(Time::Now() - wavesMovedAt, 0.0));
    waves.Advance(Environment::Current(), seconds, {eye.x, eye.z});
    wavesMovedAt = Time::Now();
}

void Renderer::Parts::SetUniforms(const Camera& camera) const {
    FrameUniforms frame{};
    frame.viewProjection = EndlessProjection(camera) * camera.ViewMatrix();
    frame.eye = camera.Eye();
    // At 3725 seconds the shaders see 125.
    frame.time = static_cast<float>(std::fmod(Time::Now(), shaderTimeWrap));
    frame.sun = Environment::Current().TowardsSun();
    frame.breeze = waves.Breeze();
    frame.cloudDrift = waves.CloudDrift();
    for (int i = 0; i < Waves::layerCount; ++i) {
        frame.waveU[i] = waves.Layers()[i].u;
        frame.waveV[i] = waves.Layers()[i].v;
    }
    // This also binds the buffer to the plain uniform target, which the next call fills. Fresh
    // storage for every view leaves the data of earlier draws intact.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniforms.Id());
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
}

void Renderer::Parts::DrawView(const Camera& camera, FrameStats& stats) {
    list.Gather(camera);
    const std::span<const DrawList::Batch> batches = list.Batches();
    // The search is binary, so the batches must come sorted by pass. Those up to Mask are drawn
    // before the sea.
    const auto overSea = std::partition_point(
        batches.begin(), batches.end(), [](const DrawList::Batch& batch) { return batch.state.pass <= Pass::Mask; });
    Clear(camera.viewport);
    SetUniforms(camera);
    drawer.SetInstances(list.Instances());
    drawer.Draw({batches.begin(), overSea}, stats);
    seaAndSky.Draw(camera, stats);
    // A bound sampler overrides the texture's own filtering. It is taken off again below, so that
    // the next view's sea and sky are filtered in full.
    glBindSampler(0, quickFilter.Id());
    drawer.Draw({overSea, batches.end()}, stats);
    glBindSampler(0, 0);
}

Renderer::Renderer() : parts_(std::make_unique<Parts>()) {
    // A new sampler already repeats and magnifies linearly, so just the minifying filter has to be
    // set.
    glSamplerParameteri(parts_->quickFilter.Id(), GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

// Defined here because the unique_ptr can delete Parts only where the type is complete.
Renderer::~Renderer() = default;

FrameStats Renderer::Draw(NewShaders newShaders) {
    FrameStats stats;
    const glm::ivec2 size = Screen::Size();
    parts_->widgets.Prepare();
    parts_->target.BeginWorld(size);
    parts_->drawer.BeginFrame(newShaders);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Colours are expected with their alpha already multiplied in. The sea shader counts on it
    // when it subtracts the background's share.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, parts_->waveTexture.Id());

    const std::vector<Camera*> cameras = Camera::Active();
    if (cameras.empty()) {
        // Without a camera nothing else would wipe the last picture.
        Clear({});
    } else {
        parts_->MoveWaves(*cameras.front());
    }
    for (const Camera* camera : cameras) parts_->DrawView(*camera, stats);
    parts_->drawer.ForgetDeadMeshes();
    parts_->target.EndWorld();

    stats.drawCalls += parts_->widgets.Draw(size.x, size.y);
    stats.triangles += parts_->widgets.Triangles();
    return stats;
}

}  // namespace engine
