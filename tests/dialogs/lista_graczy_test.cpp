// The players dialog's decisions on a real player file, without widgets.
#include "dialogs/lista_graczy.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/teksty.h"
#include "gracze_testowe.h"

namespace {

using tarsel::ListaGraczy;
using tarsel::StronaGraczy;
using tarsel::TrybNazwy;
using tarsel::WynikGraczy;
namespace teksty = tarsel::teksty;

using Komunikaty = std::vector<RozmowaNagrywajaca::Komunikat>;
// Kept as std::string so they can be placed in the recorded message lists of the parameter tables.
const std::string BrakImienia(teksty::NieWpisanoImienia);
const std::string Istnieje(teksty::GraczIstnieje);

// Repeats s n times, giving an empty string for n ≤ 0. With a multi-byte letter, the byte length
// is n times the letter's length, while the trimming tests count letters.
std::string Powtorz(const std::string& s, int n) {
  std::string w;
  for (int i = 0; i < n; ++i) w += s;
  return w;
}

// Adds to GraczeTest a players list built over the loaded player file and the recording
// conversation.
class ListaGraczyTest : public GraczeTest {
 protected:
  // Replaces any earlier list. It must follow Zaladuj or f.Otworz because the list reads the
  // player file that is already loaded. brakGraczy set to true is the first-start mode.
  ListaGraczy& Otworz(bool brakGraczy = false) {
    lista = std::make_unique<ListaGraczy>(f.plik, rozmowa.nadOknem, brakGraczy);
    lista->Otworz();
    return *lista;
  }

  // Owned by the fixture so that the returned reference stays valid for the whole test.
  std::unique_ptr<ListaGraczy> lista;
};

// On first start, the dialog opens on the name page in adding mode with no row selected and every
// list button hidden. A confirmed name closes the dialog with player number 1 active, without any
// message or question.
TEST_F(ListaGraczyTest, FirstStartAddsTheFirstPlayerAndChoosesIt) {
  f.Otworz();  // no player file yet: an empty one is made
  ListaGraczy& l = Otworz(true);
  EXPECT_EQ(l.Strona(), StronaGraczy::Nazwa);
  EXPECT_EQ(l.Tryb(), TrybNazwy::Dodawanie);
  EXPECT_EQ(l.Zaznaczony(), -1);
  EXPECT_FALSE(l.PokazPopraw() || l.PokazUsun() || l.PokazWybierz());

  l.UstawNazwe("Łukasz");
  l.Zatwierdz();
  EXPECT_TRUE(l.DoZamkniecia());
  EXPECT_TRUE(l.Zamknij());
  EXPECT_EQ(l.Wynik(), WynikGraczy::Wybrano);
  EXPECT_EQ(f.plik.IDGracza(), 1);
  EXPECT_EQ(NaDysku(), (GraczeNaDysku{1, {{1, "Łukasz"}}}));
  EXPECT_TRUE(rozmowa.komunikaty.empty());
  EXPECT_TRUE(rozmowa.pytania.empty());
}

TEST_F(ListaGraczyTest, LeavingWithoutAnyPlayerAsksAndSavesEitherWay) {
  // Each answer gets its own folder and conversation, so the recorded questions and flags of the
  // two passes do not mix.
  for (const bool tak : {true, false}) {
    SCOPED_TRACE(tak ? "yes" : "cancel");
    FolderGraczy nowy;
    RozmowaZFlaga r;
    nowy.Otworz();
    // The file is deleted so that its existence after closing shows the close wrote it, whichever
    // answer was given.
    std::filesystem::remove(nowy.plik.SciezkaPliku());
    ListaGraczy l(nowy.plik, r.nadOknem, true);
    l.Otworz();
    // Cancelling the name page with no players returns to the list, and the close then has to ask.
    l.Anuluj();
    EXPECT_EQ(l.Strona(), StronaGraczy::Lista);

    r.odpowiedzi = {tak};
    EXPECT_EQ(l.Zamknij(), tak);
    EXPECT_EQ(r.pytania, std::vector<std::string>{std::string(teksty::CzyWyjscBezGracza)});
    // The window's box flag was set while the question was up and is cleared again once it is
    // answered.
    EXPECT_EQ(r.flagiPytan, std::vector<bool>{true});
    EXPECT_FALSE(r.okno.OknoDialogu);
    EXPECT_EQ(l.WyjdzZGry(), tak);
    EXPECT_EQ(l.Wynik(), tak ? WynikGraczy::WyjdzZGry : WynikGraczy::Zamknieto);
    EXPECT_EQ(l.Strona(), StronaGraczy::Lista);
    EXPECT_TRUE(std::filesystem::exists(nowy.plik.SciezkaPliku())) << "saved also when refused";
  }
}

// Sorting ignores case and puts the accented A after every plain A but before B. The active number
// 4 sorts first, so row 0 is selected.
TEST_F(ListaGraczyTest, ListShowsNamesBySortKeyWithTheActiveOneSelected) {
  Zaladuj(4, 4, {{1, "Bartek"}, {2, "Ąbel"}, {3, "Azor"}, {4, "Adam"}, {5, "ala"}});
  ListaGraczy& l = Otworz();
  EXPECT_EQ(l.Strona(), StronaGraczy::Lista);
  EXPECT_EQ(l.Wiersze(), (std::vector<std::string>{"Adam", "ala", "Azor", "Ąbel", "Bartek"}));
  EXPECT_EQ(l.Zaznaczony(), 0);
  EXPECT_TRUE(l.PokazPopraw() && l.PokazUsun() && l.PokazWybierz());
}

TEST_F(ListaGraczyTest, ChoosingMakesTheSelectedPlayerActiveOnDisk) {
  // Active number 3 sorts second, so row 1 starts selected, and choosing row 0 makes number 5
  // active.
  Zaladuj(3, 5, {{3, "Ola"}, {5, "Adam"}});
  ListaGraczy& l = Otworz();
  EXPECT_EQ(l.Zaznaczony(), 1);
  l.ZaznaczWiersz(0);
  l.Wybierz();
  EXPECT_TRUE(l.DoZamkniecia());
  EXPECT_TRUE(l.Zamknij());
  EXPECT_EQ(l.Wynik(), WynikGraczy::Wybrano);
  EXPECT_EQ(NaDysku(), (GraczeNaDysku{5, {{3, "Ola"}, {5, "Adam"}}}));
}

TEST_F(ListaGraczyTest, LeavingAfterOnlyMovingTheSelectionKeepsTheActivePlayer) {
  Zaladuj(3, 5, {{3, "Ola"}, {5, "Adam"}});
  // Holds the file contents as they were before the dialog, to show that closing rewrites the file
  // even when the data did not change.
  const std::string przed = f.Plik();
  ListaGraczy& l = Otworz();
  l.ZaznaczWiersz(0);
  EXPECT_TRUE(l.Zamknij());
  EXPECT_EQ(l.Wynik(), WynikGraczy::Zamknieto);
  EXPECT_EQ(NaDysku().aktywny, 3);
  EXPECT_NE(f.Plik(), przed) << "the file is written on every close";
}

struct Dodawanie {
  const char* opis;
  std::string nazwa;
  std::optional<std::string> zapisana;  // the name stored; none when refused
  Komunikaty komunikaty;
};

class DodawanieTest : public ListaGraczyTest, public ::testing::WithParamInterface<Dodawanie> {};

// Players 1 and 2 exist. A stored name becomes number 3, is selected in the list, and becomes
// active on leaving. A refused name keeps the name page in adding mode and leaves the disk
// unchanged.
TEST_P(DodawanieTest, AddsOrRefusesAndLeavingMakesTheNewPlayerActive) {
  const Dodawanie& p = GetParam();
  Zaladuj(1, 2, {{1, "Ala"}, {2, "Łukasz"}});
  ListaGraczy& l = Otworz();
  l.Dodaj();
  EXPECT_EQ(l.Strona(), StronaGraczy::Nazwa);
  EXPECT_EQ(l.Nazwa(), "");
  l.UstawNazwe(p.nazwa);
  l.Zatwierdz();
  EXPECT_EQ(rozmowa.komunikaty, p.komunikaty);
  EXPECT_FALSE(l.DoZamkniecia());
  if (p.zapisana) {
    EXPECT_EQ(l.Strona(), StronaGraczy::Lista);
    EXPECT_EQ(l.Tryb(), TrybNazwy::Brak);
    EXPECT_EQ(l.Wiersze()[static_cast<std::size_t>(l.Zaznaczony())], *p.zapisana);
  } else {
    EXPECT_EQ(l.Strona(), StronaGraczy::Nazwa);
    EXPECT_EQ(l.Tryb(), TrybNazwy::Dodawanie);
  }
  EXPECT_TRUE(l.Zamknij());  // Esc on the list
  GraczeNaDysku oczekiwane{1, {{1, "Ala"}, {2, "Łukasz"}}};
  if (p.zapisana) oczekiwane = {3, {{1, "Ala"}, {2, "Łukasz"}, {3, *p.zapisana}}};
  EXPECT_EQ(NaDysku(), oczekiwane);
}

// The name check ignores case, Polish letters included, but an unaccented spelling counts as a
// different name. Spaces are kept as typed, and names are cut to 30 characters. An empty name gets
// its own message.
INSTANTIATE_TEST_SUITE_P(
    Nazwy, DodawanieTest,
    ::testing::Values(Dodawanie{"lower_case_of_existing", "ala", std::nullopt, {{Istnieje, 0}}},
                      Dodawanie{"upper_case_of_existing", "ALA", std::nullopt, {{Istnieje, 0}}},
                      Dodawanie{"polish_lower_case", "łukasz", std::nullopt, {{Istnieje, 0}}},
                      Dodawanie{"polish_upper_case", "ŁUKASZ", std::nullopt, {{Istnieje, 0}}},
                      Dodawanie{"empty", "", std::nullopt, {{BrakImienia, 0}}},
                      Dodawanie{"without_polish_letter", "Lukasz", "Lukasz", {}},
                      Dodawanie{"new_name", "Ola", "Ola", {}},
                      Dodawanie{"spaces_kept", " Ola  ", " Ola  ", {}},
                      Dodawanie{"cut_to_30", std::string(35, 'x'), std::string(30, 'x'), {}}),
    [](const auto& info) { return std::string(info.param.opis); });

// A name of spaces only is refused like an empty one, although spaces around a real name are kept
// (see spaces_kept).
TEST_F(ListaGraczyTest, ANameOfSpacesCountsAsNone) {
  Zaladuj(1, 1, {{1, "Ala"}});
  ListaGraczy& l = Otworz();
  l.Dodaj();
  l.UstawNazwe("   ");
  l.Zatwierdz();
  ASSERT_EQ(rozmowa.komunikaty.size(), 1u);
  EXPECT_EQ(rozmowa.komunikaty[0].tekst, teksty::NieWpisanoImienia);
  EXPECT_EQ(l.Wiersze(), (std::vector<std::string>{"Ala"}));
  EXPECT_EQ(NaDysku(), (GraczeNaDysku{1, {{1, "Ala"}}}));
}

struct Poprawianie {
  const char* opis;
  std::string nazwa;
  std::string zapisana;  // Ola's name on disk afterwards
  Komunikaty komunikaty;
};

class PoprawianieTest : public ListaGraczyTest, public ::testing::WithParamInterface<Poprawianie> {};

// A rename that matches another player's name ignoring case is accepted. Only an empty name is
// refused. A valid rename is written as soon as it is confirmed.
TEST_P(PoprawianieTest, RenamesTheSelectedPlayerWithoutComparingNames) {
  const Poprawianie& p = GetParam();
  Zaladuj(1, 2, {{1, "Ala"}, {2, "Ola"}});
  ListaGraczy& l = Otworz();
  l.ZaznaczWiersz(1);
  l.Popraw();
  EXPECT_EQ(l.Strona(), StronaGraczy::Nazwa);
  EXPECT_EQ(l.Tryb(), TrybNazwy::Poprawianie);
  EXPECT_EQ(l.Nazwa(), "Ola");
  l.UstawNazwe(p.nazwa);
  l.Zatwierdz();
  EXPECT_EQ(rozmowa.komunikaty, p.komunikaty);
  if (p.komunikaty.empty()) {
    EXPECT_EQ(l.Strona(), StronaGraczy::Lista);
    EXPECT_EQ(l.Wiersze()[static_cast<std::size_t>(l.Zaznaczony())], p.zapisana);
    // Written at once, before any close.
    EXPECT_EQ(NaDysku(), (GraczeNaDysku{1, {{1, "Ala"}, {2, p.zapisana}}}));
  } else {
    EXPECT_EQ(l.Strona(), StronaGraczy::Nazwa);
  }
  // After a refusal, leaving from the name page keeps the old name on disk.
  EXPECT_TRUE(l.Zamknij());
  EXPECT_EQ(NaDysku(), (GraczeNaDysku{1, {{1, "Ala"}, {2, p.zapisana}}}));
}

INSTANTIATE_TEST_SUITE_P(
    Nazwy, PoprawianieTest,
    ::testing::Values(Poprawianie{"same_as_other_player", "ALA", "ALA", {}},
                      Poprawianie{"polish_name", "Żaneta", "Żaneta", {}},
                      Poprawianie{"empty", "", "Ola", {{BrakImienia, 0}}},
                      Poprawianie{"cut_to_30_characters", Powtorz("ż", 35), Powtorz("ż", 30), {}}),
    [](const auto& info) { return std::string(info.param.opis); });

struct Usuwanie {
  int wiersz;          // the row deleted
  bool tak;            // the answer to the question
  GraczeNaDysku plik;  // after deleting and leaving
  int zaznaczony;      // the row selected afterwards
};

class UsuwanieTest : public ListaGraczyTest, public ::testing::WithParamInterface<Usuwanie> {};

// The rows sorted by name are 7, 3 and 5, with 5 active. Deleting row 1 makes the row above active
// (number 7). Deleting row 0 makes the next row active (number 3), which then becomes row 0. The
// loaded file's active number changes at once on yes and stays 5 on cancel.
TEST_P(UsuwanieTest, DeletingMakesTheRowAboveActiveOrTheSecondForTheFirst) {
  const Usuwanie& p = GetParam();
  // Rows: Adam (7), Basia (3), Cezary (5).
  Zaladuj(5, 7, {{3, "Basia"}, {5, "Cezary"}, {7, "Adam"}});
  ListaGraczy& l = Otworz();
  l.ZaznaczWiersz(p.wiersz);
  rozmowa.odpowiedzi = {p.tak};
  l.Usun();
  EXPECT_EQ(rozmowa.pytania, std::vector<std::string>{std::string(teksty::CzyUsunacGracza)});
  EXPECT_EQ(rozmowa.flagiPytan, std::vector<bool>{true});
  EXPECT_EQ(l.Zaznaczony(), p.zaznaczony);
  EXPECT_EQ(f.plik.IDGracza(), p.tak ? p.plik.aktywny : 5);
  EXPECT_TRUE(l.Zamknij());
  EXPECT_EQ(NaDysku(), p.plik);
}

INSTANTIATE_TEST_SUITE_P(Wiersze, UsuwanieTest,
                         ::testing::Values(Usuwanie{0, true, {3, {{3, "Basia"}, {5, "Cezary"}}}, 0},
                                           Usuwanie{1, true, {7, {{5, "Cezary"}, {7, "Adam"}}}, 0},
                                           Usuwanie{2, true, {3, {{3, "Basia"}, {7, "Adam"}}}, 1},
                                           Usuwanie{1, false, {5, {{3, "Basia"}, {5, "Cezary"}, {7, "Adam"}}}, 1}),
                         [](const auto& info) {
                           // Gives names such as row0_yes and row1_cancel.
                           return "row" + std::to_string(info.param.wiersz) + (info.param.tak ? "_yes" : "_cancel");
                         });

// After an add or a delete changed the active player, leaving makes the
// selected row's player active; a plain selection change does not.
struct Wyjscie {
  const char* opis;
  bool dodaj;    // add Ola, else delete Cezary (answered yes)
  int wiersz;    // the row selected before leaving
  int aktywny;   // on disk afterwards
};

class WyjscieTest : public ListaGraczyTest, public ::testing::WithParamInterface<Wyjscie> {};

TEST_P(WyjscieTest, LeavingAfterAChangeMakesTheSelectedRowActive) {
  const Wyjscie& p = GetParam();
  // Rows: Adam (7), Basia (3), Cezary (5); Ola gets 8 and sorts last.
  Zaladuj(5, 7, {{3, "Basia"}, {5, "Cezary"}, {7, "Adam"}});
  ListaGraczy& l = Otworz();
  if (p.dodaj) {
    l.Dodaj();
    l.UstawNazwe("Ola");
    l.Zatwierdz();
  } else {
    rozmowa.odpowiedzi = {true};
    // Usun acts on the starting selection, the active number 5 in row 2, so number 3 in row 1
    // becomes active and selected.
    l.Usun();
  }
  l.ZaznaczWiersz(p.wiersz);
  EXPECT_TRUE(l.Zamknij());
  EXPECT_EQ(l.Wynik(), WynikGraczy::Zamknieto);
  EXPECT_EQ(NaDysku().aktywny, p.aktywny);
}

INSTANTIATE_TEST_SUITE_P(Zmiany, WyjscieTest,
                         ::testing::Values(Wyjscie{"added_kept_selected", true, 3, 8},
                                           Wyjscie{"added_then_first_row", true, 0, 7},
                                           Wyjscie{"added_then_old_active_row", true, 2, 5},
                                           Wyjscie{"deleted_kept_selected", false, 1, 3},
                                           Wyjscie{"deleted_then_first_row", false, 0, 7}),
                         [](const auto& info) { return std::string(info.param.opis); });

TEST_F(ListaGraczyTest, WithOnePlayerDeletingDoesNothing) {
  Zaladuj(4, 4, {{4, "Ala"}});
  ListaGraczy& l = Otworz();
  EXPECT_FALSE(l.PokazUsun());
  EXPECT_TRUE(l.PokazPopraw() && l.PokazWybierz());
  // With one player the delete button is hidden, and Usun also refuses when it is called directly.
  l.Usun();  // an unexpected question would fail the test
  EXPECT_TRUE(rozmowa.pytania.empty());
  EXPECT_EQ(l.Wiersze(), std::vector<std::string>{"Ala"});
}

TEST_F(ListaGraczyTest, CancelReturnsToTheListAndAddsNothing) {
  Zaladuj(1, 1, {{1, "Ala"}});
  ListaGraczy& l = Otworz();
  l.Dodaj();
  l.UstawNazwe("Ola");
  // Cancel throws away the typed name, and the list's confirm does nothing.
  l.Anuluj();
  EXPECT_EQ(l.Strona(), StronaGraczy::Lista);
  EXPECT_EQ(l.Tryb(), TrybNazwy::Brak);
  l.Zatwierdz();  // nothing to confirm on the list
  EXPECT_TRUE(l.Zamknij());
  EXPECT_EQ(NaDysku(), (GraczeNaDysku{1, {{1, "Ala"}}}));
}

struct Przyciecie {
  std::string nazwa;
  std::string wynik;
};

class PrzytnijNazweTest : public ::testing::TestWithParam<Przyciecie> {};

// Counts letters, not bytes: 31 copies of "ł" keep 30 letters, and the 32-letter last case keeps
// its first 30 without splitting a multi-byte letter.
TEST_P(PrzytnijNazweTest, KeepsAtMostThirtyCharacters) {
  EXPECT_EQ(tarsel::PrzytnijNazwe(GetParam().nazwa), GetParam().wynik);
}

INSTANTIATE_TEST_SUITE_P(
    Nazwy, PrzytnijNazweTest,
    ::testing::Values(Przyciecie{"", ""}, Przyciecie{"Ola", "Ola"},
                      Przyciecie{Powtorz("a", 30), Powtorz("a", 30)}, Przyciecie{Powtorz("a", 31), Powtorz("a", 30)},
                      Przyciecie{Powtorz("ł", 30), Powtorz("ł", 30)}, Przyciecie{Powtorz("ł", 31), Powtorz("ł", 30)},
                      Przyciecie{"Ź" + Powtorz("b", 29) + "ść", "Ź" + Powtorz("b", 29)}));

}  // namespace
