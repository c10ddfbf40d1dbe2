// A user data folder of its own for the record files, with a program folder
// that holds the board files (the fixtures' rekordy folder by default).
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "data/foldery.h"
#include "folder_tymczasowy.h"

class ProfilTestowy {
  FolderTymczasowy dane_;  // first: foldery refers to it

 public:
  explicit ProfilTestowy(std::filesystem::path programu = TARSEL_FIXTURES "/rekordy")
      : foldery{std::move(programu), dane_.Sciezka()} {}

  std::filesystem::path Gra() const { return foldery.Danych / "Gra"; }

  void ZapiszGra(const std::string& nazwa, const std::string& tresc) const { dane_.Zapisz("Gra/" + nazwa, tresc); }

  std::string Tresc(const std::string& nazwa) const {
    std::ifstream plik(Gra() / nazwa, std::ios::binary);
    return {std::istreambuf_iterator<char>(plik), std::istreambuf_iterator<char>()};
  }

  // The file's document element written without formatting; "" when the
  // file is missing or does not parse.
  std::string Xml(const std::string& nazwa) const {
    pugi::xml_document d;
    if (!d.load_file((Gra() / nazwa).c_str())) return "";
    std::ostringstream os;
    d.document_element().print(os, "", pugi::format_raw);
    return os.str();
  }

  // Names of the files in Gra, sorted.
  std::vector<std::string> Pliki() const {
    std::vector<std::string> nazwy;
    std::error_code ec;
    for (const auto& wpis : std::filesystem::directory_iterator(Gra(), ec)) nazwy.push_back(wpis.path().filename().string());
    std::sort(nazwy.begin(), nazwy.end());
    return nazwy;
  }

  tarsel::Foldery foldery;
};
