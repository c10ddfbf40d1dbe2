// TfrmAktualizacja, the download dialog: a borderless 500 x 200 window with
// its background picture, the status label, the progress bar and the close
// mark. 500 ms after it is made the work starts and runs to its end: the
// dialog then closes by itself.
#pragma once

#include <QDialog>
#include <QTimer>
#include <QUrl>
#include <optional>

#include "online/przebieg_aktualizacji.h"

class QLabel;
class QProgressBar;

namespace tarsel {

class TfrmAktualizacja : public QDialog, private PostepAktualizacji {
 public:
  static constexpr int WynikPrzerwany = 3;  // the work failed: see Koniec()

  // obrazy: the folder of the window pictures (the program's Dane/); kroki:
  // told of every step of the work.
  TfrmAktualizacja(QNetworkAccessManager& siec, Instalacja instalacja, const OfertaAktualizacji& oferta,
                   const QString& obrazy, KrokiAktualizacji kroki = {}, QWidget* rodzic = nullptr);
  ~TfrmAktualizacja() override;

  const QUrl AdresPliku;
  const int RozmiarPliku;

  // How the work ended; nullopt when the dialog was closed before it began.
  std::optional<KoniecAktualizacji> Koniec() const { return koniec_; }

  QLabel& lblAkcja() const { return *lblAkcja_; }
  QProgressBar& prgPostep() const { return *prgPostep_; }
  QLabel& imgZamknij() const { return *imgZamknij_; }

  // The close mark, Escape and closing the window: before the work begins
  // the dialog closes (cancel); during the download the download stops;
  // later nothing happens.
  void reject() override;

 protected:
  bool eventFilter(QObject* obiekt, QEvent* e) override;

 private:
  void Akcja(const QString& tekst) override;
  void Zakres(int maksimum) override;
  void Pozycja(int pozycja) override;
  void Zakonczona(KoniecAktualizacji wynik);

  QLabel* lblAkcja_ = nullptr;
  QProgressBar* prgPostep_ = nullptr;
  QLabel* imgZamknij_ = nullptr;
  QTimer tmrPostep_;
  PrzebiegAktualizacji przebieg_;
  bool rozpoczeta_ = false;
  std::optional<KoniecAktualizacji> koniec_;
};

}  // namespace tarsel
