#include "jezyk.h"

namespace instalator {

PlikJezyka PlikJezyka::Wczytaj(const std::filesystem::path& plik) {
  PlikJezyka j;
  if (auto ini = tarsel::PlikIni::Wczytaj(plik)) j.ini_ = std::move(*ini);
  return j;
}

QString PlikJezyka::Surowy(const QString& klucz) const {
  return QString::fromStdString(ini_.Wartosc("PL", klucz.toStdString()).value_or(std::string()));
}

QString PlikJezyka::Tekst(const QString& klucz) const {
  QString t = Surowy(klucz);
  t.replace(QLatin1String("<BR>"), QLatin1String("\n"));
  return t;
}

}  // namespace instalator
