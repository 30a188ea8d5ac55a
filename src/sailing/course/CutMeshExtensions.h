#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "game/Prelude.h"

/// Array utilities. Each returns a changed copy or, after a log line, the array as it was.
namespace Kestrane::sail::CutMeshExtensions {

template <class T>
std::vector<T> AddToArrayAtIndex(std::vector<T> array, const T& item, int index) {
    if (index < 0 || index > std::ssize(array)) {
        Log::Debug("Index outside the bounds of array. Object not added.");
    } else {
        array.insert(array.begin() + index, item);
    }
    return array;
}

/// Puts the item first.
template <class T>
std::vector<T> AddToArray(std::vector<T> array, const T& item) {
    return AddToArrayAtIndex(std::move(array), item, 0);
}

/// Removes every element equal to the item.
template <class T>
std::vector<T> Remove(std::vector<T> array, const T& item) {
    if (array.empty()) Log::Debug("array length already 0.");
    std::erase(array, item);
    return array;
}

template <class T>
std::vector<T> RemoveFromArrayAtIndex(std::vector<T> array, int index) {
    if (index >= 0 && index < std::ssize(array)) {
        array.erase(array.begin() + index);
    } else if (index < 0 && array.empty()) {
        Log::Debug("array has no elements to remove");
    } else {
        Log::Debug("Index outside the bounds of the array. Object not removed.");
    }
    return array;
}

/// Every order is equally likely.
template <class T>
std::vector<T> EfficientShuffle(std::vector<T> array) {
    for (int last = static_cast<int>(array.size()) - 1; last > 0; --last) {
        std::iter_swap(array.begin() + last, array.begin() + Random::Range(0, last + 1));
    }
    return array;
}

/// Shuffles the array itself, by some hundreds of random swaps.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& array) {
    const int size = static_cast<int>(array.size());
    for (int swaps = size > 0 ? Random::Range(100, 1000) : 0; swaps > 0; --swaps) {
        const int one = Random::Range(0, size);
        std::iter_swap(array.begin() + one, array.begin() + Random::Range(0, size));
    }
    return array;
}

/// The elements that have a flag, and whose flag is false.
template <class T>
std::vector<T> RemoveAllSpecifiedIndicesFromArray(const std::vector<T>& array,
                                                  const std::vector<bool>& indicesToRemove) {
    std::vector<T> kept;
    for (std::size_t i = 0; i < std::min(array.size(), indicesToRemove.size()); ++i) {
        if (!indicesToRemove[i]) kept.push_back(array[i]);
    }
    return kept;
}

/// Every index at which the item stands, in rising order.
template <class T>
std::vector<int> IndexOf(const std::vector<T>& array, const T& item) {
    std::vector<int> indices;
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (array[i] == item) indices.push_back(static_cast<int>(i));
    }
    return indices;
}

}  // namespace Kestrane::sail::CutMeshExtensions
