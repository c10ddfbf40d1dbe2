// The way into the players dialog from the board: the unsaved-game question,
// leaving the board, the dialog (scripted here) and starting play.
#include "dialogs/okienko_graczy.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dialog_testowy.h"
#include "game/teksty.h"
#include "gra_testowa.h"

namespace {

using tarsel::WynikGraczy;

class OkienkoGraczyTest : public GraTestowa {
 protected:
  // A second player, Ola, whose last kind is 9.
  int DodajOle() {
    tarsel::PlikGraczy& g = gra->gracze();
    g.DodajGracza("Ola");
    const int ola = g.IDGracza();
    g.Gracz(ola).ost_rodz_sud = 9;
    g.ZapiszGracza(ola);
    g.UstawIDGracza(gracz);
    g.ZapiszAktywnegoGracza();
    g.ZapiszPlikGraczy();
    return ola;
  }

  // The dialog's stand-in: notes that it ran and the board screen it saw,
  // makes `wybrany` active and answers `wynik`.
  DialogTestowy Dialog(WynikGraczy wynik, int wybrany) {
    return DialogTestowy{[this, wynik, wybrany](bool) {
      uruchomiony = true;
      ekranWDialogu = stan().EkranWyboru;
      gra->gracze().UstawIDGracza(wybrany);
      return wynik;
    }};
  }

  bool uruchomiony = false;
  int ekranWDialogu = -1;
};

struct Wejscie {
  const char* opis;
  bool naPlanszy;
  bool ruch;        // a move was made on the board
  bool koniec;      // the game on the board is over
  bool odpowiedz;   // to the unsaved-game question, when asked
  bool pytanie;     // the question is asked
  bool otwarte;     // the dialog runs
};

class WejscieTest : public OkienkoGraczyTest, public ::testing::WithParamInterface<Wejscie> {};

TEST_P(WejscieTest, AsksAboutUnsavedMovesAndLeavesTheBoard) {
  const Wejscie& p = GetParam();
  if (p.naPlanszy) {
    Otworz(0);
    if (p.ruch) Wpisz(PustePola().front(), ZlaCyfra(Rozwiazanie(), PustePola().front()));
    if (p.koniec) stan().KoniecGry = tarsel::KoniecGryKoniec;
    stan().CzasSesji = 17;
  }
  ASSERT_EQ(gra->MoznaCofnac(), p.ruch);
  rozmowa.odpowiedzi = {p.odpowiedz};
  const int czasPrzed = p.naPlanszy ? WpisNaDysku(0).CZAS : 0;

  DialogTestowy dialog = Dialog(WynikGraczy::Wybrano, gracz);
  const auto wynik = tarsel::OkienkoGraczy(*gra, dialog);

  // Asked and answered before it returned: nothing left waiting.
  const std::vector<std::string> pytania =
      p.pytanie ? std::vector<std::string>{std::string(tarsel::teksty::GraczeBezZapisu)} : std::vector<std::string>{};
  EXPECT_EQ(rozmowa.pytania, pytania);
  EXPECT_TRUE(gra->skrzynka().Pusta());
  EXPECT_EQ(uruchomiony, p.otwarte);
  EXPECT_EQ(wynik, p.otwarte ? std::optional(WynikGraczy::Wybrano) : std::nullopt);
  if (p.otwarte) {
    EXPECT_EQ(ekranWDialogu, 1);
  }
  EXPECT_EQ(stan().EkranWyboru, p.otwarte || !p.naPlanszy ? 1 : 0);
  if (p.naPlanszy) {
    EXPECT_EQ(WpisNaDysku(0).CZAS, p.otwarte ? czasPrzed + 17 : czasPrzed);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stany, WejscieTest,
    ::testing::Values(Wejscie{"selection_screen", false, false, false, true, false, true},
                      Wejscie{"board_without_moves", true, false, false, true, false, true},
                      Wejscie{"unsaved_moves_yes", true, true, false, true, true, true},
                      Wejscie{"unsaved_moves_cancel", true, true, false, false, true, false},
                      Wejscie{"finished_game", true, true, true, true, false, true}),
    [](const auto& info) { return std::string(info.param.opis); });

TEST_F(OkienkoGraczyTest, SavesTheCurrentPlayerBeforeTheDialog) {
  gra->Gracz().pokaz_konflikty = true;
  bool naDysku = false;
  DialogTestowy dialog{[&](bool) {
    tarsel::PlikGraczy plik{foldery};
    plik.NaprawPlikGraczy(plik.OtworzPlikGraczy());
    plik.WczytajGraczy();
    naDysku = plik.Gracz(gracz).pokaz_konflikty;
    return WynikGraczy::Zamknieto;
  }};
  tarsel::OkienkoGraczy(*gra, dialog);
  EXPECT_TRUE(naDysku);
}

TEST_F(OkienkoGraczyTest, StartsPlayWithTheChosenPlayersKind) {
  const int ola = DodajOle();
  DialogTestowy dialog = Dialog(WynikGraczy::Wybrano, ola);
  const auto wynik = tarsel::OkienkoGraczy(*gra, dialog);
  EXPECT_EQ(wynik, WynikGraczy::Wybrano);
  EXPECT_EQ(stan().Rodzaj, 9);
  EXPECT_EQ(stan().KoniecListy, 1);  // kind 9's two easy boards
  EXPECT_TRUE(stan().MenuNowa && stan().MenuOdNowa && stan().MenuZapisz && stan().MenuDrukuj);
}

TEST_F(OkienkoGraczyTest, LeavingTheGameStartsNothing) {
  const int ola = DodajOle();
  DialogTestowy dialog = Dialog(WynikGraczy::WyjdzZGry, ola);
  const auto wynik = tarsel::OkienkoGraczy(*gra, dialog);
  EXPECT_EQ(wynik, WynikGraczy::WyjdzZGry);
  EXPECT_EQ(stan().Rodzaj, 1);
  EXPECT_EQ(stan().KoniecListy, -1);
  EXPECT_FALSE(stan().MenuNowa);
}

}  // namespace
