#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "services/Value.h"

/// The binary form of room messages. Integers are zigzag varints, floats little-endian, and texts, lists and tables
/// begin with their length. A record lists its members once, in a `Fields(archive, record)` function that serves the
/// writer and the reader alike.
namespace services::wire {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

template <class T>
concept Integer = std::is_integral_v<T> || std::is_enum_v<T>;

class Writer {
public:
    template <class... T>
    void operator()(const T&... items) {
        (Put(items), ...);
    }
    void Append(ByteView encoded) { bytes.insert(bytes.end(), encoded.begin(), encoded.end()); }

    Bytes bytes;

private:
    void PutInteger(std::int64_t number);
    void PutSparse(Value::Type type, std::span<const float> parts);
    void Put(float number);
    void Put(double number);
    void Put(const std::string& text);
    void Put(const engine::Vec3& vector) { (*this)(vector.x, vector.y, vector.z); }
    void Put(const engine::Quat& rotation) { (*this)(rotation.x, rotation.y, rotation.z, rotation.w); }
    void Put(const Value& value);
    void Put(const Table& table);

    template <class T>
    void Put(const std::vector<T>& list) {
        Put(list.size());
        for (const T& item : list) Put(item);
    }
    template <class T>
    void Put(const T& item) {
        if constexpr (Integer<T>) {
            PutInteger(static_cast<std::int64_t>(item));
        } else {
            // The writer only looks at the members that `Fields` hands to it.
            Fields(*this, const_cast<T&>(item));
        }
    }
};

/// Reads untrusted bytes. After the first fault it reads zeros, and `Error()` says what was wrong.
class Reader {
public:
    explicit Reader(ByteView bytes) : rest_(bytes) {}

    template <class... T>
    void operator()(T&... items) {
        (Take(items), ...);
    }
    void Fail(const char* reason);

    /// Null while all is well.
    const char* Error() const { return error_; }
    bool AtEnd() const { return rest_.empty(); }

private:
    ByteView TakeBytes(std::size_t count);
    std::uint8_t TakeByte();
    std::int64_t TakeInteger();
    std::size_t TakeLength();
    void TakeSparse(unsigned zeroMask, std::initializer_list<float*> parts);
    void Take(float& number);
    void Take(double& number);
    void Take(std::string& text);
    void Take(engine::Vec3& vector) { (*this)(vector.x, vector.y, vector.z); }
    void Take(engine::Quat& rotation) { (*this)(rotation.x, rotation.y, rotation.z, rotation.w); }
    void Take(Value& value);
    void Take(Table& table);

    template <class T>
    T Taken() {
        T item{};
        Take(item);
        return item;
    }
    template <class T>
    void Take(std::vector<T>& list) {
        for (std::size_t left = TakeLength(); left > 0 && !error_; --left) Take(list.emplace_back());
    }
    template <class T>
    void Take(T& item) {
        if constexpr (Integer<T>) {
            const std::int64_t number = TakeInteger();
            item = static_cast<T>(number);
            if (static_cast<std::int64_t>(item) != number) Fail("number out of range");
        } else {
            Fields(*this, item);
        }
    }

    ByteView rest_;
    const char* error_ = nullptr;
    int depth_ = 0;
};

}  // namespace services::wire
