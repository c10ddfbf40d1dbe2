/*
 * Reads and writes single integer values in settings.ini through PlikIni. LiczbaZUstawien loads
 * the file on each call and returns nothing when the file, the key or a valid integer is missing,
 * so each caller applies its own default. Zmien loads the file, applies a change callback and
 * writes the whole text back atomically, ignoring a failed write. Both take the data folder, and
 * no state is kept between calls.
 */
#include "data/ustawienia.h"

#include <optional>
#include <string>
#include <string_view>

#include "data/blad.h"
#include "data/liczby.h"
#include "data/zapis.h"
#include "formaty/ini.h"

namespace tarsel {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Aktualizacja = "Aktualizacja";
constexpr std::string_view CzyPobieraj = "CzyPobieraj";
constexpr std::string_view Komunikaty = "Komunikaty";

fs::path Plik(const fs::path& folderDanych) { return folderDanych / "settings.ini"; }

std::string KluczKomunikatu(int numer) { return "Kom" + std::to_string(numer); }

// A decimal integer with an optional sign.
std::optional<int> Liczba(std::string_view tekst) {
  // A single leading '+' is dropped, so "+7" reads as 7. "+-5" keeps its '+' so that it does not
  // turn into -5.
  if (tekst.starts_with('+') && !tekst.starts_with("+-")) tekst.remove_prefix(1);
  try {
    // Text that CzytajCalkowita rejects becomes nullopt, which callers replace with their default.
    return CzytajCalkowita(tekst);
  } catch (const BladDanych&) {
    return std::nullopt;
  }
}

std::optional<int> LiczbaZUstawien(const fs::path& folderDanych, std::string_view sekcja, std::string_view klucz) {
  const auto ini = PlikIni::Wczytaj(Plik(folderDanych));
  // A file that does not load, or a key that is absent, gives nullopt.
  const auto wartosc = ini ? ini->Wartosc(sekcja, klucz) : std::nullopt;
  return wartosc ? Liczba(*wartosc) : std::nullopt;
}

template <typename Zmiana>
void Zmien(const fs::path& folderDanych, Zmiana zmiana) {
  auto ini = PlikIni::Wczytaj(Plik(folderDanych));
  // When the file does not load, the change is dropped and nothing is written.
  if (!ini) return;
  zmiana(*ini);
  try {
    ZapiszAtomowo(Plik(folderDanych), ini->Tekst());
  } catch (const BladDanych&) {
  }
}

}  // namespace

bool WczytajAktuInfo(const fs::path& folderDanych) {
  // A missing value reads as 1, so true. "0" gives false, and "2" gives true.
  return LiczbaZUstawien(folderDanych, Aktualizacja, CzyPobieraj).value_or(1) != 0;
}

void ZapiszAktuInfo(const fs::path& folderDanych, bool flagaAktualizacji) {
  Zmien(folderDanych, [&](PlikIni& ini) { ini.Ustaw(Aktualizacja, CzyPobieraj, flagaAktualizacji ? "1" : "0"); });
}

int CzytajKomunikat(const fs::path& folderDanych, int numer) {
  // 0 (not shown yet) when the value is missing or not an integer.
  return LiczbaZUstawien(folderDanych, Komunikaty, KluczKomunikatu(numer)).value_or(0);
}

void ZapiszKomunikatPokazany(const fs::path& folderDanych, int numer) {
  Zmien(folderDanych, [&](PlikIni& ini) {
    ini.Usun(Komunikaty, KluczKomunikatu(numer));
    ini.Ustaw(Komunikaty, KluczKomunikatu(numer), "1");
  });
}

}  // namespace tarsel
