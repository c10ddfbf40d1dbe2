// Whole frames of a real game on the fixture boards, drawn onto the
// recording canvas.
#include "ui/klatka.h"
#include "ui/ekran_planszy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "board/uklad_ekranu.h"
#include "game/teksty.h"
#include "gra_testowa.h"
#include "ui/ekran_wyboru.h"
#include "ui/indeksy.h"
#include "ui/lista_wyboru.h"
#include "ui/napisy.h"
#include "ui/panel_cyfr.h"
#include "ui/plotno_nagrywajace.h"
#include "ui/zaslona.h"
#include "ui/zegar_ekranu.h"

namespace tarsel {

void PrintTo(const NaPlotnie& n, std::ostream* os) {
  static const char* const co[] = {"image", "text", "rectangle"};
  *os << co[static_cast<int>(n.co)] << " ";
  if (n.co == NaPlotnie::Co::Obraz) *os << "list " << static_cast<int>(n.lista) << " [" << n.i << "] ";
  *os << "at (" << n.x << ", " << n.y << ")";
  if (n.co == NaPlotnie::Co::Prostokat) *os << "-(" << n.x2 << ", " << n.y2 << ")";
  if (n.co == NaPlotnie::Co::Tekst)
    *os << " \"" << n.tekst << "\" " << n.czcionka.punkty << (n.czcionka.pogrubiona ? "b" : "");
  if (n.co != NaPlotnie::Co::Obraz) *os << " rgb " << int{n.kolor.r} << "," << int{n.kolor.g} << "," << int{n.kolor.b};
}

namespace {

using Rysunki = std::vector<NaPlotnie>;

bool Zawiera(const Rysunki& r, const NaPlotnie& n) { return std::find(r.begin(), r.end(), n) != r.end(); }

// In a fixed order, to compare regardless of drawing order.
Rysunki Posortowane(Rysunki r) {
  const auto klucz = [](const NaPlotnie& n) { return std::tie(n.co, n.lista, n.i, n.x, n.y, n.x2, n.y2, n.tekst); };
  std::sort(r.begin(), r.end(), [&](const NaPlotnie& a, const NaPlotnie& b) { return klucz(a) < klucz(b); });
  return r;
}

NaPlotnie TekstNa(int x, int y, std::string tekst, Czcionka c, Kolor k) {
  NaPlotnie n;
  n.co = NaPlotnie::Co::Tekst, n.x = x, n.y = y, n.tekst = std::move(tekst), n.czcionka = c, n.kolor = k;
  return n;
}

NaPlotnie ProstokatNa(int x1, int y1, int x2, int y2, Kolor k) {
  NaPlotnie n;
  n.co = NaPlotnie::Co::Prostokat, n.x = x1, n.y = y1, n.x2 = x2, n.y2 = y2, n.kolor = k;
  return n;
}

Rysunki Wybrane(const Rysunki& r, const std::function<bool(const NaPlotnie&)>& f) {
  Rysunki w;
  std::copy_if(r.begin(), r.end(), std::back_inserter(w), f);
  return w;
}

// Images of list l with index in od..do_.
Rysunki ObrazyZ(const Rysunki& r, Lista l, int od, int do_) {
  return Wybrane(
      r, [=](const NaPlotnie& n) { return n.co == NaPlotnie::Co::Obraz && n.lista == l && n.i >= od && n.i <= do_; });
}

Rysunki Teksty(const Rysunki& r) {
  return Wybrane(r, [](const NaPlotnie& n) { return n.co == NaPlotnie::Co::Tekst; });
}

Rysunki Prostokaty(const Rysunki& r) {
  return Wybrane(r, [](const NaPlotnie& n) { return n.co == NaPlotnie::Co::Prostokat; });
}

class Klatki : public GraTestowa {
 protected:
  Rysunki Klatka() {
    p.rysunki.clear();
    tarsel::Klatka(*gra, okno, p, teraz);
    return p.rysunki;
  }
  // No second is due at the next frame.
  void ZatrzymajLicznik() { stan().CzasKlatki = stan().ZnacznikSekundy = zegar.teraz; }
  TGracz& gracz_() { return gra->Gracz(); }

  StanOkna okno;
  PlotnoNagrywajace p;
  GodzinaDnia teraz;
};

// --- The cover ---

TEST_F(Klatki, PauzaZaslaniaPlansze9x9W57KlatkachIChowaPrzyciski) {
  Otworz(0);
  const KwadratPola k = KwadratUkladu(0, stan().ZaznaczoneX, stan().ZaznaczoneY);
  const Rysunki przed = Klatka();
  EXPECT_EQ(Prostokaty(przed), Rysunki({ProstokatNa(k.X, k.Y, k.X + 61, k.Y + 61, {26, 26, 26}),
                                        ProstokatNa(k.X + 1, k.Y + 1, k.X + 60, k.Y + 60, {75, 75, 75}),
                                        ProstokatNa(k.X + 2, k.Y + 2, k.X + 59, k.Y + 59, KolorPasmaRamki),
                                        ProstokatNa(k.X + 3, k.Y + 3, k.X + 58, k.Y + 58, KolorPasmaRamki)}));

  stan().Pauza = true;
  zegar.teraz += 1000;
  const Rysunki pierwsza = Klatka();
  EXPECT_EQ(okno.PozycjaZaslony, -445);
  EXPECT_EQ(ObrazyZ(pierwsza, Lista::Drewno_dodatki, 11, 12),
            Rysunki({ObrazNa(Lista::Drewno_dodatki, 11, 122, -445), ObrazNa(Lista::Drewno_dodatki, 12, 121, 0)}));
  // The frame goes the moment the cover moves; the panel was drawn before.
  EXPECT_TRUE(Prostokaty(pierwsza).empty());
  EXPECT_TRUE(Zawiera(pierwsza, ObrazNa(Lista::Drewno, 8, 812, 227)));

  for (int n = 2; n <= 57; ++n) {
    zegar.teraz += 1000;
    const Rysunki r = Klatka();
    ASSERT_TRUE(ObrazyZ(r, Lista::Drewno, 7, 18).empty()) << "frame " << n;
    ASSERT_TRUE(Zawiera(r, ObrazNa(Lista::Drewno_dodatki, 9, 812, 604)));
    ASSERT_TRUE(Prostokaty(r).empty());
    ASSERT_EQ(okno.PozycjaZaslony, n < 57 ? -455 + 10 * n : 113) << "frame " << n;
  }
  EXPECT_EQ(stan().CzasSesji, 0);

  stan().Pauza = false;
  for (int n = 1; n <= 57; ++n) Klatka();
  EXPECT_EQ(okno.PozycjaZaslony, -455);
  const Rysunki otwarta = Klatka();
  EXPECT_TRUE(ObrazyZ(otwarta, Lista::Drewno_dodatki, 11, 12).empty());
  EXPECT_TRUE(Zawiera(otwarta, ObrazNa(Lista::Drewno, 8, 812, 227)));
  EXPECT_EQ(Prostokaty(otwarta), Prostokaty(przed));  // the frame is back
}

TEST_F(Klatki, PauzaZaslaniaSamuraiWNastepnejKlatce) {
  Wybierz(9, 0);
  ASSERT_TRUE(gra->OtworzNowaGre(0));
  stan().Pauza = true;
  const Rysunki r = Klatka();
  EXPECT_EQ(okno.PozycjaZaslony, 113);
  ASSERT_FALSE(r.empty());
  const auto zaslona = std::find(r.begin(), r.end(), ObrazNa(Lista::Drewno_dodatki, 39, 62, 53));
  ASSERT_NE(zaslona, r.end());
  // Over every cell.
  const auto ostatniePole =
      std::find_if(r.rbegin(), r.rend(), [](const NaPlotnie& n) { return n.lista == Lista::Drewno_trio; });
  EXPECT_LT(r.rend() - ostatniePole - 1, zaslona - r.begin());

  stan().Pauza = false;
  const Rysunki odkryta = Klatka();
  EXPECT_EQ(okno.PozycjaZaslony, -455);
  EXPECT_FALSE(Zawiera(odkryta, ObrazNa(Lista::Drewno_dodatki, 39, 62, 53)));
}

TEST(Zaslona, RuchNaKlatke) {
  struct Przypadek {
    int rodzaj;
    bool pauza;
    int przed, po;
  };
  const Przypadek przypadki[] = {
      {1, true, -455, -445},  {1, true, 105, 113},    {1, true, 113, 113},
      {7, false, -447, -455}, {8, false, 113, 103},   {6, false, -455, -455},
      {9, true, -455, 113},   {10, false, 113, -455}, {9, false, 0, -455},
  };
  for (const Przypadek& c : przypadki) {
    int pozycja = c.przed;
    PrzesunZaslone(c.rodzaj, c.pauza, pozycja);
    EXPECT_EQ(pozycja, c.po) << "kind " << c.rodzaj << " from " << c.przed;
  }
}

TEST(Zaslona, KawalkiWedlugRodzaju) {
  using D = Lista;
  constexpr D d = D::Drewno_dodatki;
  struct Przypadek {
    int rodzaj, pozycja;
    Rysunki obrazy;
  };
  const Przypadek przypadki[] = {
      {3, -455, {}},
      {1, 113, {ObrazNa(d, 11, 122, 113), ObrazNa(d, 12, 121, 0)}},
      {7, 113, {ObrazNa(d, 36, 88, 85), ObrazNa(d, 37, 338, 334), ObrazNa(d, 35, 88, 0), ObrazNa(d, 38, 338, 707)}},
      // t = -9: the moving pieces' shifts truncate toward zero (-4 and -3, not -5 and -4).
      {8,
       -454,
       {ObrazNa(d, 28, 63, -242), ObrazNa(d, 30, 354, 50), ObrazNa(d, 31, 455, 740), ObrazNa(d, 33, 259, 543),
        ObrazNa(d, 27, 61, 0), ObrazNa(d, 29, 354, 53), ObrazNa(d, 32, 454, 736), ObrazNa(d, 34, 259, 540)}},
      {10, -445, {ObrazNa(d, 40, 62, 53)}},
  };
  for (const Przypadek& c : przypadki) {
    PlotnoNagrywajace p;
    RysujZaslone(p, c.rodzaj, c.pozycja);
    EXPECT_EQ(p.rysunki, Rysunki(c.obrazy)) << "kind " << c.rodzaj;
  }
}

// --- The clock and the duration text ---

TEST(TekstCzasu, BezZerWiodacych) {
  const std::pair<int, const char*> przypadki[] = {
      {0, "0"},
      {5, "5"},
      {59, "59"},
      {60, "1:00"},
      {65, "1:05"},
      {3599, "59:59"},
      {3600, "1:00:00"},
      {36000 + 61, "10:01:01"},
      {360000, "100:00:00"},
      {3600 * 1234 + 5, "123:00:05"},
  };
  for (const auto& [s, t] : przypadki) EXPECT_EQ(TekstCzasu(s), t) << s << " s";
}

TEST_F(Klatki, ZegarWTrybach) {
  using D = Lista;
  constexpr D d = D::Drewno_dodatki;
  const auto cyfra = [](int v, int x) { return ObrazNa(Lista::Drewno_dodatki, 13 + v, x, 686); };
  const NaPlotnie dwukropek = ObrazNa(d, 23, 907, 692);
  struct Przypadek {
    const char* nazwa;
    int tryb, sesja, zapisBazowy, bazowy;
    GodzinaDnia teraz;
    Rysunki zegar;
  };
  const Przypadek przypadki[] = {
      {"zero", 0, 0, 0, 0, {}, {ObrazNa(d, 25, 830, 662), cyfra(0, 946)}},
      {"45 s of this play", 0, 40, 5, 1000, {}, {ObrazNa(d, 25, 830, 662), cyfra(5, 946), cyfra(4, 921)}},
      {"5:03", 0, 300, 3, 0, {}, {ObrazNa(d, 25, 830, 662), cyfra(3, 946), cyfra(0, 921), cyfra(5, 880), dwukropek}},
      {"1:12:09 on the board",
       1,
       9,
       0,
       4320,
       {},
       {ObrazNa(d, 26, 936, 662), cyfra(9, 946), cyfra(0, 921), cyfra(2, 880), cyfra(1, 855), dwukropek,
        TekstNa(836, 700, "1", napisy::Godzin, napisy::Bialy)}},
      {"00:07, even second", 2, 500, 0, 0, {0, 7, 0}, {ObrazNa(d, 24, 830, 736), cyfra(7, 946), dwukropek}},
      {"00:07, odd second", 2, 500, 0, 0, {0, 7, 1}, {ObrazNa(d, 24, 830, 736), cyfra(7, 946)}},
      {"13:45",
       2,
       4000,
       0,
       0,
       {13, 45, 10},
       {ObrazNa(d, 24, 830, 736), cyfra(5, 946), cyfra(4, 921), cyfra(3, 880), cyfra(1, 855), dwukropek}},
  };
  Otworz(0);
  for (const Przypadek& c : przypadki) {
    gracz_().wyswietl_czas = c.tryb;
    stan().CzasSesji = c.sesja;
    stan().CzasZapisuBazowy = c.zapisBazowy;
    stan().CzasBazowy = c.bazowy;
    teraz = c.teraz;
    ZatrzymajLicznik();
    const Rysunki r = Klatka();
    Rysunki zegar = ObrazyZ(r, d, 13, 26);
    for (const NaPlotnie& t : Teksty(r))
      if (t.czcionka == napisy::Godzin) zegar.push_back(t);
    EXPECT_EQ(Posortowane(zegar), Posortowane(c.zegar)) << c.nazwa;
  }
}

// --- The selection screen ---

TEST(UstawKolorGry, WedlugWynikow) {
  struct Przypadek {
    int proby, sukcesy, poddania;
    Kolor kolor;
  };
  const Przypadek przypadki[] = {{0, 0, 0, {193, 210, 191}},
                                 {2, 0, 0, {255, 255, 0}},
                                 {2, 0, 1, {255, 0, 0}},
                                 {3, 1, 1, {0, 255, 0}},
                                 {0, 1, 0, {0, 255, 0}}};
  for (const Przypadek& c : przypadki) {
    WpisListy w;
    w.IL_PROB = c.proby, w.IL_SUKCESOW = c.sukcesy, w.IL_PODDAN = c.poddania;
    EXPECT_EQ(UstawKolorGry(w), c.kolor) << c.proby << c.sukcesy << c.poddania;
  }
}

TEST_F(Klatki, EkranWyboruObrazyITeksty) {
  Wybierz(1, 1);  // the 4 medium boards, after the easy list was read
  UstawNaPozycji(*gra, okno, 3);
  okno.PelnyEkran = true;
  okno.PodswietlonyRodzaj = 3;
  okno.Podswietl(Region::PrzyciskLosuj, true);
  okno.Podswietl(Region::PrzyciskGraj, true);
  okno.Podswietl(Region::PasekGracze, true);
  gracz_().los_proby = true;
  gracz_().los_zapisy = true;
  const Rysunki r = Klatka();

  using L = Lista;
  constexpr L w = L::DrewnoWyborGry;
  EXPECT_EQ(Wybrane(r, [](const NaPlotnie& n) { return n.co == NaPlotnie::Co::Obraz; }),
            Rysunki({ObrazNa(w, 0, 0, 0), ObrazNa(L::Drewno_dodatki, 42, 946, 0), ObrazNa(w, 3, 703, 129),
                     ObrazNa(w, 18, 39, 50), ObrazNa(w, 36, 39, 476), ObrazNa(w, 12, 405, 128),
                     ObrazNa(w, 28, 551, 124 + 18 * 3), ObrazNa(w, 29, 636, 370), ObrazNa(w, 31, 549, 402),
                     ObrazNa(w, 32, 853, 719), ObrazNa(L::Drewno_dodatki, 6, 418, 352),
                     ObrazNa(L::Drewno_dodatki, 6, 418, 412), ObrazNa(L::Drewno_menu, 20, 189, 2),
                     ObrazNa(L::Drewno_menu, 24, 764, 2)}));

  // 15 rows though only 4 boards are listed: rows past the list keep what
  // the easy list left there.
  const char* numery[] = {"1002", "1003", "1004", "1005", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"};
  Rysunki wiersze;
  for (int i = 0; i < 15; ++i) {
    const std::string n = numery[i];
    wiersze.push_back(TekstNa(590 - 7 * static_cast<int>(n.size()) / 2, 124 + 18 * i, n, {11, true}, {193, 210, 191}));
  }
  const Kolor s{237, 231, 179};
  const Czcionka f{10, true};
  Rysunki teksty = wiersze;
  for (const NaPlotnie& n :
       Rysunki{TekstNa(900, 452, "Ala", f, s), TekstNa(900, 479, "STANDARD", f, s), TekstNa(900, 499, "ŚREDNI", f, s),
               TekstNa(900, 519, "1005", f, s), TekstNa(900, 549, "0", f, {255, 255, 0}),
               TekstNa(900, 569, "0", f, {0, 255, 0}), TekstNa(900, 589, "0", f, {255, 0, 0}),
               TekstNa(900, 619, "0", f, s), TekstNa(900, 639, "0", f, s)})
    teksty.push_back(n);
  EXPECT_EQ(Teksty(r), Rysunki(teksty));
}

TEST_F(Klatki, ZnakiZapisuWierszyListy) {
  Otworz(4);
  const auto rozw = Rozwiazanie();
  const Pole puste = PustePola().front();
  Wpisz(puste, rozw[puste.x][puste.y]);
  gra->ZapiszGre();
  gra->NowaGra();
  ASSERT_EQ(stan().EkranWyboru, 1);
  ASSERT_EQ(okno.PoczatekListy, 0);

  struct Przypadek {
    const char* nazwa;
    int wybrana;
    bool hlGrajZapis;
    Rysunki znaki;  // DrewnoWyborGry 30, 33..35
  };
  constexpr Lista w = Lista::DrewnoWyborGry;
  const Przypadek przypadki[] = {
      {"saved board selected",
       4,
       false,
       {ObrazNa(w, 30, 553, 198), ObrazNa(w, 33, 736, 667), ObrazNa(w, 34, 694, 715)}},
      {"its button lit", 4, true, {ObrazNa(w, 30, 553, 198), ObrazNa(w, 33, 736, 667), ObrazNa(w, 35, 694, 715)}},
      {"another board selected", 6, true, {ObrazNa(w, 30, 553, 198)}},
  };
  for (const Przypadek& c : przypadki) {
    UstawNaPozycji(*gra, okno, c.wybrana);
    okno.Podswietl(Region::PrzyciskGrajZapis, c.hlGrajZapis);
    const Rysunki r = Klatka();
    Rysunki znaki = ObrazyZ(r, w, 30, 30);
    for (const NaPlotnie& n : ObrazyZ(r, w, 33, 35)) znaki.push_back(n);
    EXPECT_EQ(znaki, Rysunki(c.znaki)) << c.nazwa;
  }
}

TEST_F(Klatki, ZadaniaListyWykonaneWKlatce) {
  Wybierz(1, 0);
  okno.ZadanieListyBity = 1u << static_cast<int>(ZadanieListy::Koniec);
  const Rysunki r = Klatka();
  EXPECT_EQ(stan().IDGry, 19);
  EXPECT_EQ(okno.ZadanieListyBity, 0);
  // The cursor and the rows follow in the same frame.
  EXPECT_TRUE(Zawiera(r, ObrazNa(Lista::DrewnoWyborGry, 28, 551, 124 + 18 * 14)));
  EXPECT_TRUE(Zawiera(r, TekstNa(590 - 7, 124 + 18 * 14, "20", {11, true}, {193, 210, 191})));
}

// --- The board screen ---

TEST_F(Klatki, WierszeMenuGryWedlugFlag) {
  constexpr Lista m = Lista::Drewno_menu;
  struct Przypadek {
    const char* nazwa;
    std::function<void()> ustaw;
    Rysunki menu;  // Drewno_menu 1..14 and 28
  };
  const Rysunki glowa = {ObrazNa(m, 1, 109, 2), ObrazNa(m, 28, 109, 20)};
  const auto z = [&glowa](Rysunki reszta) {
    Rysunki r = glowa;
    r.insert(r.end(), reszta.begin(), reszta.end());
    return r;
  };
  const Przypadek przypadki[] = {
      {"none on: print and explain come on while playing", [] {},
       z({ObrazNa(m, 12, 114, 128), ObrazNa(m, 14, 114, 158)})},
      {"the explain row lit", [this] { okno.PodswietlonyWiersz = 6; },
       z({ObrazNa(m, 12, 114, 128), ObrazNa(m, 13, 114, 158)})},
      {"a lit row whatever its flag",
       [this] {
         stan().MenuOdNowa = stan().MenuNowa = stan().MenuWczytaj = true;
         okno.PodswietlonyWiersz = 4;
       },
       z({ObrazNa(m, 4, 114, 28), ObrazNa(m, 6, 114, 58), ObrazNa(m, 8, 114, 78), ObrazNa(m, 9, 114, 98),
          ObrazNa(m, 12, 114, 128), ObrazNa(m, 14, 114, 158)})},
      {"save comes on after a move",
       [this] {
         const auto r = Rozwiazanie();
         const Pole p = PustePola().front();
         Wpisz(p, r[p.x][p.y]);
       },
       z({ObrazNa(m, 10, 114, 98), ObrazNa(m, 12, 114, 128), ObrazNa(m, 14, 114, 158)})},
      {"game over keeps the flags",
       [this] {
         stan().KoniecGry = 3;
         stan().MenuZapisz = true;
       },
       z({ObrazNa(m, 10, 114, 98)})},
      {"a moving cover turns save and print off",
       [this] {
         stan().Pauza = true;
         okno.PozycjaZaslony = -445;
         stan().MenuZapisz = stan().MenuDrukuj = true;
       },
       glowa},
      {"no game menu on the selection screen", [this] { stan().EkranWyboru = 1; }, {}},
  };
  for (const Przypadek& c : przypadki) {
    Otworz(0);
    okno = StanOkna{};
    StanGry& s = stan();
    s.MenuOdNowa = s.MenuNowa = s.MenuWczytaj = s.MenuZapisz = s.MenuDrukuj = false;
    c.ustaw();
    okno.MenuRozwiniete = true;
    const Rysunki r = Klatka();
    const Rysunki menu = Wybrane(r, [](const NaPlotnie& n) {
      return n.co == NaPlotnie::Co::Obraz && n.lista == m && ((n.i >= 1 && n.i <= 14) || n.i == 28);
    });
    EXPECT_EQ(menu, Rysunki(c.menu)) << c.nazwa;
    // The open menu hides the selection frame.
    EXPECT_TRUE(Prostokaty(r).empty()) << c.nazwa;
  }
}

TEST_F(Klatki, PanelPrzyciskow) {
  using L = Lista;
  struct Przypadek {
    const char* nazwa;
    std::function<void()> ustaw;
    Rysunki panel;  // Drewno 1..18 and the pause button
  };
  const Rysunki przyciski = {ObrazNa(L::Drewno, 8, 812, 227), ObrazNa(L::Drewno, 10, 812, 307),
                             ObrazNa(L::Drewno, 12, 812, 387), ObrazNa(L::Drewno, 14, 812, 467)};
  const auto z = [&przyciski](Rysunki przed, Rysunki po) {
    przed.insert(przed.end(), przyciski.begin(), przyciski.end());
    przed.insert(przed.end(), po.begin(), po.end());
    return przed;
  };
  const Przypadek przypadki[] = {
      {"options off", [] {}, z({}, {ObrazNa(L::Drewno_dodatki, 7, 812, 604)})},
      {"options lit",
       [this] {
         gracz_().pokaz_podpowiedzi = true;
         okno.Podswietl(Region::PrzyciskPodpowiedzi, true);
         okno.Podswietl(Region::PrzyciskKonflikty, true);
         okno.Podswietl(Region::PrzyciskPauza, true);
       },
       z({ObrazNa(L::Drewno, 3, 812, 67), ObrazNa(L::Drewno, 5, 812, 147)}, {ObrazNa(L::Drewno_dodatki, 8, 812, 604)})},
      {"undo and redo",
       [this] {
         gracz_().pokaz_konflikty = true;
         Wpisz(PustePola()[0], 1);
         Wpisz(PustePola()[1], 2);
         gra->Cofnij();
         okno.Podswietl(Region::PrzyciskCofnij, true);
       },
       z({ObrazNa(L::Drewno, 4, 812, 147)}, {ObrazNa(L::Drewno, 16, 812, 547), ObrazNa(L::Drewno, 17, 917, 547),
                                             ObrazNa(L::Drewno_dodatki, 7, 812, 604)})},
      {"game over", [this] { stan().KoniecGry = 3; }, {}},
  };
  for (const Przypadek& c : przypadki) {
    Otworz(0);
    okno = StanOkna{};
    gracz_().pokaz_podpowiedzi = gracz_().pokaz_konflikty = false;
    c.ustaw();
    const Rysunki r = Klatka();
    Rysunki panel = ObrazyZ(r, L::Drewno, 1, 18);
    for (const NaPlotnie& n : ObrazyZ(r, L::Drewno_dodatki, 7, 10)) panel.push_back(n);
    EXPECT_EQ(panel, Rysunki(c.panel)) << c.nazwa;
  }
}

TEST_F(Klatki, TloIEtykietyPlanszyWedlugRodzaju) {
  struct Przypadek {
    int rodzaj, trudnosc, nr;
    NaPlotnie tlo;
    Rysunki etykiety;
  };
  const Czcionka f{11, true};
  const Kolor k{65, 4, 0};
  // The recording canvas counts bytes: "ŁATWY" and "TRUDNY" are 42 pixels wide, "ŚREDNI" 49.
  const Przypadek przypadki[] = {
      {1,
       0,
       2,
       ObrazNa(Lista::Drewno, 0, 0, 0),
       {TekstNa(159 - 21, 706, "ŁATWY", f, k), TekstNa(646 - 3, 706, "3", f, k)}},
      {7,
       1,
       0,
       ObrazNa(Lista::Drewno_double, 0, 0, 0),
       {TekstNa(105 - 24, 703, "ŚREDNI", f, k), TekstNa(201 - 14, 703, "1002", f, k)}},
      {8,
       2,
       0,
       ObrazNa(Lista::Drewno_trio, 0, 0, 0),
       {TekstNa(105 - 21, 703, "TRUDNY", f, k), TekstNa(202 - 14, 703, "2003", f, k)}},
      {9,
       2,
       1,
       ObrazNa(Lista::Drewno_trio, 1, 0, 0),
       {TekstNa(157 - 21, 391, "TRUDNY", f, k), TekstNa(655 - 10, 391, "202", f, k)}},
      {10,
       0,
       0,
       ObrazNa(Lista::Drewno_trio, 2, 0, 0),
       {TekstNa(129 - 21, 658, "ŁATWY", f, k), TekstNa(677 - 3, 658, "1", f, k)}},
  };
  for (const Przypadek& c : przypadki) {
    Wybierz(c.rodzaj, c.trudnosc);
    ASSERT_TRUE(gra->OtworzNowaGre(c.nr));
    const Rysunki r = Klatka();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.front(), c.tlo) << "kind " << c.rodzaj;
    EXPECT_EQ(Teksty(r), Rysunki(c.etykiety)) << "kind " << c.rodzaj;
  }
}

// The digit panel opened beside a cell near the clock lies over the clock
// and the labels: nothing on the board is drawn after it.
TEST_F(Klatki, PanelCyfrNadZegaremIEtykietami) {
  struct Przypadek {
    int rodzaj;
    Pole pole;
    bool kandydaci;  // the value part alone
  };
  const Przypadek przypadki[] = {
      {1, {8, 8}, false}, {1, {8, 8}, true}, {9, {20, 20}, false}, {9, {20, 20}, true}};
  const auto zPanelu = [](const NaPlotnie& n) {
    return n.co == NaPlotnie::Co::Obraz && n.lista == Lista::Drewno_dodatki && n.i >= dodatki::PanelCyfr &&
           n.i < dodatki::PanelCyfr + 33;
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(testing::Message() << "kind " << c.rodzaj << (c.kandydaci ? ", candidates" : ", notes"));
    Wybierz(c.rodzaj, 0);
    ASSERT_TRUE(gra->OtworzNowaGre(0));
    okno = StanOkna{};
    gracz_().pokaz_podpowiedzi = c.kandydaci;
    gracz_().wyswietl_czas = 0;
    stan().CzasSesji = 3725;  // 1:02:05, every part of the clock shown
    ASSERT_EQ(model().Stale[c.pole.x][c.pole.y], 0);
    OtworzPanelCyfr(*gra, okno, c.pole);
    const Rysunki r = Klatka();
    const auto pierwszy = std::find_if(r.begin(), r.end(), zPanelu);
    ASSERT_NE(pierwszy, r.end());
    EXPECT_TRUE(std::all_of(pierwszy, r.end(), zPanelu));
    // The clock's mode sign lies inside the panel's area, drawn before it, as
    // are the hours and the board's labels.
    const Rysunki pod(r.begin(), pierwszy);
    const int dol = okno.PanelCyfrY + (c.kandydaci ? 110 : 217);
    EXPECT_TRUE(Zawiera(pod, ObrazNa(Lista::Drewno_dodatki, 25, 830, 662)));
    EXPECT_TRUE(okno.PanelCyfrX <= 830 && 830 <= okno.PanelCyfrX + 218 && okno.PanelCyfrY <= 662 && 662 <= dol)
        << "panel at " << okno.PanelCyfrX << ", " << okno.PanelCyfrY;
    EXPECT_EQ(Teksty(pod).size(), 3u);
  }
}

// --- The frame as a whole ---

TEST_F(Klatki, UtraconaPowierzchniaNieLiczySekundIZachowujeZadania) {
  Otworz(0);
  Klatka();
  ZatrzymajLicznik();
  const auto rozw = Rozwiazanie();
  const int x = stan().ZaznaczoneX, y = stan().ZaznaczoneY;
  ASSERT_EQ(model().Plansza[x][y], 0);
  const int v = rozw[x][y];
  okno.ZadanieCyfry = static_cast<std::uint16_t>(1u << v);

  p.gotowe = false;
  for (int n = 0; n < 100; ++n) {
    zegar.teraz += 100;
    EXPECT_TRUE(Klatka().empty());
  }
  EXPECT_FALSE(okno.PowierzchniaGotowa);
  EXPECT_EQ(stan().CzasSesji, 0);
  EXPECT_EQ(okno.ZadanieCyfry, 1u << v);
  EXPECT_EQ(model().Plansza[x][y], 0);

  p.gotowe = true;
  EXPECT_FALSE(Klatka().empty());
  EXPECT_TRUE(okno.PowierzchniaGotowa);
  EXPECT_EQ(model().Plansza[x][y], v);
  EXPECT_EQ(okno.ZadanieCyfry, 0);
  EXPECT_EQ(stan().CzasKlatki, zegar.teraz);
}

// The open game menu keeps the keys from the board: the frame drops their
// requests unapplied.
TEST_F(Klatki, OtwarteMenuGryZatrzymujeKlawisze) {
  Otworz(0);
  const Pole p{stan().ZaznaczoneX, stan().ZaznaczoneY};
  ASSERT_EQ(model().Plansza[p.x][p.y], 0);
  okno.MenuRozwiniete = true;
  okno.ZadanieCyfry = 1u << 9;
  okno.ZadanieKlawisza = 1u << static_cast<int>(Kierunek::Prawo);
  EXPECT_FALSE(Klatka().empty());
  EXPECT_EQ(model().Plansza[p.x][p.y], 0);
  EXPECT_EQ((Pole{stan().ZaznaczoneX, stan().ZaznaczoneY}), p);
  EXPECT_EQ(okno.ZadanieCyfry, 0);
  EXPECT_EQ(okno.ZadanieKlawisza, 0);
  okno.MenuRozwiniete = false;
  okno.ZadanieCyfry = 1u << 9;
  Klatka();
  EXPECT_EQ(model().Plansza[p.x][p.y], 9);
}

// The last digit from the keyboard when the success cannot be written:
// "BRAWO", then the write error, both left in the outbox by the frame's key
// step, which opens no box, and the frame still draws; the window shows
// them after the frame, in that order.
TEST_F(Klatki, KlawiszKonczacyGreMowiBrawoPotemBladZapisu) {
  Otworz(0);
  const auto r = Rozwiazanie();
  auto puste = PustePola();
  const Pole ostatnie = puste.back();
  puste.pop_back();
  for (const Pole& q : puste) Wpisz(q, r[q.x][q.y]);
  gra->Zaznacz(ostatnie);
  const auto plik = foldery.Danych / "Gra" / "gra1.xml";
  std::filesystem::remove(plik);
  std::filesystem::create_directory(plik);

  okno.ZadanieCyfry = static_cast<std::uint16_t>(1u << r[ostatnie.x][ostatnie.y]);
  EXPECT_FALSE(Klatka().empty());
  EXPECT_TRUE(rozmowa.komunikaty.empty());
  ASSERT_EQ(gra->skrzynka().Wpisy().size(), 2u);
  ASSERT_EQ(Powiedziane().komunikaty.size(), 2u);
  EXPECT_EQ(rozmowa.komunikaty[0], (RozmowaNagrywajaca::Komunikat{std::string(teksty::Brawo), ZnakBrak}));
  EXPECT_EQ(rozmowa.komunikaty[1].znak, ZnakBlad);
  EXPECT_NE(rozmowa.komunikaty[1].tekst.find("gra1.xml"), std::string::npos) << rozmowa.komunikaty[1].tekst;
  EXPECT_EQ(stan().KoniecGry, KoniecGryKoniec);

  Klatka();
  EXPECT_EQ(Powiedziane().komunikaty.size(), 2u);
}

// A canvas that fails on one image.
struct PlotnoZBledem : PlotnoNagrywajace {
  NaPlotnie bledny;
  void Obraz(Lista l, int i, int x, int y) override {
    if (ObrazNa(l, i, x, y) == bledny) throw std::out_of_range("no such image");
    PlotnoNagrywajace::Obraz(l, i, x, y);
  }
};

TEST_F(Klatki, WyjatekKonczyKlatkeBezJejKonca) {
  Otworz(0);
  Klatka();
  const std::int64_t czasKlatki = stan().CzasKlatki;
  zegar.teraz += 30;
  okno.ZadanieKlawisza = 1u << static_cast<int>(Kierunek::Dol);
  const Pole przed{stan().ZaznaczoneX, stan().ZaznaczoneY};

  PlotnoZBledem zly;
  zly.bledny = ObrazNa(Lista::Drewno_dodatki, 25, 830, 662);  // the clock's mode sign
  EXPECT_NO_THROW(tarsel::Klatka(*gra, okno, zly, teraz));
  ASSERT_FALSE(zly.rysunki.empty());
  EXPECT_TRUE(Teksty(zly.rysunki).empty());
  EXPECT_TRUE(Prostokaty(zly.rysunki).empty());
  // The move was made before the drawing failed, and made once: its request
  // was taken, the next frame does not move again.
  const Pole po{stan().ZaznaczoneX, stan().ZaznaczoneY};
  EXPECT_NE(po, przed);
  EXPECT_EQ(okno.ZadanieKlawisza, 0);
  EXPECT_EQ(stan().CzasKlatki, czasKlatki);

  Klatka();
  EXPECT_EQ((Pole{stan().ZaznaczoneX, stan().ZaznaczoneY}), po);
  EXPECT_EQ(stan().CzasKlatki, zegar.teraz);
}

}  // namespace
}  // namespace tarsel
