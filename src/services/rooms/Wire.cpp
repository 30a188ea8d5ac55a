/*
 * Encodes and decodes integers, floats, texts, values and tables for room messages. Each Put has a
 * matching Take that must consume the same bytes in the same order, so change them in pairs.
 * Writing appends to one growing buffer, while reading shortens a view of the message. Faults go
 * through Fail, which empties that view, so callers need not test after each item but must look at
 * Error() before using the result.
 */
#include "services/rooms/Wire.h"

#include <utf8.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace services::wire {
namespace {

static_assert(std::endian::native == std::endian::little, "floats are copied as they lie in memory");

// A value's first byte holds its type and, above that, which parts of a vector or rotation are zero and left out.
// Boats move in a plane, so this saves a sixth of their streams.
constexpr unsigned typeBits = 4;
constexpr unsigned typeMask = (1U << typeBits) - 1;

constexpr unsigned varintBits = 7;
constexpr unsigned varintMore = 1U << varintBits;

template <class T>
void PutRaw(Writer& writer, T number) {
    writer.Append({reinterpret_cast<const std::uint8_t*>(&number), sizeof number});
}

// When TakeBytes comes up short, the view is empty, the number stays 0 and the earlier error
// stands. The bytes are copied because they may lie unaligned in the message.
template <class T>
T FiniteFrom(Reader& reader, ByteView bytes) {
    T number = 0;
    if (bytes.size() == sizeof number) std::memcpy(&number, bytes.data(), sizeof number);
    if (std::isfinite(number)) return number;
    reader.Fail("number is not finite");
    return 0;
}

}  // namespace

// Zigzag moves the sign to the lowest bit, so small negative numbers stay short: -3 becomes 5 and
// takes one byte. 150 becomes 300 and goes out as 172, 2, with the low seven bits first.
void Writer::PutInteger(std::int64_t number) {
    auto bits = (static_cast<std::uint64_t>(number) << 1) ^ static_cast<std::uint64_t>(number >> 63);
    for (; bits >= varintMore; bits >>= varintBits) bytes.push_back(static_cast<std::uint8_t>(bits | varintMore));
    bytes.push_back(static_cast<std::uint8_t>(bits));
}

void Writer::PutSparse(Value::Type type, std::span<const float> parts) {
    // Kept as an index, since appending may move the buffer. For (1.5, 0, -2) the middle part sets
    // bit 5, and the value takes 9 bytes in place of 13. A rotation's four flags fill the byte.
    // Negative zero equals 0, so it comes back as plain zero.
    const std::size_t head = bytes.size();
    bytes.push_back(static_cast<std::uint8_t>(type));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] == 0) {
            bytes[head] |= static_cast<std::uint8_t>(1U << (typeBits + i));
        } else {
            Put(parts[i]);
        }
    }
}

void Writer::Put(float number) {
    PutRaw(*this, number);
}

void Writer::Put(double number) {
    PutRaw(*this, number);
}

void Writer::Put(const std::string& text) {
    // The length counts bytes, not characters.
    Put(text.size());
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void Writer::Put(const Value& value) {
    const Value::Type type = value.GetType();
    value.Visit([&]<class T>(const T& held) {
        if constexpr (std::is_same_v<T, engine::Vec3>) {
            PutSparse(type, std::array{held.x, held.y, held.z});
        } else if constexpr (std::is_same_v<T, engine::Quat>) {
            PutSparse(type, std::array{held.x, held.y, held.z, held.w});
        } else {
            bytes.push_back(static_cast<std::uint8_t>(type));
            if constexpr (std::is_same_v<T, Timestamp>) {
                Put(held.unixMillis);
            } else if constexpr (!std::is_same_v<T, std::monostate>) {
                Put(held);
            }
        }
    });
}

void Writer::Put(const Table& table) {
    Put(table.size());
    for (const auto& [key, value] : table) (*this)(key, value);
}

// The first reason is kept, as later ones may merely follow from it. With nothing left, reads give
// zeros and loops over elements end; AtEnd() is then true as well.
void Reader::Fail(const char* reason) {
    if (!error_) error_ = reason;
    rest_ = {};
}

ByteView Reader::TakeBytes(std::size_t count) {
    if (count > rest_.size()) {
        Fail("message is cut short");
        return {};
    }
    const ByteView taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
}

std::uint8_t Reader::TakeByte() {
    const ByteView taken = TakeBytes(1);
    // A zero ends a varint, so TakeInteger stops at once when the message has run out.
    return taken.empty() ? 0 : taken[0];
}

std::int64_t Reader::TakeInteger() {
    std::uint64_t bits = 0;
    for (unsigned shift = 0; shift < 64; shift += varintBits) {
        const std::uint8_t byte = TakeByte();
        bits |= static_cast<std::uint64_t>(byte & (varintMore - 1)) << shift;
        if (byte < varintMore) return static_cast<std::int64_t>(bits >> 1) ^ -static_cast<std::int64_t>(bits & 1);
    }
    Fail("number is too long");
    return 0;
}

std::size_t Reader::TakeLength() {
    // Every element takes at least a byte, so a length is never more than what is left.
    const auto length = static_cast<std::size_t>(TakeInteger());
    // A length of -1 turns into a huge unsigned number and fails this same test.
    if (length <= rest_.size()) return length;
    Fail("message is cut short");
    return 0;
}

// Bit 0 stands for the first part, so the parts must come in the order in which PutSparse got
// them.
void Reader::TakeSparse(unsigned zeroMask, std::initializer_list<float*> parts) {
    for (float* part : parts) {
        *part = (zeroMask & 1) != 0 ? 0 : Taken<float>();
        zeroMask >>= 1;
    }
}

void Reader::Take(float& number) {
    number = FiniteFrom<float>(*this, TakeBytes(sizeof number));
}

void Reader::Take(double& number) {
    number = FiniteFrom<double>(*this, TakeBytes(sizeof number));
}

void Reader::Take(std::string& text) {
    const ByteView bytes = TakeBytes(TakeLength());
    if (!utf8::is_valid(bytes.begin(), bytes.end())) return Fail("text is not UTF-8");
    text.assign(bytes.begin(), bytes.end());
}

void Reader::Take(Value& value) {
    const unsigned head = TakeByte();
    switch (static_cast<Value::Type>(head & typeMask)) {
        case Value::Type::Null: value = Value(); return;
        // Goes through the range check for integers, so a number other than 0 or 1 is refused.
        case Value::Type::Bool: value = Taken<bool>(); return;
        case Value::Type::Int: value = TakeInteger(); return;
        case Value::Type::Float: value = Taken<float>(); return;
        case Value::Type::Text: value = Taken<std::string>(); return;
        case Value::Type::Time: value = Timestamp{TakeInteger()}; return;
        case Value::Type::Table: value = Taken<Table>(); return;
        case Value::Type::Vector: {
            engine::Vec3 vector;
            TakeSparse(head >> typeBits, {&vector.x, &vector.y, &vector.z});
            value = vector;
            return;
        }
        case Value::Type::Rotation: {
            engine::Quat rotation;
            TakeSparse(head >> typeBits, {&rotation.x, &rotation.y, &rotation.z, &rotation.w});
            value = rotation;
            return;
        }
    }
    Fail("unknown type of value");
}

void Reader::Take(Table& table) {
    // The depth falls again on leaving, so nesting counts but tables side by side do not. Past the
    // limit Fail empties the message, TakeLength gives 0 and the recursion ends.
    if (++depth_ > maxTableDepth) Fail("tables are nested too deeply");
    for (std::size_t left = TakeLength(); left > 0 && !error_; --left) Take(table[Taken<std::string>()]);
    --depth_;
}

}  // namespace services::wire
