// The print options dialog: the clean puzzle or the filled board, then the
// system's print dialog. The message box's frameless window (drag strip
// along the top), centred over the main window; the clean puzzle is chosen
// at every opening. Enter or the print button prints and closes; Esc, the A
// key or the leave button closes without printing.
#pragma once

#include <QSize>
#include <QString>

#include "data/rozmowa.h"
#include "dialogs/okno_pudelka.h"
#include "game/gra.h"
#include "game/wynik_druku.h"

class QRadioButton;

namespace tarsel {

inline constexpr QSize RozmiarPrzyciskuDruku{184, 35};
// The button strips: the normal picture at offset 0, the highlighted one
// below it.
inline constexpr int OffsetPrzyciskuDrukuNa = 35;

// The printer port: prints the sheet of the kind being played, clean or
// filled, with the print dialog owned by the given window. The program
// wires the board printer; a test records the calls.
class DrukarkaPlanszy {
 public:
  virtual ~DrukarkaPlanszy() = default;
  virtual WynikDruku Drukuj(bool czysta, QWidget* rodzic) = 0;
};

class TFrmDrukujOpcje : public OknoPudelka {
 public:
  // obrazy: the folder of the window pictures (the program's Dane/). A data
  // error while preparing and a print that fails are shown through rozmowa.
  TFrmDrukujOpcje(Rozmowa& rozmowa, DrukarkaPlanszy& drukarka, const QString& obrazy, QWidget* rodzic = nullptr);

  // Prints the chosen sheet of the kind being played, then closes.
  void Drukuj();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  Rozmowa& rozmowa_;
  DrukarkaPlanszy& drukarka_;
  QRadioButton* rbPusta_;
  QRadioButton* rbWypelniona_;
};

// okienko_drukuj_opcje: shows the print options dialog modally and frees it.
void PokazDrukujOpcje(Rozmowa& rozmowa, DrukarkaPlanszy& drukarka, const QString& obrazy, QWidget* rodzic = nullptr);

}  // namespace tarsel
