// The master client draws the gusts, and every racing client builds its own copy of each.

#include <cmath>

#include "game/hub/GameManager.h"
#include "sailing/environment/EnviromentWindEtc.h"
#include "sailing/environment/TableReader.h"
#include "sailing/funcAngVec.h"
#include "services/rooms/Network.h"

namespace Kestrane::sail {

namespace {

constexpr double idleCheckSeconds = 2;  // while the race has no gusts
constexpr float gustHeight = 0.6f;
constexpr int gustPriority = 8;
constexpr float windToDrift = 3;  // a gust drifts at a third of its wind speed

// Refuses what no gust of the race options could hold.
void JudgeGust(const WindTable& gust, TableReader& reader) {
    const FloatRange width = LimitsOf(RaceRange::GustWidth);
    const FloatRange widthOverDepth = LimitsOf(RaceRange::GustDepthDiv);
    // Depth is width divided by the ratio, so the least depth pairs the smallest width with the
    // largest ratio. Widths of 10 to 40 and ratios of 1 to 4 would allow depths from 2.5 to 40.
    const FloatRange depth{width.min / widthOverDepth.max, width.max / widthOverDepth.min};
    const FloatRange lifetime = LimitsOf(RaceRange::GustLifetime);
    // The limits mirror what BuildNewNetworkGust sends: the rotation is exactly 0, the drift
    // follows from the wind speed, and the lifetime starts at the smallest float above 0, so that
    // 0 itself is refused.
    const struct {
        const char* key;
        float value;
        FloatRange limits;
    } values[] = {
        {"windDirBase", gust.windDirectionBase, LimitsOf(RaceRange::WindDir)},
        {"windDir", gust.windDirectionRaw, {0, 360}},
        {"windSpeed", gust.windSpeedRaw, gustSpeedLimits},
        {"moveSpeed", gust.moveSpeed, {0, gustSpeedLimits.max / windToDrift}},
        {"windSize", gust.windSize.x, width},
        {"windSize", gust.windSize.z, depth},
        {"windSpawnOff", gust.spawnPositionOff.x, LimitsOf(RaceRange::GustOffSide)},
        {"windSpawnOff", gust.spawnPositionOff.y, LimitsOf(RaceRange::GustOffUp)},
        {"windLifetime", gust.windLifetime, {std::nextafter(0.0f, 1.0f), lifetime.max}},
        {"edgeLiftDeg", gust.edgeLiftDeg, LimitsOf(RaceRange::GustEdgeDeg)},
        {"rotateDeg", gust.rotateDeg, {0, 0}},
    };
    for (const auto& [key, value, limits] : values) {
        if (!limits.Holds(value)) reader.Refuse(key);
    }
}

}  // namespace

void EnviromentWindEtc::Update() {
    if (Time::Now() < gustNextTimer || !services::Network::IsMasterClient()) return;
    if (gustTimeToNextMin > 0) {
        // The timer is set before the gust is drawn, so a draw that ends without a gust still
        // waits a full interval instead of trying again every frame.
        gustNextTimer = Time::Now() + Random::Range(gustTimeToNextMin, gustTimeToNextMax);
        BuildNewNetworkGust();
    } else {
        // Looking again after a short wait lets gusts begin soon after a race that has them comes
        // into force.
        gustNextTimer = Time::Now() + idleCheckSeconds;
    }
}

void EnviromentWindEtc::BuildNewNetworkGust() {
    WindTable gust{
        .windTypeRaw = WindType::GustCombo,
        .windDirectionBase = baseWindDir,
        .spawnPosition = goGustSpawn->Position(),
        .windSpawnHeight = gustHeight,
        .rotateDeg = 0,
        .raceBaseNumber = raceBaseNumber,
        .myEnviroNumber = myEnviroNumber,
        .myEnviroStr = myEnviroStr,
        .windPri = gustPriority,
    };
    gust.windLifetime = Random::Range(gustLifetimeMin, gustLifetimeMax);
    // A range that reaches 0 makes some draws give no gust. Leaving here keeps windDir as it was,
    // so the taking of turns between sides is not disturbed.
    if (gust.windLifetime <= 0) return;

    gust.windSpeedRaw = Random::Range(gustSpeedMin, gustSpeedMax);
    gust.moveSpeed = gust.windSpeedRaw / windToDrift;
    // The draw still reads the previous gust's direction from windDir, and only then is the new
    // one stored for the next turn.
    gust.windDirectionRaw = windDir = DrawGustDirection();
    const float width = Random::Range(gustSizeWidthMin, gustSizeWidthMax);
    // A width of 30 with a drawn ratio of 3 gives a depth of 10.
    gust.windSize = {width, 1, width / Random::Range(gustSizeDepthDivMin, gustSizeDepthDivMax)};
    gust.edgeLiftDeg = Random::Range(gustEdgeDegMin, gustEdgeDegMax);
    gust.spawnPositionOff.x = Random::Range(gustOffSideMin, gustOffSideMax);
    gust.spawnPositionOff.y = Random::Range(gustOffUpMin, gustOffUpMax);
    CreateRoomGust(gust);
}

// Where the range lies on both sides of the base wind, gusts take the sides in turn.
float EnviromentWindEtc::DrawGustDirection() const {
    FloatRange offsets{gustDirMin, gustDirMax};
    if (gustDirMin < 0 && gustDirMax > 0) {
        // With a base wind of 90 and offsets from -20 to 10, a last gust at 95 lies clockwise, so
        // the next is drawn between 70 and 90.
        const bool lastWasClockwise = funcAngVec::AclockwiseToB(baseWindDir, windDir);
        offsets = lastWasClockwise ? FloatRange{gustDirMin, 0} : FloatRange{0, gustDirMax};
    }
    return funcAngVec::RandomDirectionBetween2Angles(baseWindDir + offsets.min, baseWindDir + offsets.max);
}

void EnviromentWindEtc::CreateRoomGust(const WindTable& gust) const {
    services::Table hashGustRoomNew;
    gust.WriteTo(hashGustRoomNew);
    // Nothing is built here, even for the master client: gusts come into being in
    // CreateRoomGustIn, which is called by its name as text, so the two must stay in step.
    View()->Call("CreateRoomGustIn", services::Target::All, hashGustRoomNew);
}

void EnviromentWindEtc::CreateRoomGustIn(const services::Table& table) {
    if (GetComponent<GameManager>()->mode != Activity::Race) return;
    TableReader reader(table, "a gust");
    const WindTable gust = WindTable::Read(reader);
    JudgeGust(gust, reader);
    // Asked only after both reading and judging, since each can refuse a value through the same
    // reader. A base wind is turned away because CreateWindLocally would pass it on to the
    // islands.
    if (reader.Accepted() && gust.windTypeRaw != WindType::BaseWind) CreateWindLocally(gust);
}

}  // namespace Kestrane::sail
