// The clock port: the game reads the time only through it, so a test can
// move it by hand.
#pragma once

#include <chrono>
#include <cstdint>

namespace tarsel {

class Zegar {
 public:
  virtual ~Zegar() = default;
  // Milliseconds from any fixed moment; never goes back.
  virtual std::int64_t Teraz() const = 0;
};

class ZegarSystemowy : public Zegar {
 public:
  std::int64_t Teraz() const override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

}  // namespace tarsel
