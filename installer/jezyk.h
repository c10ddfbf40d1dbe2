// The installer's language file "lang_su.ini": the texts and names of its
// section [PL], read as UTF-8 by the INI reader the game uses too. A missing
// file or key reads as empty text.
#pragma once

#include <QString>
#include <filesystem>

#include "formaty/ini.h"

namespace instalator {

class PlikJezyka {
 public:
  static PlikJezyka Wczytaj(const std::filesystem::path& plik);

  // The value with every "<BR>" turned into a line break.
  QString Tekst(const QString& klucz) const;
  // The value as written.
  QString Surowy(const QString& klucz) const;

 private:
  tarsel::PlikIni ini_;
};

}  // namespace instalator
