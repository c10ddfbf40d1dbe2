// The players dialog: a list page (the names, add, rename, delete, choose,
// leave) and a name page (the name field, confirm, cancel) over the
// decisions of ListaGraczy. Picture buttons highlight under the pointer.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

#include "data/plik_graczy.h"
#include "data/rozmowa.h"
#include "dialogs/dialog_graczy.h"
#include "dialogs/lista_graczy.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;

namespace tarsel {

class PrzyciskObrazkowy;

inline constexpr QSize RozmiarOknaGraczy{556, 402};
// The button strips: the normal picture at btnOff's offset, the highlighted
// one at btnOn's, each 136 x 39.
inline constexpr int OffsetPrzyciskuOff = 0;
inline constexpr int OffsetPrzyciskuOn = 39;

class TfrmListaGraczy : public QDialog {
 public:
  // obrazy: the folder of the window pictures (the program's Dane/). See
  // ListaGraczy for brakGraczy.
  TfrmListaGraczy(PlikGraczy& gracze, Rozmowa& rozmowa, bool brakGraczy, const QString& obrazy,
                  QWidget* rodzic = nullptr);

  WynikGraczy Wynik() const { return logika_.Wynik(); }
  const ListaGraczy& Logika() const { return logika_; }

  // Every close, however asked for, runs the closing rules first; a refused
  // close leaves the dialog open.
  void done(int r) override;

 protected:
  bool eventFilter(QObject* obiekt, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  PrzyciskObrazkowy* Przycisk(QWidget* strona, const char* nazwa, QPoint miejsce, const QString& plik);
  template <typename Dzialanie>
  void Wykonaj(Dzialanie&& dzialanie);
  // Shows the state of logika_ and closes when it asks to.
  void Odswiez();

  Rozmowa& rozmowa_;
  ListaGraczy logika_;
  QString obrazy_;

  QStackedWidget* Notebook1_;
  QListWidget* ListBoxGraczy_;
  PrzyciskObrazkowy* pnlPopraw_;
  PrzyciskObrazkowy* pnlUsun_;
  PrzyciskObrazkowy* pnlWybierz_;
  QLabel* ImgPopraw_;
  QLineEdit* edNazwa_;
  PrzyciskObrazkowy* btnOK_;
  QPixmap ImgPrzDodaj_;   // the strip of the confirm button when adding
  QPixmap ImgPrzPopraw_;  // and when renaming
};

// Shows the players dialog modally, placed like the game's boxes, and
// returns how it ended.
WynikGraczy PokazListeGraczy(PlikGraczy& gracze, Rozmowa& rozmowa, bool brakGraczy, const QString& obrazy,
                             QWidget* rodzic = nullptr);

// The players dialog port's real end: PokazListeGraczy over rodzic.
class OknoListyGraczy : public DialogGraczy {
 public:
  OknoListyGraczy(PlikGraczy& gracze, Rozmowa& rozmowa, QString obrazy, QWidget* rodzic = nullptr)
      : gracze_(gracze), rozmowa_(rozmowa), obrazy_(std::move(obrazy)), rodzic_(rodzic) {}
  WynikGraczy Pokaz(bool brakGraczy) override {
    return PokazListeGraczy(gracze_, rozmowa_, brakGraczy, obrazy_, rodzic_);
  }

 private:
  PlikGraczy& gracze_;
  Rozmowa& rozmowa_;
  QString obrazy_;
  QWidget* rodzic_;
};

}  // namespace tarsel
