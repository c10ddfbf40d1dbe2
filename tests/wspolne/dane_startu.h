// A data folder the game starts on without asking anything: one player, and
// the online checks pointed at a closed loopback port (refused at once).
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "data/foldery.h"
#include "data/plik_graczy.h"

namespace tarsel {

inline void PrzygotujDaneStartu(const Foldery& foldery, const std::string& gracz) {
  std::filesystem::create_directories(foldery.Danych);
  std::ofstream(foldery.Danych / "settings.ini") << "[Serwis]\nAdres=http://127.0.0.1:1/\n";
  PlikGraczy g(foldery);
  g.NaprawPlikGraczy(g.OtworzPlikGraczy());
  g.DodajGracza(gracz);
  g.ZapiszPlikGraczy();
}

}  // namespace tarsel
