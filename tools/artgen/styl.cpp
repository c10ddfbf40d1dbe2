/*
 * Holds the shared drawing style. Three wood textures are made once from seeded value noise and
 * tiled by `Wypelnij` into any rectangle. Bevels, green cloth, shadowed text, buttons in three
 * states, lamps and whole boards are built on top of those textures. Each function either paints
 * on the caller's `QPainter` or returns a new image.
 */
#include "styl.h"

#include <array>
#include <cmath>
#include <cstdint>

#include <QLinearGradient>

#include "ui/plotno_qt.h"

namespace tarsel::art {

namespace {

// Mixes the three integers in wrapping unsigned arithmetic. The low 16 bits divided by 65535 give
// a value from 0 to 1 inclusive, the same for the same inputs.
float Hash(int x, int y, int ziarno) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(ziarno) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

constexpr int SzerokoscDrewna = 1024, WysokoscDrewna = 768;

// Smooth value noise over the texture, nx by ny lattice cells across it; the
// lattice wraps, so that the noise tiles.
float Szum(int x, int y, int nx, int ny, int ziarno) {
  // Maps the pixel into lattice coordinates: x runs from 0 to nx across the 1024 px width, and y
  // from 0 to ny across the 768 px height.
  const float u = static_cast<float>(x) * nx / SzerokoscDrewna, v = static_cast<float>(y) * ny / WysokoscDrewna;
  const int xi = static_cast<int>(std::floor(u)), yi = static_cast<int>(std::floor(v));
  const float fx = u - xi, fy = v - yi;
  // Smoothstep weights, so the noise has no visible creases at lattice lines.
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  // Lattice indices wrap modulo nx and ny, with the second modulo handling negatives. Index nx is
  // the same point as 0, so opposite edges match.
  const auto h = [&](int i, int j) { return Hash((i % nx + nx) % nx, (j % ny + ny) % ny, ziarno); };
  const float a = h(xi, yi), b = h(xi + 1, yi);
  const float c = h(xi, yi + 1), d = h(xi + 1, yi + 1);
  return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

QImage Utworz(Ton ton) {
  struct Barwy {
    QColor jasna, ciemna;
    int ziarno;
  };
  static const std::array<Barwy, 3> barwy = {{
      {QColor(226, 178, 118), QColor(184, 124, 66), 11},
      {QColor(176, 112, 56), QColor(128, 72, 32), 23},
      {QColor(112, 62, 28), QColor(66, 32, 12), 37},
  }};
  // The tone is used as an array index, so the order Jasne, Srednie, Ciemne must match the order
  // of the rows above.
  const Barwy& b = barwy[static_cast<int>(ton)];
  QImage o(SzerokoscDrewna, WysokoscDrewna, QImage::Format_RGB32);
  for (int y = 0; y < o.height(); ++y) {
    auto* linia = reinterpret_cast<QRgb*>(o.scanLine(y));
    for (int x = 0; x < o.width(); ++x) {
      // Long fibres along x, bent by low-frequency noise into growth rings;
      // whole periods across the texture, so that its pieces join seamlessly.
      const float zgiecie = Szum(x, y, 4, 15, b.ziarno) * 6.0f + Szum(x, y, 15, 46, b.ziarno + 1);
      const float pierscien =
          0.5f + 0.5f * std::sin((static_cast<float>(y) * 70 / WysokoscDrewna + zgiecie * 3.2f) * 3.14159265f);
      const float wlokno = Szum(x, y, 256, 1075, b.ziarno + 2);
      // The weights sum to 1. The clamp then keeps t within 0..1 for the blend.
      float t = 0.55f * pierscien * pierscien + 0.3f * wlokno + 0.15f * Szum(x, y, 51, 230, b.ziarno + 3);
      t = std::clamp(t, 0.0f, 1.0f);
      // t = 0 gives the light colour, t = 1 the dark one.
      const auto mieszaj = [t](int j, int c) { return static_cast<int>(j + (c - j) * t); };
      linia[x] = qRgb(mieszaj(b.jasna.red(), b.ciemna.red()), mieszaj(b.jasna.green(), b.ciemna.green()),
                      mieszaj(b.jasna.blue(), b.ciemna.blue()));
    }
  }
  return o;
}

}  // namespace

const QImage& Drewno(Ton ton) {
  // A function-local static: all three textures are built on the first call, with C++ guarding
  // that first build across threads. Later calls return references to the same images.
  static const std::array<QImage, 3> tekstury = {Utworz(Ton::Jasne), Utworz(Ton::Srednie), Utworz(Ton::Ciemne)};
  return tekstury[static_cast<int>(ton)];
}

void Wypelnij(QPainter& p, QRect r, Ton ton, QPoint przesuniecie) {
  const QImage& t = Drewno(ton);
  // The texture repeats; pieces of it are laid side by side.
  for (int y = r.top(); y <= r.bottom();) {
    // The texture position wraps, with the double modulo keeping it positive. For example, y = -5
    // with no offset reads texture row 763.
    const int ty = ((y + przesuniecie.y()) % t.height() + t.height()) % t.height();
    // Each piece runs to the texture's edge or to r's end, whichever comes first.
    const int h = std::min(r.bottom() + 1 - y, t.height() - ty);
    for (int x = r.left(); x <= r.right();) {
      const int tx = ((x + przesuniecie.x()) % t.width() + t.width()) % t.width();
      const int w = std::min(r.right() + 1 - x, t.width() - tx);
      p.drawImage(QPoint(x, y), t, QRect(tx, ty, w, h));
      x += w;
    }
    y += h;
  }
}

// Raised: light top and left, dark bottom and right. Sunk swaps the two. Each extra step of
// thickness draws 1 px further in.
void Faza(QPainter& p, QRect r, bool wypukla, int grubosc) {
  const QColor swiatlo(255, 240, 210, 150), cien(30, 12, 0, 170);
  for (int i = 0; i < grubosc; ++i) {
    const QRect k = r.adjusted(i, i, -i, -i);
    p.setPen(wypukla ? swiatlo : cien);
    p.drawLine(k.topLeft(), k.topRight());
    p.drawLine(k.topLeft(), k.bottomLeft());
    p.setPen(wypukla ? cien : swiatlo);
    p.drawLine(k.bottomLeft(), k.bottomRight());
    p.drawLine(k.topRight(), k.bottomRight());
  }
}

namespace {

void SuknoWKolorach(QPainter& p, QRect r, QColor gora, QColor dol) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, gora);
  g.setColorAt(1, dol);
  p.fillRect(r, g);
  // A faint weave.
  p.setPen(QColor(255, 255, 255, 10));
  // A nearly transparent white line on every second row.
  for (int y = r.top(); y <= r.bottom(); y += 2) p.drawLine(r.left(), y, r.right(), y);
  Faza(p, r, false, 2);
}

}  // namespace

void Sukno(QPainter& p, QRect r) { SuknoWKolorach(p, r, QColor(34, 78, 30), QColor(22, 56, 20)); }

void SuknoPudelka(QPainter& p, QRect r) { SuknoWKolorach(p, r, QColor(60, 114, 52), QColor(52, 102, 44)); }

QFont Czcionka(int piksele, bool gruba) {
  QFont f(RodzinaCzcionki());
  f.setPixelSize(piksele);
  f.setBold(gruba);
  return f;
}

void Napis(QPainter& p, QRect r, const QString& tekst, int piksele, QColor kolor, int wyrownanie, bool gruba) {
  p.setFont(Czcionka(piksele, gruba));
  // The 1 px offset shadow takes the opposite lightness of the text: dark under light text, light
  // under dark text.
  const bool jasny = kolor.lightness() > 128;
  p.setPen(jasny ? QColor(0, 0, 0, 150) : QColor(255, 235, 200, 120));
  p.drawText(r.translated(1, 1), wyrownanie, tekst);
  p.setPen(kolor);
  p.drawText(r, wyrownanie, tekst);
}

// `save` and `restore` let the button switch off antialiasing without changing the caller's
// painter.
void RysujPrzycisk(QPainter& p, QRect r, const QString& tekst, int piksele, Stan stan) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  // The offset is taken from the size and y, so buttons side by side show different grain.
  Wypelnij(p, r, stan == Stan::Wylaczony ? Ton::Srednie : Ton::Jasne, QPoint(r.width() * 3, r.y() * 7));
  if (stan == Stan::Podswietlony) p.fillRect(r, QColor(255, 230, 150, 70));
  if (stan == Stan::Wylaczony) p.fillRect(r, QColor(60, 40, 20, 90));
  p.setPen(Ramka);
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0, 0, -1, -1));
  Faza(p, r.adjusted(1, 1, -1, -1), stan != Stan::Wylaczony, 2);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const QColor kolor = stan == Stan::Wylaczony ? QColor(96, 60, 30) : stan == Stan::Podswietlony ? QColor(120, 10, 0) : Atrament;
  Napis(p, r, tekst, piksele, kolor);
  p.restore();
}

void RysujLampke(QPainter& p, QRect r, const QString& tekst, bool wlaczona, bool podswietlona) {
  RysujPrzycisk(p, r, tekst, 14, podswietlona ? Stan::Podswietlony : Stan::Zwykly);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // A 14 px lamp 10 px in from the right edge, centred vertically.
  const QRectF l(r.right() + 1 - 24, r.top() + r.height() / 2 - 7, 14, 14);
  p.setPen(QPen(Ramka, 1.5));
  p.setBrush(wlaczona ? QColor(80, 230, 60) : QColor(50, 60, 40));
  p.drawEllipse(l);
  p.restore();
}

QImage Przycisk(QSize rozmiar, const QString& tekst, int piksele, Stan stan) {
  QImage o(rozmiar, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&o);
  RysujPrzycisk(p, o.rect(), tekst, piksele, stan);
  return o;
}

QImage PrzyciskDwaStany(QSize rozmiar, const QString& tekst, int piksele) {
  // Twice the height: the plain state on top, the highlighted state below.
  QImage o(rozmiar.width(), rozmiar.height() * 2, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&o);
  RysujPrzycisk(p, QRect(QPoint(0, 0), rozmiar), tekst, piksele, Stan::Zwykly);
  RysujPrzycisk(p, QRect(QPoint(0, rozmiar.height()), rozmiar), tekst, piksele, Stan::Podswietlony);
  return o;
}

// Fills the whole image with the tone's wood at the given offset, then a raised bevel faza px
// thick.
QImage Deska(QSize r, QPoint przesuniecie, Ton ton, int faza) {
  QImage o(r, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&o);
  Wypelnij(p, o.rect(), ton, przesuniecie);
  Faza(p, o.rect(), true, faza);
  return o;
}

QImage Przezroczysty(QSize rozmiar) {
  QImage o(rozmiar, QImage::Format_ARGB32_Premultiplied);
  o.fill(Qt::transparent);
  return o;
}

}  // namespace tarsel::art
