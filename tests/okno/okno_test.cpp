// The main window driven as a player drives it: keys and clicks delivered to
// the widget, frames run by hand, the game state and the surface checked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <memory>

#include "board/nawigacja.h"
#include "board/solver.h"
#include "dostep_testowy.h"
#include "dialogs/drukuj_opcje.h"
#include "dialogs/okno_opcji.h"
#include "dialogs/przycisk_obrazkowy.h"
#include "dialogs/zapisane.h"
#include "folder_tymczasowy.h"
#include "odczyt_pdf.h"
#include "okno_na_planszach.h"
#include "okno_druku.h"
#include "board/rodzaje.h"
#include "game/regiony.h"
#include "game/teksty.h"
#include "printing/drukuj_plansze.h"
#include "rozmowa_nagrywajaca.h"
#include "ui/glowna.h"
#include "ui/lista_obrazow.h"

using namespace tarsel;

namespace {

// The commands of the menu bar and the keys, as the program wires them: the
// other parts' windows scripted by the test (unset ones open nothing), the
// window's own actions on the window.
struct PoleceniaOkna : Polecenia {
  TGlowna* glowna = nullptr;
  std::function<void()> pomoc, gracze, ustawienia, tajemnice, zapisy, komunikat;
  std::function<void(int)> drukuj;

  static void Otworz(const std::function<void()>& f) {
    if (f) f();
  }
  void okienko_pomoc() override { Otworz(pomoc); }
  void okienko_graczy() override { Otworz(gracze); }
  void okienko_Ustawien() override { Otworz(ustawienia); }
  void okienko_tajemnice() override { Otworz(tajemnice); }
  void okienko_zapisow() override { Otworz(zapisy); }
  void okienko_drukuj_opcje(int tryb) override {
    if (drukuj) drukuj(tryb);
  }
  void pokazOstatniKomunikat() override { Otworz(komunikat); }
  void UstawTrybEkranu() override { glowna->UstawTrybEkranu(); }
  void UruchomGre() override { glowna->UruchomGre(); }
  void ZamknijOkno() override { glowna->close(); }
};

class Okno : public ::testing::Test {
 protected:
  Okno() {
    testy::KopiujPlansze(folder.Sciezka());
    NoweOkno();
  }

  // A new main window started as the game starts it; przedPokazaniem runs
  // before it is first shown.
  void NoweOkno(const std::function<void(TGlowna&)>& przedPokazaniem = {}) {
    glowna.reset();
    glowna = testy::NoweOknoGry(folder.Sciezka(), rozmowa, porty, [&](TGlowna& g) {
      polecenia = PoleceniaOkna{};
      polecenia.glowna = &g;
      g.UstawPolecenia(polecenia);
      if (przedPokazaniem) przedPokazaniem(g);
    });
  }

  Gra& gra() { return glowna->gra(); }
  StanGry& stan() { return DostepTestowy::Stan(glowna->gra()); }
  Pole Zaznaczone() { return {stan().ZaznaczoneX, stan().ZaznaczoneY}; }

  // A frame, then what it said, from the event loop, as the timer's tick
  // runs it.
  void Klatka() {
    glowna->Klatka();
    QCoreApplication::processEvents();
  }
  void Klawisz(Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QTest::keyClick(glowna.get(), k, mod);
    Klatka();
  }
  void Klik(int x, int y, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseClick(glowna.get(), b, Qt::NoModifier, QPoint(x, y));
    Klatka();
  }

  // The solution of the open board from its givens.
  Warstwa<int> Rozwiazanie() { return testy::RozwiazanieGry(gra()); }

  // Every empty cell of the open board given its solution r but the last in
  // reading order, which is returned.
  Pole WszystkieProczOstatniego(const Warstwa<int>& r) {
    std::vector<Pole> puste;
    for (int y = 0; y < Bok; ++y)
      for (int x = 0; x < Bok; ++x)
        if (gra().model().Zywe(x, y) && gra().model().Plansza[x][y] == 0) puste.push_back({x, y});
    const Pole ostatnie = puste.back();
    puste.pop_back();
    for (const Pole& p : puste) {
      gra().Zaznacz(p);
      gra().WpiszWartosc(r[p.x][p.y]);
    }
    return ostatnie;
  }

  // The board holds its solution, the game is over and "BRAWO" was said once.
  void SprawdzBrawo(const Warstwa<int>& r) {
    EXPECT_EQ(gra().model().Plansza, r);
    EXPECT_EQ(stan().KoniecGry, KoniecGryKoniec);
    ASSERT_EQ(rozmowa.komunikaty.size(), 1u);
    EXPECT_EQ(rozmowa.komunikaty[0].tekst, teksty::Brawo);
  }

  // A saved game on board nr, then back on the selection screen.
  void ZapisanaGra(int nr) {
    ASSERT_TRUE(gra().OtworzNowaGre(nr));
    gra().Zaznacz(Zaznaczone());
    gra().WpiszWartosc(1);
    gra().ZapiszGre();
    ASSERT_TRUE(stan().GraZapisana);
    gra().NowaGra();
    ASSERT_EQ(stan().EkranWyboru, 1);
  }

  // The saved games dialog behind Ctrl+O, as the program wires it.
  void ZapisyZOknem() {
    polecenia.zapisy = [this] { PokazListeZapisow(gra(), TARSEL_GAME_DIR "/Dane", glowna.get()); };
  }

  // Runs co on the modal window once it is up, inside its event loop.
  void GdyOknoModalne(std::function<void(QWidget&)> co) {
    auto* t = new QTimer(glowna.get());
    QObject::connect(t, &QTimer::timeout, t, [t, co = std::move(co)] {
      QWidget* w = QApplication::activeModalWidget();
      if (w == nullptr) return;
      t->stop();
      t->deleteLater();
      co(*w);
    });
    t->start(5);
  }

  static QListWidget& ListaZapisow(QWidget& okno) { return *okno.findChild<QListWidget*>("ListBoxZapisow"); }

  FolderTymczasowy folder;
  RozmowaNagrywajaca rozmowa;
  testy::PortyOkna porty;
  PoleceniaOkna polecenia;
  std::unique_ptr<TGlowna> glowna;
};

// With nothing moving the window sleeps: on the selection screen until an
// input, on a board until its clock's next second; a key wakes it for the
// next frame step, and the cover moves frame by frame.
TEST_F(Okno, BezRuchuOknoSpi) {
  for (int i = 0; i < 3; ++i) glowna->Klatka();
  EXPECT_EQ(glowna->DoKlatki(), -1);
  QTest::keyPress(glowna.get(), Qt::Key_Down);
  EXPECT_GE(glowna->DoKlatki(), 0);
  EXPECT_LE(glowna->DoKlatki(), OkresKlatki);
  QTest::keyRelease(glowna.get(), Qt::Key_Down);
  for (int i = 0; i < 3; ++i) glowna->Klatka();
  EXPECT_EQ(glowna->DoKlatki(), -1);

  ASSERT_TRUE(gra().OtworzNowaGre(0));
  glowna->Obudz();
  for (int i = 0; i < 3; ++i) glowna->Klatka();
  EXPECT_GT(glowna->DoKlatki(), OkresKlatki);
  EXPECT_LE(glowna->DoKlatki(), 1000);

  // The pause closes the cover frame by frame, then nothing moves.
  QTest::keyClick(glowna.get(), Qt::Key_P);
  int klatki = 0;
  for (; klatki < 200 && glowna->DoKlatki() >= 0 && glowna->DoKlatki() <= OkresKlatki; ++klatki) glowna->Klatka();
  EXPECT_TRUE(stan().Pauza);
  EXPECT_GT(klatki, 10) << "the cover closes over several frames";
  EXPECT_FALSE(glowna->okno().ZaslonaOtwartaCala());
  EXPECT_EQ(glowna->DoKlatki(), -1);
}

TEST_F(Okno, PowierzchniaMaStalyRozmiar) {
  EXPECT_EQ(glowna->size(), QSize(1024, 768));
  glowna->resize(800, 600);
  EXPECT_EQ(glowna->size(), QSize(1024, 768));
  glowna->Klatka();
  EXPECT_EQ(glowna->Powierzchnia().size(), QSize(1024, 768));
}

// In a window the client area is held at 1024 x 768: fixed size hints, and
// a size forced from outside (a tiling window manager) is given back. One
// that insists keeps its size, and the surface is painted pixel for pixel in
// the middle, not stretched.
TEST_F(Okno, OknoWymuszonegoRozmiaruNieRozciagaPowierzchni) {
  EXPECT_EQ(glowna->minimumSize(), QSize(1024, 768));
  EXPECT_EQ(glowna->maximumSize(), QSize(1024, 768));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(glowna.get()));
  QWindow* okno = glowna->windowHandle();
  ASSERT_NE(okno, nullptr);
  EXPECT_EQ(okno->minimumSize(), QSize(1024, 768));
  EXPECT_EQ(okno->maximumSize(), QSize(1024, 768));

  okno->resize(1200, 900);  // as a window manager sets it
  QCoreApplication::processEvents();
  EXPECT_EQ(glowna->size(), QSize(1024, 768));
  EXPECT_EQ(okno->size(), QSize(1024, 768));

  okno->resize(1200, 900);  // and again
  QCoreApplication::processEvents();
  ASSERT_EQ(glowna->size(), QSize(1200, 900));
  glowna->Klatka();
  const QImage obraz = glowna->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(obraz.size(), QSize(1200, 900));
  EXPECT_EQ(obraz.copy(88, 66, 1024, 768), glowna->Powierzchnia().convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(obraz.pixel(87, 450), qRgb(0, 0, 0));
  EXPECT_EQ(obraz.pixel(600, 65), qRgb(0, 0, 0));
  EXPECT_EQ(glowna->NaPowierzchnie(QPoint(88 + 300, 66 + 200)), QPoint(300, 200));
}

// The window shows its first frame composed: the first time it is painted
// it shows the whole selection screen, never the black surface before it;
// also when it starts full screen.
TEST_F(Okno, PierwszeMalowanieToCalyEkranWyboru) {
  struct Malowania : QObject {
    TGlowna* okno = nullptr;
    std::vector<int> zlozonych;  // at each paint
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) zlozonych.push_back(okno->Skladanie().IleZlozonych());
      return false;
    }
  };
  for (const bool pelny : {false, true}) {
    SCOPED_TRACE(pelny ? "full screen" : "window");
    glowna.reset();
    Malowania malowania;
    NoweOkno([&](TGlowna& g) {
      g.gra().Gracz().pelny_ekran = pelny;
      g.UruchomGreNaStarcie();
      EXPECT_FALSE(g.isVisible());
      malowania.okno = &g;
      g.installEventFilter(&malowania);
    });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(glowna.get()));
    EXPECT_EQ(glowna->isFullScreen(), pelny);
    glowna->repaint();
    ASSERT_FALSE(malowania.zlozonych.empty());
    EXPECT_EQ(malowania.zlozonych.front(), 1);
    EXPECT_EQ(stan().EkranWyboru, 1);
    glowna->removeEventFilter(&malowania);
  }
}

// Full screen shows the surface scaled to fit with its aspect kept; pointer
// positions map back to surface pixels. Back in a window it is 1024 x 768.
TEST_F(Okno, PelnyEkranSkalujeIMapujeWskaznik) {
  gra().Gracz().pelny_ekran = true;
  glowna->UstawTrybEkranu();
  EXPECT_TRUE(glowna->okno().PelnyEkran);
  // Whatever size the screen gives the window (set here, as platforms differ).
  struct Przypadek {
    QSize ekran;
    QPoint punkt, naPowierzchni;
  };
  for (const Przypadek& p : {Przypadek{{2048, 1536}, {1024, 768}, {512, 384}},  // twice, no margin
                             Przypadek{{2048, 1536}, {0, 0}, {0, 0}},
                             Przypadek{{1920, 1080}, {960, 540}, {512, 384}},  // 1.40625, bars left and right
                             Przypadek{{1920, 1080}, {240, 0}, {0, 0}},
                             Przypadek{{1920, 1080}, {1679, 1079}, {1023, 767}}}) {
    glowna->resize(p.ekran);
    ASSERT_EQ(glowna->size(), p.ekran);
    EXPECT_EQ(glowna->NaPowierzchnie(p.punkt), p.naPowierzchni) << p.ekran.width() << " " << p.punkt.x();
  }

  gra().Gracz().pelny_ekran = false;
  glowna->UstawTrybEkranu();
  EXPECT_FALSE(glowna->okno().PelnyEkran);
  EXPECT_EQ(glowna->size(), QSize(1024, 768));
  EXPECT_EQ(glowna->NaPowierzchnie(QPoint(300, 200)), QPoint(300, 200));
}

// At the program's start the look for saved games (every kind's record
// file) waits until the first frame is on the screen.
TEST_F(Okno, ZapisyNaStarcieSzukaneGdyPierwszaKlatkaJestNaEkranie) {
  NoweOkno([](TGlowna& g) {
    // A saved game, then the start as the program makes it.
    Gra& gra = g.gra();
    ASSERT_TRUE(gra.OtworzNowaGre(1));
    const auto puste = [&]() -> Pole {
      for (int x = 0; x < Bok; ++x)
        for (int y = 0; y < Bok; ++y)
          if (gra.model().Zywe(x, y) && gra.model().Plansza[x][y] == 0) return {x, y};
      return {-1, -1};
    }();
    ASSERT_GE(puste.x, 0);
    gra.Zaznacz(puste);
    gra.WpiszWartosc(1);
    gra.ZapiszGre();
    ASSERT_TRUE(gra.stan().GraZapisana);
    gra.NowaGra();
    g.UruchomGreNaStarcie();
  });
  EXPECT_FALSE(stan().MenuWczytaj);
  glowna->Klatka();  // composed, not yet painted
  EXPECT_FALSE(stan().MenuWczytaj);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(glowna.get()));
  glowna->repaint();
  glowna->Klatka();
  EXPECT_TRUE(stan().MenuWczytaj);
}

TEST_F(Okno, EnterOtwieraWybranaPlansze) {
  ASSERT_EQ(stan().EkranWyboru, 1);
  Klawisz(Qt::Key_Down);
  Klawisz(Qt::Key_Down);
  EXPECT_EQ(stan().IDGry, 2);
  Klawisz(Qt::Key_Return);
  EXPECT_EQ(stan().EkranWyboru, 0);
  EXPECT_EQ(stan().IDGry, 2);
}

// A double click as the platform delivers it: press, release, the double
// click in place of the second press, release. The board opens with the
// selection every open gives it, not on the cell under the pointer.
TEST_F(Okno, DwuklikNaWierszuOtwieraPlansze) {
  const Prostokat wiersz = regiony::WierszListy(3);
  const QPoint punkt(wiersz.x1 + 5, wiersz.y1 + 5);
  QTest::mouseMove(glowna.get(), punkt);
  QTest::mousePress(glowna.get(), Qt::LeftButton, Qt::NoModifier, punkt);
  QTest::mouseRelease(glowna.get(), Qt::LeftButton, Qt::NoModifier, punkt);
  QMouseEvent dwuklik(QEvent::MouseButtonDblClick, punkt, glowna->mapToGlobal(punkt), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(glowna.get(), &dwuklik);
  ASSERT_EQ(stan().EkranWyboru, 0);
  // The row lies over a cell the pointer could select.
  const Pole podWskaznikiem = gra().PoleWPunkcie(punkt.x(), punkt.y());
  ASSERT_GE(podWskaznikiem.x, 0);
  ASSERT_EQ(gra().model().Stale[podWskaznikiem.x][podWskaznikiem.y], 0);
  QTest::mouseRelease(glowna.get(), Qt::LeftButton, Qt::NoModifier, punkt);
  glowna->Klatka();
  EXPECT_EQ(stan().IDGry, 3);
  const Pole poDwukliku = Zaznaczone();

  gra().ZacznijOdNowa();  // the same board opened again
  ASSERT_NE(podWskaznikiem, Zaznaczone());
  EXPECT_EQ(poDwukliku, Zaznaczone());

  // The next click is a click again.
  Klik(punkt.x(), punkt.y());
  EXPECT_EQ(Zaznaczone(), podWskaznikiem);
}

TEST_F(Okno, OknoNaSrodkuEkranu) {
  const QScreen* ekran = QGuiApplication::primaryScreen();
  ASSERT_NE(ekran, nullptr);
  EXPECT_EQ(glowna->geometry().center(), ekran->availableGeometry().center());
}

TEST_F(Okno, KlawiszeSamePrzechodzaPlanszeDoBrawo) {
  Klawisz(Qt::Key_Return);
  ASSERT_EQ(stan().EkranWyboru, 0);
  const auto r = Rozwiazanie();
  // Right walks every live cell in reading order; each empty one gets its digit.
  for (int krok = 0; krok < 81 && stan().WGrze(); ++krok) {
    const Pole p = Zaznaczone();
    if (gra().model().Plansza[p.x][p.y] == 0) Klawisz(static_cast<Qt::Key>(Qt::Key_0 + r[p.x][p.y]));
    Klawisz(Qt::Key_Right);
  }
  SprawdzBrawo(r);
}

// Every kind from the selection screen to "BRAWO" with keys alone: the digit
// key of the kind ("1" is X, "0" STANDARD), Enter, then Right through every
// live cell, typing the solution into the empty ones.
class KazdyRodzaj : public Okno, public ::testing::WithParamInterface<int> {};

TEST_P(KazdyRodzaj, KlawiszamiDoBrawo) {
  const int rodzaj = GetParam();
  Klawisz(static_cast<Qt::Key>(Qt::Key_0 + (rodzaj - 1)));
  ASSERT_EQ(stan().Rodzaj, rodzaj);
  Klawisz(Qt::Key_Return);
  ASSERT_EQ(stan().EkranWyboru, 0);
  const auto r = Rozwiazanie();
  for (int krok = 0; krok < Bok * Bok && stan().WGrze(); ++krok) {
    const Pole p = Zaznaczone();
    if (gra().model().Plansza[p.x][p.y] == 0) Klawisz(static_cast<Qt::Key>(Qt::Key_0 + r[p.x][p.y]));
    Klawisz(Qt::Key_Right);
  }
  SprawdzBrawo(r);
}

// The same with the pointer alone: the kind button, "Graj", then for every
// empty cell a right click and the value in the digit panel.
TEST_P(KazdyRodzaj, MyszaDoBrawo) {
  const int rodzaj = GetParam();
  const auto srodek = [](const Prostokat& p) { return QPoint((p.x1 + p.x2) / 2, (p.y1 + p.y2) / 2); };
  const QPoint kind = srodek(regiony::PrzyciskRodzaju(rodzaj == 1 ? 2 : rodzaj));
  Klik(kind.x(), kind.y());
  if (rodzaj == 1) {  // the current kind's button does nothing: go there from X
    const QPoint standard = srodek(regiony::PrzyciskRodzaju(1));
    Klik(standard.x(), standard.y());
  }
  ASSERT_EQ(stan().Rodzaj, rodzaj);
  const QPoint graj = srodek(regiony::PrzyciskGraj);
  Klik(graj.x(), graj.y());
  ASSERT_EQ(stan().EkranWyboru, 0);
  const auto r = Rozwiazanie();
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y) {
      if (!gra().model().Zywe(x, y) || gra().model().Plansza[x][y] != 0) continue;
      const KwadratPola k = gra().pola()[x][y];
      Klik(k.X + k.Rozmiar / 2, k.Y + k.Rozmiar / 2, Qt::RightButton);
      ASSERT_TRUE(glowna->okno().PanelCyfrWidoczny) << x << "," << y;
      const int v = r[x][y] - 1;  // columns of five, rows of values 1..5 and 6..9
      Klik(glowna->okno().PanelCyfrX + 7 + 41 * (v % 5) + 20, glowna->okno().PanelCyfrY + 22 + 41 * (v / 5) + 20);
      ASSERT_EQ(gra().model().Plansza[x][y], r[x][y]) << x << "," << y;
    }
  SprawdzBrawo(r);
}

INSTANTIATE_TEST_SUITE_P(Rodzaje, KazdyRodzaj, ::testing::Range(1, LiczbaRodzajow + 1));

// The last digit from the keyboard, with the move to its cell in the same
// frame: the frame run while "BRAWO" is up (as the box's event loop runs
// them) draws the board with that digit, and applies neither key again.
TEST_F(Okno, BrawoZKlawiaturyNadPlanszaZOstatniaCyfra) {
  Klawisz(Qt::Key_Return);
  const auto r = Rozwiazanie();
  const Pole ostatnie = WszystkieProczOstatniego(r);
  gra().Zaznacz(PoprzedniePole(gra().model(), ostatnie));
  glowna->Klatka();
  const KwadratPola k = gra().pola()[ostatnie.x][ostatnie.y];
  const QRect kwadrat(k.X, k.Y, k.Rozmiar, k.Rozmiar);
  const QImage przed = glowna->Powierzchnia().copy(kwadrat);

  QImage wPudelku;
  Pole zaznaczoneWPudelku{-1, -1};
  rozmowa.wPudelku = [&](const RozmowaNagrywajaca::Komunikat& kom) {
    if (kom.tekst != teksty::Brawo) return;
    glowna->Klatka();
    wPudelku = glowna->Powierzchnia().copy(kwadrat);
    zaznaczoneWPudelku = Zaznaczone();
  };
  QTest::keyClick(glowna.get(), Qt::Key_Right);
  Klawisz(static_cast<Qt::Key>(Qt::Key_0 + r[ostatnie.x][ostatnie.y]));
  rozmowa.wPudelku = nullptr;
  SprawdzBrawo(r);
  EXPECT_EQ(zaznaczoneWPudelku, ostatnie);
  EXPECT_EQ(Zaznaczone(), ostatnie);

  glowna->Klatka();
  const QImage po = glowna->Powierzchnia().copy(kwadrat);
  ASSERT_FALSE(wPudelku.isNull());
  EXPECT_NE(po, przed);
  EXPECT_EQ(wPudelku, po);
}

// The last digit from the keyboard when the success cannot be written, with
// the window's own timer running the frames: the frame's tick leaves "BRAWO"
// and the write error in the outbox and opens no box; the window shows them
// once the tick has returned, one after the other, while the frames go on
// behind each (the box's own event loop runs the timer), none of them
// inside a tick.
TEST_F(Okno, BrawoIBladZapisuDopieroPoKlatce) {
  Klawisz(Qt::Key_Return);
  const auto r = Rozwiazanie();
  const Pole ostatnie = WszystkieProczOstatniego(r);
  gra().Zaznacz(ostatnie);
  const auto plik = gra().foldery().Danych / "Gra" / "gra1.xml";
  ASSERT_TRUE(std::filesystem::exists(plik));
  std::filesystem::remove(plik);
  std::filesystem::create_directory(plik);

  // One frame by hand: the digit's request applied, nothing shown.
  QTest::keyClick(glowna.get(), static_cast<Qt::Key>(Qt::Key_0 + r[ostatnie.x][ostatnie.y]));
  glowna->Klatka();
  EXPECT_EQ(stan().KoniecGry, KoniecGryKoniec);
  EXPECT_TRUE(rozmowa.komunikaty.empty());
  ASSERT_EQ(gra().skrzynka().Wpisy().size(), 2u);

  // Then the event loop with the window's timer.
  std::vector<std::string> przebieg;
  rozmowa.wPudelku = [&](const RozmowaNagrywajaca::Komunikat& k) {
    przebieg.push_back(std::string(k.tekst == teksty::Brawo ? "BRAWO" : "blad") +
                       (glowna->okno().WKlatce ? " inside a tick" : ""));
    const int zlozone = glowna->Skladanie().IleZlozonych();
    const Pole inne = PoprzedniePole(gra().model(), ostatnie);
    gra().Zaznacz(Zaznaczone() == inne ? ostatnie : inne);  // a change the frames behind it show
    const bool klatki = QTest::qWaitFor([&] { return glowna->Skladanie().IleZlozonych() > zlozone; }, 3000);
    przebieg.push_back(klatki ? "frames" : "no frame");
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return rozmowa.komunikaty.size() == 2; }, 10000));
  rozmowa.wPudelku = nullptr;
  EXPECT_EQ(przebieg, (std::vector<std::string>{"BRAWO", "frames", "blad", "frames"}));
  EXPECT_EQ(rozmowa.komunikaty[0].tekst, teksty::Brawo);
  EXPECT_EQ(rozmowa.komunikaty[1].znak, ZnakBlad);
  EXPECT_NE(rozmowa.komunikaty[1].tekst.find("gra1.xml"), std::string::npos) << rozmowa.komunikaty[1].tekst;
  EXPECT_TRUE(gra().skrzynka().Pusta());
}

TEST_F(Okno, CtrlZICtrlYCofajaIPowtarzaja) {
  Klawisz(Qt::Key_Return);
  Klawisz(Qt::Key_7);
  const Pole p = Zaznaczone();
  ASSERT_EQ(gra().model().Plansza[p.x][p.y], 7);
  Klawisz(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(gra().model().Plansza[p.x][p.y], 0);
  Klawisz(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(gra().model().Plansza[p.x][p.y], 7);
}

TEST_F(Okno, NotatkaZCtrlIWartoscZPanelu) {
  Klawisz(Qt::Key_Return);
  const Pole p = Zaznaczone();
  // Ctrl held over the frame that applies the 4.
  QTest::keyPress(glowna.get(), Qt::Key_Control);
  QKeyEvent wcisniety(QEvent::KeyPress, Qt::Key_4, Qt::ControlModifier, "4");
  QKeyEvent zwolniony(QEvent::KeyRelease, Qt::Key_4, Qt::ControlModifier, "4");
  QCoreApplication::sendEvent(glowna.get(), &wcisniety);
  QCoreApplication::sendEvent(glowna.get(), &zwolniony);
  glowna->Klatka();
  QTest::keyRelease(glowna.get(), Qt::Key_Control);
  EXPECT_EQ(gra().model().Notatki[p.x][p.y], "4");
  EXPECT_EQ(gra().model().Plansza[p.x][p.y], 0);

  // A right click opens the panel beside the cell; its value 3 enters 3.
  const KwadratPola k = gra().pola()[p.x][p.y];
  Klik(k.X + 5, k.Y + 5, Qt::RightButton);
  ASSERT_TRUE(glowna->okno().PanelCyfrWidoczny);
  const int x0 = glowna->okno().PanelCyfrX, y0 = glowna->okno().PanelCyfrY;
  Klik(x0 + 89 + 20, y0 + 22 + 20);  // third column, first row: 3
  EXPECT_EQ(gra().model().Plansza[p.x][p.y], 3);
  EXPECT_FALSE(glowna->okno().PanelCyfrWidoczny);
}

// A news message marked for the start opens once the window is up, and is
// then no longer waiting; one not so marked waits for the top bar, whose
// indicator shows until the window has been opened from it.
TEST_F(Okno, KomunikatNaStarcieIZPaska) {
  int otwarte = 0;
  const auto wiadomosc = [&](bool naStarcie) {
    return [&, naStarcie](TGlowna& g) {
      g.okno().NowyKomunikat = true;
      g.okno().KomunikatNaStarcie = naStarcie;
      polecenia.komunikat = [&] { ++otwarte; };
    };
  };
  NoweOkno(wiadomosc(true));
  EXPECT_EQ(otwarte, 0) << "not inside its showing";
  QCoreApplication::processEvents();
  EXPECT_EQ(otwarte, 1);
  EXPECT_FALSE(glowna->okno().NowyKomunikat);
  glowna->hide();
  glowna->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(otwarte, 1) << "only the first showing";

  otwarte = 0;
  NoweOkno(wiadomosc(false));
  QCoreApplication::processEvents();
  EXPECT_EQ(otwarte, 0);
  ASSERT_TRUE(glowna->okno().NowyKomunikat);
  Klik(720, 10);  // left of the indicator's click area while a message waits
  EXPECT_EQ(otwarte, 0);
  Klik(800, 10);
  EXPECT_EQ(otwarte, 1);
  EXPECT_FALSE(glowna->okno().NowyKomunikat);
  Klik(720, 10);  // nothing waits: the area reaches 710
  EXPECT_EQ(otwarte, 2);
  Klawisz(Qt::Key_F6);
  EXPECT_EQ(otwarte, 3);
}

// A Ctrl shortcut opens a window, which takes the Ctrl release; Esc closes
// it. Ctrl is read again from the system then, and the next digit is a
// value. A digit is a note exactly when Ctrl is held as it goes down, also
// in a chord shorter than a frame.
TEST_F(Okno, CtrlNieZostajePoOknieANotatkaOdWcisniecia) {
  Qt::KeyboardModifiers& wSystemie = porty.klawisze.wSystemie;
  ZapisyZOknem();
  ZapisanaGra(1);
  Klawisz(Qt::Key_Up);  // from the saved board 1 to board 0
  Klawisz(Qt::Key_Return);
  ASSERT_EQ(stan().IDGry, 0);
  const auto ctrlOIEsc = [&] {
    GdyOknoModalne([](QWidget& okno) {
      QTest::keyRelease(&okno, Qt::Key_O, Qt::ControlModifier);
      QTest::keyRelease(&okno, Qt::Key_Control);
      QTest::keyClick(&ListaZapisow(okno), Qt::Key_Escape);
    });
    QTest::keyPress(glowna.get(), Qt::Key_Control);
    QTest::keyPress(glowna.get(), Qt::Key_O, Qt::ControlModifier);
    glowna->Klatka();
  };

  ctrlOIEsc();
  EXPECT_EQ(stan().IDGry, 0);
  EXPECT_FALSE(glowna->okno().TrybNotatek);
  const Pole p = Zaznaczone();
  Klawisz(Qt::Key_5);
  EXPECT_EQ(gra().model().Plansza[p.x][p.y], 5);
  EXPECT_EQ(gra().model().Notatki[p.x][p.y], "");

  // Still held when the window closed: the system says so.
  wSystemie = Qt::ControlModifier;
  ctrlOIEsc();
  EXPECT_TRUE(glowna->okno().TrybNotatek);
  QTest::keyRelease(glowna.get(), Qt::Key_Control);

  // Ctrl, 6 down, 6 up, Ctrl up, all before the next frame: a note.
  Pole q{-1, -1};
  for (int x = 0; x < Bok && q.x < 0; ++x)
    for (int y = 0; y < Bok && q.x < 0; ++y)
      if (gra().model().Zywe(x, y) && gra().model().Plansza[x][y] == 0) q = {x, y};
  ASSERT_GE(q.x, 0);
  gra().Zaznacz(q);
  QTest::keyPress(glowna.get(), Qt::Key_Control);
  QTest::keyPress(glowna.get(), Qt::Key_6, Qt::ControlModifier);
  QTest::keyRelease(glowna.get(), Qt::Key_6, Qt::ControlModifier);
  QTest::keyRelease(glowna.get(), Qt::Key_Control);
  glowna->Klatka();
  EXPECT_EQ(gra().model().Notatki[q.x][q.y], "6");
  EXPECT_EQ(gra().model().Plansza[q.x][q.y], 0);
}

// Ctrl+O with moves not saved, Enter on a saved game: the question of a new
// game. Cancel keeps the board, its moves and the list open; yes commits the
// board's time and opens the saved game.
TEST_F(Okno, CtrlOIEnterPytajaONiezapisanychRuchach) {
  ZapisyZOknem();
  ZapisanaGra(1);
  Klawisz(Qt::Key_Up);  // from the saved board 1 to board 0
  Klawisz(Qt::Key_Return);
  ASSERT_EQ(stan().IDGry, 0);
  const Pole p = Zaznaczone();
  Klawisz(Qt::Key_5);
  ASSERT_TRUE(gra().MoznaCofnac());
  stan().CzasSesji = 12;

  rozmowa.odpowiedzi = {false};
  bool listaPoPytaniu = false;
  GdyOknoModalne([&](QWidget& okno) {
    QTest::keyClick(&ListaZapisow(okno), Qt::Key_Return);
    listaPoPytaniu = okno.isVisible();
    QTest::keyClick(&ListaZapisow(okno), Qt::Key_Escape);
  });
  Klawisz(Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(rozmowa.pytania, std::vector<std::string>{std::string(teksty::NowaGraBezZapisu)});
  EXPECT_TRUE(listaPoPytaniu);
  EXPECT_EQ(stan().IDGry, 0);
  EXPECT_EQ(gra().model().Plansza[p.x][p.y], 5);
  EXPECT_TRUE(gra().MoznaCofnac());
  EXPECT_EQ(stan().CzasSesji, 12);

  rozmowa.odpowiedzi = {true};
  GdyOknoModalne([](QWidget& okno) { QTest::keyClick(&ListaZapisow(okno), Qt::Key_Return); });
  Klawisz(Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(rozmowa.pytania.size(), 2u);
  EXPECT_EQ(stan().IDGry, 1);
  EXPECT_TRUE(stan().GraZapisana);
  EXPECT_FALSE(gra().MoznaCofnac());
  EXPECT_EQ(gra().Wpis(0).CZAS, 12);
}

TEST_F(Okno, ZamykanieZNiezapisanymRuchemPyta) {
  Klawisz(Qt::Key_Return);
  Klawisz(Qt::Key_5);
  rozmowa.odpowiedzi = {false};
  EXPECT_FALSE(glowna->close());
  EXPECT_TRUE(glowna->isVisible());
  EXPECT_EQ(rozmowa.pytania.back(), teksty::WyjscieBezZapisu);
  rozmowa.odpowiedzi = {true};
  EXPECT_TRUE(glowna->close());
}

}  // namespace

// F4 opens the options over the game; storing them leaves full screen, which
// the window applies as soon as the dialog has closed.
TEST_F(Okno, OpcjeZapisaneNaPelnymEkraniePrzywracajaOkno) {
  gra().Gracz().pelny_ekran = true;
  glowna->UstawTrybEkranu();
  ASSERT_TRUE(glowna->okno().PelnyEkran);
  bool otwarte = false;
  polecenia.ustawienia = [&] {
    TFOpcje opcje(gra(), TARSEL_GAME_DIR "/Dane", glowna.get());
    opcje.show();
    otwarte = true;
    EXPECT_TRUE(glowna->okno().PelnyEkran);  // not before the dialog returns
    QTest::mouseClick(opcje.findChild<PrzyciskObrazkowy*>("prz_zapisz"), Qt::LeftButton);
    EXPECT_FALSE(opcje.isVisible());
  };
  Klawisz(Qt::Key_F4);
  EXPECT_TRUE(otwarte);
  EXPECT_FALSE(gra().Gracz().pelny_ekran);
  EXPECT_FALSE(glowna->okno().PelnyEkran);
  EXPECT_EQ(glowna->size(), QSize(1024, 768));
}

// D on the board and the game menu's print row open the print options over
// the game, as app wires them; Enter there prints the clean puzzle through
// the print dialog, here into a PDF file.
TEST_F(Okno, DIMenuGryDrukujaCzystaPlansze) {
  Klawisz(Qt::Key_Return);
  ASSERT_EQ(stan().EkranWyboru, 0);
  for (int i = 0; i < 300 && !glowna->okno().ZaslonaOtwartaCala(); ++i) glowna->Klatka();
  ASSERT_TRUE(glowna->okno().ZaslonaOtwartaCala());
  const Warstwa<int> r = Rozwiazanie();
  int wpisanych = 0;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y)
      if (gra().model().Plansza[x][y] == 0 && wpisanych++ < 5) {
        gra().Zaznacz({x, y});
        gra().WpiszWartosc(r[x][y]);
      }
  ASSERT_EQ(gra().historia().PozycjaHistorii(), 5u);
  std::vector<int> tryby;
  struct : DrukarkaPlanszy {
    Gra* gra = nullptr;
    WynikDruku Drukuj(bool czysta, QWidget* okno) override { return DrukujRodzaj(*gra, czysta, okno); }
  } drukarka;
  drukarka.gra = &gra();
  polecenia.drukuj = [&](int tryb) {
    tryby.push_back(tryb);
    PokazDrukujOpcje(glowna->rozmowa(), drukarka, TARSEL_GAME_DIR "/Dane", glowna.get());
  };
  const QString plik = QString::fromStdString((folder.Sciezka() / "druk.pdf").string());
  const std::function<void()> sposoby[] = {[&] { Klawisz(Qt::Key_D); },
                                           [&] {
                                             Klik(regiony::PasekGra.x1 + 5, regiony::PasekGra.y1 + 5);
                                             Klik(200, 138);
                                           }};
  for (const auto& otworz : sposoby) {
    QFile::remove(plik);
    QTimer enter;
    QObject::connect(&enter, &QTimer::timeout, [&] {
      if (auto* d = dynamic_cast<TFrmDrukujOpcje*>(QApplication::activeModalWidget())) {
        enter.stop();
        EXPECT_EQ(d->parentWidget(), glowna.get());
        QTest::keyClick(d, Qt::Key_Return);
      }
    });
    enter.start(10);
    testy::ObslugaOknaDruku druk([&](QPrintDialog& d) { testy::DrukujDoPliku(d, plik); });
    otworz();
    EXPECT_EQ(druk.Pokazane(), 1);
    int cyfr = 0, stalych = 0;
    for (const testy::NapisPdf& n : testy::CzytajPdf(plik))  // on the board band, above the strip
      cyfr += n.tekst.size() == 1 && n.tekst[0].isDigit() && n.ramka.center().y() * testy::MmNaPunkt < 213;
    for (int x = 0; x < Bok; ++x)
      for (int y = 0; y < Bok; ++y) stalych += gra().model().Stale[x][y] > 0;
    EXPECT_EQ(cyfr, stalych);
  }
  EXPECT_EQ(tryby, std::vector<int>({1, 1}));
  EXPECT_TRUE(rozmowa.komunikaty.empty());
}
