// The random generator port: the game, the solver's hints and the random
// board draw their numbers only through it, so a test can fix or script
// them. The program seeds GeneratorZZiarnem from the time.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <utility>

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

// Draws scripted by a function (tests, fuzzing): what it answers for n.
class LosowanieZFunkcji : public GeneratorLosowy {
 public:
  explicit LosowanieZFunkcji(std::function<int(int n)> f) : f_(std::move(f)) {}
  int Losuj(int n) override { return f_(n); }

 private:
  std::function<int(int n)> f_;
};

}  // namespace tarsel
