// The canvas on a QPainter, drawing from the loaded image lists.
#pragma once

#include <QFont>
#include <QPainter>

#include "ui/lista_obrazow.h"
#include "ui/plotno.h"

namespace tarsel {

// Registers Liberation Sans from the system fonts once; the family to use.
QString RodzinaCzcionki();
QFont CzcionkaQt(Czcionka c);
// The width of a text in the font on the screen.
int SzerokoscTekstuQt(std::string_view tekst, Czcionka czcionka);

class PlotnoQt : public Plotno {
 public:
  PlotnoQt(QPainter& painter, const ZestawObrazow& obrazy) : painter_(painter), obrazy_(obrazy) {}

  bool Gotowe() const override { return painter_.isActive(); }
  // Throws std::out_of_range for an index the list does not have.
  void Obraz(Lista l, int i, int x, int y) override;
  void Tekst(int x, int y, std::string_view tekst, Czcionka czcionka, Kolor kolor) override;
  int SzerokoscTekstu(std::string_view tekst, Czcionka czcionka) override;
  void Prostokat(int x1, int y1, int x2, int y2, Kolor pioro) override;

 private:
  QPainter& painter_;
  const ZestawObrazow& obrazy_;
};

}  // namespace tarsel
