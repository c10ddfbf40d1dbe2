// The space an installation needs and the space the target folder's file
// system has, in bytes; the options screen shows them in megabytes.
#pragma once

#include <cstdint>
#include <filesystem>

namespace instalator {

struct MiejsceNaDysku {
  std::int64_t potrzebne = 0;  // the files copied and unpacked, each in whole blocks
  std::int64_t wolne = 0;      // on the file system of the target folder
};

inline constexpr std::int64_t BlokDysku = 4096;
// Beyond the files: their folders, the records, the menu entries.
inline constexpr std::int64_t ZapasMiejsca = 1 << 20;

// Whether the installation fits, with the margin.
bool MiejscaWystarczy(const MiejsceNaDysku& m);
// The figures as shown: the need rounded up, the free space down.
std::int64_t PotrzebneMB(const MiejsceNaDysku& m);
std::int64_t WolneMB(const MiejsceNaDysku& m);

// Bytes of a zip archive's files once unpacked, each file in whole blocks; 0
// when it cannot be read or would not be unpacked.
std::uint64_t RozmiarRozpakowanego(const std::filesystem::path& archiwum);
MiejsceNaDysku PoliczMiejsce(const std::filesystem::path& zrodlo, const std::filesystem::path& cel);

}  // namespace instalator
