#pragma once

#include <utility>
#include <vector>

#include "services/Value.h"

namespace services {

/// The unnamed, ordered items that one observed component sends from a view's owner to its copies.
/// One list of `Serialize` calls serves both directions:
///
///     stream.Serialize(position, speed, rotation);
///     if (stream.IsReading() && stream.Ok()) Apply();
class Stream {
public:
    /// A stream to write to.
    Stream() = default;
    /// A stream that reads `items`.
    explicit Stream(std::vector<Value> items) : items_(std::move(items)), writing_(false) {}

    bool IsWriting() const { return writing_; }
    bool IsReading() const { return !writing_; }
    /// False once a read has met a missing item, one of another type or a number that is not finite.
    bool Ok() const { return ok_; }
    bool AtEnd() const { return next_ == items_.size(); }

    void Write(Value item) { items_.push_back(std::move(item)); }

    /// Reads the next item. After the first failure `out`, and the target of every later read, is left as it was.
    template <class T>
    bool Read(T& out) {
        ok_ = ok_ && next_ < items_.size() && items_[next_++].Read(out);
        return ok_;
    }

    /// Writes the values on the owner and reads into them elsewhere. Returns `Ok()`.
    template <class... T>
    bool Serialize(T&... values) {
        if (writing_) {
            (Write(values), ...);
        } else {
            (Read(values), ...);
        }
        return ok_;
    }

    const std::vector<Value>& Items() const { return items_; }

private:
    std::vector<Value> items_;
    std::size_t next_ = 0;
    bool writing_ = true;
    bool ok_ = true;
};

}  // namespace services
