// A temporary user data folder with a player file object on it, and the
// small player files the tests start from.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/foldery.h"
#include "data/plik_graczy.h"
#include "folder_tymczasowy.h"
#include "tresc_pliku.h"

namespace tarsel {

// Failure messages show the record's values rather than its bytes.
inline void PrintTo(const TGracz& g, std::ostream* os) {
  *os << "{" << g.id_gracza << " \"" << g.nazwa << "\" " << g.ost_rodz_sud << " " << g.skorka << " "
      << g.wyswietl_czas << " " << g.rodz_znakow << " " << g.pokaz_podpowiedzi << g.pokaz_konflikty
      << g.pelny_ekran << " " << g.dwuklik_listy_gier << " " << g.los_proby << g.los_sukcesy << g.los_poddania
      << g.los_zapisy;
  for (int k = 1; k <= LiczbaRodzajow; ++k)
    *os << " " << k << ":" << g.sud_plansza[k][0] << "," << g.sud_plansza[k][1] << "," << g.sud_plansza[k][2]
        << "/" << g.sud_trudnosc[k];
  *os << "}";
}

}  // namespace tarsel

// A fixture file below fixtures/Gracze.
inline std::string FixtureGraczy(const std::string& wzgledna) {
  const auto tresc = TrescPliku(std::filesystem::path(TARSEL_FIXTURES) / "Gracze" / wzgledna);
  if (!tresc) ADD_FAILURE() << "no fixture " << wzgledna;
  return tresc.value_or("");
}

// The node as one line of XML.
inline std::string XmlWezla(pugi::xml_node n) {
  std::ostringstream os;
  n.print(os, "", pugi::format_raw);
  return os.str();
}

// A player file with the two numbers in DANE and one GRACZ per entry that
// holds only NR_GRACZA and NAZWA.
inline std::string PlikGraczyXml(int aktywny, int ostatni,
                                 const std::vector<std::pair<int, std::string>>& gracze) {
  std::string xml = "<ROOT><DANE><NR_GRACZ_AKTYWNY>" + std::to_string(aktywny) +
                    "</NR_GRACZ_AKTYWNY><NR_GRACZ_OSTATNI>" + std::to_string(ostatni) +
                    "</NR_GRACZ_OSTATNI></DANE>";
  for (const auto& [n, nazwa] : gracze)
    xml += "<GRACZ><NR_GRACZA>" + std::to_string(n) + "</NR_GRACZA><NAZWA>" + nazwa + "</NAZWA></GRACZ>";
  return xml + "</ROOT>";
}

struct FolderGraczy {
  FolderTymczasowy folder;
  tarsel::PlikGraczy plik{tarsel::Foldery{folder.Sciezka() / "program", folder.Sciezka() / "dane"}};

  std::filesystem::path Danych() const { return folder.Sciezka() / "dane"; }

  // Writes tresc as the player file.
  void Zapisz(const std::string& tresc) const { folder.Zapisz("dane/Dane/dane.xml", tresc); }
  // Copies fixtures/Gracze/<wzgledna> to the same path in the data folder.
  void Kopiuj(const std::string& wzgledna) const {
    folder.Zapisz(std::filesystem::path("dane") / wzgledna, FixtureGraczy(wzgledna));
  }
  std::string Plik() const { return TrescPliku(plik.SciezkaPliku()).value_or("<no file>"); }

  // Opens, repairs and loads as start-up does; returns how many GRACZ were skipped.
  int Otworz() {
    plik.NaprawPlikGraczy(plik.OtworzPlikGraczy());
    return plik.WczytajGraczy();
  }

  // id_gracza and nazwa of the list entries in use, in list order.
  std::vector<std::pair<int, std::string>> Lista() const {
    std::vector<std::pair<int, std::string>> lista;
    for (int i = 0; i < plik.IloscGraczy(); ++i)
      lista.emplace_back(plik.ListaPomocnicza()[i].id_gracza, plik.ListaPomocnicza()[i].nazwa);
    return lista;
  }

  int Dane(const char* element) const {
    return std::stoi(plik.Dokument().Korzen().child("DANE").child(element).text().get());
  }
};
