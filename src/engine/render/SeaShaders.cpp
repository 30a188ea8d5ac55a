/*
 * Holds the GLSL that shades the sea and the sky, each drawn as a polygon on the screen. The
 * shared text goes in front of every stage, and one vertex stage serves both fragment stages. It
 * passes on `target`, which the sky normalizes into a direction and the sea divides by its w to
 * find a point on the water. Wave coordinates travel multiplied by that same w, so they stay
 * linear across the screen until the sea divides them. Both fragment stages read the one wave
 * texture, the sky for its clouds and the sea for slopes and heights.
 */
#include "engine/render/Shaders.h"

namespace engine::shaders {

// The Frame block must match FrameUniforms in Renderer.cpp member for member. `deepWater` repeats
// SeaAndSky::deepWater, the clear colour: the sea subtracts that colour times its clarity and
// blending adds the background times the same clarity, so over empty background the two cancel.
// Haze reaches one half at a range of 3400. A constant is private to its file by default, and it
// is the extern declaration in Shaders.h that lets other files link to it, so the include must
// stay.
const std::string_view common = R"glsl(
layout(std140) uniform Frame {
    mat4 viewProjection;
    vec3 eye;
    float time;
    vec3 sun;
    float breeze;     // 0 in a calm, 1 in a fresh wind
    vec4 waveU[3];    // from the sea's (x, z) to the texture of each layer of waves
    vec4 waveV[3];
    vec2 cloudDrift;
};

// Tiles. rg: the slope of small waves; b: billowy noise; a: the height of the waves.
uniform sampler2D waves;

const vec3 deepWater = vec3(0.03, 0.41, 0.58);
const vec3 hazeColor = vec3(0.80, 0.89, 0.96);
const vec3 zenithColor = vec3(0.19, 0.51, 0.90);
const vec3 sunColor = vec3(1.0, 0.95, 0.82);

float saturate(float x) { return clamp(x, 0.0, 1.0); }

float haze(float range) { return range / (range + 3400.0); }

// `height` is the sine of the angle above the horizon.
vec3 skyColor(float height) { return mix(hazeColor, zenithColor, 1.22 * height / (height + 0.24)); }

vec2 waveCoordinates(int layer, vec2 place) {
    return vec2(dot(place, waveU[layer].xy) + waveU[layer].z, dot(place, waveV[layer].xy) + waveV[layer].z);
}

// Cool light from the sky and, weaker, from the sea.
vec3 shade(vec3 normal) { return mix(vec3(0.50, 0.57, 0.66), vec3(0.64, 0.69, 0.80), 0.5 + 0.5 * normal.y); }
const vec3 sunlight = vec3(0.56, 0.47, 0.30);
)glsl";

// The sea fills most of the screen, and a software renderer fetches uniforms anew for every few pixels. So whatever is
// the same everywhere, or linear across the screen, is worked out here.
const std::string_view horizonVertex = R"glsl(
layout(location = 0) in vec3 corner;
layout(location = 1) in vec4 cornerTarget;
out vec4 target;
out vec2 waveTarget[3];     // each layer's texture coordinates, times target.w
flat out vec4 waveAxes[3];  // each layer's two directions on the sea
flat out vec4 weather;      // the way to the sun, and the roughness of the water

void main() {
    target = cornerTarget;
    for (int layer = 0; layer < 3; ++layer) {
        vec4 axes = vec4(waveU[layer].xy, waveV[layer].xy);
        waveTarget[layer] = vec2(dot(target.xz, axes.xy), dot(target.xz, axes.zw)) + fract(waveCoordinates(layer, eye.xz)) * target.w;
        waveAxes[layer] = axes * waveU[layer].w;
    }
    weather = vec4(sun, 0.45 + 0.55 * breeze);
    gl_Position = vec4(corner, 1.0);
}
)glsl";

// `target` is the direction of view.
const std::string_view skyFragment = R"glsl(
in vec4 target;
flat in vec4 weather;
out vec4 pixel;

void main() {
    vec3 view = normalize(target.xyz);
    float height = max(view.y, 0.0);
    vec3 color = skyColor(height);

    float towardsSun = saturate(dot(view, weather.xyz));
    float glow = towardsSun * towardsSun;
    glow *= glow;
    glow *= glow;
    color = mix(color, sunColor, 0.22 * glow + 0.0016 / (1.0022 - towardsSun) + smoothstep(0.9993, 0.9996, towardsSun) * 0.27);

    // The same cloud a little further off tells which side of it this is: the far side is its shaded base.
    vec2 layer = view.xz / (height + 0.3) * 0.27;
    float puffs = 0.2 * (texture(waves, layer * 3.7 + 2.0 * cloudDrift).b - 0.5);
    float cloud = textureLod(waves, layer + cloudDrift, 0.0).b + puffs;
    float beyond = textureLod(waves, layer * 1.022 + cloudDrift, 0.0).b;
    float cover = smoothstep(0.59, 0.67, cloud) * smoothstep(0.005, 0.09, height);
    vec3 cloudColor = mix(vec3(0.82, 0.875, 0.96), vec3(1.0, 0.995, 0.98), saturate(0.8 + 4.5 * (beyond - cloud)));
    pixel = vec4(mix(color, cloudColor, 0.94 * cover), 1.0);
}
)glsl";

// `target` is the point of the sea relative to the eye, in homogeneous coordinates.
const std::string_view seaFragment = R"glsl(
in vec4 target;
in vec2 waveTarget[3];
flat in vec4 waveAxes[3];
flat in vec4 weather;
out vec4 pixel;

vec2 slopeOf(vec4 texel, vec4 axes) {
    vec2 slope = texel.rg * 2.0 - 1.0;
    return slope.x * axes.xy + slope.y * axes.zw;
}

void main() {
    float scale = 1.0 / max(target.w, 1e-7);
    vec3 offset = target.xyz * scale;
    float range = length(offset);
    vec3 view = offset / range;

    vec4 ripples = texture(waves, waveTarget[0] * scale);
    vec4 chop = texture(waves, waveTarget[1] * scale);
    vec4 swell = texture(waves, waveTarget[2] * scale);
    // Broad patches of rougher and calmer water hide the repeat of the smaller layers.
    float roughness = weather.w * (0.5 + swell.b);
    vec2 slope = (slopeOf(ripples, waveAxes[0]) * 0.42 + slopeOf(chop, waveAxes[1]) * 0.42) * roughness + slopeOf(swell, waveAxes[2]) * 0.16;
    vec3 normal = normalize(vec3(-slope.x, 1.0, -slope.y));

    float facing = -dot(view, normal);
    vec3 mirrored = view + 2.0 * facing * normal;
    float glance = saturate(0.93 - facing);
    float mirror = 0.03 + 0.86 * glance * glance * glance * (0.35 + 0.65 * glance);

    float lift = 0.5 * (chop.a + ripples.a) - 0.5;
    vec3 body = deepWater + vec3(0.05, 0.22, 0.16) * (0.6 * lift + 0.5 * (swell.b - 0.5));
    // Seen from steeply above, the waves show by their relief, and their lee faces catch the sky along the crests.
    float lee = (0.62 * ripples.g + 0.38 * chop.g - 0.5) * (0.5 + roughness);
    float back = -dot(slope, view.xz);
    float glint = lee + 0.6 * back + 0.2 * lift;
    body += vec3(0.06, 0.20, 0.20) * (lee + back) + vec3(0.11, 0.09, 0.09) * (smoothstep(0.06, 0.40, glint) + 0.45 * smoothstep(0.19, 0.215, glint));
    vec3 color = mix(body, skyColor(abs(mirrored.y) + 0.09), mirror);

    float towardsSun = dot(mirrored, weather.xyz);
    float sheen = saturate(towardsSun * 7.0 - 6.0);
    color += sunColor * (0.16 * sheen * sheen * sheen + 0.8 * smoothstep(0.9982, 0.9999, towardsSun));
    color = mix(color, hazeColor, max(0.9 * haze(range), 0.62 * 0.012 / (0.012 - view.y)));

    // What lies just under the surface shows through. Where there is nothing, the background is deepWater.
    float clarity = 0.5 * saturate(1.0 - range / 110.0) * (1.0 - mirror);
    pixel = vec4(color - deepWater * clarity, 1.0 - clarity);
}
)glsl";

}  // namespace engine::shaders
