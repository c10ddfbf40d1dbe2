// The report of our own small engine: one page of bands, each holding memos
// (rectangles with an optional frame, fill and one line of text), loaded
// from a template's XML. Lengths are millimetres; frame widths and character
// heights are pixels at 96 dpi, scaled to the device when painted. A report
// is a value: copying it copies the whole page.
#pragma once

#include <QColor>
#include <QString>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarsel {

enum class Wyrownanie { Poczatek, Srodek, Koniec };  // left or top, centre, right or bottom

struct Memo {
  std::string nazwa;
  double x = 0, y = 0;                 // from the band's top-left corner
  double szerokosc = 0, wysokosc = 0;  // 0 with autoRozmiar: the text's own
  bool autoRozmiar = false;
  double ramka = 0;  // line width on all four sides; 0 for none
  QString czcionka = QStringLiteral("Arial");
  bool gruba = false;
  double znak = 13;  // character height
  Wyrownanie poziomo = Wyrownanie::Poczatek;
  Wyrownanie pionowo = Wyrownanie::Poczatek;
  QString tekst;
  QColor wypelnienie;  // invalid: no fill
  bool drukowany = true;

  void UstawPunkty(double punkty) { znak = punkty * 96.0 / 72.0; }
  double Punkty() const { return znak * 72.0 / 96.0; }
};

enum class RodzajPasma { Tytul, Dziecko, Stopka };

struct Pasmo {
  std::string nazwa;
  RodzajPasma rodzaj = RodzajPasma::Tytul;
  std::string rodzic;  // the band a child follows
  double wysokosc = 0;
  std::vector<Memo> memo;  // painted in this order
};

struct Strona {
  std::string nazwa;
  int papier = 9;  // 9: A4
  double szerokosc = 210, wysokosc = 297;
  double lewy = 0, gorny = 0, prawy = 0, dolny = 0;
  double szerokoscPasm = 0;
  std::vector<Pasmo> pasma;
};

class BladSzablonu : public std::runtime_error {
 public:
  explicit BladSzablonu(const std::string& tekst) : std::runtime_error(tekst) {}
};

class Raport {
 public:
  Raport() = default;
  // Throws BladSzablonu on a text that is not a template.
  static Raport ZTekstu(std::string_view xml);
  // The template stored as the resource of that name.
  static Raport ZZasobu(const QString& nazwa);

  const std::string& Nazwa() const { return nazwa_; }
  const Strona& strona() const { return strona_; }

  // The memo of that name; none for a missing name or a band's.
  Memo* ZnajdzMemo(std::string_view nazwa);
  const Memo* ZnajdzMemo(std::string_view nazwa) const;

 private:
  std::string nazwa_;
  Strona strona_;
  // Memo name -> (band, memo) indices, valid in every copy.
  std::map<std::string, std::pair<std::size_t, std::size_t>, std::less<>> indeks_;
};

}  // namespace tarsel
