#include "online/podmiana.h"

#include <unistd.h>

namespace tarsel {

namespace fs = std::filesystem;

namespace {

// A second name of the file (the file itself when it is a link), or a copy
// of it where the file system has no such names.
bool DrugaNazwa(const fs::path& plik, const fs::path& nazwa) {
  std::error_code ec;
  fs::create_hard_link(plik, nazwa, ec);
  if (!ec) return true;
  if (fs::is_symlink(fs::symlink_status(plik, ec))) return false;
  const fs::path tymczasowa = nazwa.string() + ".tmp";
  fs::remove(tymczasowa, ec);
  if (!fs::copy_file(plik, tymczasowa, ec) || ec) return false;
  fs::rename(tymczasowa, nazwa, ec);
  if (ec) fs::remove(tymczasowa, ec);
  return !ec;
}

}  // namespace

Podmiana::Podmiana(fs::path folder, fs::path nowe, fs::path stare)
    : folder_(std::move(folder)), nowe_(std::move(nowe)), stare_(std::move(stare)) {}

fs::path Podmiana::SciezkaKopii(const fs::path& program) { return program.string() + "_bcp"; }

bool Podmiana::ZrobKopieProgramu(const fs::path& program) {
  std::error_code ec;
  const fs::path kopia = SciezkaKopii(program);
  fs::remove(kopia, ec);
  if (ec || !DrugaNazwa(program, kopia)) return false;
  program_ = program;
  kopia_ = kopia;
  return true;
}

bool Podmiana::Folder(const fs::path& sciezka) {
  std::error_code ec;
  const auto stan = fs::symlink_status(sciezka, ec);
  if (fs::is_directory(stan)) return true;
  if (fs::exists(stan) || !fs::create_directory(sciezka, ec) || ec) return false;
  utworzone_.push_back(sciezka);
  return true;
}

bool Podmiana::Plik(const std::string& sciezka) {
  std::error_code ec;
  const fs::path cel = folder_ / sciezka;
  const auto stan = fs::symlink_status(cel, ec);
  if (fs::is_directory(stan)) return false;
  Zmiana z{cel, {}};
  if (fs::exists(stan)) {
    if (!kopia_.empty() && sciezka == program_.filename().string()) {
      z.stary = kopia_;
    } else {
      z.stary = stare_ / sciezka;
      fs::create_directories(z.stary.parent_path(), ec);
      if (ec) return false;
      if (!DrugaNazwa(cel, z.stary)) {
        fs::rename(cel, z.stary, ec);
        if (ec) return false;
      }
    }
  }
  zmiany_.push_back(z);
  fs::rename(nowe_ / sciezka, cel, ec);
  return !ec;
}

bool Podmiana::Przenies(const std::vector<WpisArchiwum>& wpisy) {
  for (const WpisArchiwum& w : wpisy) {
    fs::path droga = folder_;
    const fs::path wzgledna(w.sciezka);
    for (auto it = wzgledna.begin(); it != wzgledna.end(); ++it) {
      if (std::next(it) == wzgledna.end() && !w.folder) break;
      droga /= *it;
      if (!Folder(droga)) return false;
    }
    if (!w.folder && !Plik(w.sciezka)) return false;
  }
  return true;
}

bool Podmiana::Wycofaj() {
  bool udane = true;
  std::error_code ec;
  for (auto z = zmiany_.rbegin(); z != zmiany_.rend(); ++z) {
    if (z->stary.empty())
      fs::remove(z->cel, ec);
    else
      fs::rename(z->stary, z->cel, ec);
    if (ec) udane = false;
  }
  zmiany_.clear();
  for (auto f = utworzone_.rbegin(); f != utworzone_.rend(); ++f) fs::remove(*f, ec);
  utworzone_.clear();
  // The program was not reached: its backup is only a second name.
  if (!kopia_.empty() && fs::exists(fs::symlink_status(kopia_, ec))) {
    fs::remove(kopia_, ec);
    if (ec) udane = false;
  }
  kopia_.clear();
  return udane;
}

}  // namespace tarsel
