/*
 * Builds XPath 1.0 query texts by concatenation. The difficulty alternatives are shared by every
 * board query, and ZapytanieLosowaniaBezPlanszy edits a built draw query by inserting text after
 * the markers written here, so the two must keep the same spelling.
 */
#include "data/zapytania.h"

#include "data/liczby.h"

namespace tarsel {

namespace {

// Appends "(<lewa>=d)or" for every chosen difficulty d, then drops the last
// two characters of the text (the final "or").
void DopiszTrudnosci(std::string& tekst, const char* lewa, bool latwy, bool sredni, bool trudny) {
  // Index d is the stored value: latwy 0, sredni 1, trudny 2. For sredni and trudny the text gains
  // (X=1)or(X=2)or, then loses the final or.
  const bool wybrane[] = {latwy, sredni, trudny};
  for (int d = 0; d < 3; ++d)
    if (wybrane[d]) tekst += std::string("(") + lewa + "=" + TekstCalkowitej(d) + ")or";
  tekst.resize(tekst.size() - 2);
}

// Inserts wstawka directly after the first occurrence of znacznik.
void WstawPo(std::string& tekst, const std::string& znacznik, const std::string& wstawka) {
  const auto miejsce = tekst.find(znacznik);
  // Without znacznik the text stays unchanged.
  if (miejsce != std::string::npos) tekst.insert(miejsce + znacznik.size(), wstawka);
}

}  // namespace

std::string ZapytanieTrudnosci(bool latwy, bool sredni, bool trudny) {
  std::string tekst = "//SUDOKU[";
  DopiszTrudnosci(tekst, "DANE/TRUDNOSC", latwy, sredni, trudny);
  return tekst + "]";
}

std::string ZapytanieLosowania(int gracz, const WarunkiLosowania& warunki, bool latwy, bool sredni,
                               bool trudny) {
  const std::string p = TekstCalkowitej(gracz);
  std::string tekst = "//GRACZ[(";
  DopiszTrudnosci(tekst, "../DANE/TRUDNOSC", latwy, sredni, trudny);
  tekst += ")and((NR_GRACZA=" + p + ")and";
  if (warunki.los_proby) tekst += "(IL_PROB=0)and";
  if (warunki.los_sukcesy) tekst += "(IL_SUKCESOW=0)and";
  if (warunki.los_poddania) tekst += "(IL_PODDAN=0)and";
  if (warunki.los_zapisy) tekst += "(IL_ZAPISOW=0)and";
  // Drops the trailing and; there always is one, since the player condition ends with and.
  tekst.resize(tekst.size() - 3);
  // The union's second branch keeps boards with no GRACZ or none for this player, so boards the
  // player never touched stay drawable.
  tekst += ")]/parent::SUDOKU | //SUDOKU[(";
  DopiszTrudnosci(tekst, "DANE/TRUDNOSC", latwy, sredni, trudny);
  return tekst + ")and(not(GRACZ)or not(GRACZ/NR_GRACZA=" + p + "))]";
}

std::string ZapytanieLosowaniaBezPlanszy(const std::string& zapytanie, int nrPlanszy) {
  const std::string n = TekstCalkowitej(nrPlanszy);
  std::string tekst = zapytanie;
  WstawPo(tekst, "//GRACZ[", "not(../DANE/NR_PLANSZY=" + n + ")and");
  // The first //SUDOKU[ is the second branch's, since the first branch holds only /parent::SUDOKU.
  WstawPo(tekst, "//SUDOKU[", "not(DANE/NR_PLANSZY=" + n + ")and");
  return tekst;
}

std::string ZapytanieZapisanychGier(int gracz) {
  // In XPath 1.0 a comparison with an absent IL_ZAPISOW is false, so not(...) also selects a
  // record without that counter.
  return "//GRACZ[(NR_GRACZA=" + TekstCalkowitej(gracz) + ")and not(IL_ZAPISOW=0)]/parent::SUDOKU";
}

}  // namespace tarsel
