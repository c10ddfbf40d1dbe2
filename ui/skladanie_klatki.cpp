#include "ui/skladanie_klatki.h"

#include <QPainter>
#include <stdexcept>

#include "game/teksty.h"
#include "ui/klatka.h"
#include "ui/plotno_qt.h"

namespace tarsel {

void ZapisKlatki::Obraz(Lista l, int i, int x, int y) {
  // An index the list does not have fails the frame; the sheet is not needed.
  if (i < 0 || i >= obrazy_.Liczba(l)) throw std::out_of_range("obraz poza listą");
  PlotnoNagrywajace::Obraz(l, i, x, y);
}

int ZapisKlatki::SzerokoscTekstu(std::string_view tekst, Czcionka czcionka) {
  auto klucz = std::pair(std::string(tekst), std::pair(czcionka.punkty, czcionka.pogrubiona));
  const auto it = szerokosci_.find(klucz);
  if (it != szerokosci_.end()) return it->second;
  if (szerokosci_.size() > 4096) szerokosci_.clear();
  const int w = SzerokoscTekstuQt(tekst, czcionka);
  szerokosci_.emplace(std::move(klucz), w);
  return w;
}

void Odtworz(const std::vector<NaPlotnie>& rysunki, Plotno& p) {
  for (const NaPlotnie& n : rysunki) switch (n.co) {
      case NaPlotnie::Co::Obraz:
        p.Obraz(n.lista, n.i, n.x, n.y);
        break;
      case NaPlotnie::Co::Tekst:
        p.Tekst(n.x, n.y, n.tekst, n.czcionka, n.kolor);
        break;
      case NaPlotnie::Co::Prostokat:
        p.Prostokat(n.x, n.y, n.x2, n.y2, n.kolor);
        break;
    }
}

std::array<bool, LiczbaList> RysowaneListy(const std::vector<NaPlotnie>& rysunki) {
  std::array<bool, LiczbaList> listy{};
  for (const NaPlotnie& n : rysunki)
    if (n.co == NaPlotnie::Co::Obraz) listy.at(static_cast<std::size_t>(n.lista)) = true;
  return listy;
}

bool SkladanieKlatki::Klatka(Gra& gra, StanOkna& okno, bool widoczna, GodzinaDnia teraz) {
  const bool gotowa = widoczna && !powierzchnia_.isNull() && !powierzchnia_.paintingActive();
  // A sheet that could not be decoded for the last frame is told here, where
  // a box may open; the game goes on without its pictures.
  if (const auto blad = obrazy_.WezBlad())
    gra.rozmowa().PokazKomunikat(*blad + "\n" + std::string(teksty::PonownieZainstaluj), ZnakBlad);
  if (!KrokKlatki(gra, okno, gotowa)) return false;
  nagranie_.rysunki.clear();
  RysujKlatke(gra, okno, nagranie_, teraz);
  if (naEkranie_ && *naEkranie_ == nagranie_.rysunki) return false;
  QPainter painter(&powierzchnia_);
  PlotnoQt plotno(painter, obrazy_);
  Odtworz(nagranie_.rysunki, plotno);
  if (!naEkranie_) naEkranie_.emplace();
  naEkranie_->swap(nagranie_.rysunki);  // both buffers kept for the next frames
  ++zlozone_;
  obrazy_.Zostaw(RysowaneListy(*naEkranie_));
  return true;
}

}  // namespace tarsel
