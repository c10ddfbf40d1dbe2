// Every test case runs under a time limit: a case still running when it has
// passed (a window waiting for an answer nobody gives, a loop that never
// ends) stops the whole program with the case's name, in seconds rather than
// at ctest's limit for the whole program.
//
// TARSEL_LIMIT_TESTU sets the limit in seconds; 0 turns it off (under a
// debugger, say).
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

using Zegar = std::chrono::steady_clock;

constexpr std::chrono::seconds DomyslnyLimit{90};

std::chrono::seconds LimitZeSrodowiska() {
  const char* wartosc = std::getenv("TARSEL_LIMIT_TESTU");
  if (wartosc == nullptr || *wartosc == '\0') return DomyslnyLimit;
  char* koniec = nullptr;
  const long sekundy = std::strtol(wartosc, &koniec, 10);
  if (*koniec != '\0' || sekundy < 0) return DomyslnyLimit;
  return std::chrono::seconds(sekundy);
}

class Straznik : public ::testing::EmptyTestEventListener {
 public:
  explicit Straznik(std::chrono::seconds limit) : limit_(limit), watek_([this] { Pilnuj(); }) {}

  ~Straznik() override {
    {
      std::lock_guard blokada(m_);
      koniec_ = true;
    }
    cv_.notify_all();
    watek_.join();
  }

  void OnTestStart(const ::testing::TestInfo& test) override {
    {
      std::lock_guard blokada(m_);
      nazwa_ = std::string(test.test_suite_name()) + "." + test.name();
      termin_ = Zegar::now() + limit_;
      trwa_ = true;
      ++numer_;
    }
    cv_.notify_all();
  }

  void OnTestEnd(const ::testing::TestInfo&) override {
    {
      std::lock_guard blokada(m_);
      trwa_ = false;
    }
    cv_.notify_all();
  }

 private:
  void Pilnuj() {
    std::unique_lock blokada(m_);
    while (!koniec_) {
      if (!trwa_) {
        cv_.wait(blokada, [this] { return koniec_ || trwa_; });
        continue;
      }
      const long long numer = numer_;
      const bool skonczony = cv_.wait_until(blokada, termin_, [&] { return koniec_ || !trwa_ || numer_ != numer; });
      if (skonczony) continue;
      std::fprintf(stderr, "\n*** %s: still running after %lld s, the time limit of a test case; stopped\n",
                   nazwa_.c_str(), static_cast<long long>(limit_.count()));
      std::fflush(stderr);
      std::_Exit(124);
    }
  }

  const std::chrono::seconds limit_;
  std::mutex m_;
  std::condition_variable cv_;
  std::string nazwa_;
  Zegar::time_point termin_{};
  bool trwa_ = false;
  bool koniec_ = false;
  long long numer_ = 0;
  std::thread watek_;
};

// Registered before main: gtest_main and the tests' own mains alike.
const bool zarejestrowany = [] {
  const std::chrono::seconds limit = LimitZeSrodowiska();
  if (limit.count() > 0) ::testing::UnitTest::GetInstance()->listeners().Append(new Straznik(limit));
  return true;
}();

}  // namespace
