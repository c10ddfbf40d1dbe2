// The explained step on the board screen: the key and the game menu's row
// that start and go on, the actions that end it, and the frame's drawing of
// it onto the recording canvas: the candidates as the explanation sees
// them, the frames of the pattern and of the cells it changes, the struck
// out candidates, wrong entries in red and the band with the sentence.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "okno_testowe.h"
#include "ui/indeksy.h"
#include "ui/klatka.h"
#include "ui/klawiatura.h"
#include "ui/miejsce_notatki.h"
#include "ui/plotno_nagrywajace.h"
#include "ui/rysuj_wyjasnienie.h"
#include "ui/wskaznik.h"

using namespace tarsel;

namespace {

using Rysunki = std::vector<NaPlotnie>;

bool Jest(const Rysunki& r, const NaPlotnie& n) { return std::find(r.begin(), r.end(), n) != r.end(); }

NaPlotnie ProstokatW(int x1, int y1, int x2, int y2, Kolor k) {
  NaPlotnie n;
  n.co = NaPlotnie::Co::Prostokat, n.x = x1, n.y = y1, n.x2 = x2, n.y2 = y2, n.kolor = k;
  return n;
}

int IleWKolorze(const Rysunki& r, Kolor k) {
  return static_cast<int>(std::count_if(r.begin(), r.end(), [&](const NaPlotnie& n) {
    return n.co == NaPlotnie::Co::Prostokat && n.kolor == k;
  }));
}

}  // namespace

class WyjasnienieNaEkranie : public OknoTestowe {
 protected:
  Rysunki Klatka() {
    p.rysunki.clear();
    tarsel::Klatka(*gra, okno, p, GodzinaDnia{});
    return p.rysunki;
  }
  void W() {
    KlawiszWcisniety(*gra, okno, polecenia, Qt::Key_W, Qt::NoModifier);
    ZnakWpisany(*gra, okno, polecenia, U'w', Qt::NoModifier);
  }
  void Klik(Punkt q) { MyszZwolniona(*gra, okno, polecenia, PrzyciskMyszy::Lewy, q.x, q.y); }
  const KwadratPola& Kwadrat(Pole c) { return gra->pola()[c.x][c.y]; }

  PlotnoNagrywajace p;
};

TEST_F(WyjasnienieNaEkranie, KlawiszWPokazujeKazdyInnyKonczy) {
  Otworz(0);
  W();
  ASSERT_NE(gra->wyjasnienie(), nullptr);
  const Wyjasnienie pierwsze = *gra->wyjasnienie();
  KlawiszWcisniety(*gra, okno, polecenia, Qt::Key_Control, Qt::ControlModifier);  // a modifier alone: stays
  EXPECT_NE(gra->wyjasnienie(), nullptr);
  W();  // the step taken, the next shown
  ASSERT_NE(gra->wyjasnienie(), nullptr);
  EXPECT_NE(*gra->wyjasnienie(), pierwsze);
  KlawiszWcisniety(*gra, okno, polecenia, Qt::Key_Left, Qt::NoModifier);
  EXPECT_EQ(gra->wyjasnienie(), nullptr);

  okno.MenuRozwiniete = true;  // with the game menu open the key does nothing
  W();
  EXPECT_EQ(gra->wyjasnienie(), nullptr);
  okno.MenuRozwiniete = false;
  okno.PozycjaZaslony = -200;  // nor while the cover moves
  W();
  EXPECT_EQ(gra->wyjasnienie(), nullptr);
}

// The menu's row 6 starts and goes on like the key; a click on the band
// only ends the explanation (the button under it does nothing), any other
// click ends it and does its own work.
TEST_F(WyjasnienieNaEkranie, MenuIKlikniecia) {
  Otworz(0);
  Klik(Srodek(regiony::PasekGra));
  Klik(Srodek(regiony::WierszMenuGryProstokat[regiony::WierszWyjasnij - 1]));
  EXPECT_FALSE(okno.MenuRozwiniete);
  ASSERT_NE(gra->wyjasnienie(), nullptr);
  const Pole wstawiane = gra->wyjasnienie()->wstawiane;
  Klik(Srodek(regiony::PasekGra));
  Klik(Srodek(regiony::WierszMenuGryProstokat[regiony::WierszWyjasnij - 1]));
  ASSERT_NE(gra->wyjasnienie(), nullptr);
  EXPECT_NE(model().Plansza[wstawiane.x][wstawiane.y], 0);  // taken

  ASSERT_TRUE(ObszarPasa(*gra->wyjasnienie()).Zawiera(Srodek(regiony::PrzyciskPodpowiedzi).x,
                                                     Srodek(regiony::PrzyciskPodpowiedzi).y));
  const bool podpowiedzi = gra->Gracz().pokaz_podpowiedzi;
  Klik(Srodek(regiony::PrzyciskPodpowiedzi));  // under the band
  EXPECT_EQ(gra->wyjasnienie(), nullptr);
  EXPECT_EQ(gra->Gracz().pokaz_podpowiedzi, podpowiedzi);
  Klik(Srodek(regiony::PrzyciskPodpowiedzi));  // the band gone, the button acts
  EXPECT_NE(gra->Gracz().pokaz_podpowiedzi, podpowiedzi);

  W();  // a button below the band acts at once
  ASSERT_FALSE(ObszarPasa(*gra->wyjasnienie()).Zawiera(Srodek(regiony::PrzyciskPoddaj).x,
                                                      Srodek(regiony::PrzyciskPoddaj).y));
  rozmowa.odpowiedzi.push_back(false);
  Klik(Srodek(regiony::PrzyciskPoddaj));
  EXPECT_EQ(gra->wyjasnienie(), nullptr);
  EXPECT_EQ(rozmowa.pytania.size(), 1u);

  W();
  const Pole p = PustePola().back();
  Klik(Srodek(p));
  EXPECT_EQ(gra->wyjasnienie(), nullptr);
  EXPECT_EQ(Zaznaczone(), p);
}

// A placement: the explanation's candidates in the open cells (the player's
// candidate view is off), the pattern framed blue, the cell green with its
// digit's square, the band with the technique's name.
TEST_F(WyjasnienieNaEkranie, KrokZWpisaniem) {
  Otworz(0);
  gra->Gracz().pokaz_podpowiedzi = false;
  gra->Zaznacz({-1, -1});
  const Rysunki bez = Klatka();
  W();
  const Wyjasnienie w = *gra->wyjasnienie();
  ASSERT_GE(w.wstawiane.x, 0);
  const Rysunki r = Klatka();
  const KwadratPola& k = Kwadrat(w.wstawiane);
  EXPECT_TRUE(Jest(r, ProstokatW(k.X + 1, k.Y + 1, k.X + k.Rozmiar - 1, k.Y + k.Rozmiar - 1, KolorWzoru)));
  EXPECT_TRUE(Jest(r, ProstokatW(k.X + 4, k.Y + 4, k.X + k.Rozmiar - 4, k.Y + k.Rozmiar - 4, KolorZmiany)));
  const MiejsceWPolu m = MiejsceNotatki(k.Rozmiar, w.cyfra);
  EXPECT_TRUE(Jest(r, ProstokatW(k.X + m.x - 1, k.Y + m.y - 1, k.X + m.x + m.bok + 1, k.Y + m.y + m.bok + 1,
                                 KolorZmiany)));
  // The candidates of the open cells, notes images, where there were none.
  std::set<int> indeksyNotatek;
  for (int blok = 1; blok <= 9; ++blok)
    for (int v = 1; v <= 9; ++v) indeksyNotatek.insert(IndeksSymbolu(0, blok, Wariant::Notatka, v));
  const auto notatki = [&](const Rysunki& rr) {
    return std::count_if(rr.begin(), rr.end(), [&](const NaPlotnie& n) {
      return n.co == NaPlotnie::Co::Obraz && n.lista == ObrazySymboli(1, 0) && indeksyNotatek.contains(n.i);
    });
  };
  EXPECT_EQ(notatki(bez), 0);
  int kandydatow = 0;
  for (const Pole c : PustePola()) kandydatow += LiczbaCyfr(w.kandydaci[c.x][c.y]);
  EXPECT_EQ(notatki(r), kandydatow);
  EXPECT_TRUE(Jest(r, ObrazNa(Lista::Drewno_dodatki, dodatki::PasWyjasnienia, PasX, PasY)));
  const auto tytul = std::find_if(r.begin(), r.end(), [](const NaPlotnie& n) { return n.co == NaPlotnie::Co::Tekst && n.x == PasX + 12; });
  ASSERT_NE(tytul, r.end());
  EXPECT_EQ(tytul->tekst, w.tytul);
  EXPECT_EQ(tytul->y, PasY + 12);

  gra->ZakonczWyjasnienie();
  EXPECT_EQ(IleWKolorze(Klatka(), KolorWzoru), 0);
}

// Candidates taken away are struck out where the note of each lies.
TEST_F(WyjasnienieNaEkranie, SkreslonyKandydat) {
  Wybierz(1, 1);
  ASSERT_TRUE(gra->OtworzNowaGre(0));
  for (int i = 0; i < 500; ++i) {
    W();
    ASSERT_NE(gra->wyjasnienie(), nullptr);
    if (!gra->wyjasnienie()->skreslone.empty()) break;
  }
  const Wyjasnienie w = *gra->wyjasnienie();
  ASSERT_FALSE(w.skreslone.empty());
  const Rysunki r = Klatka();
  int linii = 0;
  for (const auto& [c, cyfry] : w.skreslone) {
    const KwadratPola& k = Kwadrat(c);
    for (int v = 1; v <= 9; ++v) {
      if (!(cyfry & Bit(v))) continue;
      const MiejsceWPolu m = MiejsceNotatki(k.Rozmiar, v);
      const int y = k.Y + m.y + m.bok / 2 - 1;
      EXPECT_TRUE(Jest(r, ProstokatW(k.X + m.x - 1, y, k.X + m.x + m.bok + 1, y + 1, KolorSkreslenia)));
      linii += 2;
    }
  }
  EXPECT_EQ(IleWKolorze(r, KolorSkreslenia), linii);
  EXPECT_GT(IleWKolorze(r, KolorZmiany), 0);
}

TEST_F(WyjasnienieNaEkranie, BledneCyfryNaCzerwono) {
  Otworz(0);
  const Pole p = PustePola()[0];
  Wpisz(p, ZlaCyfra(Rozwiazanie(), p));
  W();
  const Rysunki r = Klatka();
  const KwadratPola& k = Kwadrat(p);
  for (int d = 1; d < 5; ++d)
    EXPECT_TRUE(Jest(r, ProstokatW(k.X + d, k.Y + d, k.X + k.Rozmiar - d, k.Y + k.Rozmiar - d, KolorBledu)));
  EXPECT_EQ(IleWKolorze(r, KolorBledu), 4);
  EXPECT_EQ(IleWKolorze(r, KolorWzoru), 0);
}

// The band grows with its sentence, and every line drawn lies inside it.
TEST(PasWyjasnienia, RosnieZeZdaniemIMiesciJe) {
  std::string zdanie;
  int poprzedni = 0;
  for (const int slow : {5, 30, 60, 110}) {
    zdanie.clear();
    for (int i = 0; i < slow; ++i) zdanie += "(13,21), ";
    Wyjasnienie w;
    w.tytul = "Łańcuch XY";
    w.tekst = zdanie;
    const int k = RozmiarPasa(w);
    EXPECT_GE(k, poprzedni) << slow;
    poprzedni = k;
    PlotnoNagrywajace p;
    p.szerokoscZnaku = 6;
    RysujWyjasnienie(w, PolaEkranu{}, p);
    const Prostokat pas = ObszarPasa(w);
    EXPECT_TRUE(Jest(p.rysunki, ObrazNa(Lista::Drewno_dodatki, dodatki::PasWyjasnienia + k, pas.x1, pas.y1)));
    int pol = 0;
    for (const NaPlotnie& n : p.rysunki)
      if (n.co == NaPlotnie::Co::Tekst) {
        EXPECT_TRUE(pas.Zawiera(n.x, n.y) && pas.Zawiera(n.x + p.SzerokoscTekstu(n.tekst, {}), n.y + 16)) << slow;
        for (std::size_t i = n.tekst.find("(13"); i != std::string::npos; i = n.tekst.find("(13", i + 1)) ++pol;
      }
    if (k < 2) {
      EXPECT_EQ(pol, slow);  // nothing cut off
    }
  }
  EXPECT_EQ(poprzedni, 2);
}

// The sentence is wrapped to the band's width, never through a word.
TEST(ZawijanieZdania, SlowaWLiniachNieSzerszych) {
  PlotnoNagrywajace p;  // every character 7 pixels
  const auto linie = Zawin(p, "ala ma kota i psa oraz trzy bardzo duze slonie", Czcionka{}, 70);
  EXPECT_EQ(linie, (std::vector<std::string>{"ala ma", "kota i psa", "oraz trzy", "bardzo", "duze", "slonie"}));
  EXPECT_EQ(Zawin(p, "", Czcionka{}, 70), std::vector<std::string>{});
}
