/*
 * Builds the message about the files moved aside in one repair and shows it with the error sign.
 */
#include "data/odlozone.h"

namespace tarsel {

namespace {

std::string BezKropki(std::string t) {
  // powod goes inside parentheses followed by ").", so its own final dot is dropped.
  if (!t.empty() && t.back() == '.') t.pop_back();
  return t;
}

}  // namespace

std::string TekstOdlozenia(const Odlozone& pliki) {
  if (pliki.empty()) return {};
  const OdlozonyPlik& pierwszy = pliki.front();
  // The first file is named by its full path, the others by file name only.
  std::string t = "Plik " + pierwszy.plik.generic_string() + " był uszkodzony\n\r(" + BezKropki(pierwszy.powod) +
                  ").\n\rZachowano go obok jako " + pierwszy.odlozony.filename().string();
  for (std::size_t i = 1; i < pliki.size(); ++i)
    t += ",\n\ra plik " + pliki[i].plik.filename().string() + " jako " + pliki[i].odlozony.filename().string();
  // The note about defaults is used only when a single file was moved.
  if (pierwszy.poprawiony && pliki.size() == 1)
    return t + ";\n\rnieczytelne wartości zastąpiono domyślnymi.";
  return t + (pliki.size() > 1 ? ",\n\ri utworzono nowe." : "\n\ri utworzono nowy.");
}

void PowiedzOOdlozonych(Rozmowa& rozmowa, const Odlozone& pliki) {
  if (!pliki.empty()) rozmowa.PokazKomunikat(TekstOdlozenia(pliki), ZnakBlad);
}

}  // namespace tarsel
