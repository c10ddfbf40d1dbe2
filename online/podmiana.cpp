/*
 * Carries out an update journal in the work folder. Przygotuj makes the work folder with nowe/ and
 * stare/. After unpacking, UtrwalNowe, ZrobKopieProgramu and Zaplanuj run in turn, and Zaplanuj
 * writes the plan before Przenies touches the game folder. Wycofaj, Odczytaj and Potwierdz reload
 * plan_ from the plan file when it is not held, so they also work after a restart. Odczytaj reads
 * the stage from the marker files proba and potwierdzona and from whether the program lies in
 * nowe/ or stare/.
 */
#include "online/podmiana.h"

#include <fstream>
#include <iterator>
#include <set>

#include "data/blad.h"
#include "data/zapis.h"

namespace tarsel {

namespace fs = std::filesystem;

namespace {

constexpr const char* Plan = "plan";
constexpr const char* Proba = "proba";
constexpr const char* Potwierdzenie = "potwierdzona";

bool Istnieje(const fs::path& p) {
  std::error_code ec;
  // symlink_status makes a dangling link count as present; when the status cannot be read, it
  // reports nothing there.
  return fs::exists(fs::symlink_status(p, ec));
}

// A second name of the file (the file itself when it is a link), or a copy
// of it where the file system has no such names.
bool DrugaNazwa(const fs::path& plik, const fs::path& nazwa) {
  std::error_code ec;
  // A hard link keeps one file under two names, so no data is written.
  fs::create_hard_link(plik, nazwa, ec);
  if (!ec) return true;
  // A link is not copied, because copy_file would copy the file the link points to.
  if (fs::is_symlink(fs::symlink_status(plik, ec))) return false;
  const fs::path tymczasowa = nazwa.string() + ".tmp";
  fs::remove(tymczasowa, ec);
  // The copy is made under ".tmp" and renamed, so the final name never shows a partial copy.
  if (!fs::copy_file(plik, tymczasowa, ec) || ec) return false;
  fs::rename(tymczasowa, nazwa, ec);
  if (ec) fs::remove(tymczasowa, ec);
  return !ec;
}

// One rename, then both folders flushed.
bool Przemianuj(const fs::path& z, const fs::path& na) {
  std::error_code ec;
  fs::rename(z, na, ec);
  if (ec) return false;
  // When both names share a folder, that folder is flushed only once.
  return UtrwalFolder(na.parent_path()) && (z.parent_path() == na.parent_path() || UtrwalFolder(z.parent_path()));
}

// A folder made where none is, its parent flushed; one that is there must
// be a folder, not a link to one.
bool ZrobFolder(const fs::path& folder) {
  std::error_code ec;
  const auto stan = fs::symlink_status(folder, ec);
  if (fs::is_directory(stan)) return true;
  // Anything else at that name, a link included, fails.
  if (fs::exists(stan) || !fs::create_directory(folder, ec)) return false;
  return UtrwalFolder(folder.parent_path());
}

// Every folder of wzgledna under baza.
bool ZrobFoldery(const fs::path& baza, const fs::path& wzgledna) {
  // With baza stare/ and wzgledna "dane/mapy", this makes stare/dane and then stare/dane/mapy.
  fs::path droga = baza;
  for (const fs::path& skladnik : wzgledna) {
    droga /= skladnik;
    if (!ZrobFolder(droga)) return false;
  }
  return true;
}

}  // namespace

Podmiana::Podmiana(fs::path folder, std::string program, KrokiAktualizacji kroki)
    : folder_(std::move(folder)), program_(std::move(program)), kroki_(std::move(kroki)) {}

// "gra.exe" becomes "gra.exe_bcp".
fs::path Podmiana::SciezkaKopii(const fs::path& program) { return program.string() + "_bcp"; }

bool Podmiana::Zapisz(const char* nazwa, const std::string& tresc) const {
  try {
    // A BladDanych from ZapiszAtomowo becomes false.
    ZapiszAtomowo(Robocza() / nazwa, tresc);
    return true;
  } catch (const BladDanych&) {
    return false;
  }
}

bool Podmiana::Wczytaj() {
  std::ifstream plik(Robocza() / Plan, std::ios::binary);
  if (!plik) return false;
  const std::string tekst{std::istreambuf_iterator<char>(plik), std::istreambuf_iterator<char>()};
  plan_ = CzytajPlan(tekst);
  return plan_.has_value();
}

bool Podmiana::Przygotuj() {
  std::error_code ec;
  // A plan on disk means the game folder may be in the middle of an update, so nothing is wiped. A
  // leftover without a plan is removed.
  if (Istnieje(Robocza() / Plan)) return false;
  fs::remove_all(Robocza(), ec);
  if (ec) return false;
  // The work folder and the game folder are flushed, so the new folders survive a crash.
  return fs::create_directory(Robocza(), ec) && fs::create_directory(Nowe(), ec) &&
         fs::create_directory(Stare(), ec) && UtrwalFolder(Robocza()) && UtrwalFolder(folder_);
}

bool Podmiana::UtrwalNowe() const {
  std::error_code ec;
  bool udane = UtrwalFolder(Nowe());
  for (auto it = fs::recursive_directory_iterator(Nowe(), ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (fs::is_directory(it->symlink_status(ec))) udane = UtrwalFolder(it->path()) && udane;
  return udane && !ec;
}

bool Podmiana::ZrobKopieProgramu() {
  std::error_code ec;
  const fs::path program = folder_ / program_;
  // The program must be a regular file, not a link, before a second name is made.
  if (!fs::is_regular_file(fs::symlink_status(program, ec))) return false;
  return DrugaNazwa(program, Stare() / program_) && UtrwalFolder(Stare());
}

bool Podmiana::Zaplanuj(const std::vector<WpisArchiwum>& wpisy, const std::string& wersja) {
  PlanPodmiany plan{wersja, program_, {}, {}};
  std::set<std::string> nowe;
  std::error_code ec;
  // A folder of the new version: there already, or made by the plan.
  const auto folder = [&](const std::string& sciezka) {
    if (nowe.contains(sciezka)) return true;
    const auto stan = fs::symlink_status(folder_ / sciezka, ec);
    if (fs::is_directory(stan)) return true;
    if (fs::exists(stan)) return false;
    nowe.insert(sciezka);
    plan.foldery.push_back(sciezka);
    return true;
  };
  bool program = false;
  for (const WpisArchiwum& w : wpisy) {
    // For "dane/mapy/a.pak" this visits "dane" and then "dane/mapy", so parents always come before
    // children.
    for (auto ukosnik = w.sciezka.find('/'); ukosnik != std::string::npos; ukosnik = w.sciezka.find('/', ukosnik + 1))
      if (!folder(w.sciezka.substr(0, ukosnik))) return false;
    if (w.folder) {
      if (!folder(w.sciezka)) return false;
    } else if (w.sciezka == program_) {
      // The program is held back here and added after the loop, so it is always the last file.
      program = true;
    } else {
      const auto stan = fs::symlink_status(folder_ / w.sciezka, ec);
      if (fs::is_directory(stan)) return false;
      // zastepuje is true when anything at all is at the target; a directory there fails the plan.
      plan.pliki.push_back({w.sciezka, fs::exists(stan)});
    }
  }
  if (!program) return false;
  plan.pliki.push_back({program_, true});  // its second name is in stare/ already
  // plan_ is set only once the plan text is safely written.
  if (!Zapisz(Plan, TekstPlanu(plan))) return false;
  plan_ = std::move(plan);
  return Krok(kroki_, "plan");
}

bool Podmiana::Przenies() {
  if (!plan_) return false;
  for (const std::string& f : plan_->foldery)
    if (!ZrobFolder(folder_ / f)) return false;
  if (!Krok(kroki_, "foldery")) return false;
  int n = 0;
  for (const auto& p : plan_->pliki) {
    const fs::path cel = folder_ / p.sciezka, stary = Stare() / p.sciezka;
    // The backup is skipped when stare/ already holds it. This is the case for the program from
    // ZrobKopieProgramu, and for a repeat run after a crash, so the first backup is never
    // overwritten.
    if (p.zastepuje && !Istnieje(stary)) {
      if (!ZrobFoldery(Stare(), fs::path(p.sciezka).parent_path())) return false;
      // When no second name can be made, the old file is renamed away instead.
      if (!DrugaNazwa(cel, stary) && !Przemianuj(cel, stary)) return false;
      if (!UtrwalFolder(stary.parent_path())) return false;
    }
    // The rename over cel swaps the old file for the new one in one step.
    if (!Przemianuj(Nowe() / p.sciezka, cel)) return false;
    if (!Krok(kroki_, "przeniesienie-" + std::to_string(++n))) return false;
  }
  return true;
}

bool Podmiana::Wycofaj() {
  // With no readable plan, success comes only when no plan file exists at all; an unreadable plan
  // leaves everything in place.
  if (!plan_ && !Wczytaj()) return !Istnieje(Robocza() / Plan) && Usun();
  bool udane = true;
  int n = 0;
  std::error_code ec;
  // Files are undone in reverse order, so the program, which went last, comes back first.
  for (auto p = plan_->pliki.rbegin(); p != plan_->pliki.rend(); ++p) {
    const fs::path cel = folder_ / p->sciezka, stary = Stare() / p->sciezka;
    if (Istnieje(stary)) {
      // Also when it is a second name of the file in place: then nothing moves.
      udane = Przemianuj(stary, cel) && udane;
    } else if (!p->zastepuje && !Istnieje(Nowe() / p->sciezka) && Istnieje(cel)) {
      fs::remove(cel, ec);
      udane = !ec && UtrwalFolder(cel.parent_path()) && udane;
    }
    if (!Krok(kroki_, "wycofanie-" + std::to_string(++n))) return false;
  }
  for (auto f = plan_->foldery.rbegin(); f != plan_->foldery.rend(); ++f) {
    const fs::path folder = folder_ / *f;
    if (!fs::is_directory(fs::symlink_status(folder, ec))) continue;
    // A folder that is no longer empty makes the remove fail and udane false.
    fs::remove(folder, ec);
    udane = !ec && UtrwalFolder(folder.parent_path()) && udane;
  }
  // The work folder goes only when every step has been undone.
  return udane && Usun();
}

Podmiana::Stan Podmiana::Odczytaj() {
  // The checks run in order. A program still in nowe/ means its rename has not happened. A program
  // in stare/ means the new version stands. Neither means Wycofaj has already moved the old
  // program back.
  if (!Istnieje(Robocza())) return Stan::Brak;
  if (!Istnieje(Robocza() / Plan)) return Stan::BezPlanu;
  if (!Wczytaj()) return Stan::Uszkodzona;
  if (Istnieje(Robocza() / Potwierdzenie)) return Stan::Potwierdzona;
  if (Istnieje(Nowe() / plan_->program)) return Stan::Niezatwierdzona;
  if (Istnieje(Stare() / plan_->program))
    return Istnieje(Robocza() / Proba) ? Stan::ZatwierdzonaPoProbie : Stan::Zatwierdzona;
  return Stan::Wycofywana;
}

bool Podmiana::OznaczProbe() { return Zapisz(Proba, ""); }

bool Podmiana::Potwierdzona() const { return !Istnieje(Robocza() / Plan) || Istnieje(Robocza() / Potwierdzenie); }

bool Podmiana::Potwierdz() {
  if (!plan_ && !Wczytaj()) return false;
  // The marker is written first, so a crash after it reads as Potwierdzona at the next start.
  if (!Istnieje(Robocza() / Potwierdzenie) && !Zapisz(Potwierdzenie, "")) return false;
  const fs::path stary = Stare() / plan_->program;
  // The rename replaces any earlier _bcp.
  if (Istnieje(stary) && !Przemianuj(stary, SciezkaKopii(folder_ / plan_->program))) return false;
  return Usun();
}

bool Podmiana::Usun() {
  std::error_code ec;
  if (!Istnieje(Robocza())) return true;
  // The plan goes and is flushed before the rest, so a crash during remove_all leaves a folder
  // without a plan, which Przygotuj wipes.
  fs::remove(Robocza() / Plan, ec);
  if (ec || !UtrwalFolder(Robocza())) return false;
  plan_.reset();
  fs::remove_all(Robocza(), ec);
  return !ec && UtrwalFolder(folder_);
}

}  // namespace tarsel
