/*
 * Scena runs the real main window on its own data folder with one player, then drives the Gra
 * through the same calls a player would to reach a board state. Otworz solves a copy of the model
 * to enter correct digits; Puste, Konflikt and Notatki work on the first empty cell; Klatki
 * renders frames and returns the surface.
 */
#include "scena.h"

#include "board/solver.h"
#include "data/foldery.h"

namespace tarsel::zrzuty {

namespace fs = std::filesystem;

Scena::Scena(const fs::path& gra, const ZestawObrazow& obrazy) {
  const Foldery foldery = UstalFoldery(gra, fs::path(dane_.path().toStdString()));
  fs::create_directories(foldery.Danych);
  glowna_ = std::make_unique<TGlowna>(foldery, rozmowa_, obrazy, zegar_, los_, klawisze_);
  PlikGraczy& g = glowna_->gra().gracze();
  // The players file is opened, repaired and given a player before UruchomGre starts the game.
  g.NaprawPlikGraczy(g.OtworzPlikGraczy());
  g.DodajGracza("Zofia");
  glowna_->UruchomGre();
  glowna_->show();  // a hidden window composes no frame
}

void Scena::Otworz(int rodzaj, int nr, int wpisanych) {
  gra().WybierzRodzaj(rodzaj);
  gra().OtworzNowaGre(nr);
  // The solver works on a copy, so the model on screen only changes through WpiszWartosc.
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

Pole Scena::Puste() {
  for (int y = 0; y < Bok; ++y)
    for (int x = 0; x < Bok; ++x)
      if (gra().model().Zywe(x, y) && gra().model().Plansza[x][y] == 0) return {x, y};
  // When no cell is empty, {0, 0} is returned.
  return {0, 0};
}

void Scena::Konflikt() {
  const Pole p = Puste();
  const Model& m = gra().model();
  for (int y = 0; y < Bok; ++y)
    if (y != p.y && m.Zywe(p.x, y) && m.Stale[p.x][y] != 0) {
      gra().Zaznacz(p);
      gra().WpiszWartosc(m.Plansza[p.x][y]);
      return;
    }
}

void Scena::Notatki(std::initializer_list<int> cyfry) {
  gra().Zaznacz(Puste());
  for (int v : cyfry) gra().PrzelaczNotatke(v);
}

QImage Scena::Klatki(int ile) {
  for (int i = 0; i < ile; ++i) glowna_->Klatka();
  return glowna_->Powierzchnia();
}

// The union of the squares of live cells in rows 0 to doWiersza, grown by margines on each side.
QRect ObszarPlanszy(const Gra& gra, int margines, int doWiersza) {
  QRect obszar;
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y <= doWiersza; ++y)
      if (gra.model().Zywe(x, y)) {
        const KwadratPola& k = gra.pola()[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        obszar |= QRect(k.X, k.Y, k.Rozmiar, k.Rozmiar);
      }
  return obszar.adjusted(-margines, -margines, margines, margines);
}

// Only shrinks; an image already at most szerokosc wide comes back unchanged.
QImage Pomniejsz(const QImage& obraz, int szerokosc) {
  return obraz.width() <= szerokosc ? obraz : obraz.scaledToWidth(szerokosc, Qt::SmoothTransformation);
}

}  // namespace tarsel::zrzuty
