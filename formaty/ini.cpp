/*
 * Keeps an INI file as its exact lines, each with its own line ending, so that reading and
 * changing values writes everything else back unchanged, including comments, the byte order mark
 * and mixed endings. Lookups scan the lines afresh on every call: ZnajdzSekcje finds the first
 * matching header and where its section ends, and ZnajdzKlucz finds the first key line within it.
 * Section and key names compare ignoring ASCII case.
 */
#include "formaty/ini.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>


namespace tarsel {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";
constexpr std::string_view Biale = " \t\r";

std::string_view Przytnij(std::string_view s) {
  const size_t poczatek = s.find_first_not_of(Biale);
  if (poczatek == std::string_view::npos) return {};
  // Trims spaces, tabs and carriage returns at both ends; an all-blank line gives an empty view.
  return s.substr(poczatek, s.find_last_not_of(Biale) - poczatek + 1);
}

bool TakieSame(std::string_view a, std::string_view b) {
  // Only ASCII letters are folded, so UTF-8 bytes compare exactly.
  const auto mala = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, {}, mala, mala);
}

// The name of a [section] line.
std::optional<std::string_view> NazwaSekcji(std::string_view linia) {
  linia = Przytnij(linia);
  if (!linia.starts_with('[')) return std::nullopt;
  linia.remove_prefix(1);
  // Everything after the first ']' is ignored, and a missing ']' takes the rest of the line; for
  // example, "[ Gra ] x" gives "Gra".
  return Przytnij(linia.substr(0, linia.find(']')));
}

// Where the '=' of a key line is.
std::optional<size_t> Rownosc(std::string_view linia) {
  const std::string_view p = Przytnij(linia);
  // Comment and header lines are never key lines, even when they contain '='. The index returned
  // is in the untrimmed line.
  if (p.empty() || p.front() == ';' || p.front() == '[') return std::nullopt;
  const size_t i = linia.find('=');
  if (i == std::string_view::npos) return std::nullopt;
  return i;
}

}  // namespace

PlikIni::PlikIni(std::string_view tekst) {
  if (tekst.starts_with(Bom)) {
    bom_ = Bom;
    tekst.remove_prefix(Bom.size());
  }
  while (!tekst.empty()) {
    const size_t nl = tekst.find('\n');
    std::string_view tresc = tekst.substr(0, nl);
    std::string koniec;
    if (nl != std::string_view::npos) {
      koniec = "\n";
      if (tresc.ends_with('\r')) {
        tresc.remove_suffix(1);
        koniec = "\r\n";
      }
      // The first line's ending becomes the ending of inserted lines. A file with no newline keeps
      // the member's default.
      if (linie_.empty()) koniecLinii_ = koniec;
    }
    linie_.push_back({std::string(tresc), koniec});
    // The last line may have no ending, and Tekst reproduces it that way.
    tekst.remove_prefix(nl == std::string_view::npos ? tekst.size() : nl + 1);
  }
}

std::optional<PlikIni> PlikIni::Wczytaj(const std::filesystem::path& plik) {
  std::error_code ec;
  const auto status = std::filesystem::status(plik, ec);
  // A missing file reads as empty, so Ustaw can build one. Anything other than a regular file,
  // including a failed status, is refused.
  if (status.type() == std::filesystem::file_type::not_found) return PlikIni();
  if (status.type() != std::filesystem::file_type::regular) return std::nullopt;
  std::ifstream f(plik, std::ios::binary);
  std::string tekst{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  // The stream's state catches an open that failed or a read error.
  if (!f) return std::nullopt;
  return PlikIni(tekst);
}

std::string PlikIni::Tekst() const {
  std::string tekst = bom_;
  for (const Linia& l : linie_) tekst += l.tresc + l.koniec;
  return tekst;
}

std::optional<PlikIni::Sekcja> PlikIni::ZnajdzSekcje(std::string_view sekcja) const {
  for (size_t i = 0; i < linie_.size(); ++i) {
    const auto nazwa = NazwaSekcji(linie_[i].tresc);
    if (!nazwa || !TakieSame(*nazwa, sekcja)) continue;
    size_t koniec = i + 1;
    while (koniec < linie_.size() && !NazwaSekcji(linie_[koniec].tresc)) ++koniec;
    return Sekcja{i, koniec};
  }
  return std::nullopt;
}

std::optional<size_t> PlikIni::ZnajdzKlucz(const Sekcja& s, std::string_view klucz) const {
  for (size_t i = s.naglowek + 1; i < s.koniec; ++i) {
    const std::string_view linia = linie_[i].tresc;
    const auto rownosc = Rownosc(linia);
    if (rownosc && TakieSame(Przytnij(linia.substr(0, *rownosc)), klucz)) return i;
  }
  return std::nullopt;
}

std::optional<std::string> PlikIni::Wartosc(std::string_view sekcja, std::string_view klucz) const {
  const auto s = ZnajdzSekcje(sekcja);
  const auto i = s ? ZnajdzKlucz(*s, klucz) : std::nullopt;
  if (!i) return std::nullopt;
  const std::string_view linia = linie_[*i].tresc;
  std::string_view wartosc = Przytnij(linia.substr(*Rownosc(linia) + 1));
  // One pair of matching quotes is stripped, so "a b" in quotes gives a b. Mismatched quotes stay.
  if (wartosc.size() >= 2 && (wartosc.front() == '"' || wartosc.front() == '\'') &&
      wartosc.back() == wartosc.front())
    wartosc = wartosc.substr(1, wartosc.size() - 2);
  return std::string(wartosc);
}

void PlikIni::Wstaw(size_t indeks, std::string tresc) {
  // A last line without an ending gets one before a line is added after it; otherwise the two
  // lines would join.
  if (indeks > 0 && linie_[indeks - 1].koniec.empty()) linie_[indeks - 1].koniec = koniecLinii_;
  linie_.insert(linie_.begin() + static_cast<std::ptrdiff_t>(indeks), Linia{std::move(tresc), koniecLinii_});
}

void PlikIni::Ustaw(std::string_view sekcja, std::string_view klucz, std::string_view wartosc) {
  const std::string nowa = std::string(klucz) + "=" + std::string(wartosc);
  const auto s = ZnajdzSekcje(sekcja);
  if (!s) {
    // A new section is set off by a blank line, unless the file already ends with one.
    if (!linie_.empty() && !Przytnij(linie_.back().tresc).empty()) Wstaw(linie_.size(), "");
    Wstaw(linie_.size(), "[" + std::string(sekcja) + "]");
    Wstaw(linie_.size(), nowa);
    return;
  }
  if (const auto i = ZnajdzKlucz(*s, klucz)) {
    std::string& linia = linie_[*i].tresc;
    // Only the text from the first non-blank after '=' to the last non-blank is replaced, keeping
    // the key and its spacing. For example, "k = 1 " with 2 becomes "k = 2 ", and "k=" gives
    // poczatek and koniec both 2, so the value is appended.
    const size_t poczatek = std::min(linia.find_first_not_of(" \t", *Rownosc(linia) + 1), linia.size());
    const size_t koniec = std::max(linia.find_last_not_of(" \t") + 1, poczatek);
    linia.replace(poczatek, koniec - poczatek, wartosc);
    return;
  }
  size_t po = s->koniec;
  while (po > s->naglowek + 1 && Przytnij(linie_[po - 1].tresc).empty()) --po;
  Wstaw(po, nowa);
}

bool PlikIni::Usun(std::string_view sekcja, std::string_view klucz) {
  const auto s = ZnajdzSekcje(sekcja);
  const auto i = s ? ZnajdzKlucz(*s, klucz) : std::nullopt;
  if (!i) return false;
  // Only the first matching key line is removed; a later duplicate in the section then becomes the
  // one found.
  linie_.erase(linie_.begin() + static_cast<std::ptrdiff_t>(*i));
  return true;
}

}  // namespace tarsel
