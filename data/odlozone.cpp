#include "data/odlozone.h"

namespace tarsel {

namespace {

// The path as the player finds it in the data folder.
std::string Nazwa(const std::filesystem::path& p, const std::filesystem::path& folderDanych) {
  const std::filesystem::path wzgledna = p.lexically_relative(folderDanych);
  const bool wewnatrz = !wzgledna.empty() && *wzgledna.begin() != "..";
  return (wewnatrz ? wzgledna : p).generic_string();
}

}  // namespace

std::string TekstOdlozenia(const Odlozone& pliki, const std::filesystem::path& folderDanych) {
  if (pliki.empty()) return {};
  const OdlozonyPlik& pierwszy = pliki.front();
  std::string t = "Nie udało się odczytać pliku " + Nazwa(pierwszy.plik, folderDanych) + ":\n\r" + pierwszy.powod +
                  "\n\rPlik zachowano jako " + Nazwa(pierwszy.odlozony, folderDanych);
  for (std::size_t i = 1; i < pliki.size(); ++i)
    t += ",\n\r" + Nazwa(pliki[i].plik, folderDanych) + " jako " + Nazwa(pliki[i].odlozony, folderDanych) + " (" +
         pliki[i].powod + ")";
  t += "\n\rw folderze danych gry:\n\r" + folderDanych.generic_string() + "\n\rW miejsce " +
       (pliki.size() > 1 ? "tych plików utworzono nowe." : "tego pliku utworzono nowy.");
  return t;
}

void PowiedzOOdlozonych(Rozmowa& rozmowa, const Odlozone& pliki, const std::filesystem::path& folderDanych) {
  if (!pliki.empty()) rozmowa.PokazKomunikat(TekstOdlozenia(pliki, folderDanych), ZnakBlad);
}

}  // namespace tarsel
