#include "boardgen/plik.h"

#include "data/wiersz.h"

namespace tarsel {

namespace {

// Rows X_0..X_20 of a layer; with pomijajPuste, rows without a value are left
// out (an absent row reads as empty).
void DopiszWarstwe(std::string& t, const char* nazwa, const Warstwa<int>& w, bool pomijajPuste) {
  t += '<';
  t += nazwa;
  t += '>';
  for (int x = 0; x < Bok; ++x) {
    Wiersz pola;
    bool puste = true;
    for (int y = 0; y < Bok; ++y) {
      pola[y] = TekstPola(w[x][y]);
      puste &= w[x][y] == 0;
    }
    if (puste && pomijajPuste) continue;
    const std::string element = NazwaWiersza(x);
    t += '<' + element + '>' + PolaczWiersz(pola) + "</" + element + '>';
  }
  t += "</";
  t += nazwa;
  t += '>';
}

void DopiszDana(std::string& t, const char* nazwa, const std::string& wartosc) {
  t += std::string("<") + nazwa + '>' + wartosc + "</" + nazwa + '>';
}

}  // namespace

std::string TekstPlikuPlansz(const Model& ksztalt, const Graf& g, const std::vector<Wygenerowana>& plansze) {
  std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PLANSZE>\n";
  Model m;
  for (std::size_t i = 0; i < plansze.size(); ++i) {
    const Wygenerowana& p = plansze[i];
    t += "<SUDOKU><DANE>";
    DopiszDana(t, "NR_PLANSZY", std::to_string(i + 1));
    DopiszDana(t, "TRUDNOSC", std::to_string(p.trudnosc));
    DopiszDana(t, "TECHNIKA", std::string(NazwaTechniki(p.technika)));
    DopiszDana(t, "ZIARNO", std::to_string(p.ziarno));
    t += "</DANE>";
    WpiszDoModelu(g, p.dane, m);
    DopiszWarstwe(t, "PLANSZA", m.Plansza, true);
    if (i == 0) {
      DopiszWarstwe(t, "KWADRAT", ksztalt.Kwadrat, false);
      DopiszWarstwe(t, "STREFA", ksztalt.Strefa, false);
      DopiszWarstwe(t, "STREFA_DOD", ksztalt.StrefaDod, false);
      DopiszWarstwe(t, "STREFA_KOLOR", ksztalt.StrefaKolor, false);
    }
    t += "</SUDOKU>\n";
  }
  t += "</PLANSZE>\n";
  return t;
}

}  // namespace tarsel
