#include "server/TrialCourse.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Text.h"
#include "services/BoatSpeeds.h"
#include "services/SteadyClock.h"

namespace server::course {
namespace {

/// The volume that a boat touches to finish, before the object's scale.
constexpr float finishWidth = 28, finishDepth = 2.8f;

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

}  // namespace

float LeastSeconds(const services::Table& trial) {
    const int boat = services::boats::TrialBoatType(trial.Text("TTBoatType"));

    const std::vector<float> x = NumberList(trial, "stFlPXOb"), z = NumberList(trial, "stFlPZOb");
    const std::vector<float> scaleX = NumberList(trial, "stFlSXOb"), scaleZ = NumberList(trial, "stFlSZOb");
    const std::vector<float> strength = NumberList(trial, "stFlOpt2");
    const std::string names = trial.Text("stStrNameOb");

    float nearest = std::numeric_limits<float>::infinity();
    float tide = 0;
    std::size_t index = 0;
    for (std::string_view name : engine::Split(names, ',')) {
        if (name == "TTFinishCube") {
            // Anywhere on the line finishes, at any angle.
            const float halfDiagonal =
                std::hypot(finishWidth * At(scaleX, index, 1), finishDepth * At(scaleZ, index, 1)) / 2;
            nearest = std::min(nearest, std::hypot(At(x, index, 0), At(z, index, 0)) - halfDiagonal);
        } else if (name == "TTTide" || name == "TideWiggle") {
            tide = std::max(tide, std::abs(At(strength, index, 0)));
        }
        ++index;
    }
    if (!std::isfinite(nearest)) return 0;
    const float distance = std::max(0.0f, nearest - services::boats::ReachM(boat));
    return distance / (speedMargin * services::boats::TopSpeedOverGroundKn(boat, 30, tide));
}

services::Status LeastTimes::Of(services::DocumentStore& store, const std::string& trialId, float& seconds) {
    const double now = services::SteadySeconds();
    {
        const std::scoped_lock lock(mutex_);
        if (const auto known = known_.find(trialId);
            known != known_.end() && now - known->second.readAt < keepSeconds) {
            seconds = known->second.seconds;
            return {};
        }
    }
    const services::Snapshot trial = store.Get({"TTIdent", trialId});
    if (!trial.Ok()) return trial;
    if (!trial.exists) return {services::Outcome::Invalid, "a result is of a trial on this server"};
    seconds = LeastSeconds(trial.fields);
    const std::scoped_lock lock(mutex_);
    known_[trialId] = {seconds, now};
    return {};
}

}  // namespace server::course
