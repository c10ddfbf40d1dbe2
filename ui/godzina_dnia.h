// The wall-clock time the frame shows in the clock's time-of-day mode; the
// caller reads it, so a test can set it.
#pragma once

namespace tarsel {

struct GodzinaDnia {
  int godzina = 0;  // 0..23
  int minuta = 0;   // 0..59
  int sekunda = 0;  // 0..59
};

}  // namespace tarsel
