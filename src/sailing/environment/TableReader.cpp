#include "sailing/environment/TableReader.h"

#include <cmath>

namespace Kestrane::sail {

namespace {

// Above any real distance, speed or count, and low enough that sums and products stay finite.
constexpr float largestNumber = 1e7f;
// Network time counts from the room's creation, and a busy room may stay open for years. Times are only subtracted.
constexpr float latestTime = 1e10f;

bool Plausible(float number, float largest = largestNumber) {
    return std::abs(number) <= largest;
}

}  // namespace

void TableReader::Read(std::string_view key, float& value) {
    ReadNumber(key, value, largestNumber);
}

void TableReader::Read(std::string_view key, float& value, FloatRange within) {
    ReadNumber(key, value, largestNumber);
    if (!within.Holds(value)) Refuse(key);
}

void TableReader::ReadTime(std::string_view key, float& value) {
    ReadNumber(key, value, latestTime);
}

void TableReader::ReadNumber(std::string_view key, float& value, float largest) {
    const services::Value& stored = table_.At(key);
    if (stored.IfText()) value = stored.ParseFloat().value_or(0);
    if (!(stored.IfText() || stored.Read(value)) || !Plausible(value, largest)) Refuse(key);
}

void TableReader::Read(std::string_view key, int& value) {
    if (!table_.At(key).Read(value) || !Plausible(static_cast<float>(value))) Refuse(key);
}

void TableReader::Read(std::string_view key, bool& value) {
    if (!table_.At(key).Read(value)) Refuse(key);
}

void TableReader::Read(std::string_view key, Vec3& value) {
    if (!table_.At(key).Read(value) || !Plausible(glm::length(value))) Refuse(key);
}

void TableReader::Read(std::string_view key, std::string& value) {
    if (!table_.At(key).Read(value)) Refuse(key);
}

void TableReader::Refuse(std::string_view key) {
    if (firstBadKey_.empty()) firstBadKey_ = key;
}

bool TableReader::Accepted() const {
    if (!firstBadKey_.empty()) Log::Warning("Ignored {}: \"{}\" is missing or unusable", what_, firstBadKey_);
    return firstBadKey_.empty();
}

}  // namespace Kestrane::sail
