// Random draws that give the same numbers with every standard library: the
// engine's raw output only, mapped to ranges by hand.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <utility>
#include <vector>

namespace tarsel {

// Uniform in 0..n-1 for n >= 1, by rejection of the engine's 32-bit output.
inline std::uint32_t Losuj(std::mt19937& los, std::uint32_t n) {
  const std::uint32_t granica = static_cast<std::uint32_t>(0x100000000ull / n * n - 1);
  std::uint32_t r = 0;
  do r = static_cast<std::uint32_t>(los()); while (r > granica);
  return r % n;
}

// Fisher-Yates, from the back.
template <typename T>
void Tasuj(std::vector<T>& v, std::mt19937& los) {
  for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[Losuj(los, static_cast<std::uint32_t>(i))]);
}

// A well-mixed 32-bit value of a few integers (splitmix64 steps).
inline std::uint32_t Mieszaj(std::initializer_list<std::uint64_t> liczby) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  for (std::uint64_t v : liczby) {
    h += v + 0x9E3779B97F4A7C15ull;
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    h ^= h >> 31;
  }
  return static_cast<std::uint32_t>(h);
}

}  // namespace tarsel
