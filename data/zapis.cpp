#include "data/zapis.h"

#include <sstream>
#include <system_error>

#include <QDateTime>
#include <QSaveFile>
#include <QString>

#include "data/blad.h"

namespace tarsel {

namespace {

QString Sciezka(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

void ZapiszAtomowo(const std::filesystem::path& plik, std::string_view tresc) {
  QSaveFile f(Sciezka(plik));
  if (!f.open(QIODevice::WriteOnly))
    throw BladDanych("Nie można zapisać pliku " + plik.string() + ": " + f.errorString().toStdString());
  const auto dlugosc = static_cast<qint64>(tresc.size());
  if (f.write(tresc.data(), dlugosc) != dlugosc || !f.commit())
    throw BladDanych("Nie można zapisać pliku " + plik.string() + ": " + f.errorString().toStdString());
}

std::string TekstDokumentu(const DokumentXml& dokument) {
  std::ostringstream tresc;
  dokument.Drzewo().save(tresc, "", pugi::format_raw, pugi::encoding_utf8);
  return tresc.str();
}

void ZapiszDokument(const DokumentXml& dokument, const std::filesystem::path& plik) {
  ZapiszAtomowo(plik, TekstDokumentu(dokument));
}

std::filesystem::path OdlozUszkodzony(const std::filesystem::path& plik) {
  std::error_code blad;
  if (!std::filesystem::exists(plik, blad)) return {};
  const std::string podstawa =
      plik.string() + ".damaged-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
  std::filesystem::path cel = podstawa;
  for (int n = 2; std::filesystem::exists(cel, blad); ++n) cel = podstawa + "-" + std::to_string(n);
  std::filesystem::rename(plik, cel, blad);
  if (blad) throw BladDanych("Nie można przenieść uszkodzonego pliku " + plik.string() + ": " + blad.message());
  return cel;
}

}  // namespace tarsel
