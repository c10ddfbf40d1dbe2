// A canvas that records what is drawn: tests assert on it, and the main
// window compares each frame with the one on show.
#pragma once

#include <string>
#include <vector>

#include "ui/plotno.h"

namespace tarsel {

struct NaPlotnie {
  enum class Co { Obraz, Tekst, Prostokat };
  Co co = Co::Obraz;
  Lista lista = Lista::Drewno;
  int i = 0;  // image index
  int x = 0, y = 0, x2 = 0, y2 = 0;
  std::string tekst;
  Czcionka czcionka;
  Kolor kolor;
  bool operator==(const NaPlotnie&) const = default;
};

// "Image i of list l at (x, y)", as a test says it.
inline NaPlotnie ObrazNa(Lista l, int i, int x, int y) {
  NaPlotnie p;
  p.lista = l, p.i = i, p.x = x, p.y = y;
  return p;
}

class PlotnoNagrywajace : public Plotno {
 public:
  std::vector<NaPlotnie> rysunki;
  bool gotowe = true;
  int szerokoscZnaku = 7;  // every character is this wide

  bool Gotowe() const override { return gotowe; }
  void Obraz(Lista l, int i, int x, int y) override { rysunki.push_back(ObrazNa(l, i, x, y)); }
  void Tekst(int x, int y, std::string_view tekst, Czcionka czcionka, Kolor kolor) override {
    NaPlotnie p;
    p.co = NaPlotnie::Co::Tekst, p.x = x, p.y = y, p.tekst = tekst, p.czcionka = czcionka, p.kolor = kolor;
    rysunki.push_back(p);
  }
  int SzerokoscTekstu(std::string_view tekst, Czcionka) override {
    return szerokoscZnaku * static_cast<int>(tekst.size());
  }
  void Prostokat(int x1, int y1, int x2, int y2, Kolor pioro) override {
    NaPlotnie p;
    p.co = NaPlotnie::Co::Prostokat, p.x = x1, p.y = y1, p.x2 = x2, p.y2 = y2, p.kolor = pioro;
    rysunki.push_back(p);
  }
};

}  // namespace tarsel
