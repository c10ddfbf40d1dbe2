/*
 * Builds the window pictures as a list of file name and image pairs, in the order they are later
 * written. Each helper here starts from a wood board (`Deska`) or a transparent image and paints
 * on it with the shared style helpers. `Logo` serves the splash pictures, `Okienko` is the base of
 * the message, question and print boxes, and `StronaGraczy` is the base of the player and
 * saved-game pages. Each `QPainter` lives in its own braces, so painting on an image has ended
 * before the image is copied into the list.
 */
#include "okna.h"

#include <QPainter>

#include "plansze.h"
#include "styl.h"
#include "symbole.h"

namespace tarsel::art {

namespace {

// The logo: a 3 x 3 box of symbols above the name.
void Logo(QPainter& p, QRect r) {
  // Side of one logo cell: the smaller of the width and the height less 60 px (room for the name),
  // split in three. For example, r of 293 x 300 gives min(293, 240) / 3 = 80.
  const int bok = std::min(r.width(), r.height() - 60) / 3;
  // The 3 x 3 box is centred across r and starts at r's top edge.
  const QPoint start(r.center().x() - bok * 3 / 2, r.top());
  // The frame colour fills 3 px beyond the box on every side; cells of bok - 1 px leave a 1 px
  // frame seam between them.
  p.fillRect(QRect(start - QPoint(3, 3), QSize(bok * 3 + 6, bok * 3 + 6)), Ramka);
  for (int i = 0; i < 9; ++i) {
    const QRect k(start + QPoint(i % 3 * bok, i / 3 * bok), QSize(bok - 1, bok - 1));
    // Backgrounds 1 and 2 alternate with i % 2, giving a chequer.
    p.drawImage(k.topLeft(), TloPola(i % 2 + 1, bok - 1));
    // The second argument runs 1, 4, 7 in row 0, 2, 5, 8 in row 1 and 3, 6, 9 in row 2, so each of
    // 1..9 appears once. The bottom row is drawn in the frame colour, the others in ink.
    RysujZnak(p, i / 3, i % 3 * 3 + 1 + i / 3, QRectF(k).adjusted(bok * 0.2, bok * 0.2, -bok * 0.2, -bok * 0.2),
              i / 3 == 2 ? Ramka : Atrament);
  }
  // The name sits in a 50 px band 8 px below the box; this band is the reason the side was
  // computed from the height less 60.
  Napis(p, QRect(r.left(), start.y() + bok * 3 + 8, r.width(), 50), "Tarsel SUDOKU", 34, QColor(255, 226, 150));
}

// A 416 x 178 box: a dark 25 px title strip with the game's name, then a 400 x 94 cloth. Callers
// draw their buttons below the cloth, at y 127.
QImage Okienko(const QString& tresc) {
  QImage o = Deska(QSize(416, 178), QPoint(40, 80));
  QPainter p(&o);
  Wypelnij(p, QRect(0, 0, 416, 25), Ton::Ciemne);
  Faza(p, QRect(0, 0, 416, 25), true, 1);
  Napis(p, QRect(10, 0, 396, 25), "Tarsel SUDOKU", 13, Krem, Qt::AlignVCenter | Qt::AlignLeft);
  SuknoPudelka(p, QRect(8, 29, 400, 94));
  (void)tresc;
  return o;
}

// A 94 x 112 transparent sign with a 70 px circle at (12, 21). A true argument gives a green
// circle with a tick; false gives a red circle with a stroke and a dot, an exclamation mark.
QImage Znak(bool ok) {
  QImage o = Przezroczysty(QSize(94, 112));
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF k(12, 21, 70, 70);
  p.setPen(QPen(QColor(20, 10, 0), 3));
  p.setBrush(ok ? QColor(60, 170, 60) : QColor(200, 40, 30));
  p.drawEllipse(k);
  p.setPen(QPen(QColor(255, 250, 240), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (ok)
    p.drawPolyline(QPolygonF() << QPointF(30, 56) << QPointF(42, 70) << QPointF(64, 42));
  else {
    p.drawLine(QPointF(47, 36), QPointF(47, 60));
    p.drawPoint(QPointF(47, 75));
  }
  return o;
}

// A printer with a sheet of a sudoku grid coming out of it, inside r.
void Drukarka(QPainter& p, QRect r) {
  // `save` and `restore` keep the antialiasing hint, pens and brushes from reaching the caller's
  // painter.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const double w = r.width(), h = r.height();
  const QPointF o = r.topLeft();
  // All sizes are fractions of r. The sheet covers the top half, and the case (from 38% to 80% of
  // the height) is drawn after it and overlaps it, so the sheet looks as if it comes out of the
  // printer.
  const QRectF arkusz(o.x() + w * 0.22, o.y(), w * 0.56, h * 0.5);
  p.setPen(QPen(Ramka, 1.5));
  p.setBrush(QColor(250, 248, 236));
  p.drawRect(arkusz);
  p.setPen(QPen(QColor(90, 90, 90), 1));
  for (int i = 1; i < 3; ++i) {
    p.drawLine(QPointF(arkusz.left() + arkusz.width() * i / 3, arkusz.top() + 4),
               QPointF(arkusz.left() + arkusz.width() * i / 3, arkusz.bottom()));
    p.drawLine(QPointF(arkusz.left() + 4, arkusz.top() + arkusz.height() * i / 3),
               QPointF(arkusz.right() - 4, arkusz.top() + arkusz.height() * i / 3));
  }
  const QRectF obudowa(o.x(), o.y() + h * 0.38, w, h * 0.42);
  p.setPen(QPen(Ramka, 2));
  p.setBrush(QColor(205, 180, 130));
  p.drawRoundedRect(obudowa, 5, 5);
  p.setBrush(QColor(120, 84, 44));
  p.drawRect(QRectF(o.x() + w * 0.15, obudowa.bottom() - h * 0.12, w * 0.7, h * 0.08));
  // The printed sheet hangs from just above the case's bottom edge, in front of the dark slot
  // drawn above.
  const QRectF wydruk(o.x() + w * 0.22, obudowa.bottom() - h * 0.06, w * 0.56, h * 0.26);
  p.setBrush(QColor(250, 248, 236));
  p.setPen(QPen(Ramka, 1.5));
  p.drawRect(wydruk);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 170, 60));
  p.drawEllipse(QPointF(obudowa.right() - w * 0.12, obudowa.top() + h * 0.12), w * 0.045, w * 0.045);
  p.restore();
}

// The 556 x 402 player page. With lista true, only the cloth for the list is painted. Otherwise
// the page shows the name prompt and a sunk light field for typing.
QImage StronaGraczy(const QString& tytul, bool lista) {
  QImage o = Deska(QSize(556, 402), QPoint(120, 300));
  QPainter p(&o);
  Napis(p, QRect(12, 16, 532, 40), tytul, 24, QColor(255, 226, 150));
  if (lista) {
    Sukno(p, QRect(10, 69, 382, 318));
  } else {
    Sukno(p, QRect(90, 110, 376, 150));
    Napis(p, QRect(90, 150, 376, 40), Q("Imię gracza:"), 18, Krem);
    p.fillRect(QRect(110, 201, 317, 34), QColor(235, 228, 200));
    Faza(p, QRect(110, 201, 317, 34), false, 2);
  }
  return o;
}

}  // namespace

std::vector<std::pair<QString, QImage>> Okna() {
  std::vector<std::pair<QString, QImage>> o;
  QImage splash = Deska(QSize(373, 378), QPoint(0, 200));
  {
    QPainter p(&splash);
    Logo(p, QRect(40, 40, 293, 300));
    Napis(p, QRect(0, 340, 373, 24), Q("Wczytywanie…"), 14, Krem);
  }
  o.emplace_back("splash.png", splash);
  QImage mini = Deska(QSize(400, 100), QPoint(50, 100));
  {
    QPainter p(&mini);
    Napis(p, QRect(0, 18, 400, 40), "Tarsel SUDOKU", 30, QColor(255, 226, 150));
    Napis(p, QRect(0, 62, 400, 24), Q("Uruchamianie gry…"), 14, Krem);
  }
  o.emplace_back("splash_mini.png", mini);
  // A black full screen with the logo centred: 362 + 300 / 2 = 512, half of 1024.
  QImage zaslonka(1024, 768, QImage::Format_ARGB32_Premultiplied);
  zaslonka.fill(Qt::black);
  {
    QPainter p(&zaslonka);
    Logo(p, QRect(362, 250, 300, 260));
  }
  o.emplace_back("zaslonka.png", zaslonka);
  QImage komunikat = Okienko("");
  {
    QPainter p(&komunikat);
    // The single button is centred: 116 + 185 / 2 is about 208, half of 416. The two question
    // buttons below sit at 16 and 216.
    RysujPrzycisk(p, QRect(116, 127, 185, 35), "OK", 16, Stan::Zwykly);
  }
  o.emplace_back("komunikat.png", komunikat);
  // The highlighted button on its own, to be laid over the box's plain button.
  o.emplace_back("komunikat_zamknij.png", Przycisk(QSize(185, 35), "OK", 16, Stan::Podswietlony));
  o.emplace_back("znak_ok.png", Znak(true));
  o.emplace_back("znak_blad.png", Znak(false));
  QImage pytanie = Okienko("");
  {
    QPainter p(&pytanie);
    RysujPrzycisk(p, QRect(16, 127, 185, 35), "Tak", 16, Stan::Zwykly);
    RysujPrzycisk(p, QRect(216, 127, 185, 35), "Anuluj", 16, Stan::Zwykly);
  }
  o.emplace_back("pytanie.png", pytanie);
  o.emplace_back("pytanie_tak.png", Przycisk(QSize(185, 35), "Tak", 16, Stan::Podswietlony));
  o.emplace_back("pytanie_anuluj.png", Przycisk(QSize(185, 35), "Anuluj", 16, Stan::Podswietlony));
  // The print options dialog: the box with a printer on its cloth (the two
  // choices are widgets), and its print and leave buttons.
  QImage drukuj = Okienko("");
  {
    QPainter p(&drukuj);
    Drukarka(p, QRect(30, 38, 60, 78));
  }
  o.emplace_back("drukuj.png", drukuj);
  // `PrzyciskDwaStany` stacks the plain button above the highlighted one in an image twice as
  // tall.
  o.emplace_back("drukuj_drukuj.png", PrzyciskDwaStany(QSize(184, 35), "Drukuj", 16));
  o.emplace_back("drukuj_wyjdz.png", PrzyciskDwaStany(QSize(184, 35), Q("Wyjdź"), 16));
  o.emplace_back("gracze_lista.png", StronaGraczy(Q("Wybór gracza"), true));
  o.emplace_back("gracze_dodaj.png", StronaGraczy(Q("Nowy gracz"), false));
  o.emplace_back("gracze_popraw.png", StronaGraczy(Q("Zmiana imienia"), false));
  const struct {
    const char* plik;
    const char* tekst;
  } przyciski[] = {{"gracze_dodaj_przycisk.png", "Dodaj"},   {"gracze_popraw_przycisk.png", "Popraw"},
                   {"gracze_usun.png", "Usuń"},               {"gracze_wybierz.png", "Wybierz"},
                   {"gracze_wyjdz.png", "Wyjdź"},             {"gracze_anuluj.png", "Anuluj"}};
  // Six two-state buttons of 136 x 39, one for each player action.
  for (const auto& b : przyciski) o.emplace_back(b.plik, PrzyciskDwaStany(QSize(136, 39), Q(b.tekst), 15));
  // The saved games dialog: the players' list page with its own title.
  o.emplace_back("zapisy_lista.png", StronaGraczy(Q("Zapisane gry"), true));
  o.emplace_back("zapisy_otworz.png", PrzyciskDwaStany(QSize(136, 39), Q("Otwórz"), 15));
  return o;
}

}  // namespace tarsel::art
