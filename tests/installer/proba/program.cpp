// Stands in for the installer behind the medium's start script: it needs the
// test's own library, prints what it got and ends.
#include <cstdio>

extern "C" int TarselProba();

int main(int argc, char** argv) {
  std::printf("instalator %d", TarselProba());
  for (int i = 1; i < argc; ++i) std::printf(" %s", argv[i]);
  std::printf("\n");
  return 0;
}
