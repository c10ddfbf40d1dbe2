// INI files: sections in square brackets, one key=value line per value.
//
// Editing keeps the file's layout: every line that is not changed is written
// back byte for byte (comments, blank lines, spacing, its own line ending);
// new lines take the file's line ending (that of its first line, LF for a
// file without one). Names match without regard to ASCII case; the first
// matching section and, in it, the first matching key count. Lines starting
// with ';' are comments; lines before the first section belong to none.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarsel {

class PlikIni {
 public:
  PlikIni() = default;
  explicit PlikIni(std::string_view tekst);

  // The file at plik: an empty one when there is no such file, nullopt when
  // it exists but cannot be read.
  static std::optional<PlikIni> Wczytaj(const std::filesystem::path& plik);

  // The value of klucz in [sekcja] without the spaces around it and without
  // one pair of enclosing quotes; nullopt when there is no such key.
  std::optional<std::string> Wartosc(std::string_view sekcja, std::string_view klucz) const;

  // Replaces the value of the key in place; a missing key is added after the
  // last non-blank line of its section, a missing section at the end of the
  // file after a blank line.
  void Ustaw(std::string_view sekcja, std::string_view klucz, std::string_view wartosc);

  // Removes the key's line; false when there is no such key.
  bool Usun(std::string_view sekcja, std::string_view klucz);

  // The whole file as it is to be written.
  std::string Tekst() const;

 private:
  struct Linia {
    std::string tresc;
    std::string koniec;  // "\r\n", "\n", or "" for a last line without one
  };
  struct Sekcja {
    size_t naglowek;  // index of the [sekcja] line
    size_t koniec;    // index of the next section's line, or the line count
  };

  std::optional<Sekcja> ZnajdzSekcje(std::string_view sekcja) const;
  std::optional<size_t> ZnajdzKlucz(const Sekcja& s, std::string_view klucz) const;
  void Wstaw(size_t indeks, std::string tresc);

  std::string bom_;
  std::vector<Linia> linie_;
  std::string koniecLinii_ = "\n";
};

}  // namespace tarsel
