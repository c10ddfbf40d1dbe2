#include "zapis_instalacji.h"

namespace instalator {

QByteArray TrescZapisu(const ZapisInstalacji& z) {
  const auto wiersz = [](const char* klucz, const std::filesystem::path& p) {
    return QByteArray(klucz) + QByteArray::fromStdString(p.string()) + "\r\n";
  };
  return "[SKROTY]\r\n" + wiersz("start=", z.start) + wiersz("pulpit=", z.pulpit) + wiersz("grupa=", z.grupa) +
         wiersz("odinstaluj=", z.odinstaluj) + "prezent=\r\n" + wiersz("skasuj=", z.skasuj) + "klucz=TarselSUDOKU\r\n";
}

}  // namespace instalator
