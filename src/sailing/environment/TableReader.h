#pragma once

#include <string>
#include <string_view>

#include "game/Prelude.h"
#include "sailing/environment/RaceOptions.h"
#include "services/Value.h"

namespace Kestrane::sail {

/// Reads a table that another player wrote. Take every value first, then ask `Accepted` before acting on any of them:
/// one key that is missing, of the wrong kind or absurdly large spoils the whole table.
class TableReader {
public:
    /// `what` names the table in the log.
    TableReader(const services::Table& table, std::string_view what) : table_(table), what_(what) {}

    /// A number may also come as text, and is 0 when that text is no number.
    void Read(std::string_view key, float& value);
    /// A number that our games publish only `within` these limits.
    void Read(std::string_view key, float& value, FloatRange within);
    void Read(std::string_view key, int& value);
    void Read(std::string_view key, bool& value);
    void Read(std::string_view key, Vec3& value);
    void Read(std::string_view key, std::string& value);
    /// A moment of shared network time, in seconds, as a number is read.
    void ReadTime(std::string_view key, float& value);

    template <class T>
    T Get(std::string_view key) {
        T value{};
        Read(key, value);
        return value;
    }

    /// Spoils the table over a value that only the caller can judge.
    void Refuse(std::string_view key);
    /// Whether every key was sound. Logs the first that was not.
    [[nodiscard]] bool Accepted() const;

private:
    void ReadNumber(std::string_view key, float& value, float largest);

    const services::Table& table_;
    std::string_view what_;
    std::string firstBadKey_;
};

}  // namespace Kestrane::sail
