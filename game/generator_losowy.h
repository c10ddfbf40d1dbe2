// The random generator port: seeded and injected, so a test can fix it.
#pragma once

#include <cstdint>
#include <random>

namespace tarsel {

class GeneratorLosowy {
 public:
  virtual ~GeneratorLosowy() = default;
  // A uniformly drawn integer 0..n-1, for n >= 1.
  virtual int Losuj(int n) = 0;
};

class GeneratorZZiarnem : public GeneratorLosowy {
 public:
  explicit GeneratorZZiarnem(std::uint32_t ziarno) : silnik_(ziarno) {}
  int Losuj(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(silnik_); }

 private:
  std::mt19937 silnik_;
};

}  // namespace tarsel
