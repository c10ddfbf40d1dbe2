// A record file of kind 1 from the fuzzer, Gra/gra1.xml, read by every
// reader of the record files: the board list window (statistics), the random
// draw, the saved positions and the list of saved games (kinds 2..10 hold no
// board). A file that opens has every number readable, so the list readers
// never fail on it; every other error is BladDanych; lists and results stay within their
// bounds; a saved position that fails to load leaves the model as it was,
// one that loads gives digits 0..9 and keeps the givens. Writing a record
// (saved to memory) keeps every selected board in the document.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "board/model.h"
#include "board/rodzaje.h"
#include "data/blad.h"
#include "data/foldery.h"
#include "data/lista_plansz.h"
#include "data/lista_zapisow.h"
#include "data/losowanie.h"
#include "data/statystyki.h"
#include "data/zapisy.h"
#include "folder_w_pamieci.h"
#include "wezly_dokumentu.h"
#include "wymagaj.h"

namespace {

using namespace tarsel;

constexpr std::array Gracze = {0, 3, 12};
constexpr int NajwiecejPozycji = 40;  // saved positions tried per input

const Foldery& FolderyFuzzera() {
  static const Foldery foldery = [] {
    const FolderTymczasowy& folder = FolderWPamieci();
    for (int rodzaj = 2; rodzaj <= LiczbaRodzajow; ++rodzaj)
      folder.Zapisz("dane/Gra/gra" + std::to_string(rodzaj) + ".xml", "<PLANSZE/>");
    return Foldery{folder.Sciezka() / "program", folder.Sciezka() / "dane"};
  }();
  return foldery;
}

// Entries past koniec were never read.
void SprawdzListePlansz(const ListaPlansz& lista, int koniec) {
  for (int p = std::max(koniec + 1, 0); p < PozycjiListy; ++p) WYMAGAJ(lista[p] == WpisListy{});
}

void OknaListy(const PlikStatystyk& plik) {
  static ListaPlansz lista;
  const int koniec = plik.LiczbaWybranych() - 1;
  for (const int gracz : Gracze) {
    WyczyscListePlansz(lista, PozycjiListy - 1);
    // A file that opened has every number readable: no window fails.
    for (const int pierwsza : {-3, 0, 9, koniec, koniec + 20}) WypelnijListePlansz(plik, lista, gracz, pierwsza, koniec);
    SprawdzListePlansz(lista, koniec);
  }
  bool odrzucony = false;
  try {
    WypelnijListePlansz(plik, lista, 3, 0, koniec + 1);
  } catch (const BladDanych&) {
    odrzucony = true;
  }
  WYMAGAJ(odrzucony);
}

// A draw gives a selected position or one of the two answers; a draw whose
// random number falls outside the range throws.
void Losowania(const PlikStatystyk& plik, bool latwy, bool sredni, bool trudny) {
  const WarunkiLosowania wszystkie{true, true, true, true};
  for (const int gracz : Gracze)
    for (const WarunkiLosowania& warunki : {WarunkiLosowania{}, wszystkie})
      for (const int biezacy : {0, 11})
        for (const bool poza : {false, true}) {
          bool losowano = false;
          LosowanieZFunkcji los([&](int n) {
            losowano = true;
            return poza ? n : n - 1;
          });
          try {
            const int wynik = LosujPlansze(plik, gracz, warunki, latwy, sredni, trudny, biezacy, los);
            WYMAGAJ(!(poza && losowano));
            WYMAGAJ(wynik == JedynaBiezaca || wynik == BrakPlanszy ||
                    (wynik >= 0 && wynik < plik.LiczbaWybranych()));
          } catch (const BladDanych&) {
          }
        }
}

void Statystyki(const Foldery& foldery) {
  static const auto plik = std::make_unique<PlikStatystyk>();
  if (plik->OtworzPlikStatystyk(foldery, "gra1.xml") != Otwarty) return;
  for (int wybor = 0; wybor < 8; ++wybor) {
    const bool latwy = wybor & 1, sredni = wybor & 2, trudny = wybor & 4;
    try {
      plik->WybierzStatystyki(latwy, sredni, trudny);
    } catch (const BladDanych&) {
      continue;
    }
    WYMAGAJ(plik->LiczbaWybranych() <= PozycjiListy);
    OknaListy(*plik);
    Losowania(*plik, latwy, sredni, trudny);
  }
  // A finished game's counters written into the first board; the selection
  // stays readable.
  plik->WybierzStatystyki(true, true, true);
  if (plik->LiczbaWybranych() == 0) return;
  WpisListy wpis;
  wpis.CZAS = 95;
  wpis.IL_PROB = 1;
  wpis.IL_SUKCESOW = 1;
  try {
    plik->ZapiszStatystyke(0, 3, wpis);
  } catch (const BladDanych&) {
  }
  WYMAGAJ(WszystkieWDokumencie(plik->Dokument().Korzen(), plik->Wybrane()));
  OknaListy(*plik);
}

// Givens at (0,0) and (4,1), a digit typed at (2,2).
const Model& ModelStartowy() {
  static const auto m = [] {
    auto m = std::make_unique<Model>();
    WyczyscPlansze(*m);
    m->Plansza[0][0] = 5;
    m->Stale[0][0] = 1;
    m->Plansza[4][1] = 7;
    m->Stale[4][1] = 1;
    m->Plansza[2][2] = 4;
    m->Notatki[3][3] = "12";
    return m;
  }();
  return *m;
}

void WczytajZapisane(const PlikZapisow& plik) {
  const Model& start = ModelStartowy();
  static const auto m = std::make_unique<Model>();
  const int ostatnia = std::min(plik.LiczbaWybranych(), NajwiecejPozycji);
  for (const int gracz : Gracze)
    for (int pozycja = -1; pozycja <= ostatnia; ++pozycja) {
      *m = start;
      try {
        plik.WczytajZapisanaPlansze(pozycja, gracz, *m);
        WYMAGAJ(pozycja >= 0 && pozycja < plik.LiczbaWybranych());
        WYMAGAJ(m->Stale == start.Stale);
        for (int x = 0; x < Bok; ++x)
          for (int y = 0; y < Bok; ++y) {
            WYMAGAJ(m->Plansza[x][y] >= 0 && m->Plansza[x][y] <= 9);
            if (start.Stale[x][y] != 0) WYMAGAJ(m->Plansza[x][y] == start.Plansza[x][y]);
          }
      } catch (const BladDanych&) {
        WYMAGAJ(m->Plansza == start.Plansza && m->Notatki == start.Notatki && m->Stale == start.Stale);
      }
    }
}

void Zapisy(const Foldery& foldery) {
  static const auto plik = std::make_unique<PlikZapisow>();
  if (plik->OtworzPlikZapisow(foldery, "gra1.xml") != Otwarty) return;
  plik->WybierzZapisy(true, true, true);
  WYMAGAJ(plik->LiczbaWybranych() <= PozycjiListy);
  WczytajZapisane(*plik);
  // A position saved into the first board; the selection stays readable.
  if (plik->LiczbaWybranych() == 0) return;
  try {
    plik->ZapiszPlansze(0, 3, ModelStartowy());
  } catch (const BladDanych&) {
  }
  WYMAGAJ(WszystkieWDokumencie(plik->Dokument().Korzen(), plik->Wybrane()));
  WczytajZapisane(*plik);
}

// The saved games of each player over the ten kinds.
void ListaZapisanych(const Foldery& foldery) {
  static const auto plik = std::make_unique<PlikListyZapisow>();
  static ListaZapisow lista;
  if (plik->OtworzPlikListyZapisow(foldery, "gra1.xml") != Otwarty) return;  // no repair here
  for (const int gracz : Gracze) {
    // Every file of the ten kinds opens with readable numbers: no error.
    const int razem = plik->ZbierzListeZapisow(foldery, gracz, lista);
    WYMAGAJ(razem >= 0 && razem <= PozycjiListyZapisow);
    for (int i = 0; i < PozycjiListyZapisow; ++i) {
      const WpisZapisu& w = lista[static_cast<std::size_t>(i)];
      if (i >= razem) {
        WYMAGAJ(w == WpisZapisu{});
        continue;
      }
      WYMAGAJ(w.rodzaj == 1 && w.nr_gracza == gracz && w.trudnosc >= 0 && w.trudnosc <= 2);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  const Foldery& foldery = FolderyFuzzera();
  FolderWPamieci().Zapisz("dane/Gra/gra1.xml", std::string_view(reinterpret_cast<const char*>(dane), rozmiar));
  Statystyki(foldery);
  Zapisy(foldery);
  ListaZapisanych(foldery);
  return 0;
}
