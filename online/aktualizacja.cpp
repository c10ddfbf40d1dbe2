#include "online/aktualizacja.h"

#include "game/teksty.h"
#include "online/okno_aktualizacji.h"
#include "online/siec.h"

namespace tarsel {

PoAktualizacji SprawdzAktualizacje(const std::optional<QByteArray>& odpowiedz, KontekstAktualizacji k) {
  if (!odpowiedz) return PoAktualizacji::Dalej;
  const auto oferta =
      Oferta(CzytajOdpowiedzAktualizacji(TekstOdpowiedzi(*odpowiedz)), k.stalaWersja, k.flagaAktualizacji);
  if (!oferta) return PoAktualizacji::Dalej;
  if (!k.rozmowa.Pytanie(teksty::NowaWersja(oferta->wersja.toStdString()))) return PoAktualizacji::Dalej;

  const std::filesystem::path program = k.instalacja.program;
  std::optional<KoniecAktualizacji> koniec;
  {
    TfrmAktualizacja okno(k.siec, std::move(k.instalacja), *oferta, k.obrazy);
    okno.exec();
    koniec = okno.Koniec();
  }
  if (koniec == KoniecAktualizacji::Blad)
    k.rozmowa.PokazKomunikat(std::string(teksty::BladPobieraniaAktualizacji), ZnakBrak);
  if (koniec != KoniecAktualizacji::Zainstalowano) return PoAktualizacji::Dalej;
  // The new version is in place whether or not it starts: the old one ends.
  k.uruchamianie.Uruchom(program);
  return PoAktualizacji::NowaWersja;
}

}  // namespace tarsel
