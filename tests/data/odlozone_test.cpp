#include <gtest/gtest.h>

#include <string>

#include "data/odlozone.h"
#include "rozmowa_nagrywajaca.h"

using namespace tarsel;

TEST(Odlozone, TekstMowiGdzieSaPliki) {
  const std::filesystem::path d = "/home/ola/.local/share/Tarsel SUDOKU";
  const struct {
    const char* opis;
    Odlozone pliki;
    std::string tekst;
  } przypadki[] = {
      {"nic", {}, ""},
      {"plik graczy",
       {{d / "Dane/dane.xml", d / "Dane/dane.xml.damaged-20261214-101500", "plik nie jest poprawnym dokumentem XML."}},
       "Nie udało się odczytać pliku Dane/dane.xml:\n\rplik nie jest poprawnym dokumentem XML.\n\r"
       "Plik zachowano jako Dane/dane.xml.damaged-20261214-101500\n\rw folderze danych gry:\n\r"
       "/home/ola/.local/share/Tarsel SUDOKU\n\rW miejsce tego pliku utworzono nowy."},
      {"statystyki z zapisami",
       {{d / "Gra/gra3.xml", d / "Gra/gra3.xml.damaged-1", "element IL_PROB: 'l' nie jest poprawną liczbą całkowitą."},
        {d / "Gra/gra_tl3.xml", d / "Gra/gra_tl3.xml.kept-1", "zapisane gry odłożono razem z plikiem statystyk"}},
       "Nie udało się odczytać pliku Gra/gra3.xml:\n\relement IL_PROB: 'l' nie jest poprawną liczbą całkowitą.\n\r"
       "Plik zachowano jako Gra/gra3.xml.damaged-1,\n\r"
       "Gra/gra_tl3.xml jako Gra/gra_tl3.xml.kept-1 (zapisane gry odłożono razem z plikiem statystyk)\n\r"
       "w folderze danych gry:\n\r/home/ola/.local/share/Tarsel SUDOKU\n\rW miejsce tych plików utworzono nowe."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    EXPECT_EQ(TekstOdlozenia(p.pliki, d), p.tekst);
    RozmowaNagrywajaca rozmowa;
    PowiedzOOdlozonych(rozmowa, p.pliki, d);
    if (p.tekst.empty()) {
      EXPECT_TRUE(rozmowa.komunikaty.empty());
    } else {
      ASSERT_EQ(rozmowa.komunikaty.size(), 1u);
      EXPECT_EQ(rozmowa.komunikaty[0].tekst, p.tekst);
      EXPECT_EQ(rozmowa.komunikaty[0].znak, ZnakBlad);
    }
  }
}
