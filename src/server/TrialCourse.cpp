#include "server/TrialCourse.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/Text.h"
#include "services/BoatSpeeds.h"
#include "services/SteadyClock.h"

namespace server::course {
namespace {

/// The volume that a boat touches to finish, before the object's scale.
constexpr float finishWidth = 28, finishDepth = 2.8f;
/// The volume that a boat touches to pass a gate, before the object's scale: across, and along the way through it.
constexpr float gateWidth = 18, gateDepth = 1;
/// The strongest wind that the boat model lets a boat feel in a trial.
constexpr float strongestWind = 30;

/// One of the trial's object lists, read as the game reads it: what is not a number counts as 0.
std::vector<float> NumberList(const services::Table& trial, std::string_view key) {
    const std::string text = trial.Text(key);
    std::vector<float> numbers;
    for (std::string_view entry : engine::Split(text, ',')) {
        numbers.push_back(engine::ParseFloat(engine::Trimmed(entry)).value_or(0));
    }
    return numbers;
}

float At(const std::vector<float>& list, std::size_t index, float fallback) {
    return index < list.size() ? list[index] : fallback;
}

float Distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

struct Segment {
    Point from, to;
    Point At(float t) const { return {from.x + t * (to.x - from.x), from.z + t * (to.z - from.z)}; }
};

/// The least seconds in which the course's boat goes from `a` to `b`: the longest of the times that each bearing's
/// share of the way takes at what the boat makes good along it. Convex in `a` and `b`.
float Seconds(const Course& course, Point a, Point b) {
    float seconds = 0;
    for (std::size_t i = 0; i < course.madeGood.size(); ++i) {
        const float bearing = static_cast<float>(i * Course::bearingStep) * std::numbers::pi_v<float> / 180;
        const float along = (b.x - a.x) * std::sin(bearing) + (b.z - a.z) * std::cos(bearing);
        if (course.madeGood[i] > 0) seconds = std::max(seconds, along / course.madeGood[i]);
    }
    return seconds;
}

/// The quickest way from `start` through a point of each segment in turn to `end`. Its time is convex in the
/// points' places along their segments, so each is moved in turn to its best until the way no longer quickens.
float QuickestWay(const Course& course, Point start, const std::vector<Segment>& gates, Point end) {
    std::vector<float> along(gates.size(), 0.5f);
    const auto point = [&](std::size_t i) { return gates[i].At(along[i]); };
    const auto seconds = [&] {
        float sum = 0;
        Point last = start;
        for (std::size_t i = 0; i < gates.size(); ++i) {
            sum += Seconds(course, last, point(i));
            last = point(i);
        }
        return sum + Seconds(course, last, end);
    };
    float best = seconds();
    for (int sweep = 0; sweep < 100; ++sweep) {
        for (std::size_t i = 0; i < gates.size(); ++i) {
            const Point before = i == 0 ? start : point(i - 1);
            const Point after = i + 1 == gates.size() ? end : point(i + 1);
            const auto through = [&](float t) {
                const Point p = gates[i].At(t);
                return Seconds(course, before, p) + Seconds(course, p, after);
            };
            float low = 0, high = 1;
            for (int step = 0; step < 40; ++step) {
                const float a = low + (high - low) / 3, b = high - (high - low) / 3;
                if (through(a) < through(b)) {
                    high = b;
                } else {
                    low = a;
                }
            }
            along[i] = (low + high) / 2;
        }
        const float now = seconds();
        if (best - now < 1e-5f) break;
        best = now;
    }
    return std::min(best, seconds());
}

}  // namespace

Course CourseOf(const services::Table& trial) {
    Course course{.boat = services::boats::TrialBoatType(trial.Text("TTBoatType"))};
    const float reach = services::boats::ReachM(course.boat);

    const std::vector<float> x = NumberList(trial, "stFlPXOb"), z = NumberList(trial, "stFlPZOb");
    const std::vector<float> yaw = NumberList(trial, "stFlRYOb");
    const std::vector<float> scaleX = NumberList(trial, "stFlSXOb"), scaleZ = NumberList(trial, "stFlSZOb");
    const std::vector<float> direction = NumberList(trial, "stFlOpt1"), strength = NumberList(trial, "stFlOpt2");
    const std::string names = trial.Text("stStrNameOb");

    float wind = trial.Float("TTWindBaseKn");
    std::vector<float> windFrom{trial.Float("TTWindBaseDir")};
    float tide = 0;
    // The gates' slack: the hull touches a gate with its origin that far from the gate's line.
    float slack = 0;
    std::vector<Segment> gates;
    std::size_t index = 0;
    for (std::string_view name : engine::Split(names, ',')) {
        const Point centre{At(x, index, 0), At(z, index, 0)};
        if (name == "TTFinishCube") {
            // Anywhere on the line finishes, at any angle.
            const float halfDiagonal =
                std::hypot(finishWidth * At(scaleX, index, 1), finishDepth * At(scaleZ, index, 1)) / 2;
            course.finishes.push_back({centre, halfDiagonal + reach});
        } else if (name == "TTFlashingGate") {
            const float half = gateWidth * At(scaleX, index, 1) / 2;
            const float angle = At(yaw, index, 0) * std::numbers::pi_v<float> / 180;
            // The gate's line is its local x axis, turned about the vertical.
            const Point across{half * std::cos(angle), -half * std::sin(angle)};
            gates.push_back({{centre.x - across.x, centre.z - across.z}, {centre.x + across.x, centre.z + across.z}});
            slack += 2 * (reach + gateDepth * std::abs(At(scaleZ, index, 1)) / 2);
        } else if (name == "TTWind") {
            wind = std::max(wind, std::abs(At(strength, index, 0)));
            windFrom.push_back(At(direction, index, 0));
        } else if (name == "TTTide" || name == "TideWiggle") {
            tide = std::max(tide, std::abs(At(strength, index, 0)));
        }
        ++index;
    }
    const float felt = std::min(wind + windPumpKn, strongestWind);
    course.speed = speedMargin * services::boats::TopSpeedOverGroundKn(course.boat, felt, tide);
    for (std::size_t i = 0; i < course.madeGood.size(); ++i) {
        const float bearing = static_cast<float>(i * Course::bearingStep);
        float most = 0;
        for (float from : windFrom) {
            for (float flick = -windFlickDeg; flick <= windFlickDeg; flick += 1) {
                most = std::max(most, services::boats::SpeedMadeGoodKn(course.boat, felt, bearing - from - flick));
            }
        }
        course.madeGood[i] = speedMargin * (most + tide);
    }
    if (course.finishes.empty()) return course;

    // The reach that touches a gate or a finish sooner saves that way at the boat's top speed.
    float quickest = std::numeric_limits<float>::infinity();
    for (const Course::Finish& finish : course.finishes) {
        quickest = std::min(quickest, QuickestWay(course, {0, 0}, gates, finish.centre) - finish.radius / course.speed);
    }
    course.leastSeconds = std::max(0.0f, quickest - slack / course.speed);
    return course;
}

std::string PathFault(const Course& course, const services::Table& result, float seconds) {
    std::vector<Point> path;
    {
        const std::string xs = result.Text("PPosX"), zs = result.Text("PPosZ");
        const auto x = engine::Split(xs, ','), z = engine::Split(zs, ',');
        if (xs.empty() || x.size() != z.size()) return "a result holds the path that its boat sailed";
        // The samples of the result's own run: one for the start and one for each clock second begun.
        const std::size_t sailed =
            std::min(x.size(), static_cast<std::size_t>(std::clamp(std::floor(seconds), 0.0f, 1e6f)) + 2);
        for (std::size_t i = 0; i < sailed; ++i) {
            const std::optional<float> px = engine::ParseFloat(x[i]), pz = engine::ParseFloat(z[i]);
            if (!px || !pz || !std::isfinite(*px) || !std::isfinite(*pz)) {
                return "a result holds the path that its boat sailed";
            }
            path.push_back({*px, *pz});
        }
    }
    if (Distance(path.front(), {0, 0}) > startRadius + services::boats::ReachM(course.boat))
        return "a result's path begins at its trial's start";
    const float step = course.speed * stepSeconds;
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (Distance(path[i - 1], path[i]) > step) {
            return "a result's path goes no faster than the fastest boat of this trial's type would sail";
        }
    }
    if (course.finishes.empty()) return {};
    // The finish comes after the last sample, within the clock's seconds that follow it.
    const float lastSecond = std::max(0.0f, static_cast<float>(path.size()) - 2);
    const float after = course.speed * (std::max(0.0f, seconds - lastSecond) + stepSeconds);
    for (const Course::Finish& finish : course.finishes) {
        if (Distance(path.back(), finish.centre) <= finish.radius + after) return {};
    }
    return "a result's path ends at its trial's finish";
}

services::Status LeastTimes::Of(services::DocumentStore& store, const std::string& trialId, Course& course) {
    const double now = services::SteadySeconds();
    {
        const std::scoped_lock lock(mutex_);
        if (const auto known = known_.find(trialId);
            known != known_.end() && now - known->second.readAt < keepSeconds) {
            course = known->second.course;
            return {};
        }
    }
    const services::Snapshot trial = store.Get({"TTIdent", trialId});
    if (!trial.Ok()) return trial;
    if (!trial.exists) return {services::Outcome::Invalid, "a result is of a trial on this server"};
    course = CourseOf(trial.fields);
    const std::scoped_lock lock(mutex_);
    known_[trialId] = {course, now};
    return {};
}

}  // namespace server::course
