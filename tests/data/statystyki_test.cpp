/*
 * Tests PlikStatystyk, which keeps per-player records in gra1.xml. It selects one difficulty's
 * boards, writes a player's record into a selected board with ZapiszStatystyke, and fills the
 * fixed-size board list from the selection with WypelnijListePlansz after WyczyscListePlansz. A
 * record is a GRACZ element under a board's SUDOKU, matched by NR_GRACZA. A write replaces the
 * values of an existing record in place, appends missing values, and saves the file. The tests
 * also cover the 16-entry list window, the bounds checks on positions, and the rule that an
 * unreadable number makes the whole file count as damaged when it is opened.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/statystyki.h"
#include "plansze_testowe.h"
#include "profil_testowy.h"
#include "wyprowadzone_pliki.h"

using namespace tarsel;

namespace {

// The record the game writes for a player, as the file holds it.
std::string GraczXml(int gracz, const WpisListy& w) {
  // Children follow the order the game uses for a new record: NR_GRACZA first, then the eight
  // values.
  const auto e = plansze_testowe::Element;
  return e("GRACZ", e("NR_GRACZA", std::to_string(gracz)) + e("CZAS", std::to_string(w.CZAS)) +
                        e("CZAS_OST_ZAPIS", std::to_string(w.CZAS_OST_ZAPIS)) +
                        e("NAJLEPSZY_CZAS", std::to_string(w.NAJLEPSZY_CZAS)) +
                        e("IL_PODPOWIEDZI", std::to_string(w.IL_PODPOWIEDZI)) +
                        e("IL_PROB", std::to_string(w.IL_PROB)) + e("IL_SUKCESOW", std::to_string(w.IL_SUKCESOW)) +
                        e("IL_PODDAN", std::to_string(w.IL_PODDAN)) + e("IL_ZAPISOW", std::to_string(w.IL_ZAPISOW)));
}

// NR_GRACZA stays 0 here because ZapiszStatystyke takes the player number as its own argument; the
// written record carries that number.
const WpisListy Rozegrana{.NR_GRACZA = 0, .CZAS = 61, .CZAS_OST_ZAPIS = 20, .NAJLEPSZY_CZAS = 3,
                          .IL_PODPOWIEDZI = 4, .IL_PROB = 2, .IL_SUKCESOW = 1, .IL_PODDAN = 0, .IL_ZAPISOW = 1};

class StatystykiTest : public ::testing::Test {
 protected:
  // Opens gra1.xml as the game does and selects one difficulty.
  void Otworz(int trudnosc) {
    // The open status goes straight to the repair, so a missing gra1.xml is built from the board
    // file, together with gra_tl1.xml.
    plik.NaprawPlikStatystyk(profil.foldery, 1, plik.OtworzPlikStatystyk(profil.foldery, "gra1.xml"));
    plik.WybierzStatystyki(trudnosc == 0, trudnosc == 1, trudnosc == 2);
  }

  // gra1.xml holding the boards, opened, easy boards selected.
  void OtworzPlansze(const std::vector<PlanszaTestowa>& plansze) {
    profil.ZapiszGra("gra1.xml", TekstPlikuStatystyk(plansze));
    Otworz(0);
  }

  ProfilTestowy profil;
  PlikStatystyk plik;
  // Holds PozycjiListy entries and is allocated on the heap.
  std::unique_ptr<ListaPlansz> lista = std::make_unique<ListaPlansz>();
};

// Easy boards numbered 100, 101 and so on, where player 5's CZAS equals the index; an entry's
// board number and time thus show which position filled it.
std::vector<PlanszaTestowa> Latwe(int ile) {
  std::vector<PlanszaTestowa> plansze;
  for (int i = 0; i < ile; ++i) plansze.push_back({100 + i, 0, {{.gracz = 5, .czas = i}}});
  return plansze;
}

}  // namespace

TEST_F(StatystykiTest, NowyProfilPierwszyZapisDopisujeGraczaDoJednejPlanszy) {
  Otworz(1);
  // Opening gra1.xml in a new profile creates both files.
  EXPECT_EQ(profil.Pliki(), (std::vector<std::string>{"gra1.xml", "gra_tl1.xml"}));
  ASSERT_EQ(plik.LiczbaWybranych(), 2);  // boards 12 and 13

  // Position 1 of the medium selection is board 13; the record goes directly after that board's
  // DANE.
  plik.ZapiszStatystyke(1, 5, Rozegrana);
  EXPECT_EQ(profil.Xml("gra1.xml"),
            ZWstawionym(Statystyki1, "<AUTOR>L</AUTOR><TRUDNOSC>1</TRUDNOSC></DANE>", GraczXml(5, Rozegrana)));
  // Writing statistics leaves the saves file untouched.
  EXPECT_EQ(profil.Xml("gra_tl1.xml"), Zapisy1);
}

TEST_F(StatystykiTest, DwochGraczyNaJednejPlanszy) {
  Otworz(1);
  WpisListy druga = Rozegrana;
  druga.IL_PROB = 7;
  WpisListy trzecia = Rozegrana;
  trzecia.CZAS = 3600;
  plik.ZapiszStatystyke(0, 5, Rozegrana);
  plik.ZapiszStatystyke(0, 7, druga);
  plik.ZapiszStatystyke(0, 5, trzecia);
  // The record of 5 is rewritten in place, after the board's second DANE.
  EXPECT_EQ(profil.Xml("gra1.xml"), ZWstawionym(Statystyki1, "<OPIS>druga</OPIS><TRUDNOSC>1</TRUDNOSC></DANE>",
                                          GraczXml(5, trzecia) + GraczXml(7, druga)));

  // Player 8 has no record, so the entry holds only wczytany and the board fields, with NR_GRACZA
  // 0.
  for (const auto& [gracz, wpis] : {std::pair{5, trzecia}, std::pair{7, druga}, std::pair{8, WpisListy{}}}) {
    SCOPED_TRACE(gracz);
    // Entry 0 is cleared first because an entry that is already loaded is not read again (see
    // WczytanaPozycjaNieJestCzytanaPonownie).
    WyczyscListePlansz(*lista, 1);
    WypelnijListePlansz(plik, *lista, gracz, 0, 1);
    WpisListy oczekiwany = wpis;
    oczekiwany.wczytany = 1;
    oczekiwany.NR_GRACZA = wpis == WpisListy{} ? 0 : gracz;
    oczekiwany.NR_PLANSZY = 12;
    oczekiwany.TRUDNOSC = 1;
    EXPECT_EQ((*lista)[0], oczekiwany);
  }
}

TEST_F(StatystykiTest, RekordNadpisywanyWMiejscuBrakujaceNaKoncu) {
  profil.ZapiszGra("gra1.xml",
                   "<R><SUDOKU><DANE><NR_PLANSZY>1</NR_PLANSZY><TRUDNOSC>0</TRUDNOSC></DANE>"
                   "<GRACZ><IL_PROB>3</IL_PROB><NR_GRACZA>5</NR_GRACZA><UWAGA>u</UWAGA></GRACZ></SUDOKU></R>");
  Otworz(0);
  // Existing children keep their order and get new values (IL_PROB 3 becomes 2). The unknown UWAGA
  // stays, and absent fields are appended in the game's order.
  plik.ZapiszStatystyke(0, 5, Rozegrana);
  EXPECT_EQ(profil.Xml("gra1.xml"),
            "<R><SUDOKU><DANE><NR_PLANSZY>1</NR_PLANSZY><TRUDNOSC>0</TRUDNOSC></DANE>"
            "<GRACZ><IL_PROB>2</IL_PROB><NR_GRACZA>5</NR_GRACZA><UWAGA>u</UWAGA><CZAS>61</CZAS>"
            "<CZAS_OST_ZAPIS>20</CZAS_OST_ZAPIS><NAJLEPSZY_CZAS>3</NAJLEPSZY_CZAS><IL_PODPOWIEDZI>4</IL_PODPOWIEDZI>"
            "<IL_SUKCESOW>1</IL_SUKCESOW><IL_PODDAN>0</IL_PODDAN><IL_ZAPISOW>1</IL_ZAPISOW></GRACZ></SUDOKU></R>");
}

TEST_F(StatystykiTest, RekordZWybranaPlanszaWSrodkuNieJestZapisywany) {
  // Player 5's CZAS holds board 2, selected too: writing it would drop that board.
  const std::string xml =
      "<R><SUDOKU><DANE><NR_PLANSZY>1</NR_PLANSZY><TRUDNOSC>0</TRUDNOSC></DANE><GRACZ><NR_GRACZA>5</NR_GRACZA>"
      "<CZAS><SUDOKU><DANE><NR_PLANSZY>2</NR_PLANSZY><TRUDNOSC>0</TRUDNOSC></DANE></SUDOKU></CZAS></GRACZ>"
      "</SUDOKU></R>";
  profil.ZapiszGra("gra1.xml", xml);
  Otworz(0);
  ASSERT_EQ(plik.LiczbaWybranych(), 2);
  // The write is refused, and the file on disk stays as it was.
  ASSERT_THROW(plik.ZapiszStatystyke(0, 5, Rozegrana), BladDanych);
  EXPECT_EQ(profil.Xml("gra1.xml"), xml);
  // The nested board still counts as the second selected board, as list entry 1 shows.
  WypelnijListePlansz(plik, *lista, 5, 0, 1);
  EXPECT_EQ((*lista)[1].NR_PLANSZY, 2);
  // Another player's record is new and holds nothing.
  plik.ZapiszStatystyke(0, 7, Rozegrana);
  // Without its last 13 characters, "</SUDOKU></R>", xml ends inside the first board, which is
  // where the new record is appended.
  EXPECT_EQ(profil.Xml("gra1.xml"), xml.substr(0, xml.size() - 13) + GraczXml(7, Rozegrana) + "</SUDOKU></R>");
}

TEST_F(StatystykiTest, PozycjaPozaWyboremJestOdrzucana) {
  PlikStatystyk nieotwarty;
  // A loader with nothing open refuses any write.
  EXPECT_THROW(nieotwarty.ZapiszStatystyke(0, 5, Rozegrana), BladDanych);

  Otworz(1);
  for (int pozycja : {-1, 2, 1000, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(pozycja);
    try {
      plik.ZapiszStatystyke(pozycja, 5, Rozegrana);
      ADD_FAILURE() << "no error";
    } catch (const BladDanych& blad) {
      // The message gives the position, the file name and the size of the selection, here the 2
      // medium boards.
      EXPECT_NE(std::string(blad.what()).find("Nie ma planszy na pozycji " + std::to_string(pozycja) +
                                              " w pliku gra1.xml (wybranych plansz: 2)."),
                std::string::npos)
          << blad.what();
    }
  }
  // None of the refused writes changed gra1.xml.
  EXPECT_EQ(profil.Xml("gra1.xml"), Statystyki1);
}

TEST_F(StatystykiTest, NieudanyZapisToBladDanych) {
  Otworz(0);
  // Removing Gra after opening makes the save itself fail.
  std::filesystem::remove_all(profil.Gra());
  EXPECT_THROW(plik.ZapiszStatystyke(0, 5, Rozegrana), BladDanych);
}

TEST_F(StatystykiTest, PlikBezPlanszNicNieWybiera) {
  // The document element INNY has no SUDOKU, so no board is selected.
  profil.ZapiszGra("gra1.xml", "<INNY><DANE><TRUDNOSC>0</TRUDNOSC></DANE></INNY>");
  Otworz(0);
  EXPECT_EQ(plik.LiczbaWybranych(), 0);
  // With an empty selection, koniec -1 is accepted and reads nothing, while koniec 0 lies past the
  // selection and throws.
  WypelnijListePlansz(plik, *lista, 5, 0, -1);
  EXPECT_EQ((*lista)[0], WpisListy{});
  EXPECT_THROW(plik.ZapiszStatystyke(0, 5, Rozegrana), BladDanych);
  EXPECT_THROW(WypelnijListePlansz(plik, *lista, 5, 0, 0), BladDanych);
}

TEST_F(StatystykiTest, OknoListyMa16Pozycji) {
  // The window is 16 positions from pierwsza, moved back to end at the last board and clamped at
  // 0. With 40 boards, starting at 30 reads 24 to 39 and starting at -5 reads 0 to 15. With 16
  // boards or fewer, every board is read.
  const struct {
    int plansz;
    int pierwsza;
    int od, do_;  // positions read
  } przypadki[] = {
      {40, 0, 0, 15},   {40, -5, 0, 15},   {40, 10, 10, 25}, {40, 24, 24, 39},
      {40, 30, 24, 39}, {40, 39, 24, 39},  {40, INT_MAX, 24, 39}, {40, INT_MIN, 0, 15},
      {16, 5, 0, 15},   {3, 0, 0, 2},      {3, 2, 0, 2},     {1, 0, 0, 0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(testing::Message() << p.plansz << " plansz od " << p.pierwsza);
    OtworzPlansze(Latwe(p.plansz));
    // PozycjiListy - 1 is the last index, so every entry is cleared and entries loaded in the
    // previous case are read again.
    WyczyscListePlansz(*lista, PozycjiListy - 1);
    WypelnijListePlansz(plik, *lista, 5, p.pierwsza, p.plansz - 1);
    for (int i = 0; i < PozycjiListy; ++i) {
      WpisListy oczekiwany;
      if (i >= p.od && i <= p.do_)
        oczekiwany = {.wczytany = 1, .NR_GRACZA = 5, .NR_PLANSZY = 100 + i, .CZAS = i};
      ASSERT_EQ((*lista)[i], oczekiwany) << i;
    }
  }
}

TEST_F(StatystykiTest, WczytanaPozycjaNieJestCzytanaPonownie) {
  OtworzPlansze(Latwe(5));
  const WpisListy wczytany{.wczytany = 1, .NR_PLANSZY = 77, .IL_PROB = 9};
  (*lista)[3] = wczytany;
  WypelnijListePlansz(plik, *lista, 5, 0, 4);
  EXPECT_EQ((*lista)[3], wczytany);
  EXPECT_EQ((*lista)[4].NR_PLANSZY, 104);
}

TEST_F(StatystykiTest, KoniecListyPozaWyboremJestOdrzucany) {
  OtworzPlansze(Latwe(3));
  // With 3 boards, any koniec of 3 or more lies past the selection.
  for (int koniec : {3, 1000, 1001, INT_MAX}) {
    SCOPED_TRACE(koniec);
    EXPECT_THROW(WypelnijListePlansz(plik, *lista, 5, 0, koniec), BladDanych);
  }
  // INT_MIN is accepted like -1 and reads nothing.
  WypelnijListePlansz(plik, *lista, 5, 0, INT_MIN);
  EXPECT_EQ((*lista)[0], WpisListy{});
}

TEST(ListaPlansz, CzyszczenieNieWychodziPozaListe) {
  const WpisListy znak{.wczytany = 1, .NR_PLANSZY = 7};
  const struct {
    int ostatnia;
    int wyczyszczonych;
  } przypadki[] = {{-1, 0}, {INT_MIN, 0}, {0, 1}, {5, 6}, {1000, 1001}, {1001, 1001}, {INT_MAX, 1001}};
  auto lista = std::make_unique<ListaPlansz>();
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.ostatnia);
    lista->fill(znak);
    WyczyscListePlansz(*lista, p.ostatnia);
    for (int i = 0; i < PozycjiListy; ++i) ASSERT_EQ((*lista)[i], i < p.wyczyszczonych ? WpisListy{} : znak) << i;
  }
}

TEST_F(StatystykiTest, OdczytRekordu) {
  const std::string dane = "<DANE><NR_PLANSZY>11</NR_PLANSZY><TRUDNOSC>0</TRUDNOSC></DANE>";
  // Only the first GRACZ with the player's number counts, and a GRACZ placed before DANE is not
  // read. Empty elements read as 0, and negative numbers are accepted.
  const struct {
    const char* opis;
    std::string sudoku;  // the board's content
    WpisListy wpis;      // expected when no error
    const char* blad;    // fragment of the error, nullptr: none
  } przypadki[] = {
      {"pełny rekord",
       dane + "<GRACZ><NR_GRACZA>5</NR_GRACZA><CZAS>1</CZAS><CZAS_OST_ZAPIS>2</CZAS_OST_ZAPIS>"
              "<NAJLEPSZY_CZAS>3</NAJLEPSZY_CZAS><IL_PODPOWIEDZI>4</IL_PODPOWIEDZI><IL_PROB>5</IL_PROB>"
              "<IL_SUKCESOW>6</IL_SUKCESOW><IL_PODDAN>7</IL_PODDAN><IL_ZAPISOW>8</IL_ZAPISOW></GRACZ>",
       {1, 5, 11, 0, 1, 2, 3, 4, 5, 6, 7, 8}, nullptr},
      {"bez rekordu", dane, {.wczytany = 1, .NR_PLANSZY = 11}, nullptr},
      {"rekord innego gracza", dane + "<GRACZ><NR_GRACZA>7</NR_GRACZA><CZAS>9</CZAS></GRACZ>",
       {.wczytany = 1, .NR_PLANSZY = 11}, nullptr},
      {"brakujące i puste elementy", dane + "<GRACZ><NR_GRACZA>5</NR_GRACZA><CZAS/><IL_PROB>2</IL_PROB></GRACZ>",
       {.wczytany = 1, .NR_GRACZA = 5, .NR_PLANSZY = 11, .IL_PROB = 2}, nullptr},
      {"rekord bez NR_GRACZA", dane + "<GRACZ><CZAS>4</CZAS></GRACZ>", {.wczytany = 1, .NR_PLANSZY = 11}, nullptr},
      {"ujemne liczby", dane + "<GRACZ><NR_GRACZA>5</NR_GRACZA><IL_PROB>-3</IL_PROB></GRACZ>",
       {.wczytany = 1, .NR_GRACZA = 5, .NR_PLANSZY = 11, .IL_PROB = -3}, nullptr},
      {"pierwszy z dwóch rekordów",
       dane + "<GRACZ><NR_GRACZA>5</NR_GRACZA><CZAS>1</CZAS></GRACZ><GRACZ><NR_GRACZA>5</NR_GRACZA><CZAS>2</CZAS></GRACZ>",
       {.wczytany = 1, .NR_GRACZA = 5, .NR_PLANSZY = 11, .CZAS = 1}, nullptr},
      {"GRACZ jako pierwsze dziecko", "<GRACZ><NR_GRACZA>5</NR_GRACZA><CZAS>1</CZAS></GRACZ>" + dane,
       {.wczytany = 1, .NR_PLANSZY = 11}, nullptr},
      {"czas nie jest liczbą", dane + "<GRACZ><NR_GRACZA>5</NR_GRACZA><CZAS>12a</CZAS></GRACZ>", {},
       "'12a' nie jest poprawną liczbą całkowitą."},
      {"ogromna liczba", dane + "<GRACZ><NR_GRACZA>5</NR_GRACZA><IL_PROB>99999999999</IL_PROB></GRACZ>", {},
       "'99999999999' przekracza zakres liczby całkowitej."},
      {"numer innego gracza nie jest liczbą",
       dane + "<GRACZ><NR_GRACZA>x</NR_GRACZA></GRACZ><GRACZ><NR_GRACZA>5</NR_GRACZA></GRACZ>", {},
       "'x' nie jest poprawną liczbą całkowitą."},
      {"numer planszy nie jest liczbą", "<DANE><NR_PLANSZY>1 1</NR_PLANSZY><TRUDNOSC>0</TRUDNOSC></DANE>", {},
       "'1 1' nie jest poprawną liczbą całkowitą."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    profil.ZapiszGra("gra1.xml", "<PLANSZE><SUDOKU>" + p.sudoku + "</SUDOKU></PLANSZE>");
    if (p.blad) {
      // A number that cannot be read makes the whole file count as damaged
      // when it is opened, so it is never half read.
      EXPECT_EQ(plik.OtworzPlikStatystyk(profil.foldery, "gra1.xml"), UszkodzonyPlik);
      // Powod holds the parse error, even when the bad number sits in another player's record.
      EXPECT_NE(plik.Powod().find(p.blad), std::string::npos) << plik.Powod();
      EXPECT_TRUE(plik.Dokument().Pusty());
      continue;
    }
    Otworz(0);
    ASSERT_EQ(plik.LiczbaWybranych(), 1);
    // Entry 0 is cleared so that each case reads it afresh.
    WyczyscListePlansz(*lista, 0);
    WypelnijListePlansz(plik, *lista, 5, 0, 0);
    EXPECT_EQ((*lista)[0], p.wpis);
  }
}

TEST_F(StatystykiTest, ListaMiesciTylkoPierwsze1001PlanszTrudnosci) {
  // PozycjiListy + 1 easy boards and one medium board; the easy selection stops at PozycjiListy
  // boards.
  std::vector<PlanszaTestowa> plansze = Latwe(PozycjiListy + 1);
  plansze.push_back({5000, 1});
  OtworzPlansze(plansze);
  ASSERT_EQ(plik.LiczbaWybranych(), PozycjiListy);
  // The last selected board is 100 + PozycjiListy - 1, which is 1100 for 1001 entries.
  EXPECT_EQ(CzytajLiczbe(plik.Wybrane().back(), "NR_PLANSZY", 0), 100 + PozycjiListy - 1);
  EXPECT_THROW(plik.ZapiszStatystyke(PozycjiListy, 5, Rozegrana), BladDanych);
  EXPECT_THROW(WypelnijListePlansz(plik, *lista, 5, 0, PozycjiListy), BladDanych);

  WyczyscListePlansz(*lista, plik.LiczbaWybranych() - 1);
  // Starting at the last position moves the window back to the last 16 positions, so index
  // PozycjiListy - 17 stays unread.
  WypelnijListePlansz(plik, *lista, 5, PozycjiListy - 1, plik.LiczbaWybranych() - 1);
  EXPECT_EQ((*lista)[PozycjiListy - 17].wczytany, 0);
  EXPECT_EQ((*lista)[PozycjiListy - 16].NR_PLANSZY, 100 + PozycjiListy - 16);
  EXPECT_EQ((*lista)[PozycjiListy - 1].NR_PLANSZY, 100 + PozycjiListy - 1);

  // The last position can be written; the new record follows board 1100's DANE.
  plik.ZapiszStatystyke(PozycjiListy - 1, 5, Rozegrana);
  EXPECT_NE(profil.Xml("gra1.xml").find("<NR_PLANSZY>1100</NR_PLANSZY><TRUDNOSC>0</TRUDNOSC></DANE>"
                                        "<GRACZ><NR_GRACZA>5</NR_GRACZA><CZAS>61</CZAS>"),
            std::string::npos);
}
