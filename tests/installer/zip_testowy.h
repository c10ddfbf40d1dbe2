// Small zip archives and installer folders for the installer's tests.
#pragma once

#include <QTemporaryDir>
#include <fstream>
#include <filesystem>
#include <string>
#include <vector>

#include "foldery_pulpitu.h"

struct WpisZip {
  std::string nazwa;  // a folder ends with "/"
  std::string tresc;
  bool link = false;  // a symbolic link to tresc
};

void ZrobZip(const std::filesystem::path& archiwum, const std::vector<WpisZip>& wpisy);
std::string Czytaj(const std::filesystem::path& plik);

// A temporary home with the installer's folder "nosnik" in it (the texts and
// the uninstall script of the real medium, a small program, su.cab and the
// icon in two sizes) and the desktop folders under "dom".
struct DomTestowy {
  DomTestowy();
  QTemporaryDir tmp;
  std::filesystem::path korzen, nosnik, dom;
  instalator::FolderyPulpitu foldery;
};
