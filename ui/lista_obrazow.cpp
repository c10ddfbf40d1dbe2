/*
 * Packs images into one sheet with an index of where each one sits, saves this as a PNG whose text
 * chunk holds the index, and reads it back, the index first and the pixels later. ListaObrazow can
 * cut a large sheet down to the images in use, and it gets its whole index back when the sheet is
 * released. ZestawObrazow keeps one list per Lista in a shared Stan, whose mutex and condition
 * variable guard each sheet's state as it goes from Brak through WToku to Gotowy. Sheets are
 * decoded by a start-up thread, by threads that Gotowe starts, or on demand by the drawing thread,
 * which alone cuts and releases them.
 */
#include "ui/lista_obrazow.h"

#include <algorithm>
#include <atomic>
#include <chrono>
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

// The PNG text key under which Zapisz writes the index and WczytajIndeks reads it.
constexpr const char* KluczIndeksu = "Indeks";

QString Nazwa(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

[[noreturn]] void Uszkodzony(const std::filesystem::path& plik, const std::string& powod) {
  throw BladObrazow("Uszkodzony plik obrazów " + plik.string() + ": " + powod);
}

// The smallest rectangle holding every pixel that is not fully transparent.
QRect Zawartosc(const QImage& obraz) {
  const QImage a = obraz.convertToFormat(QImage::Format_ARGB32);
  // The bounds start inverted, so the first opaque pixel sets all four; x2 stays -1 only when no
  // pixel is opaque.
  int x1 = a.width(), y1 = a.height(), x2 = -1, y2 = -1;
  for (int y = 0; y < a.height(); ++y) {
    const auto* linia = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      if (qAlpha(linia[x]) != 0) {
        x1 = std::min(x1, x), x2 = std::max(x2, x);
        y1 = std::min(y1, y), y2 = std::max(y2, y);
      }
  }
  // QPoint corners are inclusive: opaque pixels only at (2,3) and (5,7) give a 4 by 5 rectangle;
  // with none opaque the result is a null, empty rectangle.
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
    // Null and wholly transparent images keep a default entry and get no part.
    if (obrazy[i].isNull()) continue;
    const QRect z = Zawartosc(obrazy[i]);
    if (z.isEmpty()) continue;
    const QImage c = obrazy[i].copy(z).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // QImage equality compares pixels, so identical crops share one part; the search runs linearly
    // over the parts found so far.
    auto ta = std::find(czesci.begin(), czesci.end(), c);
    if (ta == czesci.end()) ta = czesci.insert(ta, c);
    czescObrazu[i] = ta - czesci.begin();
    // The crop's corner, so that Obraz can put the part back in its place.
    l.wpisy_[i].przesuniecie = z.topLeft();
  }
  std::vector<QSize> rozmiary;
  for (const QImage& c : czesci) rozmiary.push_back(c.size());
  const UkladArkusza u = UlozNaArkuszu(rozmiary);
  l.arkusz_ = QImage(u.rozmiar, QImage::Format_ARGB32_Premultiplied);
  l.arkusz_.fill(Qt::transparent);
  QPainter p(&l.arkusz_);
  // Source mode copies pixels, alpha included, instead of blending them onto the transparent fill.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  for (std::size_t k = 0; k < czesci.size(); ++k) p.drawImage(u.miejsca[k], czesci[k]);
  for (std::size_t i = 0; i < obrazy.size(); ++i)
    if (czescObrazu[i] >= 0) {
      const auto k = static_cast<std::size_t>(czescObrazu[i]);
      // Every image of a shared part points at the same rectangle.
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
  // A missing or non-regular file is reported before any reading.
  if (!std::filesystem::is_regular_file(plik, blad)) throw BladObrazow("Brak pliku obrazów " + plik.string());
  // The header and the index chunk before the pixels; nothing is decoded.
  QImageReader czytnik(Nazwa(plik), "png");
  // QImageReader::size reads only the header.
  const QSize rozmiar = czytnik.size();
  if (!rozmiar.isValid()) Uszkodzony(plik, "obraz PNG nie daje się odczytać");
  std::istringstream indeks(czytnik.text(KluczIndeksu).toStdString());
  int liczba = -1;
  // The first number is the entry count; an unreadable count, or one above 100000, counts as
  // damage.
  if (!(indeks >> liczba) || liczba < 0 || liczba > 100000) Uszkodzony(plik, "brak indeksu obrazów");
  const QRect calosc(QPoint(), rozmiar);
  ListaObrazow l;
  for (int i = 0; i < liczba; ++i) {
    int x, y, w, h, dx, dy;
    if (!(indeks >> x >> y >> w >> h >> dx >> dy)) Uszkodzony(plik, "indeks obrazów urwany");
    const QRect r(x, y, w, h);
    // An empty rectangle may be anywhere; any other must lie wholly inside the size given in the
    // header.
    if (w < 0 || h < 0 || (!r.isEmpty() && !calosc.contains(r))) Uszkodzony(plik, "obraz poza arkuszem");
    l.wpisy_.push_back({r, QPoint(dx, dy)});
  }
  return l;
}

void ListaObrazow::ZwolnijArkusz() {
  // The pixels are dropped; a cut list gets its whole index back, so the next WczytajArkusz checks
  // the full sheet against it.
  arkusz_ = QImage();
  if (Wyciety()) wpisy_ = std::move(calyIndeks_);
  calyIndeks_.clear();
  obecne_.clear();
}

bool ListaObrazow::Wytnij(const std::vector<bool>& zostaw, qsizetype oszczednosc) {
  // Without a sheet there is nothing to cut, and a list that is already cut is not cut again.
  if (arkusz_.isNull() || Wyciety()) return false;
  // The rectangles kept, each once: images may share one, which stays when
  // any of them is asked for.
  const auto duzy = [](const QRect& r) { return qsizetype{r.width()} * r.height() * 4 >= DuzyObraz; };
  std::vector<QRect> czesci;
  for (std::size_t i = 0; i < wpisy_.size(); ++i) {
    const QRect& r = wpisy_[i].arkusz;
    if (r.isEmpty() || (duzy(r) && !(i < zostaw.size() && zostaw[i]))) continue;
    if (std::find(czesci.begin(), czesci.end(), r) == czesci.end()) czesci.push_back(r);
  }
  std::vector<int> czescObrazu(wpisy_.size(), -1);
  std::vector<bool> obecne(wpisy_.size(), true);
  for (std::size_t i = 0; i < wpisy_.size(); ++i) {
    if (wpisy_[i].arkusz.isEmpty()) continue;
    const auto ta = std::find(czesci.begin(), czesci.end(), wpisy_[i].arkusz);
    if (ta == czesci.end())
      obecne[i] = false;
    else
      czescObrazu[i] = static_cast<int>(ta - czesci.begin());
  }
  // If every image keeps its part there is nothing to save, so the sheet stays as it is.
  if (std::find(obecne.begin(), obecne.end(), false) == obecne.end()) return false;
  std::vector<QSize> rozmiary;
  for (const QRect& c : czesci) rozmiary.push_back(c.size());
  const UkladArkusza u = UlozNaArkuszu(rozmiary);
  // Cut only when this frees at least oszczednosc bytes: a 16 MB sheet packed into 6 MB saves 10
  // MB, so it is cut when 8 MB is asked and kept when 12 MB is asked.
  if (arkusz_.sizeInBytes() - qsizetype{u.rozmiar.width()} * u.rozmiar.height() * 4 < oszczednosc) return false;
  QImage wyciety(u.rozmiar, QImage::Format_ARGB32_Premultiplied);
  wyciety.fill(Qt::transparent);
  {
    QPainter p(&wyciety);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (std::size_t k = 0; k < czesci.size(); ++k) p.drawImage(u.miejsca[k], arkusz_, czesci[k]);
  }
  // The whole index is kept so that ZwolnijArkusz can restore it.
  calyIndeks_ = wpisy_;
  for (std::size_t i = 0; i < wpisy_.size(); ++i)
    if (czescObrazu[i] >= 0) {
      const auto k = static_cast<std::size_t>(czescObrazu[i]);
      wpisy_[i].arkusz = QRect(u.miejsca[k], czesci[k].size());
    } else if (!obecne[i]) {
      wpisy_[i].arkusz = QRect();  // draws nothing should it be drawn unasked
    }
  obecne_ = std::move(obecne);
  arkusz_ = std::move(wyciety);
  return true;
}

bool ListaObrazow::Ma(int i) const {
  // Before a cut every image is present; indices outside the record also count as present.
  return !Wyciety() || i < 0 || static_cast<std::size_t>(i) >= obecne_.size() || obecne_[static_cast<std::size_t>(i)];
}

void ListaObrazow::WczytajArkusz(const std::filesystem::path& plik) {
  // The whole index is restored first, since the full sheet is what gets decoded.
  if (Wyciety()) ZwolnijArkusz();
  QImageReader czytnik(Nazwa(plik), "png");
  QImage arkusz;
  if (!czytnik.read(&arkusz)) Uszkodzony(plik, "obraz PNG nie daje się odczytać");
  for (const Wpis& w : wpisy_)
    if (!w.arkusz.isEmpty() && !arkusz.rect().contains(w.arkusz)) Uszkodzony(plik, "obraz poza arkuszem");
  // Every sheet is held premultiplied, as Zloz and Wytnij make theirs.
  if (arkusz.format() != QImage::Format_ARGB32_Premultiplied) arkusz.convertTo(QImage::Format_ARGB32_Premultiplied);
  arkusz_ = std::move(arkusz);
}

void ListaObrazow::Zapisz(const std::filesystem::path& plik) const {
  std::ostringstream indeks;
  // The text index: the count on one line, then for each image x, y, width, height and the
  // offset's x and y, as WczytajIndeks reads them.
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
  // An empty part gives a null QImage.
  if (w.arkusz.isEmpty()) return {};
  // Sized to the offset plus the part, so the top-left margin that Zloz cropped is restored:
  // offset (2,3) with a 4 by 5 part gives a 6 by 8 image.
  QImage o(w.przesuniecie.x() + w.arkusz.width(), w.przesuniecie.y() + w.arkusz.height(),
           QImage::Format_ARGB32_Premultiplied);
  o.fill(Qt::transparent);
  QPainter p(&o);
  p.drawImage(w.przesuniecie, arkusz_, w.arkusz);
  return o;
}

std::filesystem::path PlikListy(Lista l) {
  // List 0 gives Dane/source1.dxg, relative to the program folder that the callers prepend.
  return std::filesystem::path("Dane") / ("source" + std::to_string(static_cast<int>(l) + 1) + ".dxg");
}

struct ZestawObrazow::Stan {
  // Brak has no sheet; WToku means one thread is decoding; Gotowy means decoded, or failed with no
  // sheet.
  enum class Arkusz { Brak, WToku, Gotowy };

  std::filesystem::path folder;
  std::array<ListaObrazow, LiczbaList> listy;
  // Guarded by mutex. A list's sheet is written only by the one thread that
  // moved it to WToku, and released only on the drawing thread.
  std::array<Arkusz, LiczbaList> arkusze{};
  // The images drawn from each list since its sheet was decoded. Drawing
  // thread only.
  std::array<std::vector<bool>, LiczbaList> uzyte;
  std::mutex mutex;
  std::condition_variable zmiana;
  std::optional<std::string> blad;
  std::atomic<bool> koniec{false};
  std::future<void> watek;
  // Sheets asked for by Gotowe, each decoding on a thread of its own.
  std::vector<std::future<void>> wTle;

  ~Stan() {
    // Stops the start-up loop before its next list, then waits for every thread, since each one
    // uses this Stan.
    koniec = true;
    if (watek.valid()) watek.wait();
    for (std::future<void>& f : wTle) f.wait();
  }
  static std::size_t Nr(int n) { return static_cast<std::size_t>(n); }

  // List n's sheet given back, to be decoded whole when next needed. The
  // caller holds mutex, on the drawing thread.
  void Zwolnij(int n) {
    listy[Nr(n)].ZwolnijArkusz();
    arkusze[Nr(n)] = Arkusz::Brak;
  }

  // Decodes list n unless its sheet is there. One being decoded elsewhere is
  // waited for when czekaj, else left to that thread.
  void Dekoduj(int n, bool czekaj) {
    std::unique_lock<std::mutex> l(mutex);
    // Waiting lets a drawing-thread caller use a sheet that another thread is still decoding.
    if (czekaj) zmiana.wait(l, [&] { return arkusze[Nr(n)] != Arkusz::WToku; });
    if (arkusze[Nr(n)] != Arkusz::Brak) return;
    arkusze[Nr(n)] = Arkusz::WToku;
    // Unlocked during decoding, so the states of other lists can be read and changed meanwhile.
    l.unlock();
    std::optional<std::string> b;
    try {
      listy[Nr(n)].WczytajArkusz(folder / PlikListy(static_cast<Lista>(n)));
    } catch (const std::exception& e) {
      b = e.what();  // the list draws nothing from now on
    }
    l.lock();
    // Gotowy even after a failure, so waiters wake up and nobody retries.
    arkusze[Nr(n)] = Arkusz::Gotowy;
    // Only the first error is kept, until WezBlad takes it.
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
      // koniec, set by ~Stan, stops the loop before the next list.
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
  // Each lookup decodes and waits, so every sheet is whole when the loop ends.
  for (int n = 0; n < LiczbaList; ++n) z[static_cast<Lista>(n)];
  // A decoding error is thrown only after all lists have been tried.
  if (auto blad = z.WezBlad()) throw BladObrazow(*blad);
  return z;
}

// -1 asks for the whole list, so a cut list is decoded whole again.
const ListaObrazow& ZestawObrazow::operator[](Lista l) const { return Z(l, -1); }

const ListaObrazow& ZestawObrazow::Z(Lista l, int i) const {
  const int n = static_cast<int>(l);
  ListaObrazow& lista = stan_->listy[Stan::Nr(n)];
  stan_->Dekoduj(n, true);
  // A cut list is released and decoded whole when the whole list is asked for, or when image i was
  // cut away.
  if (i < 0 ? lista.Wyciety() : !lista.Ma(i)) {
    {
      const std::lock_guard<std::mutex> blokada(stan_->mutex);
      // Done under the lock, since Gotowe and Zostaw read the same state.
      stan_->Zwolnij(n);
    }
    stan_->Dekoduj(n, true);
  }
  return lista;
}

bool ZestawObrazow::Gotowe(const RysowaneObrazy& potrzebne) const {
  Stan& s = *stan_;
  // Finished background decodes are dropped first, so the vector does not grow frame after frame.
  std::erase_if(s.wTle, [](std::future<void>& f) { return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  bool gotowe = true;
  for (int n = 0; n < LiczbaList; ++n) {
    const std::vector<bool>& obrazy = potrzebne[Stan::Nr(n)];
    // A list from which nothing is needed is neither checked nor decoded.
    if (std::find(obrazy.begin(), obrazy.end(), true) == obrazy.end()) continue;
    std::unique_lock<std::mutex> l(s.mutex);
    const Stan::Arkusz arkusz = s.arkusze[Stan::Nr(n)];
    const ListaObrazow& lista = s.listy[Stan::Nr(n)];
    // While a list is being decoded it is not ready, and no second thread is started for it.
    if (arkusz == Stan::Arkusz::WToku) {
      gotowe = false;
      continue;
    }
    if (arkusz == Stan::Arkusz::Gotowy) {
      bool ma = true;
      for (std::size_t i = 0; i < obrazy.size(); ++i) ma = ma && (!obrazy[i] || lista.Ma(static_cast<int>(i)));
      if (ma) continue;
      s.Zwolnij(n);  // cut without an image now needed: whole again
    }
    // Unlocked before the thread starts, since its Dekoduj takes the mutex.
    l.unlock();
    gotowe = false;
    // Not waited for: the frame is reported unready and asks again on a later call.
    s.wTle.push_back(std::async(std::launch::async, [&s, n] {
      if (!s.koniec) s.Dekoduj(n, false);
    }));
  }
  return gotowe;
}

void ZestawObrazow::Zostaw(const RysowaneObrazy& rysowane) const {
  if (stan_->folder.empty()) return;  // lists of no files stay whole
  const std::lock_guard<std::mutex> l(stan_->mutex);
  for (int n = 0; n < LiczbaList; ++n) {
    ListaObrazow& lista = stan_->listy[Stan::Nr(n)];
    std::vector<bool>& uzyte = stan_->uzyte[Stan::Nr(n)];
    if (stan_->arkusze[Stan::Nr(n)] != Stan::Arkusz::Gotowy) continue;
    const std::vector<bool>& teraz = rysowane[Stan::Nr(n)];
    // Large means the sheet reaches DuzyArkusz bytes, or the list is already cut.
    const bool duzy = lista.Arkusz().sizeInBytes() >= DuzyArkusz || lista.Wyciety();
    // A large list from which nothing was drawn this frame is released and its usage forgotten; a
    // small one stays decoded.
    if (std::find(teraz.begin(), teraz.end(), true) == teraz.end()) {
      if (!duzy) continue;
      stan_->Zwolnij(n);
      uzyte.clear();
      continue;
    }
    if (uzyte.size() < teraz.size()) uzyte.resize(teraz.size());
    // Usage builds up over the frames since the sheet was decoded, so an image drawn once is not
    // cut away before the sheet is released.
    for (std::size_t i = 0; i < teraz.size(); ++i) uzyte[i] = uzyte[i] || teraz[i];
    // Cut only if this frees at least DuzyArkusz bytes; a list that is already cut returns at
    // once.
    if (duzy) lista.Wytnij(uzyte, DuzyArkusz);
  }
}

bool ZestawObrazow::Wyciety(Lista l) const {
  const std::lock_guard<std::mutex> blokada(stan_->mutex);
  return stan_->listy[Stan::Nr(static_cast<int>(l))].Wyciety();
}

bool ZestawObrazow::Zdekodowany(Lista l) const {
  const std::lock_guard<std::mutex> blokada(stan_->mutex);
  // Gotowy alone is not enough, since a failed decode is also Gotowy but has no sheet.
  return stan_->arkusze[Stan::Nr(static_cast<int>(l))] == Stan::Arkusz::Gotowy &&
         !stan_->listy[Stan::Nr(static_cast<int>(l))].Arkusz().isNull();
}

int ZestawObrazow::Liczba(Lista l) const { return stan_->listy[Stan::Nr(static_cast<int>(l))].Liczba(); }

std::optional<std::string> ZestawObrazow::WezBlad() const {
  const std::lock_guard<std::mutex> l(stan_->mutex);
  // Taken and cleared, so each error is reported once.
  return std::exchange(stan_->blad, std::nullopt);
}

}  // namespace tarsel
