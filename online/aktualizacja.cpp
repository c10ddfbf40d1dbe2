#include "online/aktualizacja.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "game/teksty.h"
#include "online/okno_aktualizacji.h"
#include "online/podmiana.h"
#include "online/siec.h"

namespace tarsel {

namespace {

// Lets the event loop run until the new version has confirmed its start, or
// the limit has passed.
bool CzekajNaPotwierdzenie(const Podmiana& podmiana, std::chrono::milliseconds limit) {
  QElapsedTimer zegar;
  zegar.start();
  while (!podmiana.Potwierdzona()) {
    if (zegar.elapsed() >= limit.count()) return false;
    QEventLoop petla;
    QTimer::singleShot(50, &petla, &QEventLoop::quit);
    petla.exec(QEventLoop::ExcludeUserInputEvents);
  }
  return true;
}

}  // namespace

PoAktualizacji SprawdzAktualizacje(const std::optional<QByteArray>& odpowiedz, KontekstAktualizacji k) {
  if (!odpowiedz) return PoAktualizacji::Dalej;
  const auto oferta = Oferta(CzytajOdpowiedzAktualizacji(TekstOdpowiedzi(*odpowiedz)),
                             {k.stalaWersja, k.flagaAktualizacji, k.instalacja.klucz, k.dataWydania});
  if (!oferta) return PoAktualizacji::Dalej;
  if (!k.rozmowa.Pytanie(teksty::NowaWersja(oferta->wersja.toStdString()))) return PoAktualizacji::Dalej;

  const std::filesystem::path folder = k.instalacja.folderProgramu;
  const std::filesystem::path program = k.instalacja.program;
  std::optional<KoniecAktualizacji> koniec;
  {
    TfrmAktualizacja okno(k.siec, std::move(k.instalacja), *oferta, k.obrazy, k.kroki);
    okno.exec();
    koniec = okno.Koniec();
  }
  const auto powiedz = [&](std::string_view tekst, int znak) { k.rozmowa.PokazKomunikat(std::string(tekst), znak); };
  const auto nieWycofana = [&] {
    powiedz(teksty::AktualizacjaNieWycofana(folder.string()), ZnakBlad);
    return PoAktualizacji::PonownaInstalacja;
  };
  switch (koniec.value_or(KoniecAktualizacji::Anulowano)) {
    case KoniecAktualizacji::Zainstalowano: break;
    case KoniecAktualizacji::Blad: powiedz(teksty::BladPobieraniaAktualizacji, ZnakBrak); return PoAktualizacji::Dalej;
    case KoniecAktualizacji::Odrzucono: powiedz(teksty::AktualizacjaOdrzucona, ZnakBlad); return PoAktualizacji::Dalej;
    case KoniecAktualizacji::Wycofano: powiedz(teksty::AktualizacjaWycofana, ZnakBrak); return PoAktualizacji::Dalej;
    case KoniecAktualizacji::NieWycofano: return nieWycofana();
    case KoniecAktualizacji::BrakKopii:
    case KoniecAktualizacji::Anulowano: return PoAktualizacji::Dalej;
  }

  // The new version stands; this copy lets the data folder go only now, and
  // ends once the new one has confirmed its start.
  Podmiana podmiana(folder, program.filename().string(), k.kroki);
  const bool uruchomiona = k.uruchamianie.Uruchom(program);
  Krok(k.kroki, "uruchomiona");
  if (uruchomiona && CzekajNaPotwierdzenie(podmiana, k.limitStartu)) return PoAktualizacji::NowaWersja;
  // Not up in time: stopped and undone, unless another copy holds the
  // folder (it finishes or undoes the update itself).
  if (!k.uruchamianie.Przejmij()) return PoAktualizacji::NowaWersja;
  if (podmiana.Potwierdzona()) {
    // It confirmed just as it was stopped: it is started once more.
    k.uruchamianie.Uruchom(program);
    return PoAktualizacji::NowaWersja;
  }
  if (!podmiana.Wycofaj()) return nieWycofana();
  powiedz(teksty::AktualizacjaWycofana, ZnakBrak);
  return PoAktualizacji::Dalej;
}

}  // namespace tarsel
