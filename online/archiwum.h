// An update archive: a zip archive read from memory (the very bytes whose
// signature was checked), its entries checked before anything is unpacked,
// and unpacked into a folder of its own with progress.
#pragma once

#include <QByteArrayView>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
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
  std::string program;                    // the game program's file name: a file at the top
  std::vector<std::string> zastrzezone;   // top-level names no entry may take
  std::string zastrzezonyPrzedrostek;     // nor may a top-level name start with it
  std::uint64_t limitRozpakowania = 0;    // bytes of all files together
  std::uint64_t limitWpisow = 20000;
};

class ArchiwumAktualizacji {
 public:
  // The archive over dane, which must outlive it; nullptr when dane is no
  // consistent zip archive.
  static std::unique_ptr<ArchiwumAktualizacji> Otworz(QByteArrayView dane);
  ~ArchiwumAktualizacji();
  ArchiwumAktualizacji(const ArchiwumAktualizacji&) = delete;
  ArchiwumAktualizacji& operator=(const ArchiwumAktualizacji&) = delete;

  // Every entry when all may be unpacked under the game folder: safe names
  // (BezpiecznaNazwa), plain files and folders only (no links, devices or
  // pipes), not encrypted, a supported compression, no name twice, no file
  // where another entry needs a folder, no reserved name, the program
  // present, and the sizes within the limits. nullopt refuses the archive.
  std::optional<std::vector<WpisArchiwum>> Sprawdz(const WymaganiaArchiwum& wymagania) const;

  // Unpacks the checked entries into the empty folder cel, never over an
  // existing file; postep gets the percentage of the bytes written as it
  // grows. false when an entry cannot be read whole and intact or a file
  // cannot be written.
  bool Rozpakuj(const std::vector<WpisArchiwum>& wpisy, const std::filesystem::path& cel,
                const std::function<void(int procent)>& postep) const;

 private:
  explicit ArchiwumAktualizacji(zip* archiwum) : archiwum_(archiwum) {}
  zip* archiwum_;
};

}  // namespace tarsel
