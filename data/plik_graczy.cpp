/*
 * Keeps the player file's XML document and the tables loaded from it in step. WczytajTabele fills
 * the tables from the GRACZ elements Przejrzyj accepts and remembers each player's source element
 * in zrodla_, so saving and removing act on that element. Methods that change the document reload
 * or empty the tables afterwards. Repairs move an unreadable file aside, record it in odlozone_
 * and write a new file whose NR_GRACZ_OSTATNI comes from the statistics files.
 */
#include "data/plik_graczy.h"

#include <algorithm>
#include <string_view>
#include <system_error>
#include <utility>

#include "data/blad_systemu.h"
#include "data/element_gracza.h"
#include "data/nazwa_gracza.h"
#include "data/opis_bledu.h"
#include "data/pliki_gry.h"
#include "data/zapis.h"

namespace tarsel {

namespace fs = std::filesystem;

namespace {

constexpr const char* FolderPliku = "Dane";
constexpr const char* NazwaPliku = "dane.xml";

// The GRACZ elements of a player file and which of them load.
struct Przeglad {
  std::vector<pugi::xml_node> elementy;                // every GRACZ, document order
  std::vector<std::pair<int, pugi::xml_node>> gracze;  // the loaded ones with their numbers
  long long najwyzszy = 0;                             // highest NR_GRACZA of any GRACZ, or 0
};

// A GRACZ loads when its number fits the table, is not taken by an earlier
// GRACZ and the list has room.
Przeglad Przejrzyj(pugi::xml_node korzen) {
  Przeglad p;
  if (!korzen) return p;
  for (const pugi::xpath_node& w : WybierzWezly(korzen, ".//GRACZ")) p.elementy.push_back(w.node());
  // Indexed directly by player number, hence one slot more than MaksNumerGracza.
  std::vector<bool> zajety(MaksNumerGracza + 1);
  for (std::size_t i = 0; i < p.elementy.size(); ++i) {
    const pugi::xml_node g = p.elementy[i];
    // The element's position (1-based) is put in front of the error, since its number cannot be
    // read.
    const int n = Opisane(std::to_string(i + 1) + ". GRACZ, element NR_GRACZA",
                          [&] { return CzytajLiczbe(g, "NR_GRACZA", 0); });
    // The highest number counts every GRACZ, also skipped ones, so DodajGracza never reuses a
    // number still present in the document.
    p.najwyzszy = std::max<long long>(p.najwyzszy, n);
    // Example: numbers 5, 5, 20000 load only the first 5; the second repeats it and 20000 is out
    // of range.
    if (NumerGraczaWZakresie(n) && !zajety[n] && p.gracze.size() < MaksLiczbaGraczy) {
      zajety[n] = true;
      p.gracze.emplace_back(n, g);
    }
  }
  return p;
}

std::string Liczba(long long n) { return std::to_string(n); }

void SprawdzNumer(int n) {
  if (n < 0 || n > MaksNumerGracza)
    throw BladDanych("Numer gracza " + Liczba(n) + " jest poza zakresem 0.." + Liczba(MaksNumerGracza) + ".");
}

}  // namespace

PlikGraczy::PlikGraczy(Foldery foldery)
    : foldery_(std::move(foldery)),
      gracze_(MaksNumerGracza + 1),
      zrodla_(MaksNumerGracza + 1),
      lista_(MaksLiczbaGraczy) {}

fs::path PlikGraczy::SciezkaPliku() const { return foldery_.Danych / FolderPliku / NazwaPliku; }

StatusOtwarcia PlikGraczy::OtworzPlikGraczy() {
  Wyczysc();
  return OtworzPlikXml(foldery_.Danych / FolderPliku, NazwaPliku, dokument_);
}

void PlikGraczy::NaprawPlikGraczy(StatusOtwarcia status, const std::string& powod) {
  const fs::path plik = SciezkaPliku();
  // Each round repairs, then reopens; a file still not Otwarty after RundyNaprawy rounds is given
  // up.
  for (int runda = 0; status != Otwarty; ++runda) {
    if (runda == RundyNaprawy) throw BladDanych("Nie można naprawić pliku graczy " + plik.string() + ".");
    if (status == BrakPliku) {
      std::error_code blad;
      fs::create_directories(plik.parent_path(), blad);
      if (blad)
        throw BladDanych("Nie można utworzyć folderu " + plik.parent_path().string() + ": " + TekstBleduSystemu(blad) + ".");
      // When only the folder was missing, the existing file is kept and just reopened.
      if (!fs::exists(plik, blad)) {
        UtworzPlikGraczy();
        ZapiszPlikGraczy();
      }
    } else {
      UtworzPlikGraczy();  // first, so a failure leaves the damaged file in place
      if (fs::path odlozony = OdlozUszkodzony(plik); !odlozony.empty())
        odlozone_.push_back({plik, odlozony, powod.empty() || runda > 0 ? PowodNieXml : powod});
      ZapiszPlikGraczy();
    }
    status = OtworzPlikGraczy();
  }
}

void PlikGraczy::UtworzPlikGraczy() {
  // New players start above every number the statistics files hold.
  const int najwyzszy = NajwyzszyNumerGracza();
  Wyczysc();
  dokument_.Drzewo().reset();
  const pugi::xml_node dane = dokument_.Drzewo().append_child("ROOT").append_child("DANE");
  ZapiszLiczbe(dane, "NR_GRACZ_AKTYWNY", 0);
  ZapiszLiczbe(dane, "NR_GRACZ_OSTATNI", najwyzszy);
}

int PlikGraczy::NajwyzszyNumerGracza() const {
  int najwyzszy = 0;
  for (int k = 1; k <= LiczbaRodzajow; ++k) {
    const std::string nazwa = "gra" + std::to_string(k) + ".xml";
    DokumentStatystyk statystyki;
    if (OtworzPlikXml(foldery_.Danych / "Gra", nazwa, statystyki) != Otwarty) continue;
    // Elements numbered 0 are skipped by the query and never raise the maximum.
    for (const pugi::xpath_node& w : WybierzWezly(statystyki.Korzen(), "//GRACZ[not(NR_GRACZA=0)]")) {
      try {
        najwyzszy = std::max(najwyzszy, CzytajLiczbe(w.node(), "NR_GRACZA", 0));
      } catch (const BladDanych&) {
        // an unreadable number gives no number; that file is kept aside when its kind is played
      }
    }
  }
  return najwyzszy;
}

void PlikGraczy::ZapiszPlikGraczy() const {
  // Korzen throws on an empty document, so nothing is written then.
  Korzen();  // an empty document is never written
  ZapiszDokument(dokument_, SciezkaPliku());
}

int PlikGraczy::OtworzIWczytajGraczy() {
  NaprawPlikGraczy(OtworzPlikGraczy());
  try {
    return WczytajTabele();
  } catch (const BladDanych& b) {
    // Kept aside as it is; in its place the same file with the unreadable
    // numbers emptied, so that every player stays.
    const fs::path plik = SciezkaPliku();
    // The reason names the first unreadable number when one is found, else the loader's own
    // message.
    const pugi::xml_node zla = PierwszaNieczytelnaLiczba(dokument_.Korzen(), LiczbaPlikuGraczy);
    const std::string powod = zla ? OpisNieczytelnejLiczby(zla) : b.what();
    WyczyscNieczytelneLiczby(dokument_.Korzen(), LiczbaPlikuGraczy);
    const fs::path odlozony = OdlozUszkodzony(plik);
    odlozone_.push_back({plik, odlozony, powod, true});
    ZapiszPlikGraczy();
  }
  // Second load from the cleaned document; if it still fails, the file is treated as damaged and
  // replaced by a new one.
  try {
    return WczytajTabele();
  } catch (const BladDanych& b) {
    NaprawPlikGraczy(UszkodzonyPlik, b.what());
    // WczytajGraczy here puts the file name in front of any error from the new file.
    return WczytajGraczy();
  }
}

int PlikGraczy::WczytajGraczy() {
  return Opisane("Plik graczy " + SciezkaPliku().string(), [&] { return WczytajTabele(); });
}

int PlikGraczy::WczytajTabele() {
  // Emptied first, so entries from an earlier load never mix with this one.
  Wyczysc();
  try {
    const pugi::xml_node korzen = dokument_.Korzen();
    const int aktywny =
        Opisane("element NR_GRACZ_AKTYWNY", [&] { return CzytajLiczbe(korzen, "NR_GRACZ_AKTYWNY", 0); });
    Przeglad p = Przejrzyj(korzen);
    for (const auto& [n, g] : p.gracze) {
      // g by value: clang 14 cannot capture a structured binding.
      TGracz gracz = Opisane("gracz " + Liczba(n), [&, g = g] { return CzytajElementGracza(g); });
      // Przejrzyj passes at most MaksLiczbaGraczy players, so iloscGraczy_ stays inside lista_.
      lista_[iloscGraczy_++] = {n, gracz.nazwa, KluczSortowania(gracz.nazwa)};
      gracze_[n] = std::move(gracz);
      zrodla_[n] = g;
    }
    idGracza_ = NumerGraczaWZakresie(aktywny) ? aktywny : 0;
    elementy_ = std::move(p.elementy);
  } catch (...) {
    Wyczysc();
    throw;
  }
  // Example: 5 GRACZ elements with 3 loaded returns 2.
  return static_cast<int>(elementy_.size()) - iloscGraczy_;
}

void PlikGraczy::ZapiszGracza(int n) {
  if (NumerGraczaWZakresie(n) && zrodla_[n]) {
    // A copy, so NR_GRACZA is written as n whatever id_gracza the table holds.
    TGracz gracz = gracze_[n];
    gracz.id_gracza = n;
    ZapiszElementGracza(zrodla_[n], gracz);
  }
  ZapiszPlikGraczy();
  // Reloading rebuilds every table from the saved document.
  WczytajGraczy();
}

void PlikGraczy::DodajGracza(const std::string& nazwa) {
  pugi::xml_node korzen = Korzen();
  const std::string plik = "Plik graczy " + SciezkaPliku().string();
  const Przeglad p = Opisane(plik, [&] { return Przejrzyj(korzen); });
  if (p.gracze.size() >= MaksLiczbaGraczy)
    throw BladDanych("Nie można dodać gracza: lista mieści najwyżej " + Liczba(MaksLiczbaGraczy) +
                     " graczy.");
  const long long ostatni = Opisane(plik + ", element NR_GRACZ_OSTATNI",
                                    [&] { return CzytajLiczbe(korzen, "NR_GRACZ_OSTATNI", 0); });
  // Example: OSTATNI 40 and highest 30 gives 41; OSTATNI 12 and highest 30 gives 30 + 10 + 1 = 41.
  const long long n = (ostatni < p.najwyzszy ? p.najwyzszy + 10 : ostatni) + 1;
  // Checked before anything is appended, so a refusal leaves the document unchanged.
  if (n > MaksNumerGracza)
    throw BladDanych("Nie można dodać gracza: jego numer (" + Liczba(n) + ") przekroczyłby " +
                     Liczba(MaksNumerGracza) + ".");

  TGracz nowy;
  nowy.id_gracza = static_cast<int>(n);
  nowy.nazwa = nazwa;
  nowy.ost_rodz_sud = 1;
  const pugi::xml_node g = korzen.append_child("GRACZ");
  ZapiszLiczbe(korzen, "NR_GRACZ_AKTYWNY", nowy.id_gracza);
  ZapiszLiczbe(korzen, "NR_GRACZ_OSTATNI", nowy.id_gracza);
  ZapiszElementGracza(g, nowy);
  WczytajGraczy();
}

void PlikGraczy::UsunGracza(int n, int nowyAktywny) {
  // Checked first, so a refused number changes nothing.
  SprawdzNumer(nowyAktywny);
  if (NumerGraczaWZakresie(n) && zrodla_[n]) {
    const pugi::xml_node g = zrodla_[n];
    g.parent().remove_child(g);
    ZapiszLiczbe(Korzen(), "NR_GRACZ_AKTYWNY", nowyAktywny);
  }
  WczytajGraczy();
}

void PlikGraczy::ZapiszAktywnegoGracza() {
  const pugi::xml_node korzen = Korzen();
  // The number replaces everything below its element: a GRACZ held there
  // goes with it, and the tables must not keep it.
  const bool zabieraGraczy = PierwszyPotomek(PierwszyPotomek(korzen, "NR_GRACZ_AKTYWNY"), "GRACZ");
  ZapiszLiczbe(korzen, "NR_GRACZ_AKTYWNY", idGracza_);
  if (zabieraGraczy) WczytajGraczy();
}

bool PlikGraczy::CzyGraczIstnieje(const std::string& nazwa, int ostatni) const {
  const std::u16string szukana = WielkieLitery(nazwa);
  // Ostatni clips the bound; with no players it is -1 and the loop does not run.
  for (int i = 0; i <= Ostatni(ostatni); ++i)
    if (WielkieLitery(lista_[i].nazwa) == szukana) return true;
  return false;
}

bool PlikGraczy::JestGraczem(int n) const {
  return std::any_of(lista_.begin(), lista_.begin() + iloscGraczy_,
                     [n](const TListaPomocnicza& g) { return g.id_gracza == n; });
}

int PlikGraczy::IndeksGracza(int n, int ostatni) const {
  for (int i = 0; i <= Ostatni(ostatni); ++i)
    if (lista_[i].id_gracza == n) return i;
  return 0;
}

void PlikGraczy::SortujListeGraczy(int ostatni) {
  const int k = Ostatni(ostatni);
  // k passes over adjacent pairs sort k + 1 entries; strict > keeps equal keys in their order.
  for (int przebieg = 0; przebieg < k; ++przebieg)
    for (int i = 0; i < k; ++i)
      if (lista_[i].nazwa_uppercase > lista_[i + 1].nazwa_uppercase) std::swap(lista_[i], lista_[i + 1]);
}

TGracz& PlikGraczy::Gracz(int n) {
  // Checked before indexing; 0 is valid and names no player.
  SprawdzNumer(n);
  return gracze_[n];
}

const TGracz& PlikGraczy::Gracz(int n) const {
  SprawdzNumer(n);
  return gracze_[n];
}

void PlikGraczy::UstawIDGracza(int n) {
  SprawdzNumer(n);
  idGracza_ = n;
}

void PlikGraczy::Wyczysc() {
  std::fill(gracze_.begin(), gracze_.end(), TGracz{});
  std::fill(zrodla_.begin(), zrodla_.end(), pugi::xml_node());
  std::fill(lista_.begin(), lista_.end(), TListaPomocnicza{});
  iloscGraczy_ = 0;
  idGracza_ = 0;
  elementy_.clear();
}

pugi::xml_node PlikGraczy::Korzen() const {
  if (dokument_.Pusty()) throw BladDanych("Plik graczy nie jest otwarty.");
  return dokument_.Korzen();
}

// Example: ostatni 50 with 3 players gives 2; no players gives -1.
int PlikGraczy::Ostatni(int ostatni) const { return std::min(ostatni, iloscGraczy_ - 1); }

}  // namespace tarsel
