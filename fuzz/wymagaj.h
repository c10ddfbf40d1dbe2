// A condition a fuzz program holds the code to: when it fails, the program
// names it and aborts, which libFuzzer keeps as a crash.
#pragma once

#include <cstdio>
#include <cstdlib>

#define WYMAGAJ(warunek)                                                          \
  do {                                                                            \
    if (!(warunek)) {                                                             \
      std::fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #warunek); \
      std::abort();                                                               \
    }                                                                             \
  } while (0)
