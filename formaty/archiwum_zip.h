// A zip archive (read from memory, e.g. the very bytes whose signature was
// checked, or from a file), its entries checked before anything is unpacked,
// and unpacked into a folder without following links, every file flushed to
// the disk, with progress.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

struct zip;

namespace tarsel {

struct WpisArchiwum {
  std::uint64_t indeks = 0;
  std::string sciezka;  // relative, '/'-separated
  bool folder = false;
  std::uint64_t rozmiar = 0;
  bool wykonywalny = false;  // a file with an execute bit
};

struct WymaganiaArchiwum {
  std::string program;                    // a file at the top that must be there; empty: none
  std::vector<std::string> zastrzezone;   // top-level names no entry may take
  std::string zastrzezonyPrzedrostek;     // nor may a top-level name start with it
  std::uint64_t limitRozpakowania = 0;    // bytes of all files together
  std::uint64_t limitWpisow = 20000;
};

// How the entries are unpacked.
struct Rozpakowanie {
  Rozpakowanie() = default;
  // With this progress and the rest as by default.
  template <typename F>
    requires std::is_invocable_v<F, int>
  Rozpakowanie(F p) : postep(std::move(p)) {}

  // 0 at the start, then the percentage of the bytes written as it grows and
  // after every entry.
  std::function<void(int procent)> postep;
  // An existing file is replaced (by one rename, never a folder); otherwise
  // nothing is written over an existing entry.
  bool zastap = false;
  // Asked before every entry: true stops the unpacking there.
  std::function<bool()> przerwij;
  // Every folder made and file written, with whether the file is new (no
  // entry of its name was there).
  std::function<void(const std::filesystem::path& folder)> utworzonoFolder;
  std::function<void(const std::filesystem::path& plik, bool nowy)> zapisanoPlik;
};

class ArchiwumZip {
 public:
  // The archive over dane, which must outlive it; nullptr when dane is no
  // consistent zip archive.
  static std::unique_ptr<ArchiwumZip> Otworz(std::span<const char> dane);
  // The archive in a file (also one written as a stream, with data
  // descriptors); nullptr when it cannot be read or is no zip archive.
  static std::unique_ptr<ArchiwumZip> OtworzPlik(const std::filesystem::path& plik);
  ~ArchiwumZip();
  ArchiwumZip(const ArchiwumZip&) = delete;
  ArchiwumZip& operator=(const ArchiwumZip&) = delete;

  // Every entry when all may be unpacked into a folder: safe names
  // (BezpiecznaNazwa), plain files and folders only (no links, devices or
  // pipes), not encrypted, a supported compression, no name twice, no file
  // where another entry needs a folder, no reserved name, the program
  // present, and the sizes within the limits. nullopt refuses the archive;
  // odrzucony then gets the name of the entry that refused it, if one did.
  std::optional<std::vector<WpisArchiwum>> Sprawdz(const WymaganiaArchiwum& wymagania,
                                                   std::string* odrzucony = nullptr) const;

  // Unpacks the checked entries into the existing folder cel, making the
  // folders they lie in; a file gets mode 755 when executable, 644
  // otherwise. false when an entry cannot be read whole and intact, a file
  // or folder cannot be made, a link lies in the way, or jak.przerwij asked
  // to stop; nieudany then gets the path that failed (empty when stopped).
  bool Rozpakuj(const std::vector<WpisArchiwum>& wpisy, const std::filesystem::path& cel,
                const Rozpakowanie& jak = {}, std::filesystem::path* nieudany = nullptr) const;

 private:
  explicit ArchiwumZip(zip* archiwum) : archiwum_(archiwum) {}
  zip* archiwum_;
};

}  // namespace tarsel
