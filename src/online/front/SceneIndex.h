#pragma once

/// The build indexes of the scenes.
namespace Kestrane::sail::scene {

constexpr int welcome = 0;
constexpr int news = 1;
constexpr int launcher = 2;
constexpr int sailing = 3;
constexpr int test = 4;
constexpr int review = 5;
constexpr int fieldEditor = 7;

}  // namespace Kestrane::sail::scene
