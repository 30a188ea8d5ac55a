#include "engine/render/SeaAndSky.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Shaders.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using Double2 = glm::dvec2;
using Double4 = glm::dvec4;

// An eye exactly on the sea would see it edge on.
constexpr double lowestEye = 0.05;
constexpr double farthestDepth = 0.9999999;

struct Corner {
    Vec3 position;
    Vec4 target;
};

// The part of the screen where dot(line, (x, y, 1)) is not negative.
std::vector<Double2> CutScreen(glm::dvec3 line) {
    constexpr Double2 screen[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    std::vector<Double2> kept;
    for (int i = 0; i < 4; ++i) {
        const Double2 from = screen[i], to = screen[(i + 1) % 4];
        const double here = glm::dot(line, {from, 1.0}), there = glm::dot(line, {to, 1.0});
        if (here >= 0.0) kept.push_back(from);
        if ((here < 0.0) != (there < 0.0)) kept.push_back(glm::mix(from, to, here / (here - there)));
    }
    return kept;
}

void DrawFan(const gl::Program& program, const std::vector<Corner>& corners, FrameStats& stats) {
    if (corners.size() < 3) return;
    program.Use();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Corner)), corners.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLE_FAN, 0, static_cast<GLsizei>(corners.size()));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(corners.size()) - 2;
}

}  // namespace

Mat4 EndlessProjection(const Camera& camera) {
    Mat4 projection = camera.ProjectionMatrix();
    if (!camera.orthographic) {
        projection[2].z = 1.0f;
        projection[3].z = -2.0f * camera.nearClip;
    }
    return projection;
}

SeaAndSky::SeaAndSky()
    : sky_({shaders::common, shaders::horizonVertex}, {shaders::common, shaders::skyFragment}),
      sea_({shaders::common, shaders::horizonVertex}, {shaders::common, shaders::seaFragment}) {
    glBindVertexArray(layout_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, corners_.Id());
    gl::Attribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    gl::Attribute(1, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, target));
}

void SeaAndSky::Draw(const Camera& camera, FrameStats& stats) {
    // From clip space to the world as seen from the eye. A plane's depth is linear across the screen, so the sea
    // needs no mesh: its depth and its points are found at the corners and interpolated.
    const glm::dmat4 turn(glm::dmat3(camera.ViewMatrix()));
    const glm::dmat4 unproject = glm::inverse(glm::dmat4(EndlessProjection(camera)) * turn);
    const double eyeHeight = std::max<double>(camera.Eye().y, lowestEye);
    const Double4 sea = Double4(0.0, 1.0, 0.0, eyeHeight) * unproject;
    const glm::dvec3 depthOfSea = glm::dvec3(sea.x, sea.y, sea.w) / -sea.z;
    // Positive where the line of sight never comes down to the sea.
    const glm::dvec3 skyward =
        camera.orthographic ? glm::dvec3(0.0, 0.0, sea.z < 0.0 ? -1.0 : 1.0) : glm::dvec3(sea.x, sea.y, sea.z + sea.w);

    std::vector<Corner> skyCorners, seaCorners;
    for (const Double2 point : CutScreen(skyward)) {
        skyCorners.push_back({Vec3(point, farthestDepth), Vec4(unproject * Double4(point, 1.0, 1.0))});
    }
    for (const Double2 point : CutScreen(-skyward)) {
        const double depth = glm::dot(depthOfSea, {point, 1.0});
        seaCorners.push_back(
            {Vec3(point, std::min(depth, farthestDepth)), Vec4(unproject * Double4(point, depth, 1.0))});
    }

    glBindVertexArray(layout_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, corners_.Id());
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    DrawFan(sky_, skyCorners, stats);
    glEnable(GL_BLEND);
    DrawFan(sea_, seaCorners, stats);
}

}  // namespace engine
