// What one installation made in the game folder, beside "zr.dat" as
// "zr_pliki.dat": every folder it created and every file it wrote, with the
// file's size and SHA-256. The uninstall script removes exactly these: a file
// only while it is unchanged, a folder only when it is empty. A folder that
// existed before, and whatever the user put in it, stays.
//
// One line each, LF-ended, absolute paths:
//   D <folder>
//   F <size> <sha256 hex> <file>
#pragma once

#include <QByteArray>
#include <filesystem>
#include <vector>

namespace instalator {

inline constexpr char PlikSpisu[] = "zr_pliki.dat";

struct SpisInstalacji {
  std::vector<std::filesystem::path> foldery;  // in the order they were made
  std::vector<std::filesystem::path> pliki;
  // What this run made: the folders it created and the files that were not
  // there before it. A run that is stopped or fails takes them back.
  std::vector<std::filesystem::path> noweFoldery, nowePliki;
};

// Makes every missing folder on the way to folder, recording each one made;
// whether folder is a folder afterwards.
bool UtworzFoldery(const std::filesystem::path& folder, SpisInstalacji& spis);

// Records a folder the installation made.
void DodajFolder(SpisInstalacji& spis, const std::filesystem::path& folder);
// Records a file the installation wrote (once, however often it is written);
// nowy: no file of its name was there before.
void DodajPlik(SpisInstalacji& spis, const std::filesystem::path& plik, bool nowy = false);

// Takes back what this run made: its new files, then its folders, the
// deepest first, each only while empty. Files it replaced stay.
void Wycofaj(const SpisInstalacji& spis);

// The folders an earlier installation into the same folder recorded as made:
// installing again keeps them to be removed. Empty when there is no record.
std::vector<std::filesystem::path> FolderyWczesniejszejInstalacji(const std::filesystem::path& spis);

// The record's text: the folders, then the files as they are on the disk now.
// Empty when a file cannot be read.
QByteArray TrescSpisu(const SpisInstalacji& spis);

}  // namespace instalator
