// The options dialog: the background with every text, an image pair per
// choice over the decisions of Opcje, and the save and close buttons. Every
// way of closing runs the closing rule (the question about unsaved marks).
#pragma once

#include <QDialog>
#include <QString>
#include <array>

#include "data/rozmowa.h"
#include "dialogs/opcje.h"
#include "game/gra.h"

class QLabel;

namespace tarsel {

inline constexpr QSize RozmiarOknaOpcji{547, 435};
inline constexpr QSize RozmiarZnacznika{BokZnacznika, BokZnacznika};
inline constexpr QSize RozmiarPrzyciskuOpcji{201, 31};
// The button strips: the normal picture at prz_poza's offset, the
// highlighted one at prz_na's.
inline constexpr int OffsetPrzyciskuPoza = 0;
inline constexpr int OffsetPrzyciskuNa = 31;

// Where the game's new versions come from: its own update, which the
// options may allow or forbid, or the system's packages (a packaged build),
// for which the dialog shows no choice and its background says so.
enum class NoweWersje { ZGry, ZPakietow };

class TFOpcje : public QDialog {
 public:
  // obrazy: the folder of the window pictures (the program's Dane/). The
  // marks are set from the active player at once.
  TFOpcje(Gra& gra, Rozmowa& rozmowa, const QString& obrazy, QWidget* rodzic = nullptr,
          NoweWersje noweWersje = NoweWersje::ZGry);

  const Opcje& Logika() const { return logika_; }

  void done(int r) override;

 protected:
  bool eventFilter(QObject* obiekt, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void Odswiez();

  Rozmowa& rozmowa_;
  Opcje logika_;
  NoweWersje noweWersje_;
  std::array<QLabel*, ParyOpcji.size()> a_{};  // unmarked images
  std::array<QLabel*, ParyOpcji.size()> b_{};  // marked images
};

// okienko_Ustawien: shows the options dialog modally and frees it. The
// caller then applies the display mode (UstawTrybEkranu).
void PokazOpcje(Gra& gra, Rozmowa& rozmowa, const QString& obrazy, QWidget* rodzic = nullptr,
                NoweWersje noweWersje = NoweWersje::ZGry);

}  // namespace tarsel
