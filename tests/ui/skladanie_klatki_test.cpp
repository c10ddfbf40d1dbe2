// The surface is composed only when the frame shows something new.
#include "ui/skladanie_klatki.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <QThread>

#include "folder_tymczasowy.h"
#include "game/teksty.h"
#include "gra_testowa.h"
#include "ui/klatka.h"
#include "ui/plotno_qt.h"

namespace tarsel {
namespace {

const ZestawObrazow& Obrazy() {
  static const ZestawObrazow obrazy = ZestawObrazow::Wczytaj(TARSEL_GAME_DIR);
  return obrazy;
}

class Skladanie : public GraTestowa {
 protected:
  Skladanie() : powierzchnia(1024, 768, QImage::Format_RGB32), skladanie(powierzchnia, Obrazy()) {}

  bool Klatka(bool widoczna = true) { return skladanie.Klatka(*gra, okno, widoczna, teraz); }
  // Frames until one composes nothing; how many composed.
  int DoSpokoju() {
    int n = 0;
    while (Klatka() && n < 200) ++n;
    return n;
  }
  // No second is due at the next frame.
  void ZatrzymajLicznik() { stan().CzasKlatki = stan().ZnacznikSekundy = zegar.teraz; }
  // The frame composed from sheets decoded whole, the window's state left
  // as it is.
  QImage KlatkaZCalychArkuszy() {
    const ZestawObrazow cale = ZestawObrazow::Wczytaj(TARSEL_GAME_DIR);
    QImage wprost(1024, 768, QImage::Format_RGB32);
    SkladanieKlatki calymi(wprost, cale);
    ZatrzymajLicznik();
    StanOkna kopia = okno;
    EXPECT_TRUE(calymi.Klatka(*gra, kopia, true, teraz));
    return wprost;
  }

  QImage powierzchnia;
  SkladanieKlatki skladanie;
  StanOkna okno;
  GodzinaDnia teraz{12, 30, 0};
};

TEST_F(Skladanie, BezZmianNicSieNieSklada) {
  Wybierz();
  EXPECT_TRUE(Klatka());
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Klatka());
  Otworz(0);
  ZatrzymajLicznik();
  EXPECT_TRUE(Klatka());
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Klatka());
  EXPECT_EQ(skladanie.IleZlozonych(), 2);
}

TEST_F(Skladanie, KazdyRodzajZmianySkladaKlatke) {
  const struct {
    const char* co;
    std::function<void()> zmiana;
  } zmiany[] = {
      {"a digit", [this] { Wpisz(PustePola().front(), 5); }},
      {"a note", [this] {
         gra->Zaznacz(PustePola().back());
         gra->PrzelaczNotatke(3);
       }},
      {"the selection", [this] { gra->Zaznacz(PustePola()[3]); }},
      {"a highlight", [this] { okno.Podswietl(Region::PrzyciskSprawdz, true); }},
      {"the digit panel", [this] { okno.PanelCyfrWidoczny = true; }},
      {"the clock's value", [this] { stan().CzasKlatki = stan().ZnacznikSekundy + 1000; }},  // a second is due
      {"the time of day", [this] {
         gra->Gracz().wyswietl_czas = 2;
         ZatrzymajLicznik();
       }},
      {"the blinking colon", [this] { teraz.sekunda = 1; }},
      {"the game menu", [this] { okno.MenuRozwiniete = true; }},
  };
  Otworz(0);
  gra->Gracz().wyswietl_czas = 2;
  ZatrzymajLicznik();
  DoSpokoju();
  gra->Gracz().wyswietl_czas = 0;
  ZatrzymajLicznik();
  DoSpokoju();
  for (const auto& z : zmiany) {
    SCOPED_TRACE(z.co);
    z.zmiana();
    EXPECT_TRUE(Klatka());
    ZatrzymajLicznik();
    EXPECT_FALSE(Klatka());
  }
}

TEST_F(Skladanie, ZaslonaSkladaKazdyKrokAPotemNic) {
  Otworz(0);
  ZatrzymajLicznik();
  DoSpokoju();
  stan().Pauza = true;
  ZatrzymajLicznik();
  // The cover slides down in 57 frames, then rests.
  EXPECT_EQ(DoSpokoju(), 57);
  EXPECT_EQ(okno.PozycjaZaslony, 113);
  for (int i = 0; i < 3; ++i) {
    zegar.teraz += 1000;  // the clock stands while paused
    EXPECT_FALSE(Klatka());
  }
}

TEST_F(Skladanie, UkryteOknoNicNieSkladaAPoPokazaniuTak) {
  Wybierz();
  ASSERT_TRUE(Klatka());
  okno.PodswietlonyRodzaj = 4;
  EXPECT_FALSE(Klatka(false));
  EXPECT_FALSE(okno.PowierzchniaGotowa);
  EXPECT_TRUE(Klatka(true));
  EXPECT_EQ(skladanie.IleZlozonych(), 2);
  skladanie.Uniewaznij();
  EXPECT_TRUE(Klatka());
}

// What the surface shows is what drawing the frame straight onto it shows.
TEST_F(Skladanie, PowierzchniaJakPrzyRysowaniuWprost) {
  Otworz(0);
  Wpisz(PustePola().front(), 7);
  ZatrzymajLicznik();
  ASSERT_TRUE(Klatka());
  QImage wprost(1024, 768, QImage::Format_RGB32);
  {
    QPainter painter(&wprost);
    PlotnoQt p(painter, Obrazy());
    ZatrzymajLicznik();
    StanOkna kopia = okno;
    RysujKlatke(*gra, kopia, p, teraz);
  }
  EXPECT_TRUE(wprost == powierzchnia);
}

// A picture sheet found damaged after the start is told at a frame step,
// where a box may open, once, and the game keeps drawing the rest.
// A large sheet stays in memory only while the screen on show draws it; one
// given back is decoded again when a screen draws it and draws the same.
TEST_F(Skladanie, DuzyArkuszJestTylkoGdyEkranGoRysuje) {
  const ZestawObrazow obrazy = ZestawObrazow::Otworz(TARSEL_GAME_DIR, {});
  QImage ekran(1024, 768, QImage::Format_RGB32);
  SkladanieKlatki s(ekran, obrazy);
  const auto wZestawie = [&](std::initializer_list<Lista> sa, std::initializer_list<Lista> nie) {
    for (Lista l : sa) EXPECT_TRUE(obrazy.Zdekodowany(l)) << PlikListy(l);
    for (Lista l : nie) EXPECT_FALSE(obrazy.Zdekodowany(l)) << PlikListy(l);
  };
  Wybierz();
  ASSERT_TRUE(s.Klatka(*gra, okno, true, teraz));
  const QImage wybor = ekran.copy();
  wZestawie({Lista::DrewnoWyborGry, Lista::Drewno_dodatki, Lista::Drewno_menu},
            {Lista::Drewno, Lista::Drewno_double, Lista::Drewno_trio});

  Wybierz(9);
  ASSERT_TRUE(gra->OtworzNowaGre(0));
  ASSERT_TRUE(s.Klatka(*gra, okno, true, teraz));
  // The board's panel comes from the STANDARD layout's sheet on every kind.
  wZestawie({Lista::Drewno_trio, Lista::Drewno, Lista::Drewno_dodatki}, {Lista::DrewnoWyborGry, Lista::Drewno_double});
  // The family's sheet holds only the background of the kind in play; the
  // frame is the one the whole sheets draw.
  EXPECT_TRUE(obrazy.Wyciety(Lista::Drewno_trio));
  EXPECT_EQ(KlatkaZCalychArkuszy(), ekran);
  // An image the cut sheet lacks brings the whole sheet back, the same.
  const ListaObrazow trio = ListaObrazow::Wczytaj(std::filesystem::path(TARSEL_GAME_DIR) / PlikListy(Lista::Drewno_trio));
  for (int i = 0; i < trio.Liczba(); ++i)
    ASSERT_EQ(obrazy.Z(Lista::Drewno_trio, i).Obraz(i), trio.Obraz(i)) << "image " << i;
  EXPECT_FALSE(obrazy.Wyciety(Lista::Drewno_trio));

  gra->NowaGra();
  Wybierz();
  ASSERT_TRUE(s.Klatka(*gra, okno, true, teraz));
  wZestawie({Lista::DrewnoWyborGry, Lista::Drewno_dodatki}, {Lista::Drewno_trio, Lista::Drewno});
  EXPECT_EQ(ekran, wybor);
}

// A frame that does not wait for its sheets is not composed until they are
// decoded on their own thread; then it shows what a waiting frame shows.
TEST_F(Skladanie, KlatkaBezCzekaniaPokazujeEkranGdyArkuszeSaGotowe) {
  const ZestawObrazow obrazy = ZestawObrazow::Otworz(TARSEL_GAME_DIR, {});
  QImage ekran(1024, 768, QImage::Format_RGB32);
  SkladanieKlatki s(ekran, obrazy);
  Wybierz(9);
  ASSERT_TRUE(gra->OtworzNowaGre(0));
  EXPECT_FALSE(s.Klatka(*gra, okno, true, teraz, false));
  EXPECT_TRUE(s.CzekaNaObrazy());
  bool zlozona = false;
  for (int i = 0; i < 3000 && !zlozona; ++i) {
    QThread::msleep(10);
    ZatrzymajLicznik();
    zlozona = s.Klatka(*gra, okno, true, teraz, false);
  }
  ASSERT_TRUE(zlozona);
  EXPECT_FALSE(s.CzekaNaObrazy());
  EXPECT_TRUE(obrazy.Zdekodowany(Lista::Drewno_trio));
  EXPECT_EQ(KlatkaZCalychArkuszy(), ekran);
}

TEST_F(Skladanie, UszkodzonyArkuszJestZglaszanyRazWKrokuKlatki) {
  namespace fs = std::filesystem;
  FolderTymczasowy program;
  fs::create_directories(program.Sciezka() / "Dane");
  for (int n = 0; n < LiczbaList; ++n)
    fs::copy_file(fs::path(TARSEL_GAME_DIR) / PlikListy(static_cast<Lista>(n)),
                  program.Sciezka() / PlikListy(static_cast<Lista>(n)));
  const fs::path menu = program.Sciezka() / PlikListy(Lista::Drewno_menu);
  {
    std::fstream f(menu, std::ios::in | std::ios::out | std::ios::binary);
    std::string bajty((std::istreambuf_iterator<char>(f)), {});
    const std::size_t idat = bajty.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    f.seekp(static_cast<std::streamoff>(idat + 8));
    f.put(static_cast<char>(bajty[idat + 8] ^ 0x55));
  }
  const ZestawObrazow obrazy = ZestawObrazow::Otworz(program.Sciezka(), {});
  const QRgb tlo = qRgb(255, 0, 255);
  QImage ekran(1024, 768, QImage::Format_RGB32);
  ekran.fill(tlo);
  SkladanieKlatki s(ekran, obrazy);
  Wybierz();
  rozmowa.komunikaty.clear();
  // Found in the background or while the first frame is composed, left in
  // the outbox at a frame step (no box inside the frame): by the second at
  // the latest.
  EXPECT_TRUE(s.Klatka(*gra, okno, true, teraz));
  okno.PodswietlonyRodzaj = 4;
  EXPECT_TRUE(s.Klatka(*gra, okno, true, teraz));
  EXPECT_TRUE(rozmowa.komunikaty.empty());
  ASSERT_EQ(Powiedziane().komunikaty.size(), 1u);
  EXPECT_NE(rozmowa.komunikaty[0].tekst.find(menu.string()), std::string::npos) << rozmowa.komunikaty[0].tekst;
  EXPECT_NE(rozmowa.komunikaty[0].tekst.find(teksty::PonownieZainstaluj), std::string::npos);
  EXPECT_EQ(rozmowa.komunikaty[0].znak, ZnakBlad);
  for (int i = 0; i < 3; ++i) s.Klatka(*gra, okno, true, teraz);
  EXPECT_EQ(Powiedziane().komunikaty.size(), 1u);
  // The selection screen's other pictures are there.
  int narysowane = 0;
  for (int y = 0; y < ekran.height(); y += 8)
    for (int x = 0; x < ekran.width(); x += 8) narysowane += ekran.pixel(x, y) != tlo;
  EXPECT_GT(narysowane, 128 * 96 / 2);
}

}  // namespace
}  // namespace tarsel
