/*
 * Paints a report on any paint device. UlozStrone gives each band its place, and Malarz converts
 * each memo's millimetres and 96-dpi sizes into device pixels from the device's logical DPI, then
 * fills, frames and writes text. MalujStrone wraps a painter around a device; DrukujRaport first
 * sets the page layout on a paged device.
 */
#include "printing/rysuj_raport.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "printing/uklad_strony.h"

namespace tarsel {

namespace {

// The gap between a memo's edge and text aligned to that edge, pixels at 96 dpi.
constexpr double OdstepX = 2;
constexpr double OdstepY = 1;

int Flagi(const Memo& m) {
  constexpr Qt::Alignment poziomo[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  constexpr Qt::Alignment pionowo[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  // The arrays are indexed in the enum's order Poczatek, Srodek, Koniec; text may run past the
  // rectangle and stays on one line.
  return static_cast<int>(poziomo[static_cast<int>(m.poziomo)] | pionowo[static_cast<int>(m.pionowo)]) |
         Qt::TextDontClip | Qt::TextSingleLine;
}

class Malarz {
 public:
  explicit Malarz(QPainter& p)
      : p_(p), dpiX_(p.device()->logicalDpiX()), dpiY_(p.device()->logicalDpiY()) {}

  void Rysuj(const Memo& m, QPointF pasmo) {
    // A memo marked not to print draws neither fill, frame nor text.
    if (!m.drukowany) return;
    const QFont czcionka = CzcionkaMemo(m, dpiY_);
    // Example: at 600 dpi, 10 mm becomes 10 * 600 / 25.4, about 236.2 pixels.
    QRectF r(NaPiksele(pasmo.x() + m.x, dpiX_), NaPiksele(pasmo.y() + m.y, dpiY_), NaPiksele(m.szerokosc, dpiX_),
             NaPiksele(m.wysokosc, dpiY_));
    // The 2-pixel gap at 96 dpi becomes 12.5 pixels at 600 dpi.
    const double odstepX = OdstepX * dpiX_ / 96, odstepY = OdstepY * dpiY_ / 96;
    // Only auto-sized memos with a zero dimension are sized from the measured text plus the gaps
    // on both sides.
    if (m.autoRozmiar && (r.width() <= 0 || r.height() <= 0)) {
      const QFontMetricsF miary(czcionka, p_.device());
      if (r.width() <= 0) r.setWidth(miary.horizontalAdvance(m.tekst) + 2 * odstepX);
      if (r.height() <= 0) r.setHeight(miary.height() + 2 * odstepY);
    }
    // Fill, frame, then text, so frame and text lie over the fill.
    if (m.wypelnienie.isValid()) p_.fillRect(r, m.wypelnienie);
    if (m.ramka > 0) {
      p_.setPen(QPen(Qt::black, m.ramka * dpiX_ / 96, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      p_.setBrush(Qt::NoBrush);
      p_.drawRect(r);
    }
    // Empty memos still draw their fill and frame, as the grid's blank cells need.
    if (m.tekst.isEmpty()) return;
    p_.setFont(czcionka);
    p_.setPen(Qt::black);
    p_.drawText(r.adjusted(odstepX, odstepY, -odstepX, -odstepY), Flagi(m), m.tekst);
  }

 private:
  static double NaPiksele(double mm, double dpi) { return mm * dpi / 25.4; }

  QPainter& p_;
  const double dpiX_, dpiY_;
};

}  // namespace

QString ZamiennikCzcionki(const QString& rodzina) {
  // Arial in any letter case is asked for as Liberation Sans; other families pass unchanged.
  if (rodzina.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Sans");
  return rodzina;
}

QFont CzcionkaMemo(const Memo& m, double dpi) {
  QFont f(ZamiennikCzcionki(m.czcionka));
  // Example: height 13 at 600 dpi is 81.25, rounded to 81 pixels; the floor of 1 keeps a zero
  // height a valid font size.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(m.znak * dpi / 96))));
  f.setBold(m.gruba);
  return f;
}

QPageLayout UkladPapieru(const Strona& s) {
  // Paper 9 means A4 whatever the width and height say; any other number uses the page's own size
  // in millimetres.
  const QPageSize papier = s.papier == 9 ? QPageSize(QPageSize::A4)
                                         : QPageSize(QSizeF(s.szerokosc, s.wysokosc), QPageSize::Millimeter);
  // Equal sides count as portrait. Margins are zero because the template places everything from
  // the paper's corner.
  return QPageLayout(papier, s.wysokosc >= s.szerokosc ? QPageLayout::Portrait : QPageLayout::Landscape,
                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void RysujStrone(const Raport& r, QPainter& p) {
  // Saving and restoring keeps the caller's painter state, since Malarz changes pen, brush and
  // font.
  p.save();
  Malarz malarz(p);
  for (const UlozonePasmo& u : UlozStrone(r.strona()))
    for (const Memo& m : u.pasmo->memo) malarz.Rysuj(m, u.miejsce.topLeft());
  p.restore();
}

bool MalujStrone(const Raport& r, QPaintDevice& urzadzenie) {
  QPainter p;
  // When the painter cannot begin on the device nothing is painted and the result is false.
  if (!p.begin(&urzadzenie)) return false;
  RysujStrone(r, p);
  return p.end();
}

bool DrukujRaport(const Raport& r, QPagedPaintDevice& urzadzenie) {
  // A device that rejects the layout is left unpainted.
  if (!urzadzenie.setPageLayout(UkladPapieru(r.strona()))) return false;
  return MalujStrone(r, urzadzenie);
}

}  // namespace tarsel
