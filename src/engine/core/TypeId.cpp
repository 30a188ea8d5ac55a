/*
 * Hands out 0, 1, 2 and so on from one atomic counter. Ids follow the order of first use, so they
 * can differ between runs and must not be stored.
 */
#include "engine/core/TypeId.h"

#include <atomic>

namespace engine {

TypeId NextTypeId() {
    static std::atomic<TypeId> next = 0;
    return next++;
}

}  // namespace engine
