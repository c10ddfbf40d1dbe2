/*
 * Checks how the list of set-aside files becomes the error text shown to the user. TekstOdlozenia
 * builds the text, and PowiedzOOdlozonych passes it through a recording conversation as a single
 * error message, or sends nothing when the list is empty.
 */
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
       {{d / "Dane/dane.xml", d / "Dane/dane.xml.damaged-20261214-101500", PowodNieXml}},
       "Plik /home/ola/.local/share/Tarsel SUDOKU/Dane/dane.xml był uszkodzony\n\r"
       "(plik nie jest poprawnym dokumentem XML).\n\r"
       "Zachowano go obok jako dane.xml.damaged-20261214-101500\n\ri utworzono nowy."},
      {"statystyki z zapisami",
       {{d / "Gra/gra3.xml", d / "Gra/gra3.xml.damaged-1", "element IL_PROB: 'l' nie jest poprawną liczbą całkowitą."},
        {d / "Gra/gra_tl3.xml", d / "Gra/gra_tl3.xml.kept-1", "zapisane gry odłożono razem z plikiem statystyk"}},
       "Plik /home/ola/.local/share/Tarsel SUDOKU/Gra/gra3.xml był uszkodzony\n\r"
       "(element IL_PROB: 'l' nie jest poprawną liczbą całkowitą).\n\r"
       "Zachowano go obok jako gra3.xml.damaged-1,\n\ra plik gra_tl3.xml jako gra_tl3.xml.kept-1,\n\r"
       "i utworzono nowe."},
      {"poprawiony plik graczy",
       {{d / "Dane/dane.xml", d / "Dane/dane.xml.damaged-2", "element SKORKA: 'l' nie jest poprawną liczbą całkowitą.",
         true}},
       "Plik /home/ola/.local/share/Tarsel SUDOKU/Dane/dane.xml był uszkodzony\n\r"
       "(element SKORKA: 'l' nie jest poprawną liczbą całkowitą).\n\r"
       "Zachowano go obok jako dane.xml.damaged-2;\n\rnieczytelne wartości zastąpiono domyślnymi."},
  };
  // The damaged file appears with its full path, and kept copies appear only by file name; lines
  // end in \n\r. A reason ending in a period gets no second period inside the brackets, and the
  // second entry's reason is not shown. A corrected file ends with the note on default values
  // instead of the new-file one.
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    EXPECT_EQ(TekstOdlozenia(p.pliki), p.tekst);
    RozmowaNagrywajaca rozmowa;
    PowiedzOOdlozonych(rozmowa, p.pliki);
    // An empty list must produce no message at all, not an empty one.
    if (p.tekst.empty()) {
      EXPECT_TRUE(rozmowa.komunikaty.empty());
    } else {
      ASSERT_EQ(rozmowa.komunikaty.size(), 1u);
      EXPECT_EQ(rozmowa.komunikaty[0].tekst, p.tekst);
      EXPECT_EQ(rozmowa.komunikaty[0].znak, ZnakBlad);
    }
  }
}
