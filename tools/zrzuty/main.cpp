// zrzuty: renders named scenes of the game, headless, to PNG files.
//
//   zrzuty GAME OUT [SCENE ...]
//
// GAME is a program folder (board files and pictures, as the build lays
// out); without scenes all are written. Scenes: wybor (the selection
// screen), standard, double, samurai (a board of each layout family with
// notes or candidates, conflicts and the digit panel), pauza (the cover of a
// paused board), komunikat (the message box), zapisane (the saved games
// dialog), opcje (the options dialog), pomoc (the help window on its first
// page), druk (the print options dialog), and the pictures of the help pages
// (sceny_pomocy.cpp): ksztalt-1 .. ksztalt-10, ekran-wyboru, wybor-lista,
// wybor-statystyki, ekran-planszy, prawy-panel, panel-cyfr, kandydaci,
// menu-gry, gracze, gracze-nazwa, brawo, and (sceny_technik.cpp) wyjasnienie,
// a SAMURAI board with a step explained, and technika-<technique>, a step of
// each technique, e.g. technika-ukryta-para. wydruk writes PDFs instead:
// wydruk-<n>.pdf, the filled sheet of a board with entries of each kind n,
// and wydruk-1-czysta.pdf, a clean one.
#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "sceny.h"
#include "wydruki.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  using namespace tarsel;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: zrzuty GAME OUT [SCENE ...]\n");
    return 2;
  }
  const fs::path gra = argv[1], wyjscie = argv[2];
  fs::create_directories(wyjscie);
  try {
    const ZestawObrazow obrazy = ZestawObrazow::Wczytaj(gra);
    zrzuty::Sceny sceny;
    zrzuty::DodajSceny(sceny, gra, obrazy);
    zrzuty::DodajScenyPomocy(sceny, gra, obrazy);
    zrzuty::DodajScenyTechnik(sceny, gra, obrazy);
    std::vector<std::string> wybrane(argv + 3, argv + argc);
    if (wybrane.empty()) {
      for (const auto& [nazwa, _] : sceny) wybrane.push_back(nazwa);
      wybrane.push_back("wydruk");
    }
    for (const std::string& nazwa : wybrane) {
      if (nazwa == "wydruk") {
        zrzuty::Wydruki(gra, obrazy, wyjscie);
        continue;
      }
      const auto it = sceny.find(nazwa);
      if (it == sceny.end()) {
        std::fprintf(stderr, "zrzuty: no scene %s\n", nazwa.c_str());
        return 2;
      }
      const fs::path plik = wyjscie / (nazwa + ".png");
      if (!it->second().save(QString::fromStdString(plik.string()))) {
        std::fprintf(stderr, "zrzuty: cannot write %s\n", plik.string().c_str());
        return 1;
      }
      std::printf("%s\n", plik.string().c_str());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zrzuty: %s\n", e.what());
    return 1;
  }
  return 0;
}
