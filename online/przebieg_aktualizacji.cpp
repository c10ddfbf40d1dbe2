/*
 * Runs the update from the download to the installed files. Start creates a Pobieranie whose end
 * callback queues the next step on kontekst_. A finished download goes to Pobrane and then
 * Zainstaluj. Zainstaluj checks the archive, drives a Podmiana through preparing, unpacking,
 * flushing, backup, planning and moving, and maps each failure to a KoniecAktualizacji. Every path
 * ends in Zakoncz, and each return from Zainstaluj except BrakKopii removes the archive.
 */
#include "online/przebieg_aktualizacji.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include "data/zapis.h"
#include "formaty/archiwum_zip.h"
#include "online/pobieranie.h"
#include "online/podmiana.h"

namespace tarsel {

namespace fs = std::filesystem;

namespace {

QString Q(const fs::path& p) { return QString::fromStdString(p.string()); }

// Lets the dialog repaint and handle input while the unpacking blocks.
void Pompuj() { QCoreApplication::processEvents(); }

}  // namespace

PrzebiegAktualizacji::PrzebiegAktualizacji(QNetworkAccessManager& siec, Instalacja instalacja,
                                           OfertaAktualizacji oferta, PostepAktualizacji& postep,
                                           std::function<void(KoniecAktualizacji)> koniec, KrokiAktualizacji kroki)
    : siec_(siec),
      instalacja_(std::move(instalacja)),
      oferta_(std::move(oferta)),
      postep_(postep),
      koniec_(std::move(koniec)),
      kroki_(std::move(kroki)) {}

PrzebiegAktualizacji::~PrzebiegAktualizacji() = default;

void PrzebiegAktualizacji::Start() {
  postep_.Akcja(QString::fromUtf8("pobieram nową wersję..."));
  postep_.Zakres(oferta_.RozmiarPliku);
  postep_.Pozycja(0);
  const int maksimum = oferta_.RozmiarPliku;
  // The signed size bounds the download; the answer's size only the bar.
  pobieranie_ = std::make_unique<Pobieranie>(
      siec_, oferta_.AdresPliku, Q(instalacja_.folderProgramu / NazwaArchiwum), oferta_.manifest.rozmiar,
      QByteArray::fromStdString(instalacja_.program.filename().string()),
      [this, maksimum](qint64 bloki) {
        // The block count is clamped, so the bar never passes its maximum.
        postep_.Pozycja(static_cast<int>(std::min<qint64>(bloki, maksimum)));
        if (bloki == 1) Krok(kroki_, "pobieranie");
      },
      [this](Pobieranie::Wynik w) {
        // The download object is still on the stack: the rest runs after it.
        QTimer::singleShot(0, &kontekst_, [this, w] {
          // The Pobieranie is deleted here, outside its own callback.
          pobieranie_.reset();
          switch (w) {
            case Pobieranie::Wynik::Pobrano: Pobrane(); break;
            case Pobieranie::Wynik::Przerwano: Zakoncz(KoniecAktualizacji::Anulowano); break;
            case Pobieranie::Wynik::ZaDuzo: Zakoncz(KoniecAktualizacji::Odrzucono); break;
            case Pobieranie::Wynik::Blad: Zakoncz(KoniecAktualizacji::Blad); break;
          }
        });
      });
  if (!pobieranie_->Start()) {
    pobieranie_.reset();
    // This failure is also queued, so koniec_ never runs inside Start.
    QTimer::singleShot(0, &kontekst_, [this] { Zakoncz(KoniecAktualizacji::Blad); });
  }
}

bool PrzebiegAktualizacji::Anuluj() {
  if (!pobieranie_) return false;
  // Przerwij makes the download end with Przerwano, which the queued step turns into Anulowano.
  pobieranie_->Przerwij();
  return true;
}

void PrzebiegAktualizacji::Pobrane() {
  const KoniecAktualizacji wynik = Zainstaluj();
  Zakoncz(wynik);
}

KoniecAktualizacji PrzebiegAktualizacji::Zainstaluj() {
  using K = KoniecAktualizacji;
  const fs::path folder = instalacja_.folderProgramu;
  const fs::path archiwum = folder / NazwaArchiwum;
  // Removes the archive, flushes the folder and passes the result on unchanged.
  const auto usunArchiwum = [&](K wynik) {
    std::error_code ec;
    fs::remove(archiwum, ec);
    UtrwalFolder(folder);
    return wynik;
  };
  if (!Krok(kroki_, "pobrane")) return usunArchiwum(K::Blad);

  QFile plik(Q(archiwum));
  if (!plik.open(QIODevice::ReadOnly)) return usunArchiwum(K::Blad);
  // The size is compared before the file is mapped or hashed.
  if (plik.size() != oferta_.manifest.rozmiar) return usunArchiwum(K::Odrzucono);
  // The mapping shows the whole archive without copying it, and it stays valid while plik is open
  // in this function.
  const uchar* mapa = plik.map(0, plik.size());
  if (mapa == nullptr) return usunArchiwum(K::Blad);
  const QByteArrayView dane(reinterpret_cast<const char*>(mapa), plik.size());
  if (!ZgodneZManifestem(dane, oferta_.manifest)) return usunArchiwum(K::Odrzucono);
  const auto zip = ArchiwumZip::Otworz({dane.data(), static_cast<std::size_t>(dane.size())});
  if (!zip) return usunArchiwum(K::Odrzucono);
  const std::string program = instalacja_.program.filename().string();
  const auto wpisy = zip->Sprawdz({program,
                                   {NazwaArchiwum, Podmiana::SciezkaKopii(program).string()},
                                   Podmiana::NazwaRobocza,
                                   static_cast<std::uint64_t>(NajwiekszeArchiwum)});
  if (!wpisy) return usunArchiwum(K::Odrzucono);
  if (!Krok(kroki_, "sprawdzone")) return usunArchiwum(K::Blad);

  Podmiana podmiana(folder, program, kroki_);
  if (!podmiana.Przygotuj()) return usunArchiwum(K::Blad);
  // Once Przygotuj has succeeded, failures go through Wycofaj, and a failed undo replaces the
  // result with NieWycofano.
  const auto wycofaj = [&](K wynik) { return usunArchiwum(podmiana.Wycofaj() ? wynik : K::NieWycofano); };
  postep_.Pozycja(0);
  postep_.Akcja(QString::fromUtf8("aktualizuję..."));
  Pompuj();
  postep_.Zakres(100);
  postep_.Pozycja(0);
  if (!zip->Rozpakuj(*wpisy, podmiana.Nowe(), [&](int procent) {
        postep_.Pozycja(procent);
        Pompuj();
      }))
    return wycofaj(K::Odrzucono);
  if (!podmiana.UtrwalNowe() || !Krok(kroki_, "rozpakowane")) return wycofaj(K::Blad);
  if (!podmiana.ZrobKopieProgramu()) {
    podmiana.Wycofaj();
    return K::BrakKopii;  // the checked archive stays
  }
  if (!Krok(kroki_, "kopia")) return wycofaj(K::Blad);
  // Przenies runs only after Zaplanuj has written the plan.
  if (!podmiana.Zaplanuj(*wpisy, oferta_.manifest.wersja.toStdString()) || !podmiana.Przenies())
    return wycofaj(K::Wycofano);
  // The result is Zainstalowano whatever the last Krok returns.
  usunArchiwum(K::Zainstalowano);
  Krok(kroki_, "zainstalowana");
  return K::Zainstalowano;
}

void PrzebiegAktualizacji::Zakoncz(KoniecAktualizacji wynik) {
  if (koniec_) koniec_(wynik);
}

}  // namespace tarsel
