// The list of the game's keys against the key table of the help, and against
// what the keyboard handlers really do with every key.
#include "ui/klawisze_gry.h"

#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QString>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "okno_testowe.h"
#include "ui/klatka.h"
#include "ui/klawiatura.h"
#include "ui/krok_klawiatury.h"
#include "ui/lista_wyboru.h"

using namespace tarsel;

namespace {

std::string Gdzie(std::uint8_t ekrany) {
  if (ekrany == NaObu) return "oba ekrany";
  return ekrany == NaWyborze ? "ekran wyboru" : "ekran planszy";
}

QString TekstKomorki(QString html) {
  html.remove(QRegularExpression("<[^>]*>"));
  html.replace("&lt;", "<").replace("&gt;", ">").replace("&nbsp;", " ").replace("&amp;", "&");
  return html.simplified();
}

// The rows (key, where) of the table id="klawisze" of the key page.
std::vector<std::pair<std::string, std::string>> WierszeStrony() {
  QFile plik(TARSEL_POMOC_ZRODLO "/klawiszologia.html");
  EXPECT_TRUE(plik.open(QIODevice::ReadOnly)) << plik.fileName().toStdString();
  const QString html = QString::fromUtf8(plik.readAll());
  const QRegularExpression tabela(R"(<table[^>]*\bid="klawisze"[^>]*>(.*?)</table>)",
                                  QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpression wiersz(R"(<tr>(.*?)</tr>)", QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpression komorka(R"(<td[^>]*>(.*?)</td>)", QRegularExpression::DotMatchesEverythingOption);
  std::vector<std::pair<std::string, std::string>> wiersze;
  const QString tresc = tabela.match(html).captured(1);
  for (const auto& w : wiersz.globalMatch(tresc)) {
    QStringList komorki;
    for (const auto& k : komorka.globalMatch(w.captured(1))) komorki << TekstKomorki(k.captured(1));
    if (komorki.isEmpty()) continue;  // the heading
    EXPECT_EQ(komorki.size(), 3) << komorki.join(" | ").toStdString();
    wiersze.emplace_back(komorki.value(0).toStdString(), komorki.value(2).toStdString());
  }
  return wiersze;
}

}  // namespace

TEST(KlawiszeGry, TabelaStronyToListaGry) {
  std::vector<std::pair<std::string, std::string>> lista;
  for (const KlawiszGry& k : KlawiszeGry()) lista.emplace_back(std::string(k.nazwa), Gdzie(k.ekrany));
  EXPECT_EQ(WierszeStrony(), lista);
}

// Every key the sweep presses: the function and navigation keys with the
// text Qt gives them, and every printable character with its key.
struct Klawisz {
  int kod;
  char32_t znak;
};

std::vector<Klawisz> WszystkieKlawisze() {
  std::vector<Klawisz> k;
  for (int kod = Qt::Key_Escape; kod <= 0x010000ff; ++kod) {
    char32_t znak = 0;
    if (kod == Qt::Key_Return || kod == Qt::Key_Enter) znak = U'\r';
    if (kod == Qt::Key_Tab) znak = U'\t';
    if (kod == Qt::Key_Backspace) znak = U'\b';
    if (kod == Qt::Key_Escape) znak = U'\x1b';
    if (kod == Qt::Key_Delete) znak = U'\x7f';
    k.push_back({kod, znak});
  }
  for (char32_t z = U' '; z <= U'~'; ++z) k.push_back({static_cast<int>(QChar(z).toUpper().unicode()), z});
  for (char32_t z = 0xa0; z <= 0xff; ++z) k.push_back({static_cast<int>(QChar(z).toUpper().unicode()), z});
  return k;
}

// The character a key types with Ctrl held: a letter its control character.
char32_t ZnakZCtrl(Klawisz k) {
  if (k.znak >= U'a' && k.znak <= U'z') return k.znak - U'a' + 1;
  if (k.znak >= U'A' && k.znak <= U'Z') return k.znak - U'A' + 1;
  return k.znak;
}

class KlawiszeWGrze : public OknoTestowe {
 protected:
  // What a key may change: the game and window state, the player, the
  // board, the history, the windows opened, the questions and messages.
  struct Slad {
    StanGry stan;
    StanOkna okno;
    TGracz gracz;
    Warstwa<int> plansza;
    Warstwa<std::string> notatki;
    std::size_t pozycja, ruchy, polecen, pytan, komunikatow;
    bool wyjasnienie;
    bool operator==(const Slad&) const = default;
  };

  Slad Teraz() {
    return {stan(),
            okno,
            gra->Gracz(),
            model().Plansza,
            model().Notatki,
            gra->historia().PozycjaHistorii(),
            gra->historia().Wpisy().size(),
            polecenia.wywolane.size(),
            rozmowa.pytania.size(),
            rozmowa.komunikaty.size(),
            gra->wyjasnienie() != nullptr};
  }

  void Klatka() {
    KrokKlatki(*gra, okno, true);
    KoniecKlatkiKlawiatury(okno);
  }

  // The whole stroke: down with its character, a frame, up, a frame; Ctrl
  // around it.
  void Nacisnij(Klawisz k, bool ctrl) {
    const Qt::KeyboardModifiers mod = ctrl ? Qt::ControlModifier : Qt::NoModifier;
    if (ctrl) KlawiszWcisniety(*gra, okno, polecenia, Qt::Key_Control, mod);
    KlawiszWcisniety(*gra, okno, polecenia, k.kod, mod);
    const char32_t znak = ctrl ? ZnakZCtrl(k) : k.znak;
    if (znak != 0) ZnakWpisany(*gra, okno, polecenia, znak, mod);
    Klatka();
    KlawiszZwolniony(*gra, okno, k.kod);
    Klatka();
    if (ctrl) KlawiszZwolniony(*gra, okno, Qt::Key_Control);
    Klatka();
  }

  void NaWybor() {
    if (stan().EkranWyboru == 0) {
      rozmowa.odpowiedzi.assign(1, true);
      gra->NowaGra();
      Powiedziane();
    }
  }

  // The selection screen of the kind, its list at position nr.
  void Wybor(int rodzaj, int nr) {
    NaWybor();
    Wybierz(rodzaj);
    UstawNaPozycji(*gra, okno, nr);
    okno.MenuRozwiniete = false;
  }

  // Board 1 of STANDARD: the selected cell empty with notes 1 and 2, a move
  // to undo and one to redo.
  void Plansza(int znaki, bool menu) {
    NaWybor();
    Otworz(0);
    const auto puste = PustePola();
    gra->Zaznacz(puste[0]);
    gra->PrzelaczNotatke(1);
    gra->PrzelaczNotatke(2);
    Wpisz(puste[1], 1);
    Wpisz(puste[2], 2);
    gra->Cofnij();
    gra->Zaznacz(puste[0]);
    TGracz& g = gra->Gracz();
    g.rodz_znakow = znaki;
    g.pokaz_podpowiedzi = g.pokaz_konflikty = false;
    okno.MenuRozwiniete = menu;
  }

  struct Sytuacja {
    std::string nazwa;
    std::uint8_t ekran;
    std::function<void()> ustaw;
  };

  // (screen, key, Ctrl) of every stroke that changed something.
  std::set<std::tuple<std::uint8_t, int, bool>> skutki;

  void Przemiec(const Sytuacja& s) {
    const auto ustaw = [&] {
      okno = StanOkna{};
      s.ustaw();
      Klatka();
      Klatka();
    };
    ustaw();
    for (const Klawisz& k : WszystkieKlawisze())
      for (const bool ctrl : {false, true}) {
        rozmowa.odpowiedzi.assign(4, false);
        const Slad przed = Teraz();
        Nacisnij(k, ctrl);
        if (Teraz() == przed) continue;
        skutki.insert({s.ekran, k.kod, ctrl});
        bool naLiscie = false, opisany = false;
        for (const KlawiszGry& g : KlawiszeGry()) {
          naLiscie = naLiscie || g.Ma(k.kod);
          opisany = opisany || (g.Ma(k.kod) && g.PasujeCtrl(ctrl) && (g.ekrany & s.ekran));
        }
        EXPECT_TRUE(opisany) << s.nazwa << ": " << (ctrl ? "Ctrl+" : "")
                             << QKeySequence(k.kod).toString().toStdString() << " (0x" << std::hex << k.kod
                             << std::dec << ") acts but the key list " << (naLiscie ? "gives it elsewhere" : "lacks it");
        ustaw();
      }
  }
};

// Every key with and without Ctrl on both screens: a key that acts is on the
// list for that screen and Ctrl, and every key of the list acts there.
TEST_F(KlawiszeWGrze, KazdyDzialajacyKlawiszJestNaLiscieIKazdyZListyDziala) {
  // A saved game of another board, for Ctrl+O.
  Otworz(1);
  Wpisz(PustePola()[0], 3);
  gra->ZapiszGre();

  const Sytuacja sytuacje[] = {
      {"STANDARD list", NaWyborze, [&] { Wybor(1, 5); }},
      {"SAMURAI list", NaWyborze, [&] { Wybor(9, 1); }},
      {"board with digits", NaPlanszy, [&] { Plansza(0, false); }},
      {"board with letters", NaPlanszy, [&] { Plansza(1, false); }},
      {"board with the game menu open", NaPlanszy, [&] { Plansza(0, true); }},
  };
  for (const Sytuacja& s : sytuacje) Przemiec(s);

  for (const KlawiszGry& g : KlawiszeGry())
    for (const std::uint8_t ekran : {NaWyborze, NaPlanszy})
      for (const bool ctrl : {false, true}) {
        if (!(g.ekrany & ekran) || !g.PasujeCtrl(ctrl)) continue;
        for (const ZakresKlawiszy& z : g.klawisze)
          for (int kod = z.od; kod <= z.doK; ++kod)
            EXPECT_TRUE(skutki.contains({ekran, kod, ctrl}))
                << g.nazwa << ": " << (ctrl ? "Ctrl+" : "") << QKeySequence(kod).toString().toStdString()
                << " does nothing on " << Gdzie(ekran);
      }
}
