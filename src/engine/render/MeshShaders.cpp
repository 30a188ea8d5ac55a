/*
 * Holds one vertex and one fragment shader for all mesh shadings, and writes the defines that
 * choose among their branches. The vertex stage places each instance, works out light and haze for
 * solid things, and passes on what its shading needs in `extra`. The fragment stage adds water,
 * cloth, foam or glyphs and multiplies colour by alpha at the end. Both stages need the same
 * defines: SAIL, for one, declares `flutter` as an output of the first and an input of the second.
 * A shading without a branch of its own, such as DECAL, shows its tinted vertex colour as it is.
 */
#include <array>

#include "engine/render/Shaders.h"

namespace engine::shaders {
namespace {

// In the order of Shading.
constexpr std::array shadingNames{"LIT",  "UNLIT",      "FACADE", "SAIL", "FLAG",  "MASK",   "SHALLOWS",
                                  "GUST", "REFLECTION", "SHADOW", "WAKE", "DECAL", "SPRITE", "TEXT"};
// Stops the build when a shading is added behind Text or in front of it without a name here: 14
// names need Text to be 13. It compares counts only, so two names in the wrong order would still
// compile and pick each other's branches. A name must also match the #if lines in the shaders
// letter for letter, because a misspelt one leaves every branch out without an error.
static_assert(shadingNames.size() == static_cast<std::size_t>(Shading::Text) + 1);

// In the order of SpriteShape: how much of the pixel at `p`, in -1..1, the shape covers.
constexpr std::array coverages{
    "inside(max(abs(p.x), abs(p.y)) - 0.98)",
    "inside(length(p) - 0.96)",
    "squared(saturate(1.0 - dot(p, p)))",
    "inside(abs(length(p) - 0.86) - 0.1)",
    "crests(p) + 0.75 * crests(p + vec2(0.0, 0.11))",
    "inside(min(max(abs(p.x) - 0.26, abs(p.y + 0.4) - 0.56), max(0.1 - p.y, (abs(p.x) + p.y - 0.96) * 0.7)))",
    "inside(max(abs(p.y + abs(p.x) - 0.5) - 0.4, abs(p.x) - 0.96))",
    "inside(sqrt(abs(p.x)) + sqrt(abs(p.y)) - 1.0)",
    "inside(max(abs(p.x) - 0.96 * (1.0 - squared(p.y + 0.35) / 1.75), -p.y - 0.96))",
    "1.0",
    "smoothstep(0.42, 0.62, texture(waves, world.xz * 0.21 + p * 0.06).b - 0.45 * dot(p, p) + 0.12)",
};
// Eleven expressions need Foam to be 10; as above, the order itself is not checked. They are GLSL
// text that is compiled inside the fragment shader, so they may use its helpers and inputs, as the
// last one does with `waves` and `world`. Most pass a signed distance to `inside`: for a circle of
// 0.96 it is -0.96 at the centre and 0 on the edge, where coverage is one half. Results may leave
// 0..1, since the sprite branch clamps them.
static_assert(coverages.size() == static_cast<std::size_t>(SpriteShape::Foam) + 1);

}  // namespace

// Makes the lines that have to stand before the shader text, since an #ifdef sees only what was
// defined above it. Both arguments index the tables directly, so they must be real values of their
// enums. The shape makes a difference to SPRITE alone; for other shadings its macros are defined
// but not used.
std::string Defines(Shading shading, SpriteShape shape) {
    // Exactly one shading name is defined, which the #elif chains count on. The line break
    // matters, because a directive ends with its line and the next one must start on its own: for
    // Text this gives "#define TEXT" and a new line.
    std::string defines = std::string("#define ") + shadingNames[static_cast<std::size_t>(shading)] + "\n";
    // A macro and not a function, so that the expression is pasted where it is used and can read
    // the inputs of that stage. The outer brackets keep sums such as the two rows of crests
    // together. `p` itself has no brackets in the expressions, so the argument has to be a plain
    // name such as `uv`: with `a + b`, `p.x` would become `a + b.x`.
    defines += std::string("#define COVERAGE(p) (") + coverages[static_cast<std::size_t>(shape)] + ")\n";
    // Besides its coverage, this shape gets sky light on the lee of its crests, and fades near the
    // camera: to a quarter of its alpha within 5 units, and back to all of it from 14.
    if (shape == SpriteShape::Ripple) defines += "#define RIPPLE\n";
    // Darkens the squares where the two sines have the same sign. With uv in -1..1 that makes four
    // squares each way: at (0.25, 0.25) the colour falls to 0.08 of itself, at (0.25, -0.25) it
    // stays.
    if (shape == SpriteShape::Chequer) defines += "#define CHEQUER\n";
    return defines;
}

// Each column of `placement` is a row of the usual matrix, so the vector stands on its left; it
// fills locations 4 to 6, which is why `tint` is at 7. toWorld builds normals from cross products
// of the axes, which needs no inverse, and the sign of the determinant corrects mirrored objects.
// A flag's sway grows with u, so its edge at u = 0 stays put. Reflections are mirrored in the
// plane y = 0: a point 10 up is drawn 10 down. Their `waveUv` is divided only per pixel, because
// the undivided value interpolates correctly across a triangle.
const std::string_view meshVertex = R"glsl(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in mat3x4 placement;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 settings;  // gloss, detail, double-sided, phase or flutter

out vec4 color;
out vec3 world;
out vec2 uv;
out vec3 extra;
// These spare each pixel the fetching of uniforms.
out vec3 fromEye;
out vec4 waveUv;  // in the first two layers of waves
#ifdef SAIL
out float flutter;
#endif

vec3 toWorld(vec3 direction) {
    mat3 axes = transpose(mat3(placement));
    vec3 turned = mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1])) * direction;
    return normalize(turned) * (determinant(axes) < 0.0 ? -1.0 : 1.0);
}

vec3 light(vec3 albedo, vec3 facing, vec3 toEye) {
    float sunlit = saturate(dot(facing, sun) * 1.15);
    float glint = saturate(dot(facing, normalize(sun + toEye)) * 9.0 - 8.0);
    float rim = 1.0 - saturate(dot(facing, toEye));
    return albedo * (shade(facing) + sunlight * sunlit) +
           settings.x * (0.3 * glint * glint * sunColor + 0.12 * rim * rim * rim * hazeColor);
}

void main() {
    vec3 point = position;
#ifdef FLAG
    float wave = vertexUv.x * 5.5 + vertexUv.y * 1.6 + settings.w;
    float flutter = mix(sin(wave - time * 6.5), sin(wave * 1.3 - time * 13.0), 0.25 + 0.4 * min(breeze, 1.0));
    point += normal * (settings.y * vertexUv.x * flutter);
#endif
    world = vec4(point, 1.0) * placement;
    gl_Position = viewProjection * vec4(world, 1.0);
    color = vertexColor * tint;
    uv = vertexUv;
    float range = distance(eye, world);
    vec3 toEye = (eye - world) / range;

#if defined(LIT) || defined(FACADE) || defined(FLAG)
    vec3 facing = toWorld(normal);
    if (settings.z > 0.5 && dot(facing, toEye) < 0.0) facing = -facing;
#ifdef FLAG
    color.rgb *= 0.92 + 0.1 * dot(facing, sun) + 0.16 * cos(wave - time * 6.5) * min(3.0 * vertexUv.x, 1.0);
#else
    color.rgb = light(color.rgb, facing, toEye);
#endif
    color.rgb = mix(color.rgb, hazeColor, haze(range));
#endif

#if defined(REFLECTION)
    color.rgb *= settings.x > 0.0 ? vec3(0.72, 0.84, 0.92) : vec3(0.95);
    world.y = -max(world.y, 0.0);
    world.xz += 0.07 * min(-world.y, 2.0) * sin(vec2(5.0, 6.3) * world.y + 2.2 * time);
    gl_Position = viewProjection * vec4(world, 1.0);
#elif defined(FACADE)
    uv = abs(facing.y) < 0.3 ? vec2(dot(world.xz, vec2(facing.z, -facing.x)), world.y) / vec2(3.2, 3.7) : vec2(0.0);
    extra = mix(mix(vec3(0.17, 0.30, 0.45), vec3(0.42, 0.62, 0.80), saturate(0.25 + 0.6 * dot(facing, sun) + world.y * 0.004)),
                hazeColor, haze(range));
#elif defined(LIT)
    extra.x = settings.x < 0.4 ? 0.0 : 0.8 * saturate(1.0 - range / 150.0);
#elif defined(SAIL)
    extra = toWorld(normal);
    uv.y *= max(settings.y, 1.0);
    flutter = settings.w;
#elif defined(SHALLOWS) || defined(GUST) || defined(SHADOW)
    extra = vec3(settings.y);
#endif

    fromEye = world - eye;
    waveUv = vec4(waveCoordinates(0, world.xz), waveCoordinates(1, world.xz));
#ifdef REFLECTION
    // Where the line of sight crosses the surface, times -fromEye.y.
    waveUv = waveUv * eye.y - vec4(waveCoordinates(0, eye.xz), waveCoordinates(1, eye.xz)) * world.y;
#endif
}
)glsl";

// Every pixel leaves with its colour multiplied by its alpha.
const std::string_view meshFragment = R"glsl(
in vec4 color;
in vec3 world;
in vec2 uv;
in vec3 extra;
in vec3 fromEye;
in vec4 waveUv;
#ifdef SAIL
in float flutter;
#endif
out vec4 pixel;

uniform sampler2D glyphs;

float squared(float x) { return x * x; }

float triangleWave(float x) { return 4.0 * abs(fract(x) - 0.5) - 1.0; }

// Coverage of a pixel from a signed distance that is negative inside.
float inside(float edge) { return saturate(0.5 - edge / max(fwidth(edge), 1e-5)); }

// A line of that half width wherever `x` is whole, which fades away where it gets thinner than a pixel.
float lines(float x, float halfWidth) {
    float step = max(fwidth(x), 1e-5);
    return saturate((halfWidth - abs(x - round(x))) / step + 0.5) * saturate(2.0 * halfWidth / step);
}

// A crescent whose horns point up.
float crest(vec2 p) {
    float along = saturate(1.0 - p.x * p.x / 0.8);
    float off = p.y - 0.42 * p.x * p.x;
    return saturate(0.5 + (0.085 * along - abs(off)) / (fwidth(off) + 0.035)) * saturate(3.0 * along);
}

float crests(vec2 p) { return crest(p - vec2(0.0, 0.36)) + 0.8 * crest((p + vec2(0.0, 0.24)) * 1.35); }

// 0 at the surface, 1 where the water hides everything.
float sunk() { return saturate(-0.42 * world.y - 0.05); }

// The sea's colour matters less where it is seen at a glance and mirrors the sky, and in the haze.
float bodyOfWater() {
    float range = length(fromEye);
    return (0.62 + 0.38 * saturate(-3.0 * fromEye.y / range)) * (1.0 - haze(range));
}

void main() {
    vec4 result = color;
#if defined(LIT) || defined(UNLIT) || defined(FLAG)
    result.rgb = mix(result.rgb, deepWater, sunk());
#ifdef LIT
    // Water laps white along hulls and buoys.
    float lap = 0.035 + 0.018 * (triangleWave(dot(world.xz, vec2(1.1, 0.7)) + 0.6 * time) + triangleWave(dot(world.xz, vec2(-1.2, 1.9))));
    result.rgb = mix(result.rgb, vec3(0.93, 0.98, 1.0), extra.x * saturate((lap - abs(world.y - 0.02)) * 60.0));
#endif

#elif defined(FACADE)
    vec2 pane = abs(fract(uv) - 0.5);
    vec2 step = max(fwidth(uv), 1e-4);
    vec2 glass = mix(clamp((vec2(0.37, 0.27) - pane) / step + 0.5, 0.0, 1.0), vec2(0.74, 0.54),
                     clamp(step * 2.4 - 0.7, 0.0, 1.0));
    result.rgb = mix(result.rgb, extra, 0.85 * glass.x * glass.y);

#elif defined(SAIL)
    vec3 facing = normalize(gl_FrontFacing ? extra : -extra);
    vec3 toEye = -normalize(fromEye);
    float sunlit = dot(facing, sun);
    // Cloth glows warm whichever side the sun is on, and takes the sky's blue as it turns, which shows its curve.
    float turned = facing.x * toEye.z - facing.z * toEye.x;
    float glow = 1.0 - (1.0 - 0.25 * abs(sunlit)) * smoothstep(0.05, 1.0, abs(turned));
    // Folds run aft through the part that is not drawing.
    float folds = sin(21.0 * uv.x + 1.3 * uv.y + 1.2 * sin(1.9 * uv.y + 3.0 * time) - 15.0 * time);
    glow = mix(glow, 0.3 + 0.75 * folds, saturate(5.0 * (1.2 * flutter - uv.x)));
    vec3 lighting = mix(vec3(0.68, 0.79, 0.95), vec3(1.0, 0.995, 0.98), min(glow, 1.0));
    float seams = lines(uv.y + 0.3 * uv.x, 0.014);
    float tapes = max(inside(uv.x - 0.022), inside(0.982 - uv.x));
    float doubled = max(seams, tapes);
    result.rgb *= lighting * (1.0 - vec3(0.17, 0.14, 0.09) * doubled);
    result.a *= mix(0.96, 1.0, doubled) * (1.0 - (world.y < 0.0 ? 0.55 + 0.45 * sunk() : 0.0));

#elif defined(SHALLOWS)
    vec4 ripples = texture(waves, waveUv.zw);
    float wavelets = texture(waves, waveUv.xy).a;
    float shoal = color.a;
    // The waves gather the sunlight into a bright net on the bottom.
    float net = saturate(1.0 - 14.0 * abs(wavelets + ripples.a - 1.12));
    result.rgb = mix(vec3(0.05, 0.66, 0.72), vec3(0.46, 0.90, 0.82), shoal * shoal) * (0.74 + 0.26 * (ripples.g + wavelets)) + 0.09 * net * shoal;
    result.a = 0.78 * smoothstep(0.0, 1.0, shoal) * bodyOfWater();
    float surf = extra.x * smoothstep(0.955, 0.985, shoal + 0.06 * (ripples.b - 0.5) + 0.012 * sin(time * 1.1 + ripples.b * 9.0));
    result = mix(result, vec4(1.0, 1.0, 1.0, 0.85), surf);

#elif defined(GUST)
    vec4 ruffle = texture(waves, waveUv.xy * 2.0);
    float ragged = texture(waves, waveUv.zw * 0.5).b;
    vec2 fromCentre = uv * 2.0 - 1.0;
    float within = saturate(1.0 - dot(fromCentre, fromCentre));
    result.rgb = mix(vec3(0.01, 0.15, 0.33), vec3(0.22, 0.46, 0.68), smoothstep(0.52, 0.85, ruffle.g));
    result.a *= 0.55 * smoothstep(0.0, 0.75, within * (1.8 * ragged + 0.6 * ruffle.b - 0.1)) * (1.0 - haze(length(fromEye)));

#elif defined(REFLECTION)
    // Only the facets that lie nearly level mirror the object, and ever fewer of them further from its foot.
    vec4 place = waveUv / max(-fromEye.y, 1e-3);
    vec2 slope = texture(waves, place.xy).rg + texture(waves, place.zw).rg - 1.0;
    float level = smoothstep(0.0, 0.22, 0.5 / (1.0 - 0.2 * world.y) - length(slope));
    result.a = level * mix(0.62, 0.2, saturate(-1.5 * normalize(fromEye).y)) * saturate(-12.0 * world.y) / (1.0 - 0.06 * world.y);

#elif defined(SHADOW)
    vec2 fromCentre = uv * 2.0 - 1.0;
    result = vec4(0.0, 0.10, 0.22, color.a * smoothstep(0.0, 0.8, 1.0 - dot(fromCentre, fromCentre)));

#elif defined(WAKE)
    float side = abs(uv.x);
    float fresh = 1.0 - uv.y;
    float froth = 0.65 * texture(waves, world.xz * 0.43).b + 0.35 * texture(waves, world.zx * 1.37).b;
    // Foam is thickest just astern and along the two arms of the wake, and thins to flecks as it ages.
    float churn = fresh * fresh * fresh * (1.0 - side * side);
    float arms = fresh * smoothstep(0.5, 0.82, side) * smoothstep(1.0, 0.86, side);
    float amount = (0.8 * churn + 0.75 * arms) * sqrt(saturate(1.8 * color.a));
    float foam = smoothstep(0.0, 0.13, froth - 0.66 + 0.38 * amount) * saturate(6.0 * amount);
    result.rgb = mix(vec3(0.55, 0.88, 0.94), color.rgb, foam);
    result.a = saturate(2.4 * color.a) * max(foam * (0.4 + 0.5 * fresh), 0.42 * amount + 0.14 * fresh * (1.0 - side * side));

#elif defined(SPRITE)
    result.a *= saturate(COVERAGE(uv)) * saturate(1.0 + 4.0 * world.y);
#ifdef RIPPLE
    // The lee side of each crest is bright with the sky.
    result.rgb = mix(vec3(0.80, 0.95, 1.0), 0.7 * result.rgb + 0.3 * deepWater, saturate(crests(uv)));
    // Right under the camera they would be as large as the boat.
    result.a *= mix(0.25, 1.0, smoothstep(5.0, 14.0, length(fromEye)));
#endif
#ifdef CHEQUER
    result.rgb *= mix(0.08, 1.0, inside(sin(uv.x * 6.2832) * sin(uv.y * 6.2832)));
#endif

#elif defined(TEXT)
    result.a *= texture(glyphs, uv).r;
#endif
    pixel = vec4(result.rgb * result.a, result.a);
}
)glsl";

}  // namespace engine::shaders
