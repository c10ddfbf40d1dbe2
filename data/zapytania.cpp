#include "data/zapytania.h"

namespace tarsel {

std::string ZapytanieTrudnosci(bool latwy, bool sredni, bool trudny) {
  const bool wybrane[] = {latwy, sredni, trudny};
  std::string tekst = "//SUDOKU[";
  for (int d = 0; d < 3; ++d)
    if (wybrane[d]) tekst += "(DANE/TRUDNOSC=" + std::to_string(d) + ")or";
  tekst.resize(tekst.size() - 2);
  return tekst + "]";
}

}  // namespace tarsel
