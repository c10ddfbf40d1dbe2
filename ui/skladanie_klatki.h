// Composing the surface only when the frame changed. Every frame is drawn
// onto a recording first; the surface is composed from the recording, and
// the window repainted, only when it differs from the frame on show. While
// the window is minimised or hidden the frame stops before drawing.
#pragma once

#include <array>

#include <QImage>
#include <map>
#include <string>
#include <utility>
#include <optional>
#include <string_view>
#include <vector>

#include "game/gra.h"
#include "ui/godzina_dnia.h"
#include "ui/lista_obrazow.h"
#include "ui/plotno_nagrywajace.h"
#include "ui/stan_okna.h"

namespace tarsel {

// A recording that checks image indexes and measures text as the screen
// does, so that drawing onto it fails and lays out as drawing onto the
// surface would. Widths are remembered: a frame measures the texts of the
// last one again.
class ZapisKlatki : public PlotnoNagrywajace {
 public:
  explicit ZapisKlatki(const ZestawObrazow& obrazy) : obrazy_(obrazy) {}
  void Obraz(Lista l, int i, int x, int y) override;
  int SzerokoscTekstu(std::string_view tekst, Czcionka czcionka) override;

 private:
  const ZestawObrazow& obrazy_;
  std::map<std::pair<std::string, std::pair<int, bool>>, int, std::less<>> szerokosci_;
};

// Draws a recording onto a canvas.
void Odtworz(const std::vector<NaPlotnie>& rysunki, Plotno& p);

// The lists a recording draws from.
std::array<bool, LiczbaList> RysowaneListy(const std::vector<NaPlotnie>& rysunki);

class SkladanieKlatki {
 public:
  SkladanieKlatki(QImage& powierzchnia, const ZestawObrazow& obrazy)
      : powierzchnia_(powierzchnia), obrazy_(obrazy), nagranie_(obrazy) {}

  // Both steps of one frame; true when the surface was composed anew. After
  // a composition the large sheets it did not draw are given back.
  bool Klatka(Gra& gra, StanOkna& okno, bool widoczna, GodzinaDnia teraz);
  // The next frame is composed whatever it shows.
  void Uniewaznij() { naEkranie_.reset(); }
  int IleZlozonych() const { return zlozone_; }

 private:
  QImage& powierzchnia_;
  const ZestawObrazow& obrazy_;
  ZapisKlatki nagranie_;
  std::optional<std::vector<NaPlotnie>> naEkranie_;
  int zlozone_ = 0;
};

}  // namespace tarsel
