#include "ui/lista_obrazow.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <utility>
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
  ListaObrazow l = WczytajIndeks(plik);
  l.WczytajArkusz(plik);
  return l;
}

ListaObrazow ListaObrazow::WczytajIndeks(const std::filesystem::path& plik) {
  std::error_code blad;
  if (!std::filesystem::is_regular_file(plik, blad)) throw BladObrazow("Brak pliku obrazów " + plik.string());
  // The header and the index chunk before the pixels; nothing is decoded.
  QImageReader czytnik(Nazwa(plik), "png");
  const QSize rozmiar = czytnik.size();
  if (!rozmiar.isValid()) Uszkodzony(plik, "obraz PNG nie daje się odczytać");
  std::istringstream indeks(czytnik.text(KluczIndeksu).toStdString());
  int liczba = -1;
  if (!(indeks >> liczba) || liczba < 0 || liczba > 100000) Uszkodzony(plik, "brak indeksu obrazów");
  const QRect calosc(QPoint(), rozmiar);
  ListaObrazow l;
  for (int i = 0; i < liczba; ++i) {
    int x, y, w, h, dx, dy;
    if (!(indeks >> x >> y >> w >> h >> dx >> dy)) Uszkodzony(plik, "indeks obrazów urwany");
    const QRect r(x, y, w, h);
    if (w < 0 || h < 0 || (!r.isEmpty() && !calosc.contains(r))) Uszkodzony(plik, "obraz poza arkuszem");
    l.wpisy_.push_back({r, QPoint(dx, dy)});
  }
  return l;
}

void ListaObrazow::ZwolnijArkusz() { arkusz_ = QImage(); }

void ListaObrazow::WczytajArkusz(const std::filesystem::path& plik) {
  QImageReader czytnik(Nazwa(plik), "png");
  QImage arkusz;
  if (!czytnik.read(&arkusz)) Uszkodzony(plik, "obraz PNG nie daje się odczytać");
  for (const Wpis& w : wpisy_)
    if (!w.arkusz.isEmpty() && !arkusz.rect().contains(w.arkusz)) Uszkodzony(plik, "obraz poza arkuszem");
  if (arkusz.format() != QImage::Format_ARGB32_Premultiplied) arkusz.convertTo(QImage::Format_ARGB32_Premultiplied);
  arkusz_ = std::move(arkusz);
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

struct ZestawObrazow::Stan {
  enum class Arkusz { Brak, WToku, Gotowy };

  std::filesystem::path folder;
  std::array<ListaObrazow, LiczbaList> listy;
  // Guarded by mutex. A list's sheet is written only by the one thread that
  // moved it to WToku, and released only on the drawing thread.
  std::array<Arkusz, LiczbaList> arkusze{};
  std::mutex mutex;
  std::condition_variable zmiana;
  std::optional<std::string> blad;
  std::atomic<bool> koniec{false};
  std::future<void> watek;

  ~Stan() {
    koniec = true;
    if (watek.valid()) watek.wait();
  }
  static std::size_t Nr(int n) { return static_cast<std::size_t>(n); }

  // Decodes list n unless its sheet is there. One being decoded elsewhere is
  // waited for when czekaj, else left to that thread.
  void Dekoduj(int n, bool czekaj) {
    std::unique_lock<std::mutex> l(mutex);
    if (czekaj) zmiana.wait(l, [&] { return arkusze[Nr(n)] != Arkusz::WToku; });
    if (arkusze[Nr(n)] != Arkusz::Brak) return;
    arkusze[Nr(n)] = Arkusz::WToku;
    l.unlock();
    std::optional<std::string> b;
    try {
      listy[Nr(n)].WczytajArkusz(folder / PlikListy(static_cast<Lista>(n)));
    } catch (const std::exception& e) {
      b = e.what();  // the list draws nothing from now on
    }
    l.lock();
    arkusze[Nr(n)] = Arkusz::Gotowy;
    if (b && !blad) blad = std::move(b);
    l.unlock();
    zmiana.notify_all();
  }
};

ZestawObrazow::ZestawObrazow() : stan_(std::make_shared<Stan>()) {
  // Empty lists, nothing to read.
  stan_->arkusze.fill(Stan::Arkusz::Gotowy);
}

ZestawObrazow ZestawObrazow::Otworz(const std::filesystem::path& folderProgramu, std::initializer_list<Lista> najpierw) {
  auto stan = std::make_shared<Stan>();
  stan->folder = folderProgramu;
  for (int n = 0; n < LiczbaList; ++n)
    stan->listy[Stan::Nr(n)] = ListaObrazow::WczytajIndeks(folderProgramu / PlikListy(static_cast<Lista>(n)));
  std::vector<int> kolejnosc;
  for (Lista l : najpierw) kolejnosc.push_back(static_cast<int>(l));
  // One thread: the other core is left to the start-up work.
  stan->watek = std::async(std::launch::async, [s = stan.get(), kolejnosc] {
    for (int n : kolejnosc) {
      if (s->koniec) return;
      s->Dekoduj(n, false);
    }
  });
  ZestawObrazow z;
  z.stan_ = std::move(stan);
  return z;
}

ZestawObrazow ZestawObrazow::Wczytaj(const std::filesystem::path& folderProgramu) {
  ZestawObrazow z = Otworz(folderProgramu, {});
  for (int n = 0; n < LiczbaList; ++n) z[static_cast<Lista>(n)];
  if (auto blad = z.WezBlad()) throw BladObrazow(*blad);
  return z;
}

const ListaObrazow& ZestawObrazow::operator[](Lista l) const {
  stan_->Dekoduj(static_cast<int>(l), true);
  return stan_->listy[Stan::Nr(static_cast<int>(l))];
}

void ZestawObrazow::Zostaw(const std::array<bool, LiczbaList>& rysowane) const {
  const std::lock_guard<std::mutex> l(stan_->mutex);
  for (int n = 0; n < LiczbaList; ++n) {
    ListaObrazow& lista = stan_->listy[Stan::Nr(n)];
    if (rysowane[Stan::Nr(n)] || stan_->arkusze[Stan::Nr(n)] != Stan::Arkusz::Gotowy) continue;
    if (lista.Arkusz().sizeInBytes() < DuzyArkusz || stan_->folder.empty()) continue;
    lista.ZwolnijArkusz();
    stan_->arkusze[Stan::Nr(n)] = Stan::Arkusz::Brak;
  }
}

bool ZestawObrazow::Zdekodowany(Lista l) const {
  const std::lock_guard<std::mutex> blokada(stan_->mutex);
  return stan_->arkusze[Stan::Nr(static_cast<int>(l))] == Stan::Arkusz::Gotowy &&
         !stan_->listy[Stan::Nr(static_cast<int>(l))].Arkusz().isNull();
}

int ZestawObrazow::Liczba(Lista l) const { return stan_->listy[Stan::Nr(static_cast<int>(l))].Liczba(); }

std::optional<std::string> ZestawObrazow::WezBlad() const {
  const std::lock_guard<std::mutex> l(stan_->mutex);
  return std::exchange(stan_->blad, std::nullopt);
}

}  // namespace tarsel
