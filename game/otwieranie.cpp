// Opening a board as a new or saved game, reloading it, starting again and
// leaving for the selection screen.
#include <memory>
#include <string>

#include "board/nawigacja.h"
#include "board/rodzaje.h"
#include "game/gra.h"
#include "game/nauczyciel.h"
#include "game/teksty.h"

namespace tarsel {

// The board file of the kind and its saved-games file, repaired when
// missing or damaged. A board file that does not open was reported by the
// loader; the kind then stays unloaded.
bool Gra::OtworzPlikiRodzaju() {
  const std::string n = std::to_string(stan_.Rodzaj);
  stan_.RodzajWczytany = 0;
  if (plikPlansz_.OtworzPlikPlansz(foldery_.Programu, "plansza" + n + ".xml", doSkrzynki_) != Otwarty) return false;
  const StatusOtwarcia status = plikZapisow_.OtworzPlikZapisow(foldery_, "gra_tl" + n + ".xml");
  plikZapisow_.NaprawPlikZapisow(foldery_, stan_.Rodzaj, status);
  PowiedzOOdlozonych(plikZapisow_.WezOdlozone());
  stan_.RodzajWczytany = stan_.Rodzaj;
  return true;
}

void Gra::WybierzPlikiRodzaju() {
  const int d = Trudnosc();
  plikPlansz_.WybierzPlansze(d == 0, d == 1, d == 2);
  plikZapisow_.WybierzZapisy(d == 0, d == 1, d == 2);
}

void Gra::UstawZaznaczenieNaPoczatku() {
  Pole p{0, 0};
  if (!model_->Zywe(p) || model_->Stale[0][0] != 0) p = NastepnePole(*model_, p);
  stan_.ZaznaczoneX = p.x;
  stan_.ZaznaczoneY = p.y;
}

// The board is read in full (and the saved position over it) before
// anything of the game changes, so a file that fails leaves the game as it
// was.
std::unique_ptr<Model> Gra::NowaPlansza(int nr, bool zapisana) {
  // The board file is read again for each board; its tree is not kept
  // through the game (about 10 MB for the kinds of several grids), whether
  // the board was read or not.
  const struct Zamknij {
    PlikPlansz& plik;
    ~Zamknij() { plik.Zamknij(); }
  } zamknij{plikPlansz_};
  if (!OtworzPlikiRodzaju()) return nullptr;
  WybierzPlikiRodzaju();
  auto nowy = std::make_unique<Model>();
  plikPlansz_.WczytajPlansze(nr, *nowy);
  if (zapisana && IDGracza() != 0) plikZapisow_.WczytajZapisanaPlansze(nr, IDGracza(), *nowy);
  return nowy;
}

void Gra::PostawPlansze(std::unique_ptr<Model> nowy) {
  nowy->BezKandydatow = model_->BezKandydatow;
  *model_ = std::move(*nowy);
  historia_.WyczyscHistorie();
  KopiujDoRozwiazania(*model_);
  solver_.Rodzaj = stan_.Rodzaj;
  solver_.PrzygotujSzukanie();
  ++stan_.PostawionePlansze;
  wyjasnienie_.reset();
  nauczyciel_.reset();
}

// The player (with the kind and difficulty in play) and the attempt are
// written before anything of the game changes: an open whose write fails
// leaves the game and the list entry as they were, and counts no attempt.
bool Gra::OtworzGre(int nr, bool zapisana) {
  if (!NaLiscie(nr)) return false;
  auto nowy = NowaPlansza(nr, zapisana);
  if (!nowy) return false;
  if (IDGracza() > 0) gracze_.ZapiszGracza(IDGracza());
  WpisListy& wpis = WczytanyWpis(nr);
  WpisListy otwarty = wpis;
  otwarty.NR_GRACZA = IDGracza();
  otwarty.IL_PROB += 1;
  plikStatystyk_.ZapiszStatystyke(nr, IDGracza(), otwarty);
  wpis = otwarty;

  UstawPolaEkranu(0, UkladRodzaju(stan_.Rodzaj));
  stan_.CzasSesji = 0;
  stan_.ZnacznikSekundy = zegar_.Teraz();
  stan_.CzasZapisuBazowy = zapisana ? wpis.CZAS_OST_ZAPIS : 0;
  stan_.CzasBazowy = wpis.CZAS;
  stan_.GraZapisana = zapisana;
  PostawPlansze(std::move(nowy));
  stan_.Pauza = false;
  UstawIDGry(nr);
  stan_.MenuZapisz = false;
  stan_.MenuDrukuj = true;
  stan_.KoniecGry = 0;
  UstawZaznaczenieNaPoczatku();
  stan_.EkranWyboru = 0;
  return true;
}

bool Gra::OtworzNowaGre(int nr) { return OtworzGre(nr, false); }
bool Gra::OtworzZapisanaGre(int nr) { return OtworzGre(nr, true); }

// The difficulty first: loading the kind builds its list at the player's
// difficulty of that kind.
void Gra::OtworzZapis(const WpisZapisu& zapis) {
  Gracz().sud_trudnosc[static_cast<std::size_t>(zapis.rodzaj)] = zapis.trudnosc;
  WybierzRodzaj(zapis.rodzaj);
  const int nr = PozycjaPlanszy(zapis.nr_planszy);
  UstawIDGry(nr >= 0 ? nr : stan_.IDGry);
  OtworzZapisanaGre(stan_.IDGry);
}

void Gra::PrzeladujPlansze() {
  auto nowy = NowaPlansza(stan_.IDGry, false);
  if (!nowy) return;
  PostawPlansze(std::move(nowy));
  stan_.KoniecGry = KoniecGryKoniec;
}

void Gra::ZacznijOdNowa() {
  if (!NaLiscie(stan_.IDGry)) return;
  PrzeniesCzas();
  stan_.CzasSesji = 0;
  // Opening writes the committed time; when it fails, it is written here.
  try {
    if (OtworzNowaGre(stan_.IDGry)) return;
  } catch (...) {
    ZapiszStatystyke();
    throw;
  }
  ZapiszStatystyke();
}

bool Gra::NiezapisaneRuchy() const { return stan_.EkranWyboru == 0 && MoznaCofnac() && stan_.WGrze(); }

void Gra::OpuscPlansze(std::string_view pytanie, std::function<void()> dalej) {
  if (stan_.EkranWyboru != 0) return dalej();
  auto opusc = [this, dalej = std::move(dalej)] {
    ZapiszCzas();
    dalej();
  };
  if (NiezapisaneRuchy())
    skrzynka_.Zapytaj(std::string(pytanie), std::move(opusc));
  else
    opusc();
}

void Gra::PrzejdzDoWyboru() { stan_.EkranWyboru = 1; }

void Gra::NowaGra() {
  OpuscPlansze(teksty::NowaGraBezZapisu, [this] { PrzejdzDoWyboru(); });
}

}  // namespace tarsel
