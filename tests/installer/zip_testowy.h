// Small zip archives and installer folders for the installer's tests.
#pragma once

#include <QTemporaryDir>
#include <fstream>
#include <filesystem>
#include <string>
#include <vector>

#include "foldery_pulpitu.h"
#include "okna_instalatora.h"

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

// The installer's boxes as a test scripts them: every box recorded and
// answered with odpowiedz; the folder chooser gives folder when it is set.
struct OknaTestowe : instalator::OknaInstalatora {
  std::vector<instalator::Komunikat> pokazane;
  int odpowiedz = 2;
  QString folder;
  int PokazKomunikat(const instalator::Komunikat& k) override {
    pokazane.push_back(k);
    return odpowiedz;
  }
  bool WybierzFolder(QString& f, const instalator::WyborFolderu&) override {
    if (folder.isEmpty()) return false;
    f = folder;
    return true;
  }
};
