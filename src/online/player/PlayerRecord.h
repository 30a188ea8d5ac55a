#pragma once

#include <array>
#include <string>

#include "services/documents/DocumentTypes.h"

namespace Kestrane::sail {

/// How often each drill or lesson was started and finished, by its number.
template <std::size_t slots>
struct StepCounts {
    std::array<int, slots> started{};
    std::array<int, slots> finished{};
};

/// The stored form of a player. Reading fills `CurrentPlayer` and the values below, which only sign-in needs;
/// writing builds the fields from both. Numbers are read alike whether stored as integers, floats or text.
class PlayerRecord {
public:
    /// The name that a player without one asks for first.
    static constexpr const char* defaultName = "random";

    /// What a record's "updated_toFl" says about it.
    enum class Form { Early, Outdated, Current };

    /// The current player's record.
    static services::Path Address();
    /// The record that an earlier generation of the app kept for this device's player.
    static services::Path OldAddress();
    static Form FormOf(const services::Table& record);

    /// Applies a found record. The counters of an early form are not read.
    void ReadUserFlRecord(const services::Table& record);
    /// Applies an older record, so that the full write converts it.
    void ReadUserOldRecord(const services::Table& oldRecord);
    /// Prepares a player who has no record yet.
    void WriteNewUser();

    /// The whole record of a new or converted player.
    services::Table FullFields() const;
    /// The update after the player has saved another name.
    static services::Table NameFields();
    /// The update that brings an outdated record to the current form. `oldRecord` is empty when there is none.
    services::Table MigrationFields(const services::Table& oldRecord);
    /// The time, and the device and address from which the player is playing.
    static services::Table VisitFields();

private:
    void ReadCounters(const services::Table& record);
    void ReadOrigin(const services::Table& oldRecord);
    services::Table OriginFields() const;

    services::Timestamp myDate_first;
    std::string strMyDate_first;
    int intMyDate_first = 0;
    std::string info;  // carried over from the older record
    StepCounts<20> drills_;
    StepCounts<50> lessons_;
};

}  // namespace Kestrane::sail
