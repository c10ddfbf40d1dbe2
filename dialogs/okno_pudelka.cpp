/*
 * Base for the game's boxes: fixed in size, modal, kept on top, and painted from a background
 * picture. DodajNapis makes plain-text, wrapping, centred labels. Shadow-coloured labels are
 * listed as shadows, and the first label of another colour becomes the box's text. Tresc reads
 * that text, and showEvent raises an accessibility alert for it.
 */
#include "dialogs/okno_pudelka.h"

#include <QAccessible>
#include <QLabel>
#include <QPainter>

#include "dialogs/dostepnosc_pudelka.h"
#include "dialogs/polozenie_okna.h"

namespace tarsel {

QFont CzcionkaPudelka() {
  QFont f("Liberation Sans");
  f.setPixelSize(PikseleCzcionkiPudelka);
  return f;
}

QString TekstPudelka(std::string_view utf8) {
  QString t = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  // The pairs are replaced before lone carriage returns; otherwise each CRLF would become two line
  // breaks.
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(QLatin1String("\n\r"), QLatin1String("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

OknoPudelka::OknoPudelka(const QString& tlo, const QString& tytul, QWidget* rodzic)
    : OknoZPaskiem(rodzic, Qt::Dialog | Qt::WindowStaysOnTopHint, PasekPrzeciagania), tlo_(tlo) {
  InstalujDostepnoscPudelek();
  setWindowTitle(tytul);
  setModal(true);
  setFixedSize(RozmiarPudelka);
}

QLabel* OknoPudelka::DodajNapis(const char* nazwa, QColor kolor) {
  auto* l = new QLabel(this);
  l->setObjectName(nazwa);
  l->setTextFormat(Qt::PlainText);
  l->setFont(CzcionkaPudelka());
  l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  l->setWordWrap(true);
  l->setAttribute(Qt::WA_TranslucentBackground);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, kolor);
  l->setPalette(p);
  if (kolor == KolorCienia)
    cienie_.append(l);
  else if (tekst_ == nullptr)
    tekst_ = l;
  return l;
}

QString OknoPudelka::Tresc() const { return tekst_ ? tekst_->text() : QString(); }

bool OknoPudelka::Cien(const QWidget* w) const { return cienie_.contains(w); }

void OknoPudelka::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // A background that failed to load gives a null pixmap, and the box is then filled with the
  // shadow colour.
  if (tlo_.isNull())
    p.fillRect(rect(), KolorCienia);
  else
    p.drawPixmap(0, 0, tlo_);
}

// A box with a text tells the reader it is up.
void OknoPudelka::showEvent(QShowEvent* e) {
  UmiescNaEkranie(*this);
  QDialog::showEvent(e);
  if (tekst_ == nullptr) return;
  QAccessibleEvent alarm(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alarm);
}

}  // namespace tarsel
