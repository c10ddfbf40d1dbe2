#include <gtest/gtest.h>

#include "archiwa_testowe.h"
#include "folder_tymczasowy.h"
#include "online/podmiana.h"

using namespace tarsel;
namespace fs = std::filesystem;

namespace {

struct Miejsce {
  FolderTymczasowy tmp{FolderWPamieci()};
  fs::path gra = tmp.Sciezka() / "gra";
  Miejsce() {
    tmp.Zapisz("gra/program", "stary program");
    tmp.Zapisz("gra/program_bcp", "kopia poprzedniej aktualizacji");
    tmp.Zapisz("gra/Plansza/plansza1.xml", "stara plansza");
    tmp.Zapisz("gra/Dane/obraz.png", "obraz");
  }
  // A work folder with the unpacked new version: path -> content ("" with
  // a trailing '/' for a folder).
  std::vector<WpisArchiwum> Nowe(Podmiana& p, const std::vector<std::pair<std::string, std::string>>& pliki) {
    EXPECT_TRUE(p.Przygotuj());
    std::vector<WpisArchiwum> wpisy;
    for (const auto& [sciezka, tresc] : pliki) {
      const bool folder = sciezka.ends_with('/');
      const std::string s = folder ? sciezka.substr(0, sciezka.size() - 1) : sciezka;
      if (folder)
        fs::create_directories(p.Nowe() / s);
      else
        tmp.Zapisz(fs::relative(p.Nowe(), tmp.Sciezka()) / s, tresc);
      wpisy.push_back({wpisy.size(), s, folder, tresc.size(), false});
    }
    return wpisy;
  }
};

const std::vector<std::pair<std::string, std::string>> NowaWersja{{"Plansza/plansza1.xml", "nowa plansza"},
                                                                  {"Plansza/plansza2.xml", "druga plansza"},
                                                                  {"Pomoc/", ""},
                                                                  {"Pomoc/wstep.html", "<p>"},
                                                                  {"Pomoc/obrazy/a.png", "a"},
                                                                  {"program", "nowy program"}};

const std::map<std::string, std::string> PoPodmianie{{"program", "644:nowy program"},
                                                     {"program_bcp", "644:stary program"},
                                                     {"Plansza", "d"},
                                                     {"Plansza/plansza1.xml", "644:nowa plansza"},
                                                     {"Plansza/plansza2.xml", "644:druga plansza"},
                                                     {"Pomoc", "d"},
                                                     {"Pomoc/wstep.html", "644:<p>"},
                                                     {"Pomoc/obrazy", "d"},
                                                     {"Pomoc/obrazy/a.png", "644:a"},
                                                     {"Dane", "d"},
                                                     {"Dane/obraz.png", "644:obraz"}};

}  // namespace

// The new version in place; the earlier backup stays until its first start
// is confirmed, then the old program takes its place.
TEST(Podmiana, NowaWersjaNaMiejscuZKopiaProgramu) {
  Miejsce m;
  Podmiana p(m.gra, "program");
  const auto wpisy = m.Nowe(p, NowaWersja);
  ASSERT_TRUE(p.ZrobKopieProgramu());
  ASSERT_TRUE(p.Zaplanuj(wpisy, "2.0"));
  ASSERT_TRUE(p.Przenies());
  EXPECT_EQ(CzytajPlik(m.gra / "program_bcp"), "kopia poprzedniej aktualizacji");
  EXPECT_EQ(CzytajPlik(m.gra / "program"), "nowy program");
  EXPECT_EQ(Podmiana(m.gra, "program").Odczytaj(), Podmiana::Stan::Zatwierdzona);
  EXPECT_FALSE(p.Potwierdzona());
  ASSERT_TRUE(p.Potwierdz());
  EXPECT_TRUE(p.Potwierdzona());
  EXPECT_EQ(ObrazFolderu(m.gra), PoPodmianie);
  EXPECT_EQ(Podmiana::SciezkaKopii(m.gra / "program"), m.gra / "program_bcp");
}

// What the game folder says of an update, from start to end, read afresh
// each time as a new start would.
TEST(Podmiana, StanNaDysku) {
  Miejsce m;
  const auto stan = [&] { return Podmiana(m.gra, "program").Odczytaj(); };
  Podmiana p(m.gra, "program");
  EXPECT_EQ(stan(), Podmiana::Stan::Brak);
  const auto wpisy = m.Nowe(p, NowaWersja);
  EXPECT_EQ(stan(), Podmiana::Stan::BezPlanu);
  ASSERT_TRUE(p.ZrobKopieProgramu());
  EXPECT_EQ(stan(), Podmiana::Stan::BezPlanu);
  ASSERT_TRUE(p.Zaplanuj(wpisy, "2.0"));
  EXPECT_EQ(stan(), Podmiana::Stan::Niezatwierdzona);
  ASSERT_TRUE(p.Przenies());
  EXPECT_EQ(stan(), Podmiana::Stan::Zatwierdzona);
  ASSERT_TRUE(Podmiana(m.gra, "program").OznaczProbe());
  EXPECT_EQ(stan(), Podmiana::Stan::ZatwierdzonaPoProbie);
  ASSERT_TRUE(Podmiana(m.gra, "program").Potwierdz());
  EXPECT_EQ(stan(), Podmiana::Stan::Brak);

  m.tmp.Zapisz("gra/.aktualizacja/plan", "podmiana 1\nwersja\t2\n");
  EXPECT_EQ(stan(), Podmiana::Stan::Uszkodzona);
  EXPECT_FALSE(Podmiana(m.gra, "program").Wycofaj()) << "nothing is undone from a plan that does not read";
}

// A move stopped after any step (as by a crash) is undone by a new start
// from the plan on disk alone, also when that undoing is itself stopped
// after any step: the folder is as before, the earlier backup included.
TEST(Podmiana, WycofanieZDyskuPoKazdymKroku) {
  std::vector<std::string> kroki;
  {
    Miejsce m;
    Podmiana p(m.gra, "program", [&](std::string_view k) {
      kroki.emplace_back(k);
      return true;
    });
    const auto wpisy = m.Nowe(p, NowaWersja);
    ASSERT_TRUE(p.ZrobKopieProgramu() && p.Zaplanuj(wpisy, "2.0") && p.Przenies());
  }
  ASSERT_EQ(kroki, (std::vector<std::string>{"plan", "foldery", "przeniesienie-1", "przeniesienie-2", "przeniesienie-3",
                                             "przeniesienie-4", "przeniesienie-5"}));
  const auto przerwij = [](const std::string& krok) { return [krok](std::string_view k) { return k != krok; }; };
  for (const std::string& krok : kroki) {
    // After the program's move the new version stands: nothing to undo.
    const bool stoi = krok == "przeniesienie-5";
    for (int wycofanie = 0; wycofanie <= (stoi ? 0 : 5); ++wycofanie) {
      SCOPED_TRACE(krok + " / wycofanie-" + std::to_string(wycofanie));
      Miejsce m;
      const auto przed = ObrazFolderu(m.gra);
      Podmiana p(m.gra, "program", przerwij(krok));
      const auto wpisy = m.Nowe(p, NowaWersja);
      ASSERT_TRUE(p.ZrobKopieProgramu());
      EXPECT_FALSE(p.Zaplanuj(wpisy, "2.0") && p.Przenies());
      if (stoi) {
        EXPECT_EQ(Podmiana(m.gra, "program").Odczytaj(), Podmiana::Stan::Zatwierdzona);
        continue;
      }
      if (wycofanie > 0) {
        EXPECT_FALSE(Podmiana(m.gra, "program", przerwij("wycofanie-" + std::to_string(wycofanie))).Wycofaj());
      }
      Podmiana nowyStart(m.gra, "program");
      const auto stan = nowyStart.Odczytaj();
      EXPECT_TRUE(stan == Podmiana::Stan::Niezatwierdzona || stan == Podmiana::Stan::Wycofywana);
      EXPECT_TRUE(nowyStart.Wycofaj());
      EXPECT_EQ(ObrazFolderu(m.gra), przed);
    }
  }
}

// The new version that never started properly is undone as well: the old
// program comes back and the earlier backup stays.
TEST(Podmiana, WycofaniePoZatwierdzeniu) {
  Miejsce m;
  const auto przed = ObrazFolderu(m.gra);
  Podmiana p(m.gra, "program");
  const auto wpisy = m.Nowe(p, NowaWersja);
  ASSERT_TRUE(p.ZrobKopieProgramu() && p.Zaplanuj(wpisy, "2.0") && p.Przenies());
  EXPECT_TRUE(Podmiana(m.gra, "program").Wycofaj());
  EXPECT_EQ(ObrazFolderu(m.gra), przed);
}

// What does not fit the game folder is found before anything changes; a
// file that cannot be moved stops the move, which is undone.
TEST(Podmiana, BladWPolowieWycofujeWszystko) {
  const struct {
    const char* opis;
    std::vector<std::pair<std::string, std::string>> pliki;
  } przypadki[] = {
      {"a file where a folder is", {{"program", "nowy"}, {"Nowy/a.txt", "a"}, {"Plansza/plansza1.xml", "n"}, {"Dane", "plik"}}},
      {"before the program", {{"Nowy/a.txt", "a"}, {"Plansza/plansza1.xml", "n"}, {"Dane", "plik"}, {"program", "nowy"}}},
      {"a folder where a file is", {{"program", "nowy"}, {"Plansza/plansza1.xml", "n"}, {"Dane/obraz.png/", ""}}},
      {"a folder below a file", {{"program", "nowy"}, {"Dane/obraz.png/x", "x"}}},
      {"a missing unpacked file", {{"program", "nowy"}, {"Nowy/a.txt", "a"}, {"Plansza/plansza1.xml", "n"}}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Miejsce m;
    const auto przed = ObrazFolderu(m.gra);
    Podmiana podmiana(m.gra, "program");
    auto wpisy = m.Nowe(podmiana, p.pliki);
    if (std::string(p.opis) == "a missing unpacked file") fs::remove(podmiana.Nowe() / "Plansza/plansza1.xml");
    ASSERT_TRUE(podmiana.ZrobKopieProgramu());
    EXPECT_FALSE(podmiana.Zaplanuj(wpisy, "2.0") && podmiana.Przenies());
    EXPECT_TRUE(podmiana.Wycofaj());
    EXPECT_EQ(ObrazFolderu(m.gra), przed);
  }
}

// A link in the game folder is never followed: the update stops instead.
TEST(Podmiana, LinkWFolderzeGryNieJestSledzony) {
  Miejsce m;
  FolderTymczasowy obcy;
  fs::create_directory_symlink(obcy.Sciezka(), m.gra / "Pomoc");
  const auto przed = ObrazFolderu(m.gra);
  Podmiana p(m.gra, "program");
  const auto wpisy = m.Nowe(p, {{"program", "nowy"}, {"Pomoc/wstep.html", "<p>"}});
  ASSERT_TRUE(p.ZrobKopieProgramu());
  EXPECT_FALSE(p.Zaplanuj(wpisy, "2.0") && p.Przenies());
  EXPECT_TRUE(p.Wycofaj());
  EXPECT_EQ(ObrazFolderu(m.gra), przed);
  EXPECT_TRUE(fs::is_empty(obcy.Sciezka()));
}
