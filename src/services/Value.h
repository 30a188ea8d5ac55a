#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/math/Math.h"

namespace services {

class Table;

/// How deeply tables may nest in whatever is sent or stored.
constexpr int maxTableDepth = 8;

/// A moment on the calendar.
struct Timestamp {
    std::int64_t unixMillis = 0;

    /// Now, by the device clock.
    static Timestamp Now();
    /// ISO 8601 in UTC: "2026-03-05T14:07:09.250Z".
    std::string ToText() const;
    bool operator==(const Timestamp&) const = default;
};

/// One typed value: an argument of a remote call, an item of a stream, a room property or a field of a document.
class Value {
public:
    enum class Type : std::uint8_t { Null, Bool, Int, Float, Text, Vector, Rotation, Time, Table };

    Value() = default;
    template <std::same_as<bool> T>
    Value(T flag) : data_(flag) {}
    template <class T>
    requires((std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>) Value(T number)
        : data_(static_cast<std::int64_t>(number)) {}
    template <std::floating_point T>
    Value(T number) : data_(static_cast<float>(number)) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(engine::Vec3 vector) : data_(vector) {}
    Value(engine::Quat rotation) : data_(rotation) {}
    Value(Timestamp time) : data_(time) {}
    Value(Table table);

    Type GetType() const { return static_cast<Type>(data_.index()); }
    bool IsNull() const { return GetType() == Type::Null; }
    /// False when a NaN or an infinity is anywhere inside. Such a value is never sent or stored.
    bool IsFinite() const;

    /// Checked readers: false, with `out` untouched, unless the value has that type, is finite and fits.
    /// The one conversion is that an integer also reads as a float.
    bool Read(bool& out) const;
    bool Read(int& out) const;
    bool Read(std::int64_t& out) const;
    bool Read(float& out) const;
    bool Read(std::string& out) const;
    bool Read(engine::Vec3& out) const;
    bool Read(engine::Quat& out) const;
    bool Read(Timestamp& out) const;
    bool Read(Table& out) const;

    /// The checked reader as an expression: `value.As<int>().value_or(0)`.
    template <class T>
    std::optional<T> As() const {
        T out{};
        return Read(out) ? std::optional<T>(std::move(out)) : std::nullopt;
    }

    /// Any value as text. Numbers take their shortest form ("5", "61.2"); null and tables give "".
    std::string ToText() const;
    /// Tolerant readers, for fields stored as a number or as text: the text form, parsed.
    std::optional<float> ParseFloat() const;
    std::optional<int> ParseInt() const;

    /// The text or table inside, without a copy; null for any other type.
    const std::string* IfText() const { return std::get_if<std::string>(&data_); }
    const Table* IfTable() const;

    /// Calls `visitor` with what the value holds: `std::monostate` for null, else the type that `Read` takes.
    template <class Visitor>
    auto Visit(Visitor&& visitor) const {
        return std::visit(
            [&]<class T>(const T& held) {
                if constexpr (std::is_same_v<T, std::shared_ptr<const Table>>) {
                    return visitor(*held);
                } else {
                    return visitor(held);
                }
            },
            data_);
    }

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, float, std::string, engine::Vec3, engine::Quat, Timestamp,
                 std::shared_ptr<const Table>>
        data_;
};

/// Values under text keys: `Table mark{{"markName", name}, {"popable", true}}; mark["tLoc"] = position;`
class Table {
public:
    using Map = std::map<std::string, Value, std::less<>>;

    Table() = default;
    Table(std::initializer_list<Map::value_type> entries) : entries_(entries) {}

    /// For writing: adds the key when it is absent.
    Value& operator[](std::string_view key);
    void Set(std::string_view key, Value value) { (*this)[key] = std::move(value); }
    void Erase(std::string_view key);
    /// Takes over every entry of `other`, replacing those of the same key.
    void Merge(const Table& other);

    bool Has(std::string_view key) const { return entries_.contains(key); }
    /// The stored value, or a null value when the key is absent.
    const Value& At(std::string_view key) const;

    /// The value as stored; `fallback` when it is absent, of another type or not finite.
    template <class T>
    T Get(std::string_view key, T fallback = T{}) const {
        At(key).Read(fallback);
        return fallback;
    }
    /// The value's text form; `fallback` when the key is absent.
    std::string Text(std::string_view key, std::string_view fallback = {}) const;
    /// The value's text form parsed; `fallback` when it is absent or not such a number.
    float Float(std::string_view key, float fallback = 0) const { return At(key).ParseFloat().value_or(fallback); }
    int Int(std::string_view key, int fallback = 0) const { return At(key).ParseInt().value_or(fallback); }

    bool IsFinite() const;
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    Map::const_iterator begin() const { return entries_.begin(); }
    Map::const_iterator end() const { return entries_.end(); }
    bool operator==(const Table&) const = default;

private:
    Map entries_;
};

}  // namespace services
