/*
 * The same drag logic as OknoZPaskiem, as a helper that a window calls from its own mouse
 * handlers; the caller decides whether the press was on the strip.
 */
#include "dialogs/przeciaganie_okna.h"

#include <QMouseEvent>
#include <QWidget>

namespace tarsel {

void PrzeciaganieOkna::Wcisniety(const QWidget& okno, const QMouseEvent& e, bool naPasku) {
  trwa_ = e.button() == Qt::LeftButton && naPasku;
  if (trwa_) chwyt_ = e.globalPosition().toPoint() - okno.pos();
}

void PrzeciaganieOkna::Przesuniety(QWidget& okno, const QMouseEvent& e) const {
  if (trwa_ && (e.buttons() & Qt::LeftButton)) okno.move(e.globalPosition().toPoint() - chwyt_);
}

void PrzeciaganieOkna::Zwolniony(const QMouseEvent& e) {
  if (e.button() == Qt::LeftButton) trwa_ = false;
}

}  // namespace tarsel
