#include "rozpakowanie.h"

#include "instalacja.h"
#include "sciezki.h"

namespace instalator {

namespace fs = std::filesystem;

tarsel::WymaganiaArchiwum WymaganiaNosnika() {
  return {"", {PlikZapisu, PlikSpisu}, "", std::uint64_t{16} << 30, 200000};
}

QString Rozpakuj(const fs::path& archiwum, const fs::path& cel, const std::function<void(int)>& postep,
                 SpisInstalacji& spis, const std::function<bool()>& przerwij) {
  const auto zip = tarsel::ArchiwumZip::OtworzPlik(archiwum);
  if (!zip) return QStringLiteral("Nie można otworzyć archiwum %1.").arg(Q(archiwum));
  std::string odrzucony;
  const auto wpisy = zip->Sprawdz(WymaganiaNosnika(), &odrzucony);
  if (!wpisy && odrzucony.empty()) return QStringLiteral("Archiwum %1 jest uszkodzone.").arg(Q(archiwum));
  if (!wpisy)
    return QStringLiteral("Archiwum %1 zawiera niedozwolony wpis: %2").arg(Q(archiwum), QString::fromStdString(odrzucony));
  if (!UtworzFoldery(cel, spis)) return QStringLiteral("Nie można utworzyć folderu %1.").arg(Q(cel));
  tarsel::Rozpakowanie jak(postep);
  jak.zastap = true;
  jak.przerwij = przerwij;
  jak.utworzonoFolder = [&](const fs::path& f) { DodajFolder(spis, f); };
  jak.zapisanoPlik = [&](const fs::path& p, bool nowy) { DodajPlik(spis, p, nowy); };
  fs::path nieudany;
  if (zip->Rozpakuj(*wpisy, cel, jak, &nieudany) || nieudany.empty()) return {};
  return QStringLiteral("Nie można zapisać %1.").arg(Q(nieudany));
}

}  // namespace instalator
