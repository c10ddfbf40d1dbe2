// Renders the game's image lists and window pictures into a Dane folder.
//   artgen DANE                  the thirteen lists and the window pictures
//   artgen --contact-sheets DIR  one PNG per list: every image with its index
//   artgen --screens DIR GAME    sample boards drawn from the lists of the program folder GAME
//   artgen --instalator DIR      the installer's Resource/
//   artgen --ikony DIR           the application icon in every size, DIR/<n>x<n>/apps/tarsel-sudoku.png
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <future>
#include <tuple>

#include "aktualizacja.h"
#include "board/rodzaje.h"
#include "listy.h"
#include "instalator.h"
#include "okna.h"
#include "opcje.h"
#include "podglad.h"
#include "pomoc.h"
#include "styl.h"
#include "ui/lista_obrazow.h"
#include "ui/plotno_qt.h"

namespace {

namespace fs = std::filesystem;
using tarsel::Lista;

// Builds every list in enum order, so that entry n of the result is the list numbered n; `Dane`
// and `Arkusze` rely on that order.
std::vector<tarsel::ListaObrazow> WszystkieListy() {
  // Every other list on a thread of its own; the shared textures first.
  for (auto t : {tarsel::art::Ton::Jasne, tarsel::art::Ton::Srednie, tarsel::art::Ton::Ciemne})
    tarsel::art::Drewno(t);
  tarsel::art::Czcionka(10);
  std::vector<std::future<tarsel::ListaObrazow>> w;
  // Odd lists start at once on threads of their own. Even ones are deferred and run on this thread
  // when their get() is called below. With 13 lists, 6 run in parallel while the other 7 run here.
  for (int n = 0; n < tarsel::LiczbaList; ++n)
    w.push_back(std::async(n % 2 ? std::launch::async : std::launch::deferred,
                           [n] { return tarsel::ListaObrazow::Zloz(tarsel::art::Lista(static_cast<Lista>(n))); }));
  std::vector<tarsel::ListaObrazow> listy;
  // Collected in index order. An exception thrown while building a list comes out of get() and
  // reaches main's catch.
  for (auto& f : w) listy.push_back(f.get());
  return listy;
}

// Pictures named by paths relative to folder, whose folders are made.
int Zapisz(const fs::path& folder, const std::vector<std::pair<QString, QImage>>& obrazy) {
  // Stops at the first picture that cannot be saved and returns 1; pictures written before it
  // remain.
  for (const auto& [nazwa, obraz] : obrazy) {
    const fs::path plik = folder / nazwa.toStdString();
    fs::create_directories(plik.parent_path());
    // With nullptr, Qt picks the format from the file's suffix. JPEG pictures get quality 92; -1
    // keeps Qt's default for the rest.
    if (!obraz.save(QString::fromStdString(plik.string()), nullptr, nazwa.endsWith(".jpg") ? 92 : -1)) {
      std::fprintf(stderr, "artgen: cannot write %s\n", nazwa.toUtf8().constData());
      return 1;
    }
  }
  return 0;
}

int Dane(const fs::path& folder) {
  fs::create_directories(folder);
  // Each list is written under the file name `PlikListy` gives for it, then the window pictures
  // follow in the folder given.
  const auto listy = WszystkieListy();
  for (int n = 0; n < tarsel::LiczbaList; ++n)
    listy[n].Zapisz(folder / tarsel::PlikListy(static_cast<Lista>(n)).filename());
  // The window, options, help and update pictures go into one list. A later entry with the same
  // path overwrites the file of an earlier one.
  auto okna = tarsel::art::Okna();
  for (auto& obraz : tarsel::art::OknoOpcji()) okna.push_back(std::move(obraz));
  for (auto& obraz : tarsel::art::OknoPomocy()) okna.push_back(std::move(obraz));
  for (auto& obraz : tarsel::art::OknoAktualizacji()) okna.push_back(std::move(obraz));
  return Zapisz(folder, okna);
}


// One sheet per list: 10 tiles of 170 x 150 per row, with the row count rounded up. For example,
// 23 images need (23 + 9) / 10 = 3 rows, 450 px.
int Arkusze(const fs::path& folder) {
  fs::create_directories(folder);
  const auto listy = WszystkieListy();
  constexpr int Kolumny = 10, Szer = 170, Wys = 150;
  for (int n = 0; n < tarsel::LiczbaList; ++n) {
    const auto& l = listy[n];
    QImage arkusz(Kolumny * Szer, (l.Liczba() + Kolumny - 1) / Kolumny * Wys, QImage::Format_RGB32);
    arkusz.fill(QColor(90, 90, 90));
    QPainter p(&arkusz);
    p.setFont(tarsel::art::Czcionka(12));
    for (int i = 0; i < l.Liczba(); ++i) {
      const QRect kafel(i % Kolumny * Szer, i / Kolumny * Wys, Szer, Wys);
      // The image area leaves 5 px around the tile and 25 px at the bottom for the caption: 160 x
      // 120.
      const QRect pole = kafel.adjusted(5, 5, -5, -25);
      // A chequered ground shows the transparency.
      for (int y = pole.top(); y <= pole.bottom(); y += 8)
        for (int x = pole.left(); x <= pole.right(); x += 8)
          p.fillRect(QRect(x, y, 8, 8).intersected(pole), (x / 8 + y / 8) % 2 ? QColor(200, 200, 200) : QColor(150, 150, 150));
      const QImage o = l.Obraz(i);
      if (!o.isNull()) {
        // Only images larger than the area are scaled down, keeping their aspect ratio. Smaller
        // ones are drawn at natural size from the top left.
        const QImage m = o.width() > pole.width() || o.height() > pole.height()
                             ? o.scaled(pole.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : o;
        p.drawImage(pole.topLeft(), m);
      }
      p.setPen(Qt::white);
      // The caption sits in the tile's bottom 24 px: index, two spaces, then the original size,
      // e.g. "7  64x48". A null image shows 0x0.
      p.drawText(kafel.adjusted(0, Wys - 24, 0, 0), Qt::AlignCenter,
                 QString("%1  %2x%3").arg(i).arg(o.width()).arg(o.height()));
    }
    // Sheets are numbered from 1: list 0 goes to source1.png.
    arkusz.save(QString::fromStdString((folder / ("source" + std::to_string(n + 1) + ".png")).string()), "png");
  }
  return 0;
}

// Draws with the image set read from the program folder, the way the game would. Each entry of the
// table gives one 1024 x 768 board screen; a game selection screen comes last.
int Zrzuty(const fs::path& folder, const fs::path& program) {
  fs::create_directories(folder);
  const auto zestaw = tarsel::ZestawObrazow::Wczytaj(program);
  const struct {
    int rodzaj;
    tarsel::OpcjeRysowania o;
    const char* nazwa;
  } zrzuty[] = {
      {1, {0, false, true}, "standard"},   {1, {2, false, true}, "standard_kolory"},
      {5, {1, true, true}, "dg_litery"},    {7, {0, true, true}, "double"},
      {8, {0, false, true}, "trio"},       {9, {0, true, true}, "samurai"},
      {9, {2, false, true}, "samurai_kolory"}, {10, {1, false, false}, "sohei_litery"},
  };
  for (const auto& z : zrzuty) {
    QImage ekran(1024, 768, QImage::Format_RGB32);
    QPainter p(&ekran);
    tarsel::PlotnoQt plotno(p, zestaw);
    // Seed 7 for every kind, so repeated runs give the same pictures.
    const tarsel::Model m = tarsel::PrzykladowaPlansza(z.rodzaj, 7);
    tarsel::RysujPlansze(plotno, m, z.rodzaj, z.o);
    // Only kinds 1..6 get their own extra image, at index rodzaj - 1.
    if (z.rodzaj <= 6) plotno.Obraz(Lista::Drewno_dodatki, z.rodzaj - 1, 299, 693);
    plotno.Obraz(Lista::Drewno, 1, 812, 67);
    plotno.Obraz(Lista::Drewno, 8, 812, 227);
    plotno.Obraz(Lista::Drewno, 15, 812, 547);
    plotno.Obraz(Lista::Drewno_dodatki, 7, 812, 604);
    plotno.Obraz(Lista::Drewno_dodatki, 25, 830, 662);
    plotno.Obraz(Lista::Drewno_menu, 24, 764, 2);
    plotno.Obraz(Lista::Drewno_dodatki, 41, 946, 0);
    // Three clock digits on one line at y 686.
    for (auto [x, c] : {std::pair{880, 4}, {921, 0}, {946, 7}}) tarsel::pokaz_cyfre_zegara(plotno, x, 686, c);
    plotno.Obraz(Lista::Drewno_dodatki, 23, 907, 692);
    ekran.save(QString::fromStdString((folder / (std::string(z.nazwa) + ".png")).string()), "png");
  }
  QImage wybor(1024, 768, QImage::Format_RGB32);
  QPainter p(&wybor);
  tarsel::PlotnoQt plotno(p, zestaw);
  const std::tuple<Lista, int, int, int> obrazy[] = {
      {Lista::DrewnoWyborGry, 0, 0, 0},     {Lista::Drewno_dodatki, 41, 946, 0}, {Lista::DrewnoWyborGry, 3, 703, 129},
      {Lista::DrewnoWyborGry, 26, 39, 50},  {Lista::DrewnoWyborGry, 44, 39, 476}, {Lista::DrewnoWyborGry, 12, 405, 128},
      {Lista::DrewnoWyborGry, 28, 551, 160}, {Lista::DrewnoWyborGry, 29, 636, 190}, {Lista::DrewnoWyborGry, 30, 553, 144},
      {Lista::DrewnoWyborGry, 33, 736, 667}, {Lista::DrewnoWyborGry, 34, 694, 715}, {Lista::Drewno_dodatki, 6, 418, 372},
      {Lista::Drewno_menu, 26, 710, 2},     {Lista::Drewno_menu, 20, 189, 2}};
  for (const auto& [l, i, x, y] : obrazy) plotno.Obraz(l, i, x, y);
  const tarsel::Czcionka tresc{10, true};
  // Numbers 101..115, 18 px apart from y 124, each centred on x 590 by subtracting half its
  // measured width.
  for (int r = 0; r < 15; ++r) {
    const std::string t = std::to_string(101 + r);
    plotno.Tekst(590 - plotno.SzerokoscTekstu(t, {11, true}) / 2, 124 + 18 * r, t, {11, true}, {193, 210, 191});
  }
  const std::pair<int, const char*> statystyki[] = {{452, "Ola"}, {479, "SAMURAI"}, {499, "ŚREDNI"}, {519, "103"},
                                                    {549, "2"},   {569, "1"},       {589, "0"},      {619, "1:05"},
                                                    {639, "65"}};
  // The sample statistics share one font and colour, at x 900.
  for (auto [y, t] : statystyki) plotno.Tekst(900, y, t, tresc, {237, 231, 179});
  wybor.save(QString::fromStdString((folder / "wybor.png").string()), "png");
  return 0;
}

}  // namespace

// The `QGuiApplication` exists before any image or font is used. Arguments are matched by count
// and first word. Any other shape prints the usage and returns 2, and an exception returns 1.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const std::vector<std::string> a(argv + 1, argv + argc);
  try {
    if (a.size() == 2 && a[0] == "--contact-sheets") return Arkusze(a[1]);
    if (a.size() == 2 && a[0] == "--instalator") return Zapisz(a[1], tarsel::art::ObrazyInstalatora());
    if (a.size() == 2 && a[0] == "--ikony") return Zapisz(a[1], tarsel::art::IkonyGry());
    if (a.size() == 3 && a[0] == "--screens") return Zrzuty(a[1], a[2]);
    // A single argument is taken as the Dane folder.
    if (a.size() == 1) return Dane(a[0]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artgen: %s\n", e.what());
    return 1;
  }
  std::fprintf(stderr, "usage: artgen DANE | --contact-sheets DIR | --screens DIR GAME | --instalator DIR | --ikony DIR\n");
  return 2;
}
