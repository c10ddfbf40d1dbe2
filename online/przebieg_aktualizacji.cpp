#include "online/przebieg_aktualizacji.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "formaty/archiwum_zip.h"
#include "online/pobieranie.h"
#include "online/podmiana.h"
#include "online/podpis.h"

namespace tarsel {

namespace fs = std::filesystem;

namespace {

QString Q(const fs::path& p) { return QString::fromStdString(p.string()); }

void Pompuj() { QCoreApplication::processEvents(); }

}  // namespace

qint64 LimitPobierania(int rozmiarPliku) {
  const qint64 limit = KrotnoscRozmiaru * RozmiarBloku * std::max(rozmiarPliku, 1);
  return std::min(limit, NajwiekszeArchiwum);
}

PrzebiegAktualizacji::PrzebiegAktualizacji(QNetworkAccessManager& siec, Instalacja instalacja,
                                           OfertaAktualizacji oferta, PostepAktualizacji& postep,
                                           std::function<void(KoniecAktualizacji)> koniec)
    : siec_(siec),
      instalacja_(std::move(instalacja)),
      oferta_(std::move(oferta)),
      postep_(postep),
      koniec_(std::move(koniec)) {}

PrzebiegAktualizacji::~PrzebiegAktualizacji() = default;

void PrzebiegAktualizacji::Start() {
  postep_.Akcja(QString::fromUtf8("pobieram nową wersję..."));
  postep_.Zakres(oferta_.RozmiarPliku);
  postep_.Pozycja(0);
  const int maksimum = oferta_.RozmiarPliku;
  pobieranie_ = std::make_unique<Pobieranie>(
      siec_, oferta_.AdresPliku, Q(instalacja_.folderProgramu / NazwaArchiwum), LimitPobierania(maksimum),
      QByteArray::fromStdString(instalacja_.program.filename().string()),
      [this, maksimum](qint64 bloki) { postep_.Pozycja(static_cast<int>(std::min<qint64>(bloki, maksimum))); },
      [this](Pobieranie::Wynik w) {
        // The download object is still on the stack: the rest runs after it.
        QTimer::singleShot(0, &kontekst_, [this, w] {
          pobieranie_.reset();
          if (w == Pobieranie::Wynik::Pobrano)
            Pobrane();
          else
            Zakoncz(w == Pobieranie::Wynik::Przerwano ? KoniecAktualizacji::Anulowano : KoniecAktualizacji::Blad);
        });
      });
  if (!pobieranie_->Start()) {
    pobieranie_.reset();
    QTimer::singleShot(0, &kontekst_, [this] { Zakoncz(KoniecAktualizacji::Blad); });
  }
}

bool PrzebiegAktualizacji::Anuluj() {
  if (!pobieranie_) return false;
  pobieranie_->Przerwij();
  return true;
}

void PrzebiegAktualizacji::Pobrane() {
  const KoniecAktualizacji wynik = Zainstaluj();
  Zakoncz(wynik);
}

KoniecAktualizacji PrzebiegAktualizacji::Zainstaluj() {
  const fs::path folder = instalacja_.folderProgramu;
  const fs::path archiwum = folder / NazwaArchiwum;
  std::error_code ec;
  const auto odrzuc = [&] {
    fs::remove(archiwum, ec);
    return KoniecAktualizacji::Blad;
  };

  QFile plik(Q(archiwum));
  if (!plik.open(QIODevice::ReadOnly) || plik.size() == 0) return odrzuc();
  const uchar* mapa = plik.map(0, plik.size());
  if (mapa == nullptr) return odrzuc();
  const QByteArrayView dane(reinterpret_cast<const char*>(mapa), plik.size());
  if (!PodpisPoprawny(dane, oferta_.podpis, instalacja_.klucz)) return odrzuc();
  const auto zip = ArchiwumZip::Otworz(dane);
  if (!zip) return odrzuc();
  const std::string program = instalacja_.program.filename().string();
  const auto wpisy = zip->Sprawdz({program,
                                   {NazwaArchiwum, Podmiana::SciezkaKopii(program).string()},
                                   PrzedrostekRoboczy,
                                   static_cast<std::uint64_t>(NajwiekszeArchiwum)});
  if (!wpisy) return odrzuc();

  QTemporaryDir roboczy(Q(folder / (std::string(PrzedrostekRoboczy) + "-XXXXXX")));
  if (!roboczy.isValid()) return odrzuc();
  const fs::path nowe = fs::path(roboczy.path().toStdString()) / "nowe";
  const fs::path stare = fs::path(roboczy.path().toStdString()) / "stare";
  if (!fs::create_directory(nowe, ec) || !fs::create_directory(stare, ec)) return odrzuc();

  Podmiana podmiana(folder, nowe, stare);
  if (!podmiana.ZrobKopieProgramu(instalacja_.program)) return KoniecAktualizacji::BrakKopii;

  postep_.Pozycja(0);
  postep_.Akcja(QString::fromUtf8("aktualizuję..."));
  Pompuj();
  postep_.Zakres(100);
  postep_.Pozycja(0);
  const bool udane = zip->Rozpakuj(*wpisy, nowe,
                                   [&](int procent) {
                                     postep_.Pozycja(procent);
                                     Pompuj();
                                   }) &&
                     podmiana.Przenies(*wpisy);
  if (!udane) {
    podmiana.Wycofaj();
    return odrzuc();
  }
  fs::remove(archiwum, ec);
  return KoniecAktualizacji::Zainstalowano;
}

void PrzebiegAktualizacji::Zakoncz(KoniecAktualizacji wynik) {
  if (koniec_) koniec_(wynik);
}

}  // namespace tarsel
