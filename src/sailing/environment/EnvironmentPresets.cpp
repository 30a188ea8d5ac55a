// The ready-made settings of the race-options panel.

#include "sailing/environment/EnviromentWindEtc.h"

namespace Kestrane::sail {

namespace {

// Every table below has this many columns, so a preset's index runs from 0 to 4.
constexpr std::size_t presetCount = 5;

/// What each preset makes of one slider pair.
struct PresetRow {
    RaceRange sliders;
    // The column is the preset's index and holds the lower and upper slider value. Equal ends
    // leave nothing to chance.
    FloatRange byPreset[presetCount];
};

// clang-format off
constexpr FloatRange friendsWindDirs[presetCount] = {{90, 90}, {90, 90}, {20, 160}, {160, 220}, {220, 320}};
constexpr float courseSizes[presetCount] = {0.5f, 0.7f, 1, 1, 1};
// The largest flick of each preset, used for both speed and direction; the first preset has none.
constexpr float courseFlicks[presetCount] = {0, 2, 3, 4, 5};

// Wind direction has no row, because it depends on the kind of room and goes through
// SetWindDirRange. A pair without a row would keep what the panel held before. Index 3, for
// example, gives a wind of 15 to 20 and a tide of -1 to 1.
constexpr PresetRow coursePresets[] = {
    {RaceRange::WindStrength,  {{8, 8},     {8, 8},       {8, 12},       {15, 20},    {5, 20}}},
    {RaceRange::CourseAng,     {{-90, -90}, {-45, -45},   {-10, 10},     {-15, 10},   {-60, 60}}},
    {RaceRange::StartAng,      {{0, 0},     {0, 0},       {-10, 10},     {-20, 20},   {-60, 60}}},
    {RaceRange::Tide,          {{0, 0},     {0, 0},       {-0.5f, 0.5f}, {-1, 1},     {-3, 3}}},
    {RaceRange::GustLifetime,  {{0, 0},     {0, 0},       {0, 0},        {30, 120},   {30, 120}}},
    {RaceRange::GustDirection, {{0, 0},     {-5, 5},      {-10, 10},     {-30, 30},   {-60, 60}}},
    {RaceRange::GustInc,       {{5, 5},     {3, 5},       {3, 8},        {5, 15},     {5, 15}}},
    {RaceRange::GustWidth,     {{20, 20},   {20, 30},     {10, 30},      {10, 100},   {20, 100}}},
    {RaceRange::GustDepthDiv,  {{2, 2},     {2, 2},       {2, 3},        {2, 8},      {1, 3}}},
    {RaceRange::GustFreq,      {{5, 5},     {20, 30},     {20, 30},      {10, 50},    {10, 30}}},
    {RaceRange::GustOffSide,   {{0, 0},     {-50, 50},    {-50, 50},     {-100, 100}, {-100, 100}}},
    {RaceRange::GustOffUp,     {{100, 100}, {100, 100},   {100, 100},    {100, 150},  {100, 150}}},
    {RaceRange::GustEdgeDeg,   {{0, 0},     {0, 0},       {10, 10},      {10, 30},    {10, 45}}},
};

// Holds gust pairs only, so a gust preset can be laid over a course preset: wind, course, tide,
// flicks and islands stay as they are.
constexpr PresetRow gustPresets[] = {
    {RaceRange::GustLifetime,  {{90, 90},   {90, 90},     {40, 90},      {40, 90},    {60, 90}}},
    {RaceRange::GustDirection, {{0, 0},     {30, 30},     {-30, 30},     {0, 0},      {-30, 30}}},
    {RaceRange::GustInc,       {{5, 5},     {5, 5},       {5, 5},        {5, 8},      {5, 8}}},
    {RaceRange::GustWidth,     {{50, 50},   {50, 50},     {30, 40},      {50, 50},    {30, 60}}},
    {RaceRange::GustDepthDiv,  {{2, 2},     {0.5f, 0.5f}, {1, 1},        {2, 2},      {1, 3}}},
    {RaceRange::GustFreq,      {{25, 25},   {25, 25},     {25, 25},      {25, 25},    {25, 45}}},
    {RaceRange::GustOffSide,   {{0, 0},     {30, 30},     {-30, 30},     {0, 0},      {-30, 30}}},
    {RaceRange::GustOffUp,     {{100, 100}, {100, 100},   {100, 100},    {100, 100},  {100, 100}}},
    {RaceRange::GustEdgeDeg,   {{0, 0},     {0, 0},       {0, 0},        {30, 30},    {40, 40}}},
};
// clang-format on

}  // namespace

// Fills the panel but starts nothing; values are drawn when the player creates the race. SetFlicks
// comes last because it refreshes the panel, which must then show the new course size and cleared
// islands too.
void EnviromentWindEtc::ApplyCoursePreset(std::size_t index) {
    SetWindDirRange(friendsWindDirs[index]);
    for (const PresetRow& row : coursePresets) SetRange(row.sliders, row.byPreset[index]);
    _courseSize = courseSizes[index];
    ClearIslands(*this);
    SetFlicks({3, 5}, courseFlicks[index]);
}

void EnviromentWindEtc::ApplyGustPreset(std::size_t index) {
    for (const PresetRow& row : gustPresets) SetRange(row.sliders, row.byPreset[index]);
    // No flicks are set here, so the refresh that SetFlicks would bring has to be asked for.
    UpdateRaceOptionsPanel();
}

void EnviromentWindEtc::ButSetFlickNone() {
    SetFlicks({0, 0}, 0);
}

// The same flicks as the course preset at index 1.
void EnviromentWindEtc::ButSetFlickNormal() {
    SetFlicks({3, 5}, 2);
}

// As large as the strongest course preset's flicks, but with up to 7 seconds where the presets
// stop at 5.
void EnviromentWindEtc::ButSetFlickExtreme() {
    SetFlicks({3, 7}, 5);
}

// Every preset gives a flick as many degrees as knots.
void EnviromentWindEtc::SetFlicks(FloatRange seconds, float largest) {
    _flickSecsMin = seconds.min;
    _flickSecsMax = seconds.max;
    _flickSpeedMax = _flickDirMax = largest;
    // Also puts the new numbers through the panel's checks, and refreshes whatever the caller
    // changed before.
    UpdateRaceOptionsPanel();
}

}  // namespace Kestrane::sail
