// Large blocks (the decoded picture sheets) are taken from the system and
// given back to it when freed. Left to itself, glibc raises its threshold to
// the size of the first large block freed, and later sheets released while
// the game runs would stay in the process's heap.
#pragma once

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tarsel {

inline void OddawajDuzeBloki() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace tarsel
