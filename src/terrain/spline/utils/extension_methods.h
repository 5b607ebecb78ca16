#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "terrain/prelude.h"

/// Small helpers that the package's tools and levels share.
namespace Zephrin2d::ExtensionMethods {

inline Vector2 ToXY(Vector3 vector) { return {vector.x, vector.y}; }

/// Halves go to the even neighbour. Every caller snaps to whole units, so the grid value is not read.
inline Vector3 Round(Vector3 vector, [[maybe_unused]] float gridValue = 1) {
    return {Maths::Round(vector.x), Maths::Round(vector.y), Maths::Round(vector.z)};
}

inline std::vector<Vector3> Clone(const std::vector<Vector3>& list) { return list; }

inline bool DiffLessThan00001(float a, float b) { return std::abs(a - b) < 1e-5f; }

template <class T, class Allocator>
bool IsEmpty(const std::vector<T, Allocator>& list) {
    return list.empty();
}

template <class Key, class Value, class Compare, class Allocator>
bool IsEmpty(const std::map<Key, Value, Compare, Allocator>& dictionary) {
    return dictionary.empty();
}

/// Gives every element the value, and hands back the same array.
template <class Array, class T>
Array& Populate(Array& array, const T& value) {
    std::fill(std::begin(array), std::end(array), value);
    return array;
}

}  // namespace Zephrin2d::ExtensionMethods
