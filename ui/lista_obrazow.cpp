#include "ui/lista_obrazow.h"

#include <algorithm>
#include <future>
#include <sstream>

#include <QImageReader>
#include <QPainter>
#include <QString>

#include "data/blad.h"
#include "data/zapis.h"
#include "ui/uklad_arkusza.h"
#include "ui/zapis_png.h"

namespace tarsel {

namespace {

constexpr const char* KluczIndeksu = "Indeks";

QString Nazwa(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

[[noreturn]] void Uszkodzony(const std::filesystem::path& plik, const std::string& powod) {
  throw BladObrazow("Uszkodzony plik obrazów " + plik.string() + ": " + powod);
}

// The smallest rectangle holding every pixel that is not fully transparent.
QRect Zawartosc(const QImage& obraz) {
  const QImage a = obraz.convertToFormat(QImage::Format_ARGB32);
  int x1 = a.width(), y1 = a.height(), x2 = -1, y2 = -1;
  for (int y = 0; y < a.height(); ++y) {
    const auto* linia = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      if (qAlpha(linia[x]) != 0) {
        x1 = std::min(x1, x), x2 = std::max(x2, x);
        y1 = std::min(y1, y), y2 = std::max(y2, y);
      }
  }
  return x2 < 0 ? QRect() : QRect(QPoint(x1, y1), QPoint(x2, y2));
}

}  // namespace

ListaObrazow ListaObrazow::Zloz(const std::vector<QImage>& obrazy) {
  ListaObrazow l;
  l.wpisy_.resize(obrazy.size());
  // Images whose stored parts have the same pixels share one place on the sheet.
  std::vector<QImage> czesci;
  std::vector<std::ptrdiff_t> czescObrazu(obrazy.size(), -1);
  for (std::size_t i = 0; i < obrazy.size(); ++i) {
    if (obrazy[i].isNull()) continue;
    const QRect z = Zawartosc(obrazy[i]);
    if (z.isEmpty()) continue;
    const QImage c = obrazy[i].copy(z).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    auto ta = std::find(czesci.begin(), czesci.end(), c);
    if (ta == czesci.end()) ta = czesci.insert(ta, c);
    czescObrazu[i] = ta - czesci.begin();
    l.wpisy_[i].przesuniecie = z.topLeft();
  }
  std::vector<QSize> rozmiary;
  for (const QImage& c : czesci) rozmiary.push_back(c.size());
  const UkladArkusza u = UlozNaArkuszu(rozmiary);
  l.arkusz_ = QImage(u.rozmiar, QImage::Format_ARGB32_Premultiplied);
  l.arkusz_.fill(Qt::transparent);
  QPainter p(&l.arkusz_);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  for (std::size_t k = 0; k < czesci.size(); ++k) p.drawImage(u.miejsca[k], czesci[k]);
  for (std::size_t i = 0; i < obrazy.size(); ++i)
    if (czescObrazu[i] >= 0) {
      const auto k = static_cast<std::size_t>(czescObrazu[i]);
      l.wpisy_[i].arkusz = QRect(u.miejsca[k], czesci[k].size());
    }
  return l;
}

ListaObrazow ListaObrazow::Wczytaj(const std::filesystem::path& plik) {
  std::error_code blad;
  if (!std::filesystem::is_regular_file(plik, blad)) throw BladObrazow("Brak pliku obrazów " + plik.string());
  QImageReader czytnik(Nazwa(plik), "png");
  ListaObrazow l;
  if (!czytnik.read(&l.arkusz_)) Uszkodzony(plik, "obraz PNG nie daje się odczytać");
  std::istringstream indeks(l.arkusz_.text(KluczIndeksu).toStdString());
  int liczba = -1;
  if (!(indeks >> liczba) || liczba < 0 || liczba > 100000) Uszkodzony(plik, "brak indeksu obrazów");
  const QRect calosc = l.arkusz_.rect();
  for (int i = 0; i < liczba; ++i) {
    int x, y, w, h, dx, dy;
    if (!(indeks >> x >> y >> w >> h >> dx >> dy)) Uszkodzony(plik, "indeks obrazów urwany");
    const QRect r(x, y, w, h);
    if (w < 0 || h < 0 || (!r.isEmpty() && !calosc.contains(r))) Uszkodzony(plik, "obraz poza arkuszem");
    l.wpisy_.push_back({r, QPoint(dx, dy)});
  }
  if (l.arkusz_.format() != QImage::Format_ARGB32_Premultiplied)
    l.arkusz_.convertTo(QImage::Format_ARGB32_Premultiplied);
  return l;
}

void ListaObrazow::Zapisz(const std::filesystem::path& plik) const {
  std::ostringstream indeks;
  indeks << wpisy_.size() << "\n";
  for (const Wpis& w : wpisy_)
    indeks << w.arkusz.x() << ' ' << w.arkusz.y() << ' ' << w.arkusz.width() << ' ' << w.arkusz.height() << ' '
           << w.przesuniecie.x() << ' ' << w.przesuniecie.y() << "\n";
  try {
    ZapiszAtomowo(plik, KodujPng(arkusz_, KluczIndeksu, indeks.str()));
  } catch (const BladDanych& b) {
    throw BladObrazow("Nie można zapisać pliku obrazów " + plik.string() + ": " + b.what());
  }
}

QImage ListaObrazow::Obraz(int i) const {
  const Wpis& w = (*this)[i];
  if (w.arkusz.isEmpty()) return {};
  QImage o(w.przesuniecie.x() + w.arkusz.width(), w.przesuniecie.y() + w.arkusz.height(),
           QImage::Format_ARGB32_Premultiplied);
  o.fill(Qt::transparent);
  QPainter p(&o);
  p.drawImage(w.przesuniecie, arkusz_, w.arkusz);
  return o;
}

std::filesystem::path PlikListy(Lista l) {
  return std::filesystem::path("Dane") / ("source" + std::to_string(static_cast<int>(l) + 1) + ".dxg");
}

ZestawObrazow ZestawObrazow::Wczytaj(const std::filesystem::path& folderProgramu) {
  ZestawObrazow z;
  // Decoding dominates: every other list is read on a thread of its own.
  std::vector<std::future<ListaObrazow>> wyniki;
  for (int n = 0; n < LiczbaList; ++n)
    wyniki.push_back(std::async(n % 2 ? std::launch::async : std::launch::deferred,
                                [&folderProgramu, n] { return ListaObrazow::Wczytaj(folderProgramu / PlikListy(static_cast<Lista>(n))); }));
  for (int n = 0; n < LiczbaList; ++n) z.listy_[static_cast<std::size_t>(n)] = wyniki[static_cast<std::size_t>(n)].get();
  return z;
}

}  // namespace tarsel
