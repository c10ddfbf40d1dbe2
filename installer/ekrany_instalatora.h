// The wizard's screens 1, 2, 3, 5, 6 and 7: each a panel of its own over
// the same place of the window, built with its controls at the window's
// scale and filled with its texts from the language file. The controls are
// named as the language file's keys.
#pragma once

#include <QWidget>

#include "jezyk.h"
#include "miejsce_na_dysku.h"
#include "polozenie_okna.h"
#include "postep_instalacji.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTextBrowser;

namespace instalator {

// Where the panels lie in the window, in its design coordinates.
inline constexpr QRect ObszarPanelu(490, 375, 320, 208);

class EkranInstalatora : public QWidget {
 public:
  // numer names the panel "pnlKrokN"; tlo is its background.
  EkranInstalatora(QWidget* okno, int numer, const Skala& s, const QPalette& tlo);
  virtual void WczytajTeksty(const PlikJezyka& j) = 0;

 protected:
  // A control of this panel (or of rodzic) at r, in design coordinates.
  template <class W>
  W* Dodaj(const char* nazwa, const QRect& r, QWidget* rodzic = nullptr);
  // A label with word wrap; gruba: bold and larger, as a screen's heading.
  QLabel* Etykieta(const char* nazwa, const QRect& r, bool gruba = false);

  Skala s_;
};

class EkranPowitania : public EkranInstalatora {
 public:
  EkranPowitania(QWidget* okno, const Skala& s, const QPalette& tlo);
  void WczytajTeksty(const PlikJezyka& j) override;

 private:
  QLabel *naglowek_, *tekst_;
};

class EkranLicencji : public EkranInstalatora {
 public:
  EkranLicencji(QWidget* okno, const Skala& s, const QPalette& tlo, const QString& licencja);
  void WczytajTeksty(const PlikJezyka& j) override;
  bool Zaakceptowana() const;

  QPushButton* pokazUmowe;

 private:
  QTextBrowser* licencja_;
  QCheckBox* akceptacja_;
};

class EkranOpcji : public EkranInstalatora {
 public:
  EkranOpcji(QWidget* okno, const Skala& s, const QPalette& tlo);
  void WczytajTeksty(const PlikJezyka& j) override;
  // The target folder shortened to its label, and the space it needs and has.
  void PokazFolder(const QString& folder, const MiejsceNaDysku& m);
  bool SkrotNaPulpicie() const;
  bool SkrotWMenu() const;

  QPushButton* zmienFolder;

 private:
  QString potrzebne_, wolne_;
  QLabel *potrzebneMiejsce_, *wolneMiejsce_, *skroty_, *podfolder_, *folder_;
  QCheckBox *naPulpicie_, *wMenu_;
  QGroupBox* ramka_;
};

class EkranPodsumowania : public EkranInstalatora {
 public:
  EkranPodsumowania(QWidget* okno, const Skala& s, const QPalette& tlo);
  void WczytajTeksty(const PlikJezyka& j) override;
  // Below the summary's first line: the game's folder and the shortcuts chosen.
  void Pokaz(const QString& folderGry, bool naPulpicie, bool wMenu);

 private:
  QLabel *naglowek_, *wstep_, *dalej_;
  QPlainTextEdit* podsumowanie_;
};

// The installation's progress, and whether it is to stop.
class EkranPostepu : public EkranInstalatora, public PostepInstalacji {
 public:
  EkranPostepu(QWidget* okno, const Skala& s, const QPalette& tlo);
  void WczytajTeksty(const PlikJezyka& j) override;
  void Przerwij() { przerwano_ = true; }

  void Czynnosc(const QString& tekst, const QString& sciezka) override;
  void Pasek(int procent) override;
  void Pompuj() override;
  void Czekaj(int ms) override;
  bool Przerwano() override { return przerwano_; }

 private:
  bool przerwano_ = false;
  QLabel *tekst_, *czynnosc_, *sciezka_;
  QProgressBar* pasek_;
};

class EkranKonca : public EkranInstalatora {
 public:
  EkranKonca(QWidget* okno, const Skala& s, const QPalette& tlo);
  void WczytajTeksty(const PlikJezyka& j) override;
  bool UruchomGre() const;

 private:
  QLabel *naglowek_, *tekst_;
  QCheckBox* uruchom_;
};

}  // namespace instalator
