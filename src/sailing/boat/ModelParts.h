#pragma once

#include <string_view>

#include "game/Prelude.h"

// Boat models differ in the parts they have, so everything here takes a null handle in its stride.
namespace Kestrane::sail {

/// The current type's model, which is the first child of its container.
inline ObjectHandle ModelIn(const ObjectHandle& container) {
    return container ? container->Child(0) : nullptr;
}

inline ObjectHandle FindPart(const ObjectHandle& parent, std::string_view path) {
    return parent ? parent->FindChild(path) : nullptr;
}

template <class T>
T* ComponentOf(const ObjectHandle& part) {
    return part ? part->GetComponent<T>() : nullptr;
}

/// Replaces the part's local rotation with a turn about the vertical.
inline void TurnPart(const ObjectHandle& part, float yaw) {
    if (part) part->SetLocalEuler({0, yaw, 0});
}

inline void PlacePart(const ObjectHandle& part, Vec3 localPosition) {
    if (part) part->SetLocalPosition(localPosition);
}

inline Vec3 PartPosition(const ObjectHandle& part) {
    return part ? part->LocalPosition() : Vec3{0};
}

/// The mainsail is modelled in unit size; its height follows the halyard.
inline void HoistMainsail(const ObjectHandle& sail, float height) {
    if (sail) sail->SetLocalScale({2.5f, height, 2.91f});
}

}  // namespace Kestrane::sail
