// zrzuty: renders named scenes of the game, headless, to PNG and PDF files.
//
//   zrzuty GAME OUT [SCENE ...]
//
// GAME is a program folder (board files and pictures, as the build lays
// out); without scenes all are written. Scenes: wybor (the selection
// screen), standard, double, samurai (a board of each layout family with
// notes or candidates, conflicts and the digit panel), pauza (the cover of a
// paused board), komunikat (the message box), zapisane (the saved games
// dialog), opcje (the options dialog), pomoc (the help window on its first
// page), druk (the print options dialog); wydruk writes the printed sheet of
// a board with entries of each kind n as wydruk-<n>.pdf (filled) and of kind
// 1 as wydruk-1-czysta.pdf (clean).
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "board/solver.h"
#include "data/foldery.h"
#include "dialogs/drukuj_opcje.h"
#include "dialogs/komunikat.h"
#include "dialogs/okno_opcji.h"
#include "dialogs/pomoc.h"
#include "dialogs/zapisane.h"
#include "game/teksty.h"
#include "ui/glowna.h"
#include "ui/lista_obrazow.h"
#include "printing/drukuj_plansze.h"
#include "printing/rysuj_raport.h"
#include "ui/panel_cyfr.h"

namespace {

namespace fs = std::filesystem;
using namespace tarsel;

class Scena {
 public:
  Scena(const fs::path& gra, const ZestawObrazow& obrazy) {
    const Foldery foldery = UstalFoldery(gra, fs::path(dane_.path().toStdString()));
    fs::create_directories(foldery.Danych);
    glowna_ = std::make_unique<TGlowna>(foldery, rozmowa_, obrazy, 2026);
    PlikGraczy& g = glowna_->gra().gracze();
    g.NaprawPlikGraczy(g.OtworzPlikGraczy());
    g.DodajGracza("Zofia");
    glowna_->UruchomGre();
    glowna_->show();  // a hidden window composes no frame
  }

  Gra& gra() { return glowna_->gra(); }
  TGlowna& glowna() { return *glowna_; }

  // Board nr of the kind opened, the first empty cells filled with the
  // solution, one more with a digit that clashes.
  void Otworz(int rodzaj, int nr, int wpisanych) {
    gra().WybierzRodzaj(rodzaj);
    gra().OtworzNowaGre(nr);
    auto kopia = std::make_unique<Model>(gra().model());
    Solver s(*kopia);
    s.Rodzaj = rodzaj;
    s.RozwiazOdStalych();
    int n = 0;
    for (int y = 0; y < Bok; ++y)
      for (int x = 0; x < Bok; ++x)
        if (gra().model().Zywe(x, y) && gra().model().Plansza[x][y] == 0 && n++ < wpisanych) {
          gra().Zaznacz({x, y});
          gra().WpiszWartosc(kopia->Rozwiazanie[x][y]);
        }
  }

  // The first empty cell in reading order.
  Pole Puste() {
    for (int y = 0; y < Bok; ++y)
      for (int x = 0; x < Bok; ++x)
        if (gra().model().Zywe(x, y) && gra().model().Plansza[x][y] == 0) return {x, y};
    return {0, 0};
  }

  // A digit clashing with a peer's, on the first empty cell.
  void Konflikt() {
    const Pole p = Puste();
    const Model& m = gra().model();
    for (int y = 0; y < Bok; ++y)
      if (y != p.y && m.Zywe(p.x, y) && m.Stale[p.x][y] != 0) {
        gra().Zaznacz(p);
        gra().WpiszWartosc(m.Plansza[p.x][y]);
        return;
      }
  }

  void Notatki(std::initializer_list<int> cyfry) {
    gra().Zaznacz(Puste());
    for (int v : cyfry) gra().PrzelaczNotatke(v);
  }

  QImage Klatki(int ile = 2) {
    for (int i = 0; i < ile; ++i) glowna_->Klatka();
    return glowna_->Powierzchnia();
  }

 private:
  QTemporaryDir dane_;
  RozmowaBezGracza rozmowa_;
  std::unique_ptr<TGlowna> glowna_;
};

QImage Plansza(const fs::path& gra, const ZestawObrazow& obrazy, int rodzaj, bool kandydaci) {
  Scena s(gra, obrazy);
  s.Otworz(rodzaj, 0, rodzaj >= 8 ? 60 : 12);
  s.gra().Gracz().pokaz_konflikty = true;
  s.Konflikt();
  s.Notatki({2, 5, 8});
  s.gra().Gracz().pokaz_podpowiedzi = kandydaci;
  s.gra().OdswiezJesliPokazane();
  OtworzPanelCyfr(s.gra(), s.glowna().okno(), s.Puste());
  return s.Klatki();
}

// The sheet of the board being played as a PDF file.
void ZapiszWydruk(Gra& gra, bool czysta, const fs::path& plik) {
  TDrukujPlansze druk(gra);
  if (!PrzygotujRodzaj(druk, gra.stan().Rodzaj, czysta)) throw std::runtime_error("no sheet for the kind");
  QPdfWriter pdf(QString::fromStdString(plik.string()));
  pdf.setTitle(QStringLiteral("Tarsel SUDOKU"));
  if (!DrukujRaport(druk.FPrepRaport(), pdf)) throw std::runtime_error("cannot write " + plik.string());
  std::printf("%s\n", plik.string().c_str());
}

// Board 0 of every kind with some entries, printed filled; kind 1 also clean.
void Wydruki(const fs::path& gra, const ZestawObrazow& obrazy, const fs::path& wyjscie) {
  for (int rodzaj = 1; rodzaj <= LiczbaRodzajow; ++rodzaj) {
    Scena s(gra, obrazy);
    s.Otworz(rodzaj, 0, rodzaj >= 7 ? 60 : 25);
    ZapiszWydruk(s.gra(), false, wyjscie / ("wydruk-" + std::to_string(rodzaj) + ".pdf"));
    if (rodzaj == 1) ZapiszWydruk(s.gra(), true, wyjscie / "wydruk-1-czysta.pdf");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: zrzuty GAME OUT [wybor|standard|double|samurai|pauza|komunikat|zapisane|opcje|pomoc|druk|"
                 "wydruk ...]\n");
    return 2;
  }
  const fs::path gra = argv[1], wyjscie = argv[2];
  fs::create_directories(wyjscie);
  try {
    const ZestawObrazow obrazy = ZestawObrazow::Wczytaj(gra);
    const std::map<std::string, std::function<QImage()>> sceny = {
        {"wybor",
         [&] {
           Scena s(gra, obrazy);
           s.gra().WybierzRodzaj(9);
           s.gra().UstawNaPozycji(17);
           return s.Klatki();
         }},
        {"standard", [&] { return Plansza(gra, obrazy, 1, false); }},
        {"double", [&] { return Plansza(gra, obrazy, 7, true); }},
        {"samurai", [&] { return Plansza(gra, obrazy, 9, true); }},
        {"pauza",
         [&] {
           Scena s(gra, obrazy);
           s.Otworz(1, 1, 10);
           s.gra().stan().Pauza = true;
           return s.Klatki(60);
         }},
        {"zapisane",
         [&] {
           Scena s(gra, obrazy);
           for (const auto& [rodzaj, nr] : {std::pair{1, 3}, {1, 12}, {2, 0}, {7, 5}, {9, 17}, {10, 2}}) {
             s.Otworz(rodzaj, nr, 3);
             s.gra().ZapiszGre();
           }
           RozmowaBezGracza rozmowa;
           TfrmListaZapisow okno(s.gra(), rozmowa, QString::fromStdString((gra / "Dane").string()));
           return okno.grab().toImage();
         }},
        {"opcje",
         [&] {
           Scena s(gra, obrazy);
           TGracz& g = s.gra().Gracz();
           g.rodz_znakow = 1;
           g.wyswietl_czas = 1;
           g.los_proby = true;
           g.los_zapisy = true;
           RozmowaBezGracza rozmowa;
           TFOpcje okno(s.gra(), rozmowa, QString::fromStdString((gra / "Dane").string()));
           return okno.grab().toImage();
         }},
        {"pomoc",
         [&] {
           TFPomoc okno(QString::fromStdString(gra.string()), QString::fromStdString((gra / "Dane").string()), {});
           return okno.grab().toImage();
         }},
        {"druk",
         [&] {
           Scena s(gra, obrazy);
           s.Otworz(9, 0, 10);
           RozmowaBezGracza rozmowa;
           TFrmDrukujOpcje okno(s.gra(), rozmowa, QString::fromStdString((gra / "Dane").string()));
           return okno.grab().toImage();
         }},
        {"komunikat",
         [&] {
           TKomunikat k(QString::fromStdString((gra / "Dane").string()));
           k.Ustaw(teksty::NieDoRozwiazania, ZnakBlad);
           return k.grab().toImage();
         }},
    };
    std::vector<std::string> wybrane(argv + 3, argv + argc);
    if (wybrane.empty()) {
      for (const auto& [nazwa, _] : sceny) wybrane.push_back(nazwa);
      wybrane.push_back("wydruk");
    }
    for (const std::string& nazwa : wybrane) {
      if (nazwa == "wydruk") {
        Wydruki(gra, obrazy, wyjscie);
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
