#pragma once

#include <cstddef>

namespace engine {

/// A small number that stands for a type while the program runs, fit for indexing a table.
using TypeId = std::size_t;

TypeId NextTypeId();

template <class T>
TypeId TypeIdOf() {
    static const TypeId id = NextTypeId();
    return id;
}

}  // namespace engine
