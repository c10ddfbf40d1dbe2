/*
 * Builds the image lists of the wooden skin, one vector per Lista value. Lista sends the menu,
 * selection screen, extras and colour lists to their own builders, the three board lists to
 * Plansza, and every other list to a path that fills only the symbol blocks through WstawSymbole.
 * Each builder sizes its vector with LiczbaObrazow and writes fixed indices, taken from literals
 * or dodatki constants. Those indices must stay within each list's count. Slots no builder writes
 * remain default-constructed, null QImages.
 */
#include "listy.h"

#include <QPainter>

#include "board/rodzaje.h"
#include "filtry.h"
#include "plansze.h"
#include "styl.h"
#include "symbole.h"
#include "ui/indeksy.h"

namespace tarsel::art {

namespace {

using tarsel::Lista;

// A caption on a transparent strip: lit text of a highlighted bar entry.
QImage Podswietlenie(QSize rozmiar, const QString& tekst, bool mocne = true) {
  // A strong highlight gets a 90-alpha warm tint and a weak one 30; the flag passed to Faza flips
  // with it.
  QImage o = Przezroczysty(rozmiar);
  QPainter p(&o);
  Wypelnij(p, o.rect(), Ton::Jasne, QPoint(rozmiar.width(), 40));
  p.fillRect(o.rect(), QColor(255, 220, 140, mocne ? 90 : 30));
  Faza(p, o.rect(), !mocne, 1);
  Napis(p, o.rect(), tekst, 13, Atrament);
  return o;
}

// Wraps RysujLampke in an image of its own size, used by Plansza for its lamp buttons.
QImage Lampka(QSize rozmiar, const QString& tekst, bool wlaczona, bool podswietlona) {
  QImage o(rozmiar, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&o);
  RysujLampke(p, o.rect(), tekst, wlaczona, podswietlona);
  return o;
}

// Layout: 0 and 1 are the strong and weak "Gra" captions. Each menu entry n (1..6) takes a
// highlighted strip at 2n+1 and a wood strip at 2n+2, so slots 3..14. Bar captions sit at 19..22,
// message captions at 24..27 and the open menu's body at 28.
std::vector<QImage> DrewnoMenu() {
  std::vector<QImage> l(LiczbaObrazow(Lista::Drewno_menu));
  l[0] = Podswietlenie(QSize(80, 18), "Gra");
  l[1] = Podswietlenie(QSize(80, 18), "Gra", false);
  const QString teksty[] = {Q("Zacznij od nowa"), Q("Nowa gra"), Q("Wczytaj grę"), Q("Zapisz grę"), Q("Drukuj"),
                            Q("Wyjaśnij następny krok")};
  for (int n = 1; n <= 6; ++n) {
    QImage h = Przezroczysty(QSize(330, 20));
    {
      QPainter p(&h);
      p.fillRect(h.rect(), QColor(255, 214, 130, 200));
      Napis(p, h.rect().adjusted(12, 0, 0, 0), teksty[n - 1], 13, Atrament, Qt::AlignVCenter | Qt::AlignLeft);
    }
    QImage w = Przezroczysty(QSize(330, 20));
    {
      QPainter p(&w);
      Wypelnij(p, w.rect(), Ton::Jasne, QPoint(0, n * 20));
      Napis(p, w.rect().adjusted(12, 0, 0, 0), teksty[n - 1], 13, Atrament, Qt::AlignVCenter | Qt::AlignLeft);
    }
    l[2 * n + 1] = h;
    l[2 * n + 2] = w;
  }
  l[19] = Podswietlenie(QSize(108, 18), "Pomoc");
  l[20] = Podswietlenie(QSize(100, 18), "Gracze");
  l[21] = Podswietlenie(QSize(142, 18), "Ustawienia");
  l[22] = Podswietlenie(QSize(200, 18), "Inne gry");
  // Tinting starts at x = w - 221, so only the rightmost 221 pixels light up. With w 181 the start
  // is -40 and the whole strip is tinted; with w 235 it starts at 14.
  const auto komunikat = [](int w, bool nowy, bool jasny) {
    QImage o = Przezroczysty(QSize(w, 18));
    QPainter p(&o);
    if (jasny) p.fillRect(o.rect().adjusted(w - 221, 0, 0, 0), QColor(255, 220, 140, 80));
    Napis(p, o.rect(), nowy ? Q("Nowa wiadomość!") : Q("Wiadomości"), 13, nowy ? QColor(255, 230, 90) : Krem);
    return o;
  };
  l[24] = komunikat(181, false, false);
  l[25] = komunikat(181, false, true);
  l[26] = komunikat(235, true, false);
  l[27] = komunikat(235, true, true);
  QImage cialo(343, 183, QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&cialo);
    Wypelnij(p, cialo.rect(), Ton::Jasne, QPoint(500, 0));
    p.fillRect(cialo.rect(), QColor(90, 60, 30, 70));
    Faza(p, cialo.rect(), true, 2);
    // The six entries sit at these y values. The separators at 33, 103 and 133 fall in the gaps
    // after the first, fourth and fifth entries (28..38, 98..108, 128..138).
    const int ys[] = {8, 38, 58, 78, 108, 138};
    for (int n = 0; n < 6; ++n)
      Napis(p, QRect(17, ys[n], 300, 20), teksty[n], 13, QColor(130, 96, 60), Qt::AlignVCenter | Qt::AlignLeft);
    p.setPen(QColor(80, 40, 10));
    p.drawLine(10, 33, 333, 33);
    p.drawLine(10, 103, 333, 103);
    p.drawLine(10, 133, 333, 133);
  }
  l[28] = cialo;
  return l;
}

// The 1024×768 selection screen. Its top 22 rows are copied from the game screen's background so
// the bar looks the same on both.
QImage TloWyboru() {
  QImage o(1024, 768, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&o);
  const QImage gra = TloEkranuGry();
  Wypelnij(p, o.rect(), Ton::Srednie, QPoint(200, 100));
  p.drawImage(QPoint(0, 0), gra, QRect(0, 0, 1024, 22));
  // Kind title and picture frames.
  Sukno(p, QRect(30, 42, 350, 76));
  Sukno(p, QRect(30, 468, 350, 284));
  Napis(p, QRect(30, 440, 350, 24), Q("Kształt planszy"), 14, Krem);
  // Difficulty.
  Napis(p, QRect(405, 106, 113, 22), "Poziom", 15, Krem);
  const char* poziomy[] = {"ŁATWY", "ŚREDNI", "TRUDNY"};
  // The three difficulty buttons are 40 pixels apart at y 139, 179 and 219. DrewnoWyborGry draws
  // their highlighted versions with the same step.
  for (int d = 0; d < 3; ++d) RysujPrzycisk(p, QRect(419, 139 + 40 * d, 85, 27), Q(poziomy[d]), 13, Stan::Zwykly);
  // Random-choice filters: each ticked one keeps its boards out of the draw
  // (started, solved, given up, saved).
  Sukno(p, QRect(404, 316, 118, 114));
  Napis(p, QRect(404, 322, 118, 20), Q("Pomiń plansze:"), 12, Krem);
  // Each of the four checkboxes is 16 pixels and 20 below the last, from y 350; its label box
  // starts 3 pixels higher to centre the text on it.
  for (int f = 0; f < 4; ++f) {
    const QRect kratka(416, 350 + 20 * f, 16, 16);
    p.fillRect(kratka, QColor(235, 225, 190));
    Faza(p, kratka, false, 1);
    Napis(p, QRect(436, 347 + 20 * f, 78, 17), Q(NazwyFiltrow[f]), 11, Krem, Qt::AlignVCenter | Qt::AlignLeft);
  }
  // Board list with its scroll bar.
  Napis(p, QRect(545, 98, 110, 20), "Plansze", 14, Krem);
  Sukno(p, QRect(547, 120, 106, 280));
  p.fillRect(QRect(636, 122, 15, 275), QColor(20, 46, 18));
  // Pass 0 draws the top arrow at y 122 pointing up (apex 3 above centre); pass 1 draws the bottom
  // one at 383 pointing down. Antialiasing goes back off after each arrow so the rest is drawn
  // without it.
  for (int g = 0; g < 2; ++g) {
    const QRect s(636, g ? 383 : 122, 15, 14);
    p.fillRect(s, QColor(176, 112, 56));
    Faza(p, s, true, 1);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Atrament);
    p.setPen(Qt::NoPen);
    const QPointF c = QRectF(s).center();
    QPolygonF t;
    t << c + QPointF(-4, g ? -2 : 2) << c + QPointF(4, g ? -2 : 2) << c + QPointF(0, g ? 3 : -3);
    p.drawPolygon(t);
    p.setRenderHint(QPainter::Antialiasing, false);
  }
  RysujPrzycisk(p, QRect(549, 402, 86, 28), "Losuj", 14, Stan::Zwykly);
  // Kinds.
  for (int k = 1; k <= 10; ++k)
    RysujPrzycisk(p, QRect(703, 9 + 40 * k, 310, 27), QString::fromUtf8(NazwaRodzaju(k).data()), 15, Stan::Zwykly);
  // Statistics.
  Sukno(p, QRect(703, 444, 310, 218));
  const struct {
    int y;
    const char* tekst;
  } etykiety[] = {{452, "Gracz:"},  {479, "Rodzaj:"},   {499, "Poziom:"},   {519, "Plansza nr:"}, {549, "Próby:"},
                  {569, "Sukcesy:"}, {589, "Poddania:"}, {619, "Czas gry:"}, {639, "Najlepszy czas [s]:"}};
  // The labels are right-aligned in a 186-wide column from x 708, each at its own y.
  for (const auto& e : etykiety)
    Napis(p, QRect(708, e.y, 186, 16), Q(e.tekst), 13, QColor(200, 214, 180), Qt::AlignVCenter | Qt::AlignRight);
  RysujPrzycisk(p, QRect(853, 719, 161, 28), "Graj", 16, Stan::Zwykly);
  return o;
}

QImage ZnakZapisu(int s) {
  // The image is s wide and s + 2 tall: s 11 gives 11×13, with the label cut 25% in and the lower
  // panel from 60% down.
  QImage o = Przezroczysty(QSize(s, s + 2));
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(40, 80, 200));
  p.setPen(QPen(QColor(10, 20, 60), 1));
  p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s + 1), 2, 2);
  p.fillRect(QRectF(s * 0.25, 1, s * 0.5, s * 0.35), QColor(230, 230, 230));
  p.fillRect(QRectF(s * 0.2, s * 0.6, s * 0.6, s * 0.4), QColor(250, 250, 250));
  return o;
}

// Layout: 0 is the background, 1..10 the highlighted kind buttons and 11..13 the difficulty
// highlights. Kind titles fill 18..27 and miniatures 36..45. Then come 28 cursor, 29 scroll knob,
// 30 small save mark, 31 and 32 highlighted Losuj and Graj, 33 the saved-game note, and 34 and 35
// the "Graj zapisaną" button. Slots 14..17 are not written.
std::vector<QImage> DrewnoWyborGry() {
  std::vector<QImage> l(LiczbaObrazow(Lista::DrewnoWyborGry));
  l[0] = TloWyboru();
  for (int k = 1; k <= 10; ++k)
    l[k] = Przycisk(QSize(310, 27), QString::fromUtf8(NazwaRodzaju(k).data()), 15, Stan::Podswietlony);
  for (int d = 0; d < 3; ++d) {
    QImage o = Przezroczysty(QSize(113, 128));
    QPainter p(&o);
    p.setRenderHint(QPainter::Antialiasing);
    // The button's place here, x 14 and y 11 + 40d, equals its place on the background (419, 139 +
    // 40d) less 405 and 128. The gold ring is drawn 4 pixels outside it, so the 113×128 image
    // leaves room for all three rows.
    const QRect b(14, 11 + 40 * d, 85, 27);
    p.setPen(QPen(QColor(255, 220, 90), 3));
    p.drawRoundedRect(QRectF(b).adjusted(-4, -4, 4, 4), 4, 4);
    p.setRenderHint(QPainter::Antialiasing, false);
    const char* poziomy[] = {"ŁATWY", "ŚREDNI", "TRUDNY"};
    RysujPrzycisk(p, b, Q(poziomy[d]), 13, Stan::Podswietlony);
    l[11 + d] = o;
  }
  for (int k = 1; k <= 10; ++k) {
    QImage t = Przezroczysty(QSize(330, 60));
    QPainter p(&t);
    Napis(p, t.rect(), QString::fromUtf8(NazwaRodzaju(k).data()), 40, QColor(255, 226, 150));
    l[17 + k] = t;
    l[35 + k] = Miniatura(k, QSize(330, 264));
  }
  QImage kursor = Przezroczysty(QSize(82, 18));
  {
    QPainter p(&kursor);
    p.fillRect(kursor.rect(), QColor(255, 230, 140, 80));
    p.setPen(QColor(255, 220, 90));
    p.drawRect(kursor.rect().adjusted(0, 0, -1, -1));
  }
  l[28] = kursor;
  QImage galka(15, 14, QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&galka);
    Wypelnij(p, galka.rect(), Ton::Jasne);
    Faza(p, galka.rect(), true, 2);
  }
  l[29] = galka;
  l[30] = ZnakZapisu(11);
  l[31] = Przycisk(QSize(86, 28), "Losuj", 14, Stan::Podswietlony);
  l[32] = Przycisk(QSize(161, 28), "Graj", 16, Stan::Podswietlony);
  QImage zapis = Przezroczysty(QSize(240, 22));
  {
    QPainter p(&zapis);
    p.drawImage(0, 2, ZnakZapisu(16));
    Napis(p, QRect(24, 0, 216, 22), Q("Plansza ma zapisaną grę"), 13, Krem, Qt::AlignVCenter | Qt::AlignLeft);
  }
  l[33] = zapis;
  for (int h = 0; h < 2; ++h) {
    QImage o = Przezroczysty(QSize(156, 36));
    QPainter p(&o);
    RysujPrzycisk(p, QRect(9, 4, 139, 28), Q("Graj zapisaną"), 14, h ? Stan::Podswietlony : Stan::Zwykly);
    l[34 + h] = o;
  }
  return l;
}

QImage CyfraZegara(int c) {
  // Seven segments: a b c d e f g.
  static const int segmenty[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  QImage o = Przezroczysty(QSize(22, 30));
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF poz[7] = {{5, 1, 12, 3}, {17, 4, 3, 10}, {17, 16, 3, 10}, {5, 26, 12, 3},
                         {2, 16, 3, 10}, {2, 4, 3, 10},  {5, 13.5, 12, 3}};
  for (int s = 0; s < 7; ++s)
    p.fillRect(poz[s], segmenty[c] >> s & 1 ? QColor(255, 176, 40) : QColor(70, 40, 10, 120));
  return o;
}

// The ten buttons of a part of the digit panel: symbols 1..9 in two rows of
// five, the tenth button (erase or clear) last; m is the symbol's margin.
void PrzyciskiPanelu(QPainter& p, int s, Stan stan, int m, const QString& dziesiaty, int piksele, QColor kolor) {
  for (int v = 0; v <= 9; ++v) {
    // Symbols 1..9 take slots 0..8 and the tenth button (v 0) takes slot 9. Five columns of 41
    // pixels from (7, 22): v 7 is slot 6, column 1, row 1, at (48, 63).
    const int n = v == 0 ? 9 : v - 1;
    const QRect k(7 + 41 * (n % 5), 22 + 41 * (n / 5), 41, 41);
    RysujPrzycisk(p, k.adjusted(1, 1, -1, -1), "", 10, stan);
    if (v == 0)
      Napis(p, k, dziesiaty, piksele, kolor);
    else
      RysujZnak(p, s, v, QRectF(k).adjusted(m, m, -m, -m), s == 2 ? Ramka : kolor);
  }
}

// Layout: 0..5 kind title strips for kinds 1..6, 6 a tick, 7..10 pause and resume buttons, 11 and
// 12 the board cover and the background above it. Slots 24..26 are clock captions, 27..40 the
// cover pieces and frames, and 41 and 42 the window-mode captions. The explanation bands, clock
// digits, colon and digit panels sit at dodatki offsets.
std::vector<QImage> DrewnoDodatki() {
  std::vector<QImage> l(LiczbaObrazow(Lista::Drewno_dodatki));
  for (int k = 1; k <= 6; ++k) {
    QImage o(250, 40, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&o);
    Wypelnij(p, o.rect(), Ton::Ciemne, QPoint(k * 50, 0));
    Faza(p, o.rect(), true, 2);
    Napis(p, o.rect(), QString::fromUtf8(NazwaRodzaju(k).data()), 22, QColor(255, 226, 150));
    l[k - 1] = o;
  }
  QImage ptaszek = Przezroczysty(QSize(16, 16));
  {
    QPainter p(&ptaszek);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 110, 20), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF() << QPointF(3, 8) << QPointF(7, 12) << QPointF(13, 3));
  }
  l[6] = ptaszek;
  l[7] = Przycisk(QSize(201, 38), "PAUZA", 14, Stan::Zwykly);
  l[8] = Przycisk(QSize(201, 38), "PAUZA", 14, Stan::Podswietlony);
  l[9] = Przycisk(QSize(201, 38), Q("WZNÓW GRĘ"), 14, Stan::Zwykly);
  l[10] = Przycisk(QSize(201, 38), Q("WZNÓW GRĘ"), 14, Stan::Podswietlony);
  // The explanation's band: a light board with a bevel, in three heights.
  for (int k = 0; k < 3; ++k) {
    // Band k is dodatki::SzerokoscPasa wide and WysokosciPasa[k] tall. The translucent panel and
    // its outline are inset 6 pixels, the outline ending a pixel further in to stay inside.
    QImage o = Deska(QSize(dodatki::SzerokoscPasa, dodatki::WysokosciPasa[k]), QPoint(300, 40 * k), Ton::Jasne, 3);
    QPainter p(&o);
    p.fillRect(o.rect().adjusted(6, 6, -6, -6), QColor(255, 244, 214, 150));
    p.setPen(QColor(120, 80, 40));
    p.drawRect(o.rect().adjusted(6, 6, -7, -7));
    l[dodatki::PasWyjasnienia + k] = o;
  }
  const QImage tlo = TloPlanszy(1);
  // The cover starts at y 113, and the strip at 12 is the background from y 0 to 113 above it.
  l[11] = Zaslona(1, QRect(122, 113, 564, 568));
  l[12] = tlo.copy(121, 0, 566, 113);
  for (int c = 0; c <= 9; ++c) l[dodatki::Zegar + c] = CyfraZegara(c);
  QImage dwukropek = Przezroczysty(QSize(8, 20));
  {
    QPainter p(&dwukropek);
    p.fillRect(QRect(2, 3, 4, 4), QColor(255, 176, 40));
    p.fillRect(QRect(2, 13, 4, 4), QColor(255, 176, 40));
  }
  l[dodatki::Dwukropek] = dwukropek;
  const auto znak = [](QSize r, const char* t) {
    QImage o = Przezroczysty(r);
    QPainter p(&o);
    Napis(p, o.rect(), QString::fromUtf8(t), 11, QColor(255, 226, 150));
    return o;
  };
  l[24] = znak(QSize(88, 17), "ZEGAR");
  l[25] = znak(QSize(77, 17), "GRA");
  l[26] = znak(QSize(61, 17), "ŁĄCZNIE");
  // Pieces of the covers of DOUBLE and TRIO: each piece a cover of its grid,
  // each frame the board background where the piece rests when open.
  const QImage trio = TloPlanszy(8);
  // Pieces sit at 28, 30, 31 and 33; frames at 27, 29, 32 and 34, each cut from the TRIO
  // background where its piece lies.
  l[28] = Zaslona(8, QRect(63, 53, 292, 292));
  l[30] = Zaslona(8, QRect(354, 249, 197, 196));
  l[31] = Zaslona(8, QRect(455, 445, 292, 292));
  l[33] = Zaslona(8, QRect(259, 344, 197, 197));
  l[27] = trio.copy(61, 0, 296, 53);
  l[29] = trio.copy(354, 53, 198, 196);
  l[32] = trio.copy(454, 736, 296, 32);
  l[34] = trio.copy(259, 540, 196, 196);
  const QImage dbl = TloPlanszy(7);
  l[36] = Zaslona(7, QRect(88, 85, 375, 374));
  l[37] = Zaslona(7, QRect(338, 334, 375, 374));
  // DOUBLE frames: the strip above the first grid (y 0..85) and the one below the second (from y
  // 707).
  l[35] = dbl.copy(88, 0, 375, 85);
  l[38] = dbl.copy(338, 707, 375, 61);
  l[39] = Zaslona(9, QRect(62, 53, 686, 685));
  l[40] = Zaslona(10, QRect(62, 53, 686, 685));
  // Two captions, "okno" at 41 and "pełny" at 42; only the full-screen one gets a red close box.
  for (int pelny = 0; pelny < 2; ++pelny) {
    QImage o = Przezroczysty(QSize(78, 27));
    QPainter p(&o);
    const QRect ikona(4, 6, 22, 16);
    p.setPen(QPen(Krem, 1));
    p.drawRect(ikona);
    p.fillRect(QRect(5, 7, 21, 3), Krem);
    Napis(p, QRect(28, 6, 26, 18), pelny ? Q("pełny") : "okno", 9, Krem);
    if (pelny) {
      const QRect zamknij(54, 6, 19, 19);
      p.fillRect(zamknij, QColor(160, 30, 20));
      Faza(p, zamknij, true, 1);
      Napis(p, zamknij, Q("×"), 16, QColor(255, 240, 230));
    }
    l[41 + pelny] = o;
  }
  for (int s = 0; s < 3; ++s) {
    // Each symbol set s takes 11 slots from PanelCyfr + 11s. b holds the values panel and b + 1
    // the notes panel, drawn with disabled buttons. b + 2..b + 10 hold highlighted buttons for
    // symbols 1..9, so s 1 starts at PanelCyfr + 11.
    const int b = dodatki::PanelCyfr + 11 * s;
    QImage wartosci(219, 111, QImage::Format_ARGB32_Premultiplied);
    {
      QPainter p(&wartosci);
      Wypelnij(p, wartosci.rect(), Ton::Ciemne, QPoint(s * 200, 300));
      Faza(p, wartosci.rect(), true, 2);
      Napis(p, QRect(8, 3, 180, 18), Q("wartość"), 12, Krem, Qt::AlignVCenter | Qt::AlignLeft);
      // The values panel alone gets a red close box at its top-right corner.
      const QRect x(199, 4, 18, 18);
      p.fillRect(x, QColor(160, 30, 20));
      Faza(p, x, true, 1);
      Napis(p, x, Q("×"), 15, QColor(255, 240, 230));
      PrzyciskiPanelu(p, s, Stan::Zwykly, 9, Q("⌫"), 18, Atrament);
    }
    l[b] = wartosci;
    QImage notatki(219, 108, QImage::Format_ARGB32_Premultiplied);
    {
      QPainter p(&notatki);
      Wypelnij(p, notatki.rect(), Ton::Ciemne, QPoint(s * 200, 500));
      Faza(p, notatki.rect(), true, 2);
      Napis(p, QRect(8, 2, 200, 18), Q("notatki"), 12, Krem, Qt::AlignVCenter | Qt::AlignLeft);
      PrzyciskiPanelu(p, s, Stan::Wylaczony, 13, Q("∅"), 16, Krem);
    }
    l[b + 1] = notatki;
    for (int v = 1; v <= 9; ++v) {
      QImage o = Przezroczysty(QSize(41, 41));
      QPainter p(&o);
      RysujPrzycisk(p, o.rect().adjusted(1, 1, -1, -1), "", 10, Stan::Podswietlony);
      RysujZnak(p, s, v, QRectF(o.rect()).adjusted(12, 12, -12, -12), s == 2 ? Ramka : QColor(24, 66, 170));
      l[b + 1 + v] = o;
    }
  }
  return l;
}

// Drewno holds board 1's background and its buttons, Drewno_double board 7's background and two
// field backgrounds, and the TRIO list boards 8..10. Each list ends with WstawSymbole for its own
// set: 0, 1 or 2.
std::vector<QImage> Plansza(Lista l) {
  std::vector<QImage> o(LiczbaObrazow(l));
  if (l == Lista::Drewno) {
    o[0] = TloPlanszy(1);
    const struct {
      int y, h;
      const char* tekst;
    } przyciski[] = {{67, 62, "PODPOWIEDZI"},  {147, 62, "KONFLIKTY"},     {227, 62, "SPRAWDŹ"},
                     {307, 62, "LOSOWE POLE"}, {387, 62, "WSKAZANE POLE"}, {467, 62, "PODDAJ SIĘ"}};
    // The first two buttons are lamps with three images each: on, off highlighted, on highlighted,
    // at 1..3 and 4..6. The other four take a highlighted and a plain image each from 7, so b 5
    // lands on 13 and 14.
    for (int b = 0; b < 2; ++b) {
      const QSize r(201, 62);
      const QString t = Q(przyciski[b].tekst);
      o[1 + 3 * b] = Lampka(r, t, true, false);
      o[2 + 3 * b] = Lampka(r, t, false, true);
      o[3 + 3 * b] = Lampka(r, t, true, true);
    }
    for (int b = 2; b < 6; ++b) {
      o[7 + 2 * (b - 2)] = Przycisk(QSize(201, 62), Q(przyciski[b].tekst), 14, Stan::Podswietlony);
      o[8 + 2 * (b - 2)] = Przycisk(QSize(201, 62), Q(przyciski[b].tekst), 14, Stan::Zwykly);
    }
    // Undo and redo, plain then highlighted, fill 15..18.
    o[15] = Przycisk(QSize(96, 39), "COFNIJ", 13, Stan::Zwykly);
    o[16] = Przycisk(QSize(96, 39), "COFNIJ", 13, Stan::Podswietlony);
    o[17] = Przycisk(QSize(96, 39), Q("POWTÓRZ"), 13, Stan::Zwykly);
    o[18] = Przycisk(QSize(96, 39), Q("POWTÓRZ"), 13, Stan::Podswietlony);
    WstawSymbole(o, 0, 0);
  } else if (l == Lista::Drewno_double) {
    o[0] = TloPlanszy(7);
    o[IndeksTlaPola(1, 1)] = TloPola(1, 40);
    o[IndeksTlaPola(1, 2)] = TloPola(2, 40);
    WstawSymbole(o, 1, 0);
  } else {
    // Kinds 8, 9 and 10 put their backgrounds at slots 0, 1 and 2.
    for (int k = 8; k <= 10; ++k) o[k - 8] = TloPlanszy(k);
    o[IndeksTlaPola(2, 1)] = TloPola(1, 31);
    o[IndeksTlaPola(2, 2)] = TloPola(2, 31);
    WstawSymbole(o, 2, 0);
  }
  return o;
}

}  // namespace

std::vector<QImage> Lista(tarsel::Lista l) {
  switch (l) {
    case Lista::Drewno_menu: return DrewnoMenu();
    case Lista::DrewnoWyborGry: return DrewnoWyborGry();
    case Lista::Drewno_dodatki: return DrewnoDodatki();
    case Lista::Drewno_kolory: {
      std::vector<QImage> o(LiczbaObrazow(l));
      // Field backgrounds 1..9 fill slots 0..8, and slots 9..17 each get their own copy of the
      // same BrakKandydatow image.
      for (int a = 1; a <= 9; ++a) o[a - 1] = TloPola(a, 61), o[a + 8] = BrakKandydatow(61);
      return o;
    }
    case Lista::Drewno:
    case Lista::Drewno_double:
    case Lista::Drewno_trio: return Plansza(l);
    default: break;
  }
  // Letters and colours: only the symbol blocks of the list they replace.
  std::vector<QImage> o(LiczbaObrazow(l));
  // The remaining lists must follow drewno_literki_standard in groups of three. n % 3 picks the
  // board set (0 standard, 1 double, 2 trio, as in Plansza) and n / 3 + 1 the symbol variant: n 4
  // calls WstawSymbole(o, 1, 2).
  const int n = static_cast<int>(l) - static_cast<int>(Lista::drewno_literki_standard);
  WstawSymbole(o, n % 3, n / 3 + 1);
  return o;
}

}  // namespace tarsel::art
