// A case that never ends, for the test of the time limit: it must be stopped
// with its name.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

TEST(Straznik, ZawieszonyPrzypadek) {
  for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(50));
}
