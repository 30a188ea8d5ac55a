/*
 * Issues one instanced draw call for each batch it is allowed to draw. In a frame, BeginFrame sets
 * the rule for new shaders, SetInstances uploads the instances that the batches index into, and
 * Draw walks the batches in their given order. For each batch the state comes first, then the
 * shape, then the instance inputs, because those inputs are recorded in the vertex array that the
 * shape binds. Programs, mesh buffers and the lettering texture are kept for later frames.
 */
#include "engine/render/BatchDrawer.h"

#include <cstddef>

#include "engine/render/LabelFont.h"
#include "engine/render/Shaders.h"

namespace engine {
namespace {

constexpr GLint glyphTextureUnit = 1;
constexpr GLuint firstInstanceAttribute = 4;
// GpuInstance is passed as a row of Vec4 attributes that follow the four of the vertex, so it must
// consist of whole Vec4s.
constexpr GLuint instanceAttributeCount = sizeof(GpuInstance) / sizeof(Vec4);
constexpr std::chrono::milliseconds compileTimePerFrame{20};

template <class T>
void Upload(GLenum target, const gl::Buffer& buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

Geometry GeometryOf(const Mesh& mesh) {
    Geometry geometry{.vertices = {}, .indices = mesh.Data().indices};
    for (const Vertex& vertex : mesh.Data().vertices) {
        geometry.vertices.push_back(GpuVertex::Of(vertex.position, vertex.normal, vertex.uv, vertex.color));
    }
    return geometry;
}

}  // namespace

// The vertex array remembers which buffer each attribute was pointed at, so vertices is bound
// before the pointers are set. The instance attributes get just their divisor here, which advances
// them once per instance; BindInstances points them at their data.
BatchDrawer::Buffers::Buffers() {
    glBindVertexArray(layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
    gl::Attribute(0, 3, GL_FLOAT, sizeof(GpuVertex), offsetof(GpuVertex, position));
    gl::Attribute(1, 3, GL_FLOAT, sizeof(GpuVertex), offsetof(GpuVertex, normal));
    gl::Attribute(2, 2, GL_FLOAT, sizeof(GpuVertex), offsetof(GpuVertex, uv));
    gl::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(GpuVertex), offsetof(GpuVertex, color));
    for (GLuint i = 0; i < instanceAttributeCount; ++i) glVertexAttribDivisor(firstInstanceAttribute + i, 1);
}

void BatchDrawer::Buffers::Fill(const Geometry& geometry, GLenum usage) const {
    // The index buffer binding belongs to the vertex array, so the array is bound first; otherwise
    // the indices would attach to another shape. It stays bound for the draw call.
    glBindVertexArray(layout.Id());
    Upload<GpuVertex>(GL_ARRAY_BUFFER, vertices, geometry.vertices, usage);
    Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices, geometry.indices, usage);
}

void BatchDrawer::BeginFrame(NewShaders newShaders) {
    newShaders_ = newShaders;
    compilingSince_.reset();
}

void BatchDrawer::SetInstances(std::span<const GpuInstance> instances) {
    Upload(GL_ARRAY_BUFFER, instances_, instances, GL_STREAM_DRAW);
}

void BatchDrawer::ForgetDeadMeshes() {
    // The keys are weak and do not keep a mesh alive. They are ordered by owner, so an expired key
    // still holds its place in the map.
    std::erase_if(meshes_, [](const auto& entry) { return entry.first.expired(); });
}

// The clock starts at the first missing program, so that one always passes. If each takes 15 ms to
// compile, the second is admitted at 15 ms and the third is refused at 30 ms, to be tried again in
// a later frame.
bool BatchDrawer::MayDraw(const DrawState& state) {
    if (newShaders_ == NewShaders::All || programs_.contains({state.shading, state.shape})) return true;
    const auto now = std::chrono::steady_clock::now();
    if (!compilingSince_) compilingSince_ = now;
    return now - *compilingSince_ < compileTimePerFrame;
}

// Shading and shape alone select a program; the rest of the state is set in Apply. The returned
// reference stays valid as more are added, since a std::map does not move its entries.
const gl::Program& BatchDrawer::ProgramFor(const DrawState& state) {
    const std::pair key{state.shading, state.shape};
    if (const auto found = programs_.find(key); found != programs_.end()) return found->second;

    using Pieces = std::initializer_list<std::string_view>;
    const std::string defines = shaders::Defines(state.shading, state.shape);
    const gl::Program& program = programs_
                                     .try_emplace(key, Pieces{defines, shaders::common, shaders::meshVertex},
                                                  Pieces{defines, shaders::common, shaders::meshFragment})
                                     .first->second;
    program.Use();
    // A uniform is written to the program in use and stays with it, so once after compiling is
    // enough.
    glUniform1i(program.Uniform("glyphs"), glyphTextureUnit);
    return program;
}

void BatchDrawer::BindLettering() {
    glActiveTexture(GL_TEXTURE0 + glyphTextureUnit);
    if (!lettering_) {
        const ui::Coverage sheet = labelFont::MakeSheet();
        lettering_ = gl::MipmappedTexture(GL_R8, GL_RED, sheet.width, sheet.height, sheet.pixels.data());
    }
    glBindTexture(GL_TEXTURE_2D, lettering_->Id());
    // Unit 0 is made active again, so that texture calls elsewhere do not replace the lettering.
    glActiveTexture(GL_TEXTURE0);
}

// The comparisons rely on the order of the Pass values: those up to Mask write depth without
// blending, and later ones blend. Mask itself leaves the colors alone and writes depth only.
void BatchDrawer::Apply(const DrawState& state) {
    ProgramFor(state).Use();
    if (state.shading == Shading::Text) BindLettering();
    const GLboolean paints = state.pass == Pass::Mask ? GL_FALSE : GL_TRUE;
    glColorMask(paints, paints, paints, paints);
    const bool hides = state.pass <= Pass::Mask || state.pass == Pass::Cloth || state.shading == Shading::Reflection;
    glDepthMask(hides ? GL_TRUE : GL_FALSE);
    gl::SetEnabled(GL_BLEND, state.pass > Pass::Mask);
    gl::SetEnabled(GL_CULL_FACE, !state.doubleSided);
    // Mirroring reverses the winding of the triangles, so the front face is switched too;
    // otherwise culling would remove the side that should be seen.
    glFrontFace(state.mirrored ? GL_CCW : GL_CW);
}

void BatchDrawer::BindShape(const DrawList::Batch& batch) {
    if (batch.geometry) {
        // One set of buffers serves all streamed batches. Filling it again does not disturb
        // earlier draw calls, which OpenGL completes with the data they were issued with.
        streamed_.Fill(*batch.geometry, GL_STREAM_DRAW);
    } else if (const auto found = meshes_.find(*batch.mesh); found != meshes_.end()) {
        glBindVertexArray(found->second.layout.Id());
    } else {
        meshes_[*batch.mesh].Fill(GeometryOf(**batch.mesh), GL_STATIC_DRAW);
    }
}

// OpenGL ES 3.0 cannot start a draw call at an instance other than the first, so the inputs are moved instead.
void BatchDrawer::BindInstances(int first) const {
    glBindBuffer(GL_ARRAY_BUFFER, instances_.Id());
    for (GLuint i = 0; i < instanceAttributeCount; ++i) {
        // If GpuInstance were four Vec4s, or 64 bytes, then with first at 10 the third attribute
        // would start at 640 + 32 = 672.
        gl::Attribute(firstInstanceAttribute + i, 4, GL_FLOAT, sizeof(GpuInstance),
                      first * sizeof(GpuInstance) + i * sizeof(Vec4));
    }
}

void BatchDrawer::Draw(std::span<const DrawList::Batch> batches, FrameStats& stats) {
    const DrawState* applied = nullptr;
    for (const DrawList::Batch& batch : batches) {
        if (!MayDraw(batch.state)) {
            stats.complete = false;
            continue;
        }
        // Neighboring batches with equal state share one Apply. A skipped batch leaves applied as
        // it was, since it changed nothing.
        if (!applied || *applied != batch.state) Apply(batch.state);
        applied = &batch.state;
        BindShape(batch);
        BindInstances(batch.firstInstance);
        const int triangles = batch.TriangleCount();
        // TriangleCount covers all instances, while OpenGL wants the indices of one: 200 triangles
        // in 10 instances make 60. The instance count must not be zero.
        glDrawElementsInstanced(GL_TRIANGLES, 3 * triangles / batch.instanceCount, GL_UNSIGNED_INT, nullptr,
                                batch.instanceCount);
        ++stats.drawCalls;
        stats.triangles += triangles;
    }
    // The mask also limits glClear, so a final Mask batch must not leave it off.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace engine
