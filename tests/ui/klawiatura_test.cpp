// The keyboard: requests for the frame, held keys, characters and commands.
#include "ui/klawiatura.h"

#include "okno_testowe.h"
#include "ui/krok_klawiatury.h"
#include "ui/lista_wyboru.h"

using namespace tarsel;

namespace {

constexpr Qt::KeyboardModifiers Bez = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;

}  // namespace

class Klawiatura : public OknoTestowe {
 protected:
  // A key as Qt reports it: down with the modifiers held, then the character
  // it types, if any.
  void Wcisnij(int klawisz, Qt::KeyboardModifiers mod = Bez, char32_t znak = 0) {
    KlawiszWcisniety(*gra, okno, polecenia, klawisz, mod);
    if (znak != 0) ZnakWpisany(*gra, okno, polecenia, znak, mod);
  }
  void Pusc(int klawisz) { KlawiszZwolniony(*gra, okno, klawisz); }
  void Znak(char32_t znak, Qt::KeyboardModifiers mod = Bez) { ZnakWpisany(*gra, okno, polecenia, znak, mod); }

  // The next frame's keyboard step on the board screen.
  void Klatka() {
    KrokKlawiaturyPlanszy(*gra, okno);
    KoniecKlatkiKlawiatury(okno);
  }
};

// A digit is a note exactly when Ctrl is held as it goes down, whenever
// Ctrl is let go and whenever the frame comes.
TEST_F(Klawiatura, CtrlPrzyWcisnieciuCyfryDecydujeONotatce) {
  Otworz(0);
  const Pole p = PustePola()[0];
  gra->Zaznacz(p);

  Wcisnij(Qt::Key_Control);
  Wcisnij(Qt::Key_5, Ctrl, U'5');
  Pusc(Qt::Key_5);
  Klatka();
  Pusc(Qt::Key_Control);
  EXPECT_EQ(model().Notatki[p.x][p.y], "5");
  EXPECT_EQ(model().Plansza[p.x][p.y], 0);

  // Ctrl let go before the digit and before the frame: still a note (5 off).
  Wcisnij(Qt::Key_Control);
  Wcisnij(Qt::Key_5, Ctrl, U'5');
  Pusc(Qt::Key_Control);
  Pusc(Qt::Key_5);
  Klatka();
  EXPECT_EQ(model().Notatki[p.x][p.y], "");
  EXPECT_EQ(model().Plansza[p.x][p.y], 0);

  // Ctrl pressed after the digit went down: a value.
  Wcisnij(Qt::Key_5, Bez, U'5');
  Wcisnij(Qt::Key_Control);
  Pusc(Qt::Key_5);
  Klatka();
  Pusc(Qt::Key_Control);
  EXPECT_EQ(model().Plansza[p.x][p.y], 5);

  // A release whose press went to another window requests nothing.
  Pusc(Qt::Key_7);
  EXPECT_EQ(okno.ZadanieCyfry, 0);
}

// Ctrl's release taken by another window: the next key without Ctrl says
// it is up, and the digit is a value.
TEST_F(Klawiatura, CtrlZKolejnegoKlawisza) {
  Otworz(0);
  const Pole p = PustePola()[0];
  gra->Zaznacz(p);
  Wcisnij(Qt::Key_Control);
  ASSERT_TRUE(okno.TrybNotatek);
  Wcisnij(Qt::Key_4, Bez, U'4');
  EXPECT_FALSE(okno.TrybNotatek);
  Pusc(Qt::Key_4);
  Klatka();
  EXPECT_EQ(model().Plansza[p.x][p.y], 4);
  EXPECT_EQ(model().Notatki[p.x][p.y], "");
}

// Ctrl+S asks about replacing the save, and the box takes the releases of S
// and Ctrl. With the keyboard back they are read again: a later Ctrl+Z
// undoes and does not save again.
TEST_F(Klawiatura, PoOknieTrzymaneKlawiszeOdczytaneZnowu) {
  Otworz(0);
  const auto puste = PustePola();
  Wpisz(puste[0], 3);
  gra->ZapiszGre();
  Wpisz(puste[1], 4);
  rozmowa.odpowiedzi = {true};
  Wcisnij(Qt::Key_Control);
  Wcisnij(Qt::Key_S, Ctrl, U'\x13');
  ASSERT_EQ(rozmowa.pytania.size(), 1u);
  ASSERT_TRUE(okno.TrzymaS);

  KlawiszeOdczytane(okno, Bez);
  EXPECT_FALSE(okno.TrybNotatek);
  EXPECT_FALSE(okno.TrzymaS);
  Wpisz(puste[2], 5);
  Wpisz(puste[3], 6);
  Wcisnij(Qt::Key_Control);
  Wcisnij(Qt::Key_Z, Ctrl, U'\x1a');
  EXPECT_EQ(model().Plansza[puste[3].x][puste[3].y], 0);
  EXPECT_EQ(rozmowa.pytania.size(), 1u);
  EXPECT_TRUE(gra->MoznaCofnac());

  KlawiszeOdczytane(okno, Ctrl);  // still held, says the system
  EXPECT_TRUE(okno.TrybNotatek);
}

TEST_F(Klawiatura, DeleteWymazujeACtrlDeleteCzysciNotatki) {
  Otworz(0);
  const auto puste = PustePola();
  const Pole a = puste[0], b = puste[1];
  Wpisz(a, 7);
  Wcisnij(Qt::Key_Delete);
  Pusc(Qt::Key_Delete);
  Klatka();
  EXPECT_EQ(model().Plansza[a.x][a.y], 0);

  gra->Zaznacz(b);
  gra->PrzelaczNotatke(5);
  gra->PrzelaczNotatke(2);
  const std::size_t przed = gra->historia().PozycjaHistorii();
  Wcisnij(Qt::Key_Control);
  Wcisnij(Qt::Key_Delete, Ctrl);
  Pusc(Qt::Key_Delete);
  Klatka();
  EXPECT_EQ(model().Notatki[b.x][b.y], "");
  EXPECT_EQ(gra->historia().PozycjaHistorii(), przed + 1);
}

TEST_F(Klawiatura, WartosciZKlawiszy) {
  Otworz(0);
  struct Przypadek {
    int klawisz;
    int znaki;    // rodz_znakow
    int wartosc;  // -1: none
  };
  const Przypadek przypadki[] = {{Qt::Key_0, 0, 0},      {Qt::Key_1, 0, 1},         {Qt::Key_9, 2, 9},
                                 {Qt::Key_Space, 0, 0},  {Qt::Key_Backspace, 0, 0}, {Qt::Key_Delete, 1, 0},
                                 {Qt::Key_A, 1, 1},      {Qt::Key_E, 1, 5},         {Qt::Key_I, 1, 9},
                                 {Qt::Key_E, 0, -1},     {Qt::Key_E, 2, -1},        {Qt::Key_J, 1, -1},
                                 {Qt::Key_Enter, 0, -1}, {Qt::Key_Minus, 0, -1}};
  for (const Przypadek& c : przypadki) {
    gra->Gracz().rodz_znakow = c.znaki;
    okno.ZadanieCyfry = 0;
    Wcisnij(c.klawisz);
    EXPECT_EQ(okno.ZadanieCyfry, 0) << c.klawisz;  // values come on release
    Pusc(c.klawisz);
    EXPECT_EQ(okno.ZadanieCyfry, c.wartosc < 0 ? 0 : 1u << c.wartosc) << c.klawisz << " " << c.znaki;
  }
}

TEST_F(Klawiatura, ZadaniaRuchuIListy) {
  Otworz(0);
  Wcisnij(Qt::Key_Right);
  Wcisnij(Qt::Key_Down);
  Wcisnij(Qt::Key_Left);
  Wcisnij(Qt::Key_Up);
  EXPECT_EQ(okno.ZadanieKlawisza, 0b1111);
  Pusc(Qt::Key_Right);  // arrows stay until the frame ends
  EXPECT_EQ(okno.ZadanieKlawisza, 0b1111);
  const int listy[] = {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End};
  for (const int k : listy) Wcisnij(k);
  EXPECT_EQ(okno.ZadanieListyBity, 0b1111);
  for (int i = 0; i < 4; ++i) {
    Pusc(listy[i]);
    EXPECT_EQ(okno.ZadanieListyBity, 0b1111 & ~((2 << i) - 1)) << i;
  }
}

TEST_F(Klawiatura, PrzecinekNaPlanszyZmieniaZnaki) {
  Otworz(0);
  struct Przypadek {
    char32_t znak;
    int przed, po;
  };
  for (const Przypadek c : {Przypadek{U',', 0, 2}, Przypadek{U',', 2, 1}, Przypadek{U'<', 1, 0}, Przypadek{U'.', 0, 1},
                            Przypadek{U'>', 2, 0}, Przypadek{U'.', 7, 1}, Przypadek{U'/', 1, 1}}) {
    gra->Gracz().rodz_znakow = c.przed;
    Znak(c.znak);
    EXPECT_EQ(gra->Gracz().rodz_znakow, c.po) << static_cast<char>(c.znak) << " " << c.przed;
  }
  // The menu does not keep these away.
  okno.MenuRozwiniete = true;
  Znak(U'.');
  EXPECT_EQ(gra->Gracz().rodz_znakow, 2);
}

TEST_F(Klawiatura, PrzecinekNaWyborzeZmieniaTrudnosc) {
  Wybierz();
  Znak(U'.');
  EXPECT_EQ(gra->Trudnosc(), 1);
  EXPECT_EQ(stan().KoniecListy, Srednich - 1);
  Znak(U',');
  Znak(U'<');
  EXPECT_EQ(gra->Trudnosc(), 2);
  EXPECT_EQ(stan().KoniecListy, -1);  // no hard board
  EXPECT_EQ(gra->Gracz().rodz_znakow, 0);
}

TEST_F(Klawiatura, CtrlZBezRuchuNicNieRobi) {
  Otworz(0);
  const auto cofnij = [&] {
    Wcisnij(Qt::Key_Control);
    Wcisnij(Qt::Key_Z, Ctrl, U'\x1a');
    Pusc(Qt::Key_Z);
    Pusc(Qt::Key_Control);
  };
  cofnij();
  EXPECT_FALSE(gra->MoznaPowtorzyc());
  EXPECT_EQ(gra->historia().PozycjaHistorii(), 0u);
  EXPECT_TRUE(polecenia.wywolane.empty());

  const Pole p = PustePola()[0];
  Wpisz(p, 3);
  cofnij();
  EXPECT_EQ(model().Plansza[p.x][p.y], 0);
  EXPECT_TRUE(gra->MoznaPowtorzyc());
  Wcisnij(Qt::Key_Control);
  Wcisnij(Qt::Key_Y, Ctrl, U'\x19');
  EXPECT_EQ(model().Plansza[p.x][p.y], 3);
  // Without Ctrl a held letter repeats nothing; with the cover moving neither.
  Pusc(Qt::Key_Control);
  Wcisnij(Qt::Key_Z, Bez, U'z');
  EXPECT_EQ(model().Plansza[p.x][p.y], 3);
  EXPECT_EQ(polecenia.wywolane, std::vector<std::string>{"uruchom"});
  okno.PozycjaZaslony = -200;
  Wcisnij(Qt::Key_Control);
  Znak(U'\x1a', Ctrl);
  EXPECT_EQ(model().Plansza[p.x][p.y], 3);
}

TEST_F(Klawiatura, CtrlSZapisujeTylkoZmiany) {
  Otworz(0);
  Wcisnij(Qt::Key_Control);
  Wcisnij(Qt::Key_S, Ctrl, U'\x13');
  EXPECT_EQ(WpisNaDysku(0).IL_ZAPISOW, 0);
  Wpisz(PustePola()[0], 3);
  Znak(U'\x13', Ctrl);  // auto-repeat
  EXPECT_EQ(WpisNaDysku(0).IL_ZAPISOW, 1);
  EXPECT_FALSE(gra->MoznaCofnac());
}

TEST_F(Klawiatura, PauzaKlawiszemP) {
  Otworz(0);
  okno.PozycjaZaslony = -200;  // moving: P still acts
  Wcisnij(Qt::Key_P, Bez, U'p');
  EXPECT_TRUE(stan().Pauza);
  Znak(U'p');  // auto-repeat
  EXPECT_FALSE(stan().Pauza);
  Pusc(Qt::Key_P);
  Znak(U'x');
  EXPECT_FALSE(stan().Pauza);

  stan().KoniecGry = KoniecGryKoniec;
  Wcisnij(Qt::Key_P, Bez, U'p');
  EXPECT_FALSE(stan().Pauza);
}

TEST_F(Klawiatura, F2TylkoNaPlanszy) {
  Wybierz();
  Wcisnij(Qt::Key_F2);
  EXPECT_FALSE(okno.MenuRozwiniete);
  ASSERT_TRUE(gra->OtworzNowaGre(0));
  Wcisnij(Qt::Key_F2);
  EXPECT_TRUE(okno.MenuRozwiniete);
  okno.PodswietlonyWiersz = 2;
  Wcisnij(Qt::Key_Escape);
  EXPECT_FALSE(okno.MenuRozwiniete);
  EXPECT_EQ(okno.PodswietlonyWiersz, 0);
}

TEST_F(Klawiatura, NZaczynaOdNowaBezPytania) {
  Otworz(0);
  const Pole p = PustePola()[0];
  Wpisz(p, 3);
  okno.MenuRozwiniete = true;
  Wcisnij(Qt::Key_N, Bez, U'n');
  EXPECT_EQ(model().Plansza[p.x][p.y], 0);
  EXPECT_FALSE(gra->MoznaCofnac());
  EXPECT_FALSE(okno.MenuRozwiniete);
  EXPECT_TRUE(rozmowa.pytania.empty());
  EXPECT_EQ(stan().EkranWyboru, 0);

  // Ctrl+N asks about the unsaved move; cancel stays on the board.
  Wpisz(p, 3);
  rozmowa.odpowiedzi.push_back(false);
  Wcisnij(Qt::Key_N, Ctrl);
  EXPECT_EQ(rozmowa.pytania.size(), 1u);
  EXPECT_EQ(stan().EkranWyboru, 0);
  rozmowa.odpowiedzi.push_back(true);
  Wcisnij(Qt::Key_N, Ctrl);
  EXPECT_EQ(stan().EkranWyboru, 1);
  // On the selection screen N does nothing.
  Wcisnij(Qt::Key_N, Bez, U'n');
  EXPECT_EQ(stan().EkranWyboru, 1);
}

TEST_F(Klawiatura, CtrlOTylkoGdySaZapisy) {
  Otworz(0);
  Wcisnij(Qt::Key_O, Ctrl);
  EXPECT_TRUE(polecenia.wywolane.empty());
  Wpisz(PustePola()[0], 3);
  gra->ZapiszGre();
  okno.MenuRozwiniete = true;
  Wcisnij(Qt::Key_O, Ctrl);
  EXPECT_EQ(polecenia.wywolane, std::vector<std::string>{"zapisow"});
  EXPECT_FALSE(okno.MenuRozwiniete);
  Wcisnij(Qt::Key_O);
  EXPECT_EQ(polecenia.wywolane.size(), 1u);
}

TEST_F(Klawiatura, KlawiszeFunkcyjne) {
  struct Przypadek {
    int klawisz;
    Qt::KeyboardModifiers mod;
    std::vector<std::string> okna;
  };
  const Przypadek przypadki[] = {{Qt::Key_F1, Bez, {"pomoc"}},
                                 {Qt::Key_F3, Bez, {"graczy"}},
                                 {Qt::Key_F4, Bez, {"Ustawien", "tryb"}},
                                 {Qt::Key_F4, Qt::AltModifier, {}},
                                 {Qt::Key_F5, Bez, {"tajemnice"}},
                                 {Qt::Key_F6, Bez, {"komunikat"}},
                                 {Qt::Key_F10, Bez, {"zamknij"}},
                                 {Qt::Key_F7, Bez, {}}};
  Otworz(0);
  for (const Przypadek& c : przypadki) {
    okno.MenuRozwiniete = true;
    polecenia.wywolane.clear();
    Wcisnij(c.klawisz, c.mod);
    EXPECT_EQ(polecenia.wywolane, c.okna) << c.klawisz;
    if (c.klawisz != Qt::Key_F10) {
      EXPECT_EQ(okno.MenuRozwiniete, c.okna.empty()) << c.klawisz;
    }
  }
}

TEST_F(Klawiatura, ZnakiPlanszy) {
  Otworz(0);
  Znak(U'D');
  EXPECT_EQ(polecenia.wywolane, std::vector<std::string>{"drukuj 1"});
  Znak(U'h');
  EXPECT_TRUE(gra->Gracz().pokaz_podpowiedzi);
  Znak(U'K');
  EXPECT_TRUE(gra->Gracz().pokaz_konflikty);
  // With the game menu open they do nothing.
  okno.MenuRozwiniete = true;
  for (const char32_t z : {U'd', U'H', U'k'}) Znak(z);
  EXPECT_EQ(polecenia.wywolane.size(), 1u);
  EXPECT_TRUE(gra->Gracz().pokaz_podpowiedzi);
  EXPECT_TRUE(gra->Gracz().pokaz_konflikty);
  // Digits do not choose a kind on the board.
  okno.MenuRozwiniete = false;
  Znak(U'8');
  EXPECT_EQ(stan().Rodzaj, 1);
}

// A board opened with Enter leaves the player's kind and difficulty in the
// player file, as the mouse's "Graj" does: a game killed later starts on them.
TEST_F(Klawiatura, EnterZapisujeRodzajITrudnoscGracza) {
  Wybierz();
  Znak(U'8');
  Znak(U'.');
  Wcisnij(Qt::Key_Down);
  KrokKlawiaturyWyboru(*gra, okno);
  ASSERT_EQ(stan().Rodzaj, 9);
  ASSERT_EQ(GraczNaDysku().ost_rodz_sud, 1);
  Znak(U'\r');
  ASSERT_EQ(stan().EkranWyboru, 0);
  const TGracz naDysku = GraczNaDysku();
  EXPECT_EQ(naDysku.ost_rodz_sud, 9);
  EXPECT_EQ(naDysku.sud_trudnosc[9], 1);
  EXPECT_EQ(naDysku.sud_plansza[9][1], 1);
}

TEST_F(Klawiatura, ZnakiWyboru) {
  Wybierz();
  stan().IDGry = 4;  // not remembered: a reload goes back to 0
  Znak(U'0');        // the current kind is reloaded too
  EXPECT_EQ(stan().IDGry, 0);
  Znak(U'8');
  EXPECT_EQ(stan().Rodzaj, 9);
  Znak(U'0');
  EXPECT_EQ(stan().Rodzaj, 1);
  // Board screen characters do nothing here.
  Znak(U'h');
  Znak(U'd');
  EXPECT_FALSE(gra->Gracz().pokaz_podpowiedzi);
  EXPECT_TRUE(polecenia.wywolane.empty());

  ListaGierWDol(*gra, okno);
  ListaGierWDol(*gra, okno);
  Znak(U'\r');
  EXPECT_EQ(stan().EkranWyboru, 0);
  EXPECT_EQ(stan().IDGry, 2);
}
