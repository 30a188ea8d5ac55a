// The race-options panel. It edits the next race, never the race in force.

#include <algorithm>
#include <cmath>

#include "engine/ui/Widgets.h"
#include "online/launcher/LauncherT.h"
#include "online/race/RaceControl.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "sailing/funcAngVec.h"
#include "services/rooms/Network.h"

namespace Kestrane::sail {

using services::Network;

namespace {

/// A slider pair whose two values pass straight into the next race.
struct GustRange {
    RaceRange sliders;
    float NextRace::*min;
    float NextRace::*max;
};

// This one table serves both directions: UpdateSlidersFromRandom copies the fields to the sliders,
// and SetVarsFromOptions copies the sliders to the fields. The gust increase is left out because
// it is held relative to the base wind and needs arithmetic each way.
constexpr GustRange gustRanges[] = {
    {RaceRange::GustLifetime, &NextRace::_gustLifetimeMin, &NextRace::_gustLifetimeMax},
    {RaceRange::GustDirection, &NextRace::_gustDirMin, &NextRace::_gustDirMax},
    {RaceRange::GustWidth, &NextRace::_gustSizeWidthMin, &NextRace::_gustSizeWidthMax},
    {RaceRange::GustDepthDiv, &NextRace::_gustSizeDepthDivMin, &NextRace::_gustSizeDepthDivMax},
    {RaceRange::GustFreq, &NextRace::_gustTimeToNextMin, &NextRace::_gustTimeToNextMax},
    {RaceRange::GustOffSide, &NextRace::_gustOffSideMin, &NextRace::_gustOffSideMax},
    {RaceRange::GustOffUp, &NextRace::_gustOffUpMin, &NextRace::_gustOffUpMax},
    {RaceRange::GustEdgeDeg, &NextRace::_gustEdgeDegMin, &NextRace::_gustEdgeDegMax},
};

// Makes the text of one end of a slider pair. Without the added zero, a slight negative end could
// be shown with a minus sign before a zero.
std::string OneDecimal(float value) {
    return NumberText(funcAngVec::Rounded(value) + 0.0f);  // adding 0 turns -0 into 0
}

// The lower slider wins when the two cross: with 12 below and 8 above, the upper one is lifted to
// 12 and the label reads "12 to 12". So a saved pair is in order once this has run.
void RefreshPair(const SliderPair& pair) {
    if (pair.min->Value() > pair.max->Value()) pair.max->SetValueWithoutNotify(pair.min->Value());
    pair.label->SetText(OneDecimal(pair.min->Value()) + " to " + OneDecimal(pair.max->Value()));
}

void Show(ui::TextInput& input, float value) {
    input.SetTextWithoutNotify(NumberText(value));
}

// The clamped value is written back, so the field shows what the race will use and not what was
// typed. Text that is no number counts as 0 and is then clamped like any other.
void TakeTyped(ui::TextInput& input, float& value, FloatRange limits) {
    value = Clamp(EnviromentWindEtc::StringToFloat(input.Text()), limits.min, limits.max);
    Show(input, value);
}

}  // namespace

// A caller can't tell unreadable text from a typed 0, since both give 0.
float EnviromentWindEtc::StringToFloat(std::string_view inString) {
    return ParseFloat(inString).value_or(0);
}

void EnviromentWindEtc::ButNewRaceOpt() {
    SetActive(goPanNewRaceOptions, !IsActive(goPanNewRaceOptions));
    // Cleared on opening and on closing alike, so that a reason from an earlier try doesn't greet
    // the player.
    txRaceNotTaken->SetText("");
}

void EnviromentWindEtc::ButCreateNewRace() {
    // Asked before anything is drawn: a refusal leaves the fields of the next race as they were,
    // and the panel stays open with the reason.
    if (const std::string why = WhyNoNewRace(); !why.empty()) {
        Log::Debug("A new race would not be taken: {}", why);
        txRaceNotTaken->SetText(why);
        return;
    }
    txRaceNotTaken->SetText("");
    // Must come before PublishAndStart, which publishes the fields that are filled here.
    SetVarsFromOptions();
    SetActive(goPanNewRaceOptions, false);
    PublishAndStart();
}

// As the host judges it: a public race that others may be sailing is theirs until it has timed out.
std::string EnviromentWindEtc::WhyNoNewRace() const {
    // An empty answer means that a new race may start. Outside a room, in a hidden room or alone
    // in one, nobody else's race is at stake.
    if (!Network::InRoom() || !Network::CurrentRoom().options.visible || Network::PlayerCount() < 2) return {};
    const services::Table& race = Network::RoomProperties();
    if (!HoldsRace(race)) return {};
    const double from = services::race::ReplaceableFrom(
        race.Float("raceStartTime"), GetComponent<RaceControl>()->RaceTimeout(), Network::IsMasterClient());
    // Rounded up, so the last fraction of a second still counts: 0.2 s left gives 1 and a refusal,
    // while a moment already past gives 0 or less. A wait of 59 reads "59 s", and one of 95 reads
    // "1 min 35 s".
    const auto wait = static_cast<int>(std::ceil(from - Network::Time()));
    if (wait <= 0) return {};
    const std::string when = wait < 60 ? fmt::format("{} s", wait) : fmt::format("{} min {} s", wait / 60, wait % 60);
    return fmt::format("Others may be sailing this race, so a new one can start only once it is over: in {}.", when);
}

FloatRange EnviromentWindEtc::Range(RaceRange which) {
    return {Pair(which).min->Value(), Pair(which).max->Value()};
}

// Moves the sliders only. The label, and the order of the two ends, are brought up to date by the
// next UpdateRaceOptionsPanel, so callers finish with that.
void EnviromentWindEtc::SetRange(RaceRange which, FloatRange range) {
    Pair(which).min->SetValueWithoutNotify(range.min);
    Pair(which).max->SetValueWithoutNotify(range.max);
}

// Presets and random races leave the wind of a public room in the north.
void EnviromentWindEtc::SetWindDirRange(FloatRange inFriendsRoom) {
    // Both ends at 0 leave nothing to draw, so the wind direction comes out as 0.
    SetRange(RaceRange::WindDir, LauncherT::privateRoom ? inFriendsRoom : FloatRange{0, 0});
}

// Brings the whole panel into line. For slider pairs the sliders themselves hold the values; for
// flicks, course size and islands the fields do, and the widgets are rewritten from them.
void EnviromentWindEtc::UpdateRaceOptionsPanel() {
    for (const SliderPair& pair : sliderPairs) RefreshPair(pair);

    // The lower end is settled first because the upper one is measured against it: -2 and -1
    // become 0 and 0, and 6 and 4 become 6 and 6.
    _flickSecsMin = std::max(_flickSecsMin, 0.0f);
    _flickSecsMax = std::max(_flickSecsMax, _flickSecsMin);
    _flickSpeedMax = std::max(_flickSpeedMax, 0.0f);
    _flickDirMax = std::max(_flickDirMax, 0.0f);
    Show(*inFlickSecsMin, _flickSecsMin);
    Show(*inFlickSecsMax, _flickSecsMax);
    Show(*inFlickSpeedMax, _flickSpeedMax);
    Show(*inFlickDirMax, _flickDirMax);

    // A course can't have a size of zero or less, so such a value falls back to 1.
    SetCourseSize(_courseSize > 0 ? _courseSize : 1);

    inTogMR->SetOnWithoutNotify(_islandMR);
    inTogMRSand->SetOnWithoutNotify(_islandMRSand);
    inTogTR->SetOnWithoutNotify(_islandTR);
    inTogTRSand->SetOnWithoutNotify(_islandTRSand);
    inTogTRLong->SetOnWithoutNotify(_islandTRLong);
    inTogTL->SetOnWithoutNotify(_islandTL);
    inTogTLSand->SetOnWithoutNotify(_islandTLSand);
}

// Runs after CreateNewRandomRoomProperties, which leaves the ranges it drew from in the fields
// read here. Wind direction and course angle have no remembered range, so they get fixed ones.
void EnviromentWindEtc::UpdateSlidersFromRandom() {
    SetWindDirRange({0, 359});
    SetRange(RaceRange::WindStrength, {_baseWindSpeedMin, _baseWindSpeedMax});
    SetRange(RaceRange::CourseAng, {-10, 10});
    SetRange(RaceRange::StartAng, {_baseStartAngleMin, _baseStartAngleMax});
    SetRange(RaceRange::Tide, {_baseTideMin, _baseTideMax});
    // The sliders hold the gust's gain over the base wind, the fields its full speed: gusts of 10
    // in a wind of 6 show as 4. SetVarsFromOptions adds the wind back.
    SetRange(RaceRange::GustInc, {_gustSpeedMin - _baseWindSpeed, _gustSpeedMax - _baseWindSpeed});
    for (const GustRange& gust : gustRanges) SetRange(gust.sliders, {this->*gust.min, this->*gust.max});
    UpdateRaceOptionsPanel();
}

// Draws one value from each range for the race, but hands the gust ranges on whole. Flicks, course
// size and islands are not read here, as their own handlers have already stored them.
void EnviromentWindEtc::SetVarsFromOptions() {
    const auto draw = [this](RaceRange which) { return Random::Range(Range(which).min, Range(which).max); };
    BeginNextRace();
    _baseWindDir = draw(RaceRange::WindDir);
    _baseWindSpeed = draw(RaceRange::WindStrength);
    _baseCourseAngle = draw(RaceRange::CourseAng);
    _baseStartAngle = draw(RaceRange::StartAng);
    _baseTide = draw(RaceRange::Tide);

    // Needs the wind speed drawn above: a draw of 8 with an increase of 3 to 8 gives gusts of 11
    // to 16.
    _gustSpeedMin = _baseWindSpeed + Range(RaceRange::GustInc).min;
    _gustSpeedMax = _baseWindSpeed + Range(RaceRange::GustInc).max;
    for (const GustRange& gust : gustRanges) {
        this->*gust.min = Range(gust.sliders).min;
        this->*gust.max = Range(gust.sliders).max;
    }
}

// A spawn point holds one form of island at most, so switching one on switches its rivals off.
void EnviromentWindEtc::ChooseIsland(const ui::Toggle& toggle, bool& island, std::initializer_list<bool*> rivals) {
    island = toggle.IsOn();
    // Switching a form off leaves its rivals alone, so the spawn point may end up empty.
    if (island) {
        for (bool* rival : rivals) *rival = false;
    }
    // Redraws the rivals' toggles from the cleared flags, without notifying, so their handlers
    // don't run in turn.
    UpdateRaceOptionsPanel();
}

void EnviromentWindEtc::TogIslandMR() {
    ChooseIsland(*inTogMR, _islandMR, {&_islandMRSand});
}

void EnviromentWindEtc::TogIslandMRSand() {
    ChooseIsland(*inTogMRSand, _islandMRSand, {&_islandMR});
}

// This spawn point has three forms, so each handler must name the other two as rivals.
void EnviromentWindEtc::TogIslandTR() {
    ChooseIsland(*inTogTR, _islandTR, {&_islandTRSand, &_islandTRLong});
}

void EnviromentWindEtc::TogIslandTRSand() {
    ChooseIsland(*inTogTRSand, _islandTRSand, {&_islandTR, &_islandTRLong});
}

void EnviromentWindEtc::TogIslandTRLong() {
    ChooseIsland(*inTogTRLong, _islandTRLong, {&_islandTR, &_islandTRSand});
}

void EnviromentWindEtc::TogIslandTL() {
    ChooseIsland(*inTogTL, _islandTL, {&_islandTLSand});
}

void EnviromentWindEtc::TogIslandTLSand() {
    ChooseIsland(*inTogTLSand, _islandTLSand, {&_islandTL});
}

void EnviromentWindEtc::ChangedFlickSecsMin() {
    TakeTyped(*inFlickSecsMin, _flickSecsMin, flickSecondsLimits);
}

void EnviromentWindEtc::ChangedFlickSecsMax() {
    TakeTyped(*inFlickSecsMax, _flickSecsMax, flickSecondsLimits);
}

void EnviromentWindEtc::ChangedFlickSpeedMax() {
    TakeTyped(*inFlickSpeedMax, _flickSpeedMax, flickSpeedLimits);
}

void EnviromentWindEtc::ChangedFlickDirMax() {
    TakeTyped(*inFlickDirMax, _flickDirMax, flickDirLimits);
}

void EnviromentWindEtc::ChangedCourseSize() {
    TakeTyped(*inCourseSize, _courseSize, courseSizeLimits);
}

// Stores the size as given, since the limits are applied to typed text only, and keeps field and
// widget equal.
void EnviromentWindEtc::SetCourseSize(float size) {
    _courseSize = size;
    Show(*inCourseSize, size);
}

}  // namespace Kestrane::sail
