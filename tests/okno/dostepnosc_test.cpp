// The main window as a screen reader sees it, headless: the tree of both
// screens through QAccessible::queryAccessibleInterface, with roles, names
// and states, and the events a reader hears as the game goes on.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/rodzaje.h"
#include "folder_tymczasowy.h"
#include "okno_na_planszach.h"
#include "rozmowa_nagrywajaca.h"
#include "ui/dostepnosc_glownej.h"
#include "ui/glowna.h"

using namespace tarsel;

namespace {

// A missing interface gives an empty name, so lookups compare names without a null check.
QString Nazwa(QAccessibleInterface* i) { return i ? i->text(QAccessible::Name) : QString(); }

// What the reader was told, in order.
struct Zdarzenie {
  QAccessible::Event typ;
  QString nazwa;
  QVariant wartosc;
  // zmienione is filled only for StateChanged and wartosc only for ValueChanged; both stay empty
  // otherwise.
  QAccessible::State zmienione;
};
// Shared by every test in the file and filled by the reader's callback. The fixture clears it
// after setup, and tests clear it before each step they listen to.
std::vector<Zdarzenie> slyszane;

void Sluchaj(QAccessibleEvent* e) {
  QAccessibleInterface* i = e->accessibleInterface();
  Zdarzenie z{e->type(), Nazwa(i), {}, {}};
  // Each cast is made only after the type check for its event class.
  if (e->type() == QAccessible::ValueChanged) z.wartosc = static_cast<QAccessibleValueChangeEvent*>(e)->value();
  if (e->type() == QAccessible::StateChanged) z.zmienione = static_cast<QAccessibleStateChangeEvent*>(e)->changedStates();
  slyszane.push_back(z);
}

// A reader that listens all the time.
struct CzytnikSluchajacy : CzytnikEkranu {
  // Slucha returning true keeps the window sending events without a real screen reader.
  bool Slucha() const override { return true; }
  void Powiadom(QAccessibleEvent* e) override { Sluchaj(e); }
};

// A main window on the fixture boards with one player, on the selection
// screen, with a reader listening.
class Czytnik : public ::testing::Test {
 protected:
  // Boards are copied before the window that reads them is made. The reader is set before the
  // first Klatka, so that frame's events reach it. The list is then cleared, so tests start from
  // silence.
  Czytnik() {
    testy::KopiujPlansze(folder.Sciezka());
    glowna = testy::NoweOknoGry(folder.Sciezka(), rozmowa, porty);
    glowna->UstawCzytnik(czytnik);
    glowna->Klatka();
    slyszane.clear();
  }

  Gra& gra() { return glowna->gra(); }
  const StanGry& stan() { return gra().stan(); }
  Pole Zaznaczone() { return {stan().ZaznaczoneX, stan().ZaznaczoneY}; }
  // Asked afresh each time, so it reflects the tree after the last frame.
  QAccessibleInterface* Okno() { return QAccessible::queryAccessibleInterface(glowna.get()); }

  // Klatka runs after the key, so the window's frame and its events are done before the test
  // looks.
  void Klawisz(Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QTest::keyClick(glowna.get(), k, mod);
    glowna->Klatka();
  }
  // Opens board 0 of the kind.
  void Graj(int rodzaj = 1) {
    // An ASSERT in a void helper ends only the helper; the calling test goes on after a failure.
    gra().WybierzRodzaj(rodzaj);
    ASSERT_TRUE(gra().OtworzNowaGre(0));
    glowna->Klatka();
    slyszane.clear();
  }

  // Every interface below i, depth first.
  static void Zbierz(QAccessibleInterface* i, std::vector<QAccessibleInterface*>& w) {
    for (int n = 0; n < i->childCount(); ++n) {
      QAccessibleInterface* d = i->child(n);
      EXPECT_EQ(d->parent(), i) << Nazwa(d).toStdString();
      EXPECT_EQ(i->indexOfChild(d), n) << Nazwa(d).toStdString();
      w.push_back(d);
      Zbierz(d, w);
    }
  }
  std::vector<QAccessibleInterface*> Wszystkie() {
    std::vector<QAccessibleInterface*> w;
    Zbierz(Okno(), w);
    return w;
  }
  // When nothing matches, records a non-fatal failure naming what was sought and returns nullptr.
  QAccessibleInterface* Znajdz(QAccessible::Role rola, const QString& nazwa) {
    for (QAccessibleInterface* i : Wszystkie())
      if (i->role() == rola && Nazwa(i) == nazwa) return i;
    ADD_FAILURE() << "no " << nazwa.toStdString();
    return nullptr;
  }
  QAccessibleInterface* Tabela() {
    for (QAccessibleInterface* i : Wszystkie())
      if (i->role() == QAccessible::Table) return i;
    return nullptr;
  }
  QAccessibleInterface* Komorka(Pole p) {
    QAccessibleInterface* t = Tabela();
    // cellAt takes the row first, so y goes before x.
    return t ? t->tableInterface()->cellAt(p.y, p.x) : nullptr;
  }
  Warstwa<int> Rozwiazanie() { return testy::RozwiazanieGry(gra()); }
  // The first given or empty cell in reading order, or the last one.
  Pole Szukaj(bool dana, bool ostatnie = false) {
    Pole znalezione{-1, -1};
    for (int y = 0; y < Bok; ++y)
      for (int x = 0; x < Bok; ++x)
        if (gra().model().Zywe(x, y) && (gra().model().Stale[x][y] != 0) == dana) {
          znalezione = {x, y};
          if (!ostatnie) return znalezione;
        }
    return znalezione;
  }
  // Keeps the order in which the events came.
  std::vector<Zdarzenie> Slyszane(QAccessible::Event typ) {
    std::vector<Zdarzenie> z;
    for (const Zdarzenie& e : slyszane)
      if (e.typ == typ) z.push_back(e);
    return z;
  }

  FolderTymczasowy folder;
  RozmowaNagrywajaca rozmowa;
  testy::PortyOkna porty;
  CzytnikSluchajacy czytnik;
  std::unique_ptr<TGlowna> glowna;
};

// Counted from 1: Pole{2, 0} gives "wiersz 1, kolumna 3: ", the prefix of a cell name on a
// single-grid board.
QString Miejsce(Pole p) { return QStringLiteral("wiersz %1, kolumna %2: ").arg(p.y + 1).arg(p.x + 1); }

// The window answers with the custom interface, not Qt's default. Its description names the screen
// being shown.
TEST_F(Czytnik, OknoJestNaszymInterfejsem) {
  ASSERT_NE(dynamic_cast<DostepnoscGlownej*>(Okno()), nullptr);
  EXPECT_EQ(Okno()->role(), QAccessible::Window);
  EXPECT_EQ(Nazwa(Okno()), "Tarsel SUDOKU");
  EXPECT_EQ(Okno()->text(QAccessible::Description), QString::fromUtf8("Wybór planszy"));
}

TEST_F(Czytnik, EkranWyboruMaNazwaneKontrolkiZeStanem) {
  // Kinds run from 1 to LiczbaRodzajow; only kind 1, where the fixture starts, is checked.
  for (int k = 1; k <= LiczbaRodzajow; ++k) {
    QAccessibleInterface* r = Znajdz(QAccessible::RadioButton, QString::fromUtf8(NazwaRodzaju(k).data()));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->parent()->role(), QAccessible::Grouping);
    EXPECT_TRUE(r->state().checkable);
    EXPECT_EQ(bool(r->state().checked), k == 1) << k;
    EXPECT_FALSE(r->rect().isEmpty());
  }
  EXPECT_TRUE(Znajdz(QAccessible::RadioButton, QString::fromUtf8("ŁATWY"))->state().checked);
  EXPECT_FALSE(Znajdz(QAccessible::RadioButton, QString::fromUtf8("TRUDNY"))->state().checked);
  for (const char* n : {"Losuj", "Graj", "Graj zapisaną"}) EXPECT_NE(Znajdz(QAccessible::Button, QString::fromUtf8(n)), nullptr);
  EXPECT_TRUE(Znajdz(QAccessible::Button, QString::fromUtf8("Graj zapisaną"))->state().disabled);
  for (const char* n : {"rozpoczęte", "rozwiązane", "poddane", "zapisane"})
    EXPECT_TRUE(Znajdz(QAccessible::CheckBox, QString::fromUtf8(n))->state().checkable);
  for (const char* n : {"Pomoc", "Gracze", "Ustawienia", "Inne gry", "Wiadomości"})
    EXPECT_EQ(Znajdz(QAccessible::MenuItem, QString::fromUtf8(n))->parent()->role(), QAccessible::MenuBar);
  // The Gra menu stays disabled on the selection screen.
  EXPECT_TRUE(Znajdz(QAccessible::MenuItem, "Gra")->state().disabled);
  EXPECT_NE(Znajdz(QAccessible::StaticText, "Gracz: Ola"), nullptr);
  EXPECT_NE(Znajdz(QAccessible::StaticText, "Rodzaj: STANDARD"), nullptr);

  // The list: the visible rows, each the board's number; the selected one
  // has the focus.
  QAccessibleInterface* lista = Znajdz(QAccessible::List, "Plansze");
  ASSERT_NE(lista, nullptr);
  // Only the visible rows are children, 15 at most. For example, KoniecListy 20 gives 15 rows and
  // KoniecListy 3 gives 4.
  ASSERT_EQ(lista->childCount(), std::min(15, stan().KoniecListy + 1));
  for (int r = 0; r < lista->childCount(); ++r) {
    QAccessibleInterface* w = lista->child(r);
    EXPECT_EQ(w->role(), QAccessible::ListItem);
    EXPECT_EQ(Nazwa(w), QString::number(gra().lista()[static_cast<std::size_t>(r)].NR_PLANSZY));
    // IDGry serves as the visible row index here; focus and selection must fall on that row alone.
    EXPECT_EQ(bool(w->state().focused), r == stan().IDGry);
    EXPECT_EQ(bool(w->state().selected), r == stan().IDGry);
  }
  EXPECT_EQ(Okno()->focusChild(), lista->child(stan().IDGry));
}

// A row says what became of its board: tried, given up, solved, saved.
TEST_F(Czytnik, WierszListyMowiStanPlanszy) {
  struct Przypadek {
    int nr;  // the list position played
    std::function<void(Gra&)> zrob;
    const char* dopisek;
  };
  // Enters solution digits into empty live cells while the game runs. WGrze stops it once the
  // board is solved, and without wszystkie it stops after the first digit.
  const auto wpisz = [this](Gra& g, bool wszystkie) {
    const Warstwa<int> r = Rozwiazanie();
    for (int y = 0; y < Bok; ++y)
      for (int x = 0; x < Bok; ++x)
        if (g.model().Zywe(x, y) && g.model().Plansza[x][y] == 0 && g.stan().WGrze()) {
          g.Zaznacz({x, y});
          g.WpiszWartosc(r[x][y]);
          if (!wszystkie) return;
        }
  };
  // Each case plays a different list position, so the rows' notes never mix.
  const Przypadek przypadki[] = {
      {0, [](Gra&) {}, ", rozpoczęta"},
      {1, [&](Gra& g) { wpisz(g, false); }, ", rozpoczęta"},
      {2,
       [this](Gra& g) {
         // The yes is queued before PoddajeSie asks for confirmation.
         rozmowa.odpowiedzi = {true};
         g.PoddajeSie();
         g.Dorecz();
       },
       ", poddana"},
      {3, [&](Gra& g) { wpisz(g, true); }, ", rozwiązana"},
      {4,
       [&](Gra& g) {
         wpisz(g, false);
         g.ZapiszGre();
       },
       ", rozpoczęta, zapisana"},
  };
  ASSERT_GE(stan().KoniecListy, 5);
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nr);
    ASSERT_TRUE(gra().OtworzNowaGre(p.nr));
    p.zrob(gra());
    rozmowa.odpowiedzi = {true};  // the question about moves not saved, where it comes
    // NowaGra goes back to the selection screen. The answers are cleared afterwards so that none
    // reaches the next case.
    gra().NowaGra();
    gra().Dorecz();
    rozmowa.odpowiedzi.clear();
    glowna->Klatka();
    ASSERT_EQ(stan().EkranWyboru, 1);
    const QString numer = QString::number(gra().lista()[static_cast<std::size_t>(p.nr)].NR_PLANSZY);
    // Child p.nr is the right row only while the played positions are among the visible rows.
    EXPECT_EQ(Nazwa(Znajdz(QAccessible::List, "Plansze")->child(p.nr)), numer + QString::fromUtf8(p.dopisek));
  }
  // A board never opened: its number alone.
  EXPECT_EQ(Nazwa(Znajdz(QAccessible::List, "Plansze")->child(5)), QString::number(gra().lista()[5].NR_PLANSZY));
}

// The focus follows the list's selection, and the reader hears of it; a
// kind chosen by its key is checked.
TEST_F(Czytnik, FokusIdzieZaWyboremPlanszyARodzajZaKlawiszem) {
  ASSERT_GE(stan().KoniecListy, 1);
  // Down selects row 1. Exactly one Focus event is expected, named by that board's number alone,
  // since the board was never opened.
  Klawisz(Qt::Key_Down);
  ASSERT_EQ(stan().IDGry, 1);
  const auto fokus = Slyszane(QAccessible::Focus);
  ASSERT_EQ(fokus.size(), 1u);
  EXPECT_EQ(fokus[0].nazwa, QString::number(gra().lista()[1].NR_PLANSZY));
  EXPECT_EQ(Okno()->focusChild(), Znajdz(QAccessible::List, "Plansze")->child(1));

  slyszane.clear();
  // Key 2 picks kind 2. The change must be heard on both buttons, the one unchecked as well as the
  // one checked.
  Klawisz(Qt::Key_2);
  EXPECT_TRUE(Znajdz(QAccessible::RadioButton, "ASTERISK")->state().checked);
  EXPECT_FALSE(Znajdz(QAccessible::RadioButton, "STANDARD")->state().checked);
  std::set<QString> przelaczone;
  for (const Zdarzenie& z : Slyszane(QAccessible::StateChanged))
    if (z.zmienione.checked) przelaczone.insert(z.nazwa);
  EXPECT_EQ(przelaczone, (std::set<QString>{"STANDARD", "ASTERISK"}));
}

// Every kind's board is a table of its live cells, each named by its place
// (on several grids, in each grid that holds it) and its content.
class CzytnikRodzaju : public Czytnik, public ::testing::WithParamInterface<int> {};

TEST_P(CzytnikRodzaju, PlanszaToTabelaNazwanychPol) {
  const int rodzaj = GetParam();
  Graj(rodzaj);
  QAccessibleInterface* t = Tabela();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(Nazwa(t), "Plansza " + QString::fromUtf8(NazwaRodzaju(rodzaj).data()));
  const Model& m = gra().model();
  // Rows and columns are the live cells' largest y and x plus one, so the table is a full
  // rectangle while only the live cells are its children.
  int zywych = 0, wiersze = 0, kolumny = 0;
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y)
      if (m.Zywe(x, y)) {
        ++zywych;
        wiersze = std::max(wiersze, y + 1);
        kolumny = std::max(kolumny, x + 1);
      }
  EXPECT_EQ(t->childCount(), zywych);
  EXPECT_EQ(t->tableInterface()->rowCount(), wiersze);
  EXPECT_EQ(t->tableInterface()->columnCount(), kolumny);
  // Kinds from 7 on are built from several grids, and their cell names start with the grid rather
  // than the row.
  const bool kilka = rodzaj >= 7;
  std::set<QString> nazwy;
  int wspolnych = 0;
  for (int n = 0; n < t->childCount(); ++n) {
    QAccessibleInterface* c = t->child(n);
    const QString nazwa = Nazwa(c);
    ASSERT_EQ(c->role(), QAccessible::Cell);
    const Pole p{c->tableCellInterface()->columnIndex(), c->tableCellInterface()->rowIndex()};
    ASSERT_TRUE(m.Zywe(p)) << nazwa.toStdString();
    EXPECT_EQ(t->tableInterface()->cellAt(p.y, p.x), c);
    EXPECT_EQ(c->tableCellInterface()->table(), t);
    EXPECT_TRUE(nazwa.startsWith(kilka ? "diagram " : "wiersz ")) << nazwa.toStdString();
    const int v = m.Plansza[p.x][p.y];
    // An empty cell ends in "pusta" and a given in its digit and ", podana". The value interface
    // gives the digit, or 0 for an empty cell.
    EXPECT_TRUE(nazwa.endsWith(v == 0 ? QString("pusta") : QString::number(v) + ", podana")) << nazwa.toStdString();
    EXPECT_EQ(c->valueInterface()->currentValue().toInt(), v);
    EXPECT_FALSE(c->rect().isEmpty());
    // A name with two "diagram" parts belongs to a cell that lies in two grids.
    if (nazwa.count("diagram") == 2) ++wspolnych;
    // The part before ':' is the place. A set as large as the live count means no two cells share
    // a place.
    nazwy.insert(nazwa.section(':', 0, 0));
  }
  EXPECT_EQ(static_cast<int>(nazwy.size()), zywych) << "places named twice";
  // Shared squares: one of DOUBLE, two of TRIO, four of SAMURAI and SOHEI.
  const int wspolne[] = {0, 0, 0, 0, 0, 0, 9, 18, 36, 36};
  EXPECT_EQ(wspolnych, wspolne[rodzaj - 1]);
}

// The range excludes its end, so kinds 1 to LiczbaRodzajow run.
INSTANTIATE_TEST_SUITE_P(Rodzaje, CzytnikRodzaju, ::testing::Range(1, LiczbaRodzajow + 1));

// What a cell says in each situation of play; the selected cell has the
// focus.
TEST_F(Czytnik, PoleMowiSwojaTrescWKazdejSytuacji) {
  Graj();
  // Both cells are the first of their sort in reading order on board 0 of kind 1.
  const Pole pusta = Szukaj(false), dana = Szukaj(true);
  const Warstwa<int> r = Rozwiazanie();
  // A digit that breaks the empty cell's row: a given of that row.
  int powtorzona = 0;
  // Any given in the empty cell's row conflicts with it; the loop keeps the last one found.
  for (int x = 0; x < 9; ++x)
    if (gra().model().Stale[x][pusta.y] != 0) powtorzona = gra().model().Plansza[x][pusta.y];
  ASSERT_NE(powtorzona, 0);
  struct Sytuacja {
    const char* nazwa;
    std::function<void(Gra&)> zrob;
    Pole pole;
    QString tresc;
  };
  // The expected texts are built from board 0, which Graj reopens before each situation.
  const Sytuacja sytuacje[] = {
      {"given", [&](Gra& g) { g.Zaznacz(dana); }, dana,
       QString::number(gra().model().Plansza[dana.x][dana.y]) + ", podana"},
      {"empty", [&](Gra& g) { g.Zaznacz(pusta); }, pusta, "pusta"},
      {"entry",
       [&](Gra& g) {
         g.Zaznacz(pusta);
         g.WpiszWartosc(r[pusta.x][pusta.y]);
       },
       pusta, QString::number(r[pusta.x][pusta.y])},
      {"notes",
       [&](Gra& g) {
         g.Zaznacz(pusta);
         // Notes are toggled out of order and read sorted: 7, 1, 4 gives "notatki 1 4 7".
         for (int v : {7, 1, 4}) g.PrzelaczNotatke(v);
       },
       pusta, "pusta, notatki 1 4 7"},
      {"conflict",
       [&](Gra& g) {
         g.PrzelaczKonflikty();
         g.Zaznacz(pusta);
         g.WpiszWartosc(powtorzona);
       },
       pusta, QString::number(powtorzona) + ", konflikt"},
      {"candidates",
       [&](Gra& g) {
         g.PrzelaczPodpowiedzi();
         g.Zaznacz(pusta);
       },
       pusta, ""},
  };
  for (const Sytuacja& s : sytuacje) {
    SCOPED_TRACE(s.nazwa);
    Graj();
    s.zrob(gra());
    glowna->Klatka();
    QString tresc = s.tresc;
    // Read after the action from the Kandydaci bit mask in digit order; bits for 2 and 5 give
    // "pusta, kandydaci 2 5".
    if (tresc.isEmpty()) {  // the candidates the solver found
      tresc = "pusta, kandydaci";
      for (int v = 1; v <= 9; ++v)
        if (gra().model().Kandydaci[s.pole.x][s.pole.y] & Bit(v)) tresc += " " + QString::number(v);
    }
    QAccessibleInterface* c = Komorka(s.pole);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Nazwa(c), Miejsce(s.pole) + tresc);
    EXPECT_TRUE(c->state().focused);
    EXPECT_TRUE(c->state().selected);
    EXPECT_EQ(bool(c->state().readOnly), s.pole == dana);
    EXPECT_EQ(Okno()->focusChild(), c);
    // Both switches belong to the player and outlast Graj, so they are turned off for the next
    // situation.
    if (gra().Gracz().pokaz_konflikty) gra().PrzelaczKonflikty();
    if (gra().Gracz().pokaz_podpowiedzi) gra().PrzelaczPodpowiedzi();
  }
}

// Entering, erasing, undo, redo and a hint change the cell's value and
// name; moving the selection moves the focus; the pause is a switch.
TEST_F(Czytnik, ZmianyNaPlanszySlychac) {
  // Return plays the selected board and leaves the selection screen.
  Klawisz(Qt::Key_Return);
  ASSERT_EQ(stan().EkranWyboru, 0);
  slyszane.clear();
  gra().Zaznacz(Szukaj(false, true));
  glowna->Klatka();
  const Pole p = Zaznaczone();
  const auto fokus = Slyszane(QAccessible::Focus);
  ASSERT_EQ(fokus.size(), 1u);
  EXPECT_EQ(fokus[0].nazwa, Miejsce(p) + "pusta");

  const int v = Rozwiazanie()[p.x][p.y];
  // A wrong digit in 1..9 that always differs from v: v = 9 gives 1 and v = 3 gives 4.
  const int inna = v % 9 + 1;
  struct Krok {
    const char* nazwa;
    std::function<void()> zrob;
    int wartosc;
  };
  // The steps build on one another. Undo brings back the entry the erasure removed, redo erases it
  // again, and the hint then writes the solution digit v.
  const Krok kroki[] = {
      {"entry", [&] { Klawisz(static_cast<Qt::Key>(Qt::Key_0 + inna)); }, inna},
      {"erasure", [&] { Klawisz(Qt::Key_Delete); }, 0},
      {"undo", [&] { Klawisz(Qt::Key_Z, Qt::ControlModifier); }, inna},
      {"redo", [&] { Klawisz(Qt::Key_Y, Qt::ControlModifier); }, 0},
      {"hint",
       [&] {
         gra().PokazWZaznaczonymPolu();
         glowna->Klatka();
       },
       v},
  };
  // Each step must give exactly one ValueChanged and one NameChanged, both carrying the cell's new
  // name.
  for (const Krok& k : kroki) {
    SCOPED_TRACE(k.nazwa);
    slyszane.clear();
    k.zrob();
    ASSERT_EQ(gra().model().Plansza[p.x][p.y], k.wartosc);
    const QString nazwa = Miejsce(p) + (k.wartosc ? QString::number(k.wartosc) : QString("pusta"));
    const auto wartosci = Slyszane(QAccessible::ValueChanged);
    ASSERT_EQ(wartosci.size(), 1u);
    EXPECT_EQ(wartosci[0].nazwa, nazwa);
    EXPECT_EQ(wartosci[0].wartosc.toInt(), k.wartosc);
    const auto nazwy = Slyszane(QAccessible::NameChanged);
    ASSERT_EQ(nazwy.size(), 1u);
    EXPECT_EQ(nazwy[0].nazwa, nazwa);
  }

  slyszane.clear();
  // Moving the selection is only a focus change; no value may be announced.
  Klawisz(Qt::Key_Right);
  ASSERT_NE(Zaznaczone(), p);
  const auto dalej = Slyszane(QAccessible::Focus);
  ASSERT_EQ(dalej.size(), 1u);
  EXPECT_EQ(dalej[0].nazwa, Nazwa(Komorka(Zaznaczone())));
  EXPECT_TRUE(Slyszane(QAccessible::ValueChanged).empty());

  slyszane.clear();
  // P pauses the game. The Pauza button acts as a switch whose checked change is heard, and the
  // status text reports the pause.
  Klawisz(Qt::Key_P);
  ASSERT_TRUE(stan().Pauza);
  QAccessibleInterface* pauza = Znajdz(QAccessible::Button, "Pauza");
  EXPECT_TRUE(pauza->state().checked);
  bool uslyszana = false;
  for (const Zdarzenie& z : Slyszane(QAccessible::StateChanged)) uslyszana |= z.nazwa == "Pauza" && z.zmienione.checked;
  EXPECT_TRUE(uslyszana);
  EXPECT_NE(Znajdz(QAccessible::StaticText, "Stan gry: pauza"), nullptr);
}

// The clock is read in the mode the player chose, whose button is checked.
TEST_F(Czytnik, ZegarMowiCzasWWybranymTrybie) {
  Graj();
  const struct {
    const char* przycisk;
    QString napis;
  } tryby[] = {{"Czas gry", "Czas gry: " + QString::number(gra().CzasRozgrywki())},
               {"Czas łączny", QString::fromUtf8("Czas łączny: ") + QString::number(gra().CzasLaczny())},
               {"Godzina", "Godzina: "}};
  // wyswietl_czas picks the mode by index into tryby. The times were read once before the loop,
  // and for Godzina only the label is compared.
  for (int t = 0; t < 3; ++t) {
    SCOPED_TRACE(t);
    gra().Gracz().wyswietl_czas = t;
    glowna->Klatka();
    bool jest = false;
    for (QAccessibleInterface* i : Wszystkie()) jest |= i->role() == QAccessible::StaticText && Nazwa(i).startsWith(tryby[t].napis);
    EXPECT_TRUE(jest);
    EXPECT_TRUE(Znajdz(QAccessible::RadioButton, QString::fromUtf8(tryby[t].przycisk))->state().checked);
  }
}

// Pressing a control through the reader clicks it: the kind X, then Graj.
TEST_F(Czytnik, NacisniecieKontrolkiToKlikniecie) {
  Znajdz(QAccessible::RadioButton, "X")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // processEvents runs what the press left pending before the kind is read; X is kind 2.
  QCoreApplication::processEvents();
  EXPECT_EQ(stan().Rodzaj, 2);
  Znajdz(QAccessible::Button, "Graj")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::processEvents();
  EXPECT_EQ(stan().EkranWyboru, 0);
  glowna->Klatka();
  // The focus lands on a board cell, whose name on this kind starts with its row.
  EXPECT_EQ(Nazwa(Okno()->focusChild()).left(7), "wiersz ");
}

// The screen changes: the window's controls are told to have changed, the
// focus goes to the board.
TEST_F(Czytnik, ZmianaEkranuZmieniaDrzewo) {
  // Leaving the selection screen reorders the window's children, moves the focus once, changes the
  // description and drops the board list.
  Klawisz(Qt::Key_Return);
  bool przebudowa = false;
  for (const Zdarzenie& z : Slyszane(QAccessible::ObjectReorder)) przebudowa |= z.nazwa == "Tarsel SUDOKU";
  EXPECT_TRUE(przebudowa);
  EXPECT_EQ(Slyszane(QAccessible::Focus).size(), 1u);
  EXPECT_EQ(Okno()->text(QAccessible::Description), "Gra na planszy STANDARD");
  for (QAccessibleInterface* i : Wszystkie()) EXPECT_NE(i->role(), QAccessible::List);
}

// "Wyjaśnij": the band's sentence is a text after the table, changing with
// each step; the buttons under the band are hidden meanwhile, the empty
// cells say the explanation's candidates, and the menu has its row.
TEST_F(Czytnik, WyjasnienieToNapisZaTabela) {
  Graj();
  // Finds the explanation by a phrase its sentence contains; returns nullptr when none is shown.
  const auto napis = [this]() -> QAccessibleInterface* {
    for (QAccessibleInterface* i : Wszystkie())
      if (i->role() == QAccessible::StaticText && Nazwa(i).contains("może stanąć")) return i;
    return nullptr;
  };
  EXPECT_EQ(napis(), nullptr);
  Klawisz(Qt::Key_W);
  const Wyjasnienie* w = gra().wyjasnienie();
  ASSERT_NE(w, nullptr);
  QAccessibleInterface* pas = napis();
  ASSERT_NE(pas, nullptr);
  EXPECT_EQ(Nazwa(pas).toStdString(), w->tytul + ". " + w->tekst);
  // Among the window's children the band comes right after the table.
  EXPECT_EQ(Okno()->indexOfChild(pas), Okno()->indexOfChild(Tabela()) + 1);
  EXPECT_TRUE(Znajdz(QAccessible::Button, "Podpowiedzi")->state().invisible);
  EXPECT_FALSE(Znajdz(QAccessible::Button, "Pauza")->state().invisible);
  // The explanation's candidates, said as candidates without the hints on.
  ASSERT_FALSE(gra().Gracz().pokaz_podpowiedzi);
  const Pole puste = Szukaj(false);
  EXPECT_TRUE(Nazwa(Komorka(puste)).contains(", kandydaci ")) << Nazwa(Komorka(puste)).toStdString();

  const QString pierwszy = Nazwa(pas);
  slyszane.clear();
  // A second W moves to the next step, and the new sentence must be heard under its own name.
  Klawisz(Qt::Key_W);
  ASSERT_NE(napis(), nullptr);
  EXPECT_NE(Nazwa(napis()), pierwszy);
  bool uslyszany = false;
  for (const Zdarzenie& z : slyszane) uslyszany |= z.nazwa == Nazwa(napis());
  EXPECT_TRUE(uslyszany);

  // Moving the selection closes the explanation: the text goes, the hidden button comes back and
  // the cells drop the candidates.
  Klawisz(Qt::Key_Right);
  EXPECT_EQ(gra().wyjasnienie(), nullptr);
  EXPECT_EQ(napis(), nullptr);
  EXPECT_FALSE(Znajdz(QAccessible::Button, "Podpowiedzi")->state().invisible);
  EXPECT_FALSE(Nazwa(Komorka(puste)).contains(", kandydaci ")) << Nazwa(Komorka(puste)).toStdString();

  // F2 opens the menu, whose explanation row is enabled while a game is on.
  Klawisz(Qt::Key_F2);
  ASSERT_TRUE(glowna->okno().MenuRozwiniete);
  QAccessibleInterface* wiersz = Znajdz(QAccessible::MenuItem, QString::fromUtf8("Wyjaśnij następny krok"));
  ASSERT_NE(wiersz, nullptr);
  EXPECT_FALSE(wiersz->state().disabled);
}

}  // namespace
