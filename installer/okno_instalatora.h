// TfrmInstalator: the wizard. Six screens (1, 2, 3, 5, 6, 7) on one window
// over the background picture; every text comes from "lang_su.ini", read
// again at every change of screen. The window is drawn at a scale that fits
// it to the screen. Return presses the focused button or Dalej, Escape asks
// whether to stop, as Anuluj does.
#pragma once

#include <QWidget>
#include <array>
#include <filesystem>

#include "foldery_pulpitu.h"
#include "jezyk.h"
#include "okna_instalatora.h"
#include "polozenie_okna.h"
#include "powloka.h"
#include "przerwy_postepu.h"
#include "zasoby.h"

class QLabel;
class QTextBrowser;

namespace instalator {

class PrzyciskObrazu;
class EkranInstalatora;
class EkranLicencji;
class EkranOpcji;
class EkranPodsumowania;
class EkranPostepu;
class EkranKonca;

inline constexpr char NazwaGry[] = "Tarsel SUDOKU";
inline constexpr char TytulAplikacji[] = "Pelvana - Tarsel SUDOKU";
inline constexpr char AdresMarki[] = "https://tarsel-sudoku.pl/";
inline constexpr char AdresProduktu[] = "https://tarsel-sudoku.pl/gry/tarsel-sudoku/";
inline constexpr QSize RozmiarOkna{994, 700};

struct UstawieniaInstalatora {
  std::filesystem::path folder;  // the installer's own folder
  FolderyPulpitu foldery;
  ZasobyInstalatora zasoby;
  PrzerwyPostepu przerwy;
  bool przezroczyste = false;    // the desktop composes translucent windows
  double skala = 1;              // of the window, from UlozOkno
};

class TfrmInstalator : public QWidget {
 public:
  TfrmInstalator(UstawieniaInstalatora u, OknaInstalatora& okna, Powloka& powloka);

  int KtoryEkran() const { return KtoryEkran_; }
  QString SciezkaDocelowa() const { return SciezkaDocelowa_; }
  std::filesystem::path FolderGry() const;
  bool SkrotNaPulpicie() const { return SkrotNaPulpicie_; }
  bool SkrotWMenuStart() const { return SkrotWMenuStart_; }
  // The error of the last installation, empty when it succeeded.
  QString BladInstalacji() const { return blad_; }

  void Dalej();
  void Wstecz();
  // Anuluj, the close picture and Escape: the question whether to stop
  // (before the last screen); during the installation the answer stops it
  // at its next file and takes back what it made.
  void Anuluj();
  void WybierzFolder();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void ZbudujPanelBoczny(const QPalette& tlo);
  void ZbudujNawigacje();
  void WczytajTeksty();
  void PokazEkran(int n);
  void Instaluj();
  void WlaczNawigacje(bool wlacz);
  void Zakoncz();
  void Koniec();
  void PokazFolder();

  UstawieniaInstalatora u_;
  OknaInstalatora& okna_;
  Powloka& powloka_;
  Skala s_;
  PlikJezyka jezyk_;

  int KtoryEkran_ = 1;
  QString SciezkaDocelowa_, NazwaKatalogu_, NazwaExeca_, NazwaSkrotu_;
  bool SkrotNaPulpicie_ = true, SkrotWMenuStart_ = true;
  bool instaluje_ = false, konczy_ = false;
  QString blad_;

  std::array<EkranInstalatora*, 8> ekrany_{};
  EkranLicencji* licencja_;
  EkranOpcji* opcje_;
  EkranPodsumowania* podsumowanie_;
  EkranPostepu* postep_;
  EkranKonca* koniec_;
  QTextBrowser* opis_;
  QLabel* paginacja_;
  PrzyciskObrazu *btnDalej_, *btnWstecz_, *btnAnuluj_;
};

}  // namespace instalator
