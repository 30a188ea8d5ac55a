/*
 * Implements the typed values and keyed tables that the services exchange. A Value keeps its
 * content in a variant, and Visit or get_if picks the code for the held type. Tables sit behind
 * shared pointers to const, so copying a Value that holds one is cheap, while finiteness, equality
 * and text conversion look through the pointer at the content. Table and Value call each other for
 * nested data.
 */
#include "services/Value.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "services/Overloaded.h"

namespace services {
namespace {

template <class... Floats>
bool AreFinite(Floats... numbers) {
    return (std::isfinite(numbers) && ...);
}

// Copies only when the variant held the wanted type, which is how the Read methods leave `out`
// untouched on a mismatch.
template <class T>
bool Assign(const T* held, T& out) {
    if (held) out = *held;
    return held != nullptr;
}

}  // namespace

Timestamp Timestamp::Now() {
    return {std::chrono::floor<std::chrono::milliseconds>(engine::Time::Date().time_since_epoch()).count()};
}

std::string Timestamp::ToText() const {
    constexpr std::int64_t endOfYear9999 = 253'402'300'799'999;
    // Moments before 1970 are shown as its first instant, since a negative count would also give a
    // negative remainder below. With 1500 the text ends in "00:00:01.500Z".
    const std::int64_t millis = std::clamp<std::int64_t>(unixMillis, 0, endOfYear9999);
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", fmt::gmtime(std::time_t{millis / 1000}), millis % 1000);
}

// The shared table is const, so copies of a Value can't affect each other. To change a nested
// table, read it out, edit the copy and store that.
Value::Value(Table table) : data_(std::make_shared<const Table>(std::move(table))) {}

bool Value::IsFinite() const {
    return Visit(Overloaded{
        [](float number) { return AreFinite(number); },
        [](const engine::Vec3& v) { return AreFinite(v.x, v.y, v.z); },
        [](const engine::Quat& q) { return AreFinite(q.x, q.y, q.z, q.w); },
        [](const Table& table) { return table.IsFinite(); },
        [](const auto&) { return true; },
    });
}

bool Value::Read(bool& out) const {
    return Assign(std::get_if<bool>(&data_), out);
}

bool Value::Read(std::int64_t& out) const {
    return Assign(std::get_if<std::int64_t>(&data_), out);
}

bool Value::Read(int& out) const {
    std::int64_t wide = 0;
    // Reads at full width first, so a number beyond the range of int fails instead of being cut
    // short.
    if (!Read(wide) || !std::in_range<int>(wide)) return false;
    out = static_cast<int>(wide);
    return true;
}

bool Value::Read(float& out) const {
    std::int64_t whole = 0;
    // Reached only when no integer is held. Integers beyond 24 bits may round as floats: 16777217
    // reads as 16777216.
    if (!Read(whole)) return IsFinite() && Assign(std::get_if<float>(&data_), out);
    out = static_cast<float>(whole);
    return true;
}

bool Value::Read(std::string& out) const {
    return Assign(IfText(), out);
}

bool Value::Read(engine::Vec3& out) const {
    return IsFinite() && Assign(std::get_if<engine::Vec3>(&data_), out);
}

bool Value::Read(engine::Quat& out) const {
    return IsFinite() && Assign(std::get_if<engine::Quat>(&data_), out);
}

bool Value::Read(Timestamp& out) const {
    return Assign(std::get_if<Timestamp>(&data_), out);
}

bool Value::Read(Table& out) const {
    // One NaN at any depth makes the whole read fail, not just its own field.
    return IsFinite() && Assign(IfTable(), out);
}

std::string Value::ToText() const {
    return Visit(Overloaded{
        [](bool flag) { return std::string(flag ? "true" : "false"); },
        [](std::int64_t number) { return std::to_string(number); },
        [](float number) { return engine::NumberText(number); },
        [](const std::string& text) { return text; },
        [](const engine::Vec3& v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); },
        [](const engine::Quat& q) { return fmt::format("({}, {}, {}, {})", q.x, q.y, q.z, q.w); },
        [](Timestamp time) { return time.ToText(); },
        [](const auto&) { return std::string(); },
    });
}

std::optional<float> Value::ParseFloat() const {
    return IfText() ? engine::ParseFloat(*IfText()) : As<float>();
}

std::optional<int> Value::ParseInt() const {
    // Goes through the text form, so a float 5 becomes "5" before it is parsed.
    return engine::ParseInt(ToText());
}

const Table* Value::IfTable() const {
    const auto* table = std::get_if<std::shared_ptr<const Table>>(&data_);
    return table ? table->get() : nullptr;
}

bool Value::operator==(const Value& other) const {
    // Comparing the variants alone would compare table pointers, making equal tables from
    // different sources unequal. Types must match too: integer 1 differs from float 1.
    return IfTable() && other.IfTable() ? *IfTable() == *other.IfTable() : data_ == other.data_;
}

Value& Table::operator[](std::string_view key) {
    return entries_[std::string(key)];
}

void Table::Erase(std::string_view key) {
    entries_.erase(std::string(key));
}

void Table::Merge(const Table& other) {
    // Nested tables are replaced whole, not merged.
    for (const auto& [key, value] : other) entries_[key] = value;
}

const Value& Table::At(std::string_view key) const {
    // Static, so that the reference returned for an absent key stays valid after the call.
    static const Value absent;
    const auto found = entries_.find(key);
    return found == entries_.end() ? absent : found->second;
}

std::string Table::Text(std::string_view key, std::string_view fallback) const {
    // A key that holds null is present, so it gives "" and not the fallback.
    return Has(key) ? At(key).ToText() : std::string(fallback);
}

bool Table::IsFinite() const {
    return std::all_of(begin(), end(), [](const auto& entry) { return entry.second.IsFinite(); });
}

}  // namespace services
