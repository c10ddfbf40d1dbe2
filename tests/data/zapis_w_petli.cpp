// Saves a player file to one path without end: saves once beside it (the
// first save in a process is slow), prints "gotowy", reads the first version
// number from standard input, then saves that version and the following
// ones, printing each number once the version is saved. The crash test of
// atomic writing starts it ahead of time and kills it at random moments
// after its first save.
#include <cstdio>
#include <string>

#include "data/zapis.h"
#include "wersje_pliku_graczy.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <file>\n", argv[0]);
    return 2;
  }
  {
    tarsel::DokumentGraczy dokument;
    ZbudujWersje(0, dokument);
    tarsel::ZapiszDokument(dokument, std::string(argv[1]) + ".rozgrzewka");
  }
  std::printf("gotowy\n");
  std::fflush(stdout);
  int n = 0;
  if (std::scanf("%d", &n) != 1) return 2;
  for (;; ++n) {
    tarsel::DokumentGraczy dokument;
    ZbudujWersje(n, dokument);
    tarsel::ZapiszDokument(dokument, argv[1]);
    std::printf("%d\n", n);
    std::fflush(stdout);
  }
}
