/*
 * Draws the installer's pictures and the game's application icon. ObrazyInstalatora gathers every
 * installer image under a "Resource/" name, built by local painters: light buttons, the
 * transparent rounded background with its brand, the series and product boards, window signs, and
 * message icons with masks. The hidden-button frames are cut out of the finished background, so
 * tlo.png must be the first entry added. IkonaGry paints one icon on a 256-unit grid scaled to any
 * side, and IkonyGry produces one per RozmiaryIkony entry with a theme-folder name.
 */
#include "instalator.h"

#include <QPainterPath>

#include "styl.h"

namespace tarsel::art {

namespace {

// Zloty is the gold of brand text; Kolor is the light grey shared by the panel fill and
// unhighlighted light buttons.
const QColor Zloty(255, 226, 150);
const QColor Kolor(0xF7, 0xF7, 0xF7);

// A flat button of size r: fill and outline colours switch with podswietlony. Shrinking the rect
// by one pixel keeps the right and bottom outline edges on the last pixel column and row instead
// of past them.
QImage Jasny(QSize r, const QString& tekst, int piksele, bool podswietlony) {
  QImage o(r, QImage::Format_RGB32);
  QPainter p(&o);
  p.fillRect(o.rect(), podswietlony ? QColor(0xFF, 0xF4, 0xD6) : Kolor);
  p.setPen(podswietlony ? QColor(0xC8, 0x8A, 0x2A) : QColor(0xB0, 0xB0, 0xB0));
  p.drawRect(o.rect().adjusted(0, 0, -1, -1));
  Napis(p, o.rect(), tekst, piksele, Atrament, Qt::AlignCenter, true);
  return o;
}

// The 900×700 image starts transparent, so only the board and its shadow end up opaque.
QImage TloInstalatora() {
  QImage o(900, 700, QImage::Format_ARGB32_Premultiplied);
  o.fill(Qt::transparent);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  // A soft shadow, then the rounded board.
  for (int i = 8; i > 0; --i) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 10));
    // Pass i draws a rect i pixels wider than the board on every side and 4 pixels lower. The
    // 10-alpha layers pile up, so the shadow darkens toward the board: the innermost ring lies
    // under all eight passes, the outermost under one.
    p.drawRoundedRect(QRectF(14 - i, 18 - i, 872 + 2 * i, 672 + 2 * i), 24 + i, 24 + i);
  }
  QPainterPath deska;
  deska.addRoundedRect(QRectF(14, 14, 872, 672), 24, 24);
  // Clipping to the rounded outline keeps the wood fill out of the corners. It is switched off
  // before the frame so the 3-pixel pen is not cut in half at the edge.
  p.setClipPath(deska);
  Wypelnij(p, QRect(14, 14, 872, 672), Ton::Srednie, QPoint(80, 40));
  p.setClipping(false);
  p.setPen(QPen(Ramka, 3));
  p.setBrush(Qt::NoBrush);
  p.drawPath(deska);
  // The wizard's side: cloth, with the screens, buttons and products on it.
  Sukno(p, QRect(470, 30, 392, 648));
  Napis(p, QRect(486, 100, 360, 40), QString::fromUtf8("Inne gry Kalmerii"), 18, Krem);
  Napis(p, QRect(486, 336, 360, 36), QString::fromUtf8("Instalacja"), 18, Krem);
  // The brand and a little board.
  Napis(p, QRect(100, 110, 316, 70), QString::fromUtf8("Tarsel"), 52, Zloty);
  Napis(p, QRect(100, 175, 316, 60), QString::fromUtf8("SUDOKU"), 46, Zloty);
  // 198 pixels give nine 22-pixel cells, matching the i * 22 steps below.
  const QRect plansza(248, 262, 198, 198);
  Sukno(p, plansza);
  p.setPen(QPen(Krem, 1));
  for (int i = 1; i < 9; ++i) {
    p.setPen(QPen(Krem, i % 3 ? 1 : 3));
    p.drawLine(plansza.left() + i * 22, plansza.top(), plansza.left() + i * 22, plansza.bottom());
    p.drawLine(plansza.left(), plansza.top() + i * 22, plansza.right(), plansza.top() + i * 22);
  }
  // 81 characters read row by row (column i % 9, row i / 9); a space leaves the cell empty.
  const char* cyfry = "53  7    6  195    98    6 8   6   34  8 3  17   2   6 6    28    419  5    8  79";
  for (int i = 0; i < 81; ++i)
    if (cyfry[i] != ' ')
      Napis(p, QRect(plansza.left() + i % 9 * 22, plansza.top() + i / 9 * 22, 22, 22), QString(QChar(cyfry[i])), 14, Krem);
  Napis(p, QRect(221, 630, 195, 50), QString::fromUtf8("www.tarsel-sudoku.pl"), 15, Zloty);
  return o;
}

QImage Seria() {
  // A dark 166×170 board with the series name and a two-line caption.
  QImage o = Deska(QSize(166, 170), QPoint(30, 500), Ton::Ciemne);
  QPainter p(&o);
  Napis(p, QRect(0, 18, 166, 40), QString::fromUtf8("Seria"), 22, Zloty);
  Napis(p, QRect(0, 56, 166, 40), QString::fromUtf8("Tarsel"), 26, Zloty);
  Napis(p, QRect(0, 104, 166, 50), QString::fromUtf8("wszystkie gry\nKalmerii"), 13, Krem);
  return o;
}

QImage Produkt(const QString& nazwa, bool podswietlony) {
  // The point given to Deska grows with the name's length, 37 per character: KAKURO (6) gives x
  // 422, NONOGRAMY (9) gives 533. Highlighted products use a light board and ink-coloured text.
  QImage o = Deska(QSize(134, 71), QPoint(200 + nazwa.size() * 37, 300), podswietlony ? Ton::Jasne : Ton::Srednie);
  QPainter p(&o);
  Napis(p, QRect(0, 6, 134, 26), QString::fromUtf8("Tarsel"), 14, podswietlony ? Atrament : Zloty);
  Napis(p, QRect(0, 30, 134, 34), nazwa, 15, podswietlony ? Atrament : Krem);
  return o;
}

// An 18×18 window sign; the close variant gets a red fill instead of brown.
QImage Znak(const QString& znak, bool zamknij) {
  QImage o(18, 18, QImage::Format_RGB32);
  QPainter p(&o);
  p.fillRect(o.rect(), zamknij ? QColor(0xB0, 0x30, 0x20) : QColor(0x5A, 0x3A, 0x1C));
  p.setPen(QColor(0xF0, 0xE0, 0xC0));
  p.drawRect(o.rect().adjusted(0, 0, -1, -1));
  Napis(p, o.rect(), znak, 12, Zloty);
  return o;
}

// Icon N: a disc of a colour with a sign; its mask is dark on the disc and
// white around it, soft at the edge.
std::pair<QImage, QImage> Ikona(int n) {
  // Ten entries; n indexes this table directly, so it must lie in 0..9, as ObrazyInstalatora
  // passes.
  static const struct {
    QColor kolor;
    const char* znak;
  } ikony[] = {{{0x2A, 0x6F, 0xC8}, "i"}, {{0x2A, 0x6F, 0xC8}, "?"}, {{0xE0, 0x9A, 0x10}, "!"},
               {{0xC0, 0x28, 0x20}, "\u00D7"}, {{0x2E, 0x9A, 0x3A}, "\u2713"}, {{0x6A, 0x4A, 0x2A}, "\u2193"},
               {{0x6A, 0x4A, 0x2A}, "\u2191"}, {{0x50, 0x50, 0x50}, "#"}, {{0x8A, 0x3A, 0xA8}, "+"},
               {{0x2A, 0x8A, 0x8A}, "%"}};
  QImage ikona(48, 48, QImage::Format_RGB32), maska(48, 48, QImage::Format_RGB32);
  ikona.fill(ikony[n].kolor);
  maska.fill(Qt::white);
  QPainter p(&ikona);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::white);
  p.setFont(Czcionka(30));
  p.drawText(ikona.rect(), Qt::AlignCenter, QString::fromUtf8(ikony[n].znak));
  // The sign is drawn only on the icon. The mask is white with a black disc inset 2 pixels,
  // smoothed by antialiasing, so it covers the whole disc whatever the sign.
  QPainter m(&maska);
  m.setRenderHint(QPainter::Antialiasing);
  m.setPen(Qt::NoPen);
  m.setBrush(Qt::black);
  m.drawEllipse(QRectF(2, 2, 44, 44));
  return {ikona, maska};
}

}  // namespace

std::vector<std::pair<QString, QImage>> ObrazyInstalatora() {
  std::vector<std::pair<QString, QImage>> o;
  // Prefixes each name with "Resource/" and appends it in call order.
  const auto dodaj = [&o](const char* nazwa, QImage obraz) { o.emplace_back(QStringLiteral("Resource/") + nazwa, std::move(obraz)); };
  dodaj("tlo.png", TloInstalatora());
  QImage panel(320, 208, QImage::Format_RGB32);
  panel.fill(Kolor);
  {
    QPainter p(&panel);
    p.setPen(QColor(0xD0, 0xC8, 0xB8));
    p.drawRect(panel.rect().adjusted(0, 0, -1, -1));
  }
  dodaj("panel.jpg", panel);
  const QSize nawigacja(83, 30);
  dodaj("prz_dalej.jpg", Jasny(nawigacja, QString::fromUtf8("Dalej"), 14, false));
  dodaj("prz_zakoncz.jpg", Jasny(nawigacja, QString::fromUtf8("Zakończ"), 14, false));
  dodaj("prz_wstecz.jpg", Jasny(nawigacja, QString::fromUtf8("Wstecz"), 14, false));
  dodaj("prz_anuluj.jpg", Jasny(nawigacja, QString::fromUtf8("Anuluj"), 14, false));
  // Under the buttons: the cloth the board shows where a button is hidden.
  const QImage tlo = o.front().second;
  dodaj("prz_dalejB.jpg", tlo.copy(QRect(QPoint(747, 633), nawigacja)).convertToFormat(QImage::Format_RGB32));
  dodaj("prz_wsteczB.jpg", tlo.copy(QRect(QPoint(649, 633), nawigacja)).convertToFormat(QImage::Format_RGB32));
  dodaj("prz_anulujB.jpg", tlo.copy(QRect(QPoint(471, 633), nawigacja)).convertToFormat(QImage::Format_RGB32));
  dodaj("prz_minimize.jpg", Znak(QString::fromUtf8("\u2013"), false));
  dodaj("prz_close.jpg", Znak(QString::fromUtf8("\u00D7"), true));
  dodaj("prz_seria.jpg", Seria());
  dodaj("paginacja.jpg", Jasny(QSize(27, 20), QString(), 10, false));
  const char* produkty[] = {"KAKURO", "NONOGRAMY", "KRZYŻÓWKI", "MAHJONG"};
  // Each product gets a plain image and a highlighted "B" image, numbered 1 to 4.
  for (int i = 0; i < 4; ++i) {
    o.emplace_back(QStringLiteral("Resource/produkt%1.jpg").arg(i + 1), Produkt(QString::fromUtf8(produkty[i]), false));
    o.emplace_back(QStringLiteral("Resource/produkt%1B.jpg").arg(i + 1), Produkt(QString::fromUtf8(produkty[i]), true));
  }
  // Icons and their masks are numbered 0 to 9, the same range Ikona accepts.
  for (int n = 0; n < 10; ++n) {
    auto [ikona, maska] = Ikona(n);
    o.emplace_back(QStringLiteral("Resource/ikona%1.png").arg(n), ikona);
    o.emplace_back(QStringLiteral("Resource/maska%1.png").arg(n), maska);
  }
  return o;
}

// A bok × bok image, transparent outside the rounded square.
QImage IkonaGry(int bok) {
  QImage o(bok, bok, QImage::Format_ARGB32_Premultiplied);
  o.fill(Qt::transparent);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // Drawn on a 256 grid, scaled to the side asked for.
  p.scale(bok / 256.0, bok / 256.0);
  QPainterPath ksztalt;
  ksztalt.addRoundedRect(QRectF(8, 8, 240, 240), 36, 36);
  p.setClipPath(ksztalt);
  Wypelnij(p, QRect(8, 8, 240, 240), Ton::Srednie, QPoint(300, 200));
  Sukno(p, QRect(32, 32, 192, 192));
  p.setClipping(false);
  p.setPen(QPen(Ramka, 6));
  p.drawPath(ksztalt);
  // Two lines each way, at 96 and 160, split the 192-unit cloth into 3×3 cells of 64. They stop 4
  // units short of the cloth's edges (36..220).
  for (int i = 1; i < 3; ++i) {
    p.setPen(QPen(Krem, 4));
    p.drawLine(32 + i * 64, 36, 32 + i * 64, 220);
    p.drawLine(36, 32 + i * 64, 220, 32 + i * 64);
  }
  // Nine characters over the 3×3 cells, read row by row; spaces leave cells empty.
  const char* cyfry = "5 3 7 9 1";
  for (int i = 0; i < 9; ++i)
    if (cyfry[i] != ' ') Napis(p, QRect(32 + i % 3 * 64, 32 + i / 3 * 64, 64, 64), QString(QChar(cyfry[i])), 46, Zloty);
  return o;
}

std::vector<std::pair<QString, QImage>> IkonyGry() {
  std::vector<std::pair<QString, QImage>> o;
  for (int bok : RozmiaryIkony)
    o.emplace_back(QStringLiteral("%1x%1/apps/%2.png").arg(bok).arg(QLatin1String(NazwaIkony)), IkonaGry(bok));
  return o;
}

}  // namespace tarsel::art
