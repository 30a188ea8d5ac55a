/*
 * Builds a tiling picture of waves from sums of cosines, and moves layers of it over the sea with
 * the wind. MakeTexture sums a spectrum into a height field, derives the slopes from it, and packs
 * both with a second noise field into byte channels. Advance eases direction and breeze towards
 * the weather, then rebuilds each layer's axes, carrying its offsets over from the last call so
 * that the pattern does not jump.
 */
#include "engine/render/Waves.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

struct LayerSetting {
    float tile;   // units
    float skew;   // degrees off the wind
    float speed;  // units a second
};

constexpr LayerSetting layerSettings[Waves::layerCount] = {
    {.tile = 7.3f, .skew = 14.0f, .speed = 0.38f},
    {.tile = 25.1f, .skew = -11.0f, .speed = 0.95f},
    {.tile = 211.0f, .skew = 23.0f, .speed = 1.5f},
};
constexpr float freshWindKnots = 14.0f;
// A time constant: after 5 s of steady wind, 63% of the change has been made.
constexpr float secondsToFollowWind = 5.0f;
constexpr float cloudTilesPerSecond = 0.0006f;

// Must stay a power of two, since coordinates are wrapped with `& (size - 1)`. That folds negative
// ones too: -3 & 255 = 253.
constexpr int size = Waves::textureSize;
using Field = std::vector<float>;

// Whole numbers of waves across the tile in x and y, so that it repeats without a seam.
struct Wave {
    int x, y, phase;
    float height;
};

// From `longest` to `shortest` waves a tile, within `spread` degrees of the y axis. Heights fall with the frequency to
// the power of `falloff`.
std::vector<Wave> Spectrum(int count, float longest, float shortest, float spread, float falloff, unsigned seed) {
    // The standard fixes this generator's sequence, so a seed gives the same draws on every
    // platform.
    std::minstd_rand generator(seed);
    const auto chance = [&] { return static_cast<float>(generator() % 4096) / 4096.0f; };
    std::vector<Wave> waves;
    for (int i = 0; i < count; ++i) {
        // Frequencies rise by equal ratios: from 4 to 38 with 150 waves, the one at i = 75 has 4 *
        // sqrt(9.5), about 12.3.
        const float frequency =
            longest * std::pow(shortest / longest, static_cast<float>(i) / static_cast<float>(count));
        const float angle = (2.0f * chance() - 1.0f) * spread * degToRad;
        waves.push_back({RoundToInt(frequency * std::sin(angle)), RoundToInt(frequency * std::cos(angle)),
                         RoundToInt(chance() * size), std::pow(frequency, -falloff)});
    }
    return waves;
}

// `peak` above 0 sharpens the crests and flattens the troughs.
Field Sum(const std::vector<Wave>& waves, float peak) {
    std::array<float, size> profile{};
    for (int i = 0; i < size; ++i) {
        const float angle = 2.0f * pi * static_cast<float>(i) / size;
        // With a peak of 0.2 the crest is 1.2 and the trough -0.8.
        profile[i] = std::cos(angle) + peak * std::cos(2.0f * angle);
    }
    Field field(size * size);
    for (const Wave& wave : waves) {
        float* texel = field.data();
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x)
                *texel++ += wave.height * profile[(wave.x * x + wave.y * y + wave.phase) & (size - 1)];
        }
    }
    return field;
}

// Differences are left undivided by the distance, since Store scales them by a deviation anyway.
Field Slope(const Field& field, int stepX, int stepY) {
    const auto at = [&](int x, int y) { return field[(y & (size - 1)) * size + (x & (size - 1))]; };
    Field slope;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) slope.push_back(at(x + stepX, y + stepY) - at(x - stepX, y - stepY));
    }
    return slope;
}

// Takes the mean to be zero, which holds because whole waves cancel out over a tile.
float Deviation(const Field& field) {
    float squares = 0.0f;
    for (const float value : field) squares += value * value;
    return std::sqrt(squares / static_cast<float>(field.size()));
}

// Three deviations either way fill the channel.
void Store(const Field& field, float deviation, int channel, std::vector<std::uint8_t>& texels) {
    for (std::size_t i = 0; i < field.size(); ++i) {
        // One deviation above zero is stored as 255 * (0.5 + 1/6) = 170.
        texels[4 * i + channel] =
            static_cast<std::uint8_t>(RoundToInt(255.0f * Clamp01(0.5f + field[i] / (6.0f * deviation))));
    }
}

Vec2 Compass(float degrees) {
    return {std::sin(degrees * degToRad), std::cos(degrees * degToRad)};
}

}  // namespace

std::vector<std::uint8_t> Waves::MakeTexture() {
    const Field height = Sum(Spectrum(150, 4.0f, 38.0f, 58.0f, 1.05f, 11), 0.2f);
    const Field billows = Sum(Spectrum(90, 2.0f, 48.0f, 180.0f, 0.85f, 5), 0.0f);
    const Field along = Slope(height, 0, 1);
    std::vector<std::uint8_t> texels(4 * height.size());
    // Both slopes share one deviation, so that their ratio, and with it the direction of the
    // slope, survives the packing.
    Store(Slope(height, 1, 0), Deviation(along), 0, texels);
    Store(along, Deviation(along), 1, texels);
    Store(billows, Deviation(billows), 2, texels);
    Store(height, Deviation(height), 3, texels);
    return texels;
}

void Waves::Advance(const Environment& weather, float seconds, Vec2 pivot) {
    // Independent of the frame rate: two half steps bring a value as far as one whole step.
    const float follow = 1.0f - std::exp(-seconds / secondsToFollowWind);
    if (std::isfinite(weather.windDirection)) {
        direction_ = WrapDegrees(LerpAngle(direction_, weather.windDirection, follow));
    }
    breeze_ = Lerp(breeze_, Clamp(weather.windSpeed / freshWindKnots, 0.0f, 1.6f), follow);
    cloudDrift_ = glm::fract(cloudDrift_ + Compass(direction_) * (cloudTilesPerSecond * seconds));
    // The offsets below build on their last values, so a single bad pivot would spoil them for
    // good.
    if (!IsFinite({pivot, 0.0f})) return;

    for (int i = 0; i < layerCount; ++i) {
        const LayerSetting& setting = layerSettings[i];
        Layer& layer = layers_[i];
        const Vec2 across = Compass(direction_ + setting.skew + 90.0f) / setting.tile;
        const Vec2 upwind = Compass(direction_ + setting.skew) / setting.tile;
        // In tiles: at breeze 1 the first layer runs 0.38 * 1.4 / 7.3, about 0.073 tiles a second.
        const float run = setting.speed * (0.6f + 0.8f * breeze_) * seconds / setting.tile;
        // Adding old axis minus new axis, taken at the pivot, leaves the pivot's coordinate as it
        // was before the turn. `fract` drops whole tiles, which a repeating picture does not show.
        layer.u = {across, glm::fract(layer.u.z + glm::dot(Vec2(layer.u) - across, pivot)), setting.tile};
        // Raising the offset along the upwind axis moves the picture downwind.
        layer.v = {upwind, glm::fract(layer.v.z + glm::dot(Vec2(layer.v) - upwind, pivot) + run), setting.tile};
    }
}

}  // namespace engine
