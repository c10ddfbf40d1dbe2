/*
 * Runs at start to settle an update left half done, by reading Podmiana's state from disk and
 * finishing, undoing or clearing it, and then sweeps away download and work leftovers.
 * NaprawAktualizacje's result is kept until the game is up and then passed to ZakonczAktualizacje.
 * That call confirms a new version's first start or tells the player the outcome. The
 * NotaWycofania file carries an undo done under the new program over to the old program's next
 * start.
 */
#include "online/naprawa_aktualizacji.h"

#include "data/blad.h"
#include "data/zapis.h"
#include "game/teksty.h"
#include "online/podmiana.h"
#include "online/przebieg_aktualizacji.h"

namespace tarsel {

namespace fs = std::filesystem;

namespace {

// What a download or an old update left: "sud.cab", its temporary files
// ("sud.cab.XXXXXX"), old work folders and notes (".aktualizacja-*").
bool Resztka(const std::string& nazwa) {
  // A leftover is "sud.cab" itself, "sud.cab." plus six characters (7 more in all, as in
  // "sud.cab.Ab12Cd"), or any name starting with the work name and "-".
  const std::string archiwum = NazwaArchiwum;
  return nazwa == archiwum || (nazwa.starts_with(archiwum + ".") && nazwa.size() == archiwum.size() + 7) ||
         nazwa.starts_with(std::string(Podmiana::NazwaRobocza) + "-");
}

void UsunResztki(const fs::path& folder) {
  std::error_code ec;
  std::vector<fs::path> resztki;
  // Names are collected first and removed after the listing, so the folder is not changed while it
  // is iterated; a listing error just ends the loop.
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (Resztka(it->path().filename().string())) resztki.push_back(it->path());
  for (const fs::path& r : resztki) fs::remove_all(r, ec);
  // UtrwalFolder runs only when something was removed.
  if (!resztki.empty()) UtrwalFolder(folder);
}

}  // namespace

PoprzedniaAktualizacja NaprawAktualizacje(const fs::path& folder, const std::string& program,
                                          const KrokiAktualizacji& kroki) {
  using P = PoprzedniaAktualizacja;
  Podmiana podmiana(folder, program, kroki);
  std::error_code ec;
  // The note left by an earlier undo makes this start report Wycofana, unless a swap state below
  // gives another result.
  P wynik = fs::exists(folder / NotaWycofania, ec) ? P::Wycofana : P::Brak;
  switch (podmiana.Odczytaj()) {
    case Podmiana::Stan::Brak: break;
    case Podmiana::Stan::BezPlanu: podmiana.Usun(); break;
    // A damaged plan returns at once, with leftovers untouched, so the folder is left as found.
    case Podmiana::Stan::Uszkodzona: return P::NieWycofana;
    case Podmiana::Stan::Potwierdzona:
      podmiana.Potwierdz();
      wynik = P::Dokonczona;
      break;
    case Podmiana::Stan::Zatwierdzona:
      // The attempt is marked before the new version is allowed to run. If it dies before
      // confirming, the next start sees ZatwierdzonaPoProbie. The step hook's answer is not used
      // here.
      podmiana.OznaczProbe();
      Krok(kroki, "proba");
      wynik = P::DoPotwierdzenia;
      break;
    case Podmiana::Stan::ZatwierdzonaPoProbie:
      // A start of the new version that never confirmed itself: the old
      // version comes back, and this program is the new one.
      if (!podmiana.Wycofaj()) return P::NieWycofana;
      wynik = P::UruchomPoprzednia;
      break;
    case Podmiana::Stan::Niezatwierdzona:
    case Podmiana::Stan::Wycofywana:
      if (!podmiana.Wycofaj()) return P::NieWycofana;
      wynik = P::Wycofana;
      break;
  }
  // Reached in every case except the NieWycofana returns.
  UsunResztki(folder);
  if (wynik == P::UruchomPoprzednia) {
    try {
      // Written after the sweep. A write failure is swallowed: the old version still starts, only
      // without telling the player.
      ZapiszAtomowo(folder / NotaWycofania, "");
    } catch (const BladDanych&) {
      // The old version then starts without a word.
    }
  }
  return wynik;
}

void ZakonczAktualizacje(PoprzedniaAktualizacja poprzednia, const fs::path& folder, const std::string& program,
                         Rozmowa& rozmowa) {
  using P = PoprzedniaAktualizacja;
  switch (poprzednia) {
    case P::DoPotwierdzenia:
      // If confirming fails, the player is told nothing and the first start stays unconfirmed.
      if (!Podmiana(folder, program).Potwierdz()) return;
      [[fallthrough]];
    case P::Dokonczona: rozmowa.PokazKomunikat(std::string(teksty::AktualizacjaDokonczona), ZnakSukces); break;
    case P::Wycofana: rozmowa.PokazKomunikat(std::string(teksty::AktualizacjaWycofana), ZnakBrak); break;
    case P::NieWycofana: rozmowa.PokazKomunikat(teksty::AktualizacjaNieWycofana(folder.string()), ZnakBlad); break;
    case P::Brak:
    // UruchomPoprzednia says nothing here, because the old program tells it through the note.
    case P::UruchomPoprzednia: break;
  }
}

}  // namespace tarsel
