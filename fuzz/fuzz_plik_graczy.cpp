// A player file from the fuzzer, loaded and then used as the players dialog
// does: listed, sorted, made active, saved, added to and removed from. Every
// error is BladDanych, and after each step the tables stay within their
// bounds (every listed number once, in 1..MaksNumerGracza, with its record)
// and every GRACZ they were loaded from is still in the document.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/blad.h"
#include "data/foldery.h"
#include "data/gracz.h"
#include "data/plik_graczy.h"
#include "folder_w_pamieci.h"
#include "wezly_dokumentu.h"
#include "wymagaj.h"

namespace {

using tarsel::MaksLiczbaGraczy;
using tarsel::MaksNumerGracza;

std::vector<int> Numery(const tarsel::PlikGraczy& p) {
  std::vector<int> numery;
  for (int i = 0; i < p.IloscGraczy(); ++i) numery.push_back(p.ListaPomocnicza()[i].id_gracza);
  return numery;
}

void SprawdzTabele(const tarsel::PlikGraczy& p) {
  WYMAGAJ(p.IloscGraczy() >= 0 && p.IloscGraczy() <= MaksLiczbaGraczy);
  WYMAGAJ(p.IDGracza() >= 0 && p.IDGracza() <= MaksNumerGracza);
  WYMAGAJ(p.ElementyGraczy().size() >= static_cast<std::size_t>(p.IloscGraczy()));
  std::vector<bool> widziany(MaksNumerGracza + 1);
  for (int i = 0; i < p.IloscGraczy(); ++i) {
    const tarsel::TListaPomocnicza& wpis = p.ListaPomocnicza()[i];
    WYMAGAJ(tarsel::NumerGraczaWZakresie(wpis.id_gracza));
    WYMAGAJ(!widziany[wpis.id_gracza]);
    widziany[wpis.id_gracza] = true;
    WYMAGAJ(p.Gracz(wpis.id_gracza).id_gracza == wpis.id_gracza);
    WYMAGAJ(p.Gracz(wpis.id_gracza).nazwa == wpis.nazwa);
    WYMAGAJ(p.IndeksGracza(wpis.id_gracza, MaksLiczbaGraczy) == i);
    WYMAGAJ(p.CzyGraczIstnieje(wpis.nazwa, MaksLiczbaGraczy));
  }
  for (int i = p.IloscGraczy(); i < MaksLiczbaGraczy; ++i)
    WYMAGAJ(p.ListaPomocnicza()[i] == tarsel::TListaPomocnicza{});
  // The GRACZ elements the tables were loaded from are still in the document:
  // the next step writes into them or removes them.
  WYMAGAJ(WszystkieWDokumencie(p.Dokument().Korzen(), p.ElementyGraczy()));
}

// Sorting keeps the entries and orders them by their key; the bound is
// clipped, so any value is safe.
void Sortuj(tarsel::PlikGraczy& p) {
  std::vector<int> przed = Numery(p);
  p.SortujListeGraczy(-5);
  WYMAGAJ(Numery(p) == przed);
  p.SortujListeGraczy(MaksLiczbaGraczy + 5);
  for (int i = 0; i + 1 < p.IloscGraczy(); ++i)
    WYMAGAJ(p.ListaPomocnicza()[i].nazwa_uppercase <= p.ListaPomocnicza()[i + 1].nazwa_uppercase);
  std::vector<int> po = Numery(p);
  std::sort(przed.begin(), przed.end());
  std::sort(po.begin(), po.end());
  WYMAGAJ(po == przed);
}

// One step of the dialog; a data error is allowed, any other is not.
template <typename Krok>
void Wykonaj(tarsel::PlikGraczy& p, Krok krok) {
  try {
    krok();
  } catch (const tarsel::BladDanych&) {
  }
  SprawdzTabele(p);
}

int Pierwszy(const tarsel::PlikGraczy& p) {
  return p.IloscGraczy() > 0 ? p.ListaPomocnicza()[0].id_gracza : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  const FolderTymczasowy& folder = FolderWPamieci();
  static const auto plik = std::make_unique<tarsel::PlikGraczy>(
      tarsel::Foldery{folder.Sciezka() / "program", folder.Sciezka() / "dane"});
  tarsel::PlikGraczy& p = *plik;
  folder.Zapisz("dane/Dane/dane.xml", std::string_view(reinterpret_cast<const char*>(dane), rozmiar));

  if (p.OtworzPlikGraczy() != tarsel::Otwarty) {
    WYMAGAJ(p.Dokument().Pusty());
    SprawdzTabele(p);
    return 0;
  }
  try {
    const int pominiete = p.WczytajGraczy();
    WYMAGAJ(pominiete == static_cast<int>(p.ElementyGraczy().size()) - p.IloscGraczy());
  } catch (const tarsel::BladDanych&) {
    WYMAGAJ(p.IloscGraczy() == 0 && p.IDGracza() == 0 && p.ElementyGraczy().empty());
    return 0;
  }
  SprawdzTabele(p);

  Sortuj(p);
  Wykonaj(p, [&] {
    p.UstawIDGracza(Pierwszy(p));
    p.ZapiszAktywnegoGracza();
  });
  Wykonaj(p, [&] {
    const int n = Pierwszy(p);
    p.Gracz(n).skorka = p.Gracz(n).skorka == 0 ? 1 : 0;
    p.ZapiszGracza(n);
  });
  Wykonaj(p, [&] { p.DodajGracza("Nowy gracz"); });
  Wykonaj(p, [&] {
    p.UstawIDGracza(Pierwszy(p));
    p.ZapiszAktywnegoGracza();
    p.UsunGracza(Pierwszy(p), 0);
  });
  Sortuj(p);
  return 0;
}
