#include <gtest/gtest.h>

#include "archiwa_testowe.h"
#include "folder_tymczasowy.h"
#include "online/podmiana.h"

using namespace tarsel;
namespace fs = std::filesystem;

namespace {

struct Miejsce {
  FolderTymczasowy tmp;
  fs::path gra = tmp.Sciezka() / "gra";
  fs::path nowe = tmp.Sciezka() / "nowe";
  fs::path stare = tmp.Sciezka() / "stare";
  Miejsce() {
    tmp.Zapisz("gra/program", "stary program");
    tmp.Zapisz("gra/Plansza/plansza1.xml", "stara plansza");
    tmp.Zapisz("gra/Dane/obraz.png", "obraz");
    fs::create_directories(stare);
  }
  // The unpacked new version: path -> content ("" with a trailing '/' for a folder).
  std::vector<WpisArchiwum> Nowe(const std::vector<std::pair<std::string, std::string>>& pliki) {
    std::vector<WpisArchiwum> wpisy;
    for (const auto& [sciezka, tresc] : pliki) {
      const bool folder = sciezka.ends_with('/');
      const std::string s = folder ? sciezka.substr(0, sciezka.size() - 1) : sciezka;
      if (folder)
        fs::create_directories(nowe / s);
      else
        tmp.Zapisz(fs::path("nowe") / s, tresc);
      wpisy.push_back({wpisy.size(), s, folder, tresc.size(), false});
    }
    return wpisy;
  }
};

}  // namespace

TEST(Podmiana, NowaWersjaNaMiejscuZKopiaProgramu) {
  Miejsce m;
  m.tmp.Zapisz("gra/program_bcp", "kopia poprzedniej aktualizacji");
  const auto wpisy = m.Nowe({{"program", "nowy program"},
                             {"Plansza/plansza1.xml", "nowa plansza"},
                             {"Plansza/plansza2.xml", "druga plansza"},
                             {"Pomoc/", ""},
                             {"Pomoc/wstep.html", "<p>"}});
  Podmiana p(m.gra, m.nowe, m.stare);
  ASSERT_TRUE(p.ZrobKopieProgramu(m.gra / "program"));
  ASSERT_TRUE(p.Przenies(wpisy));
  const std::map<std::string, std::string> oczekiwany{{"program", "644:nowy program"},
                                                      {"program_bcp", "644:stary program"},
                                                      {"Plansza", "d"},
                                                      {"Plansza/plansza1.xml", "644:nowa plansza"},
                                                      {"Plansza/plansza2.xml", "644:druga plansza"},
                                                      {"Pomoc", "d"},
                                                      {"Pomoc/wstep.html", "644:<p>"},
                                                      {"Dane", "d"},
                                                      {"Dane/obraz.png", "644:obraz"}};
  EXPECT_EQ(ObrazFolderu(m.gra), oczekiwany);
  EXPECT_EQ(Podmiana::SciezkaKopii(m.gra / "program"), m.gra / "program_bcp");
}

// A failure after some files were replaced puts every one back, removes
// the new ones and the folders made for them, and restores the program.
TEST(Podmiana, BladWPolowieWycofujeWszystko) {
  const struct {
    const char* opis;
    std::vector<std::pair<std::string, std::string>> pliki;
  } przypadki[] = {
      {"a file where a folder is", {{"program", "nowy"}, {"Nowy/a.txt", "a"}, {"Plansza/plansza1.xml", "n"}, {"Dane", "plik"}}},
      {"before the program", {{"Nowy/a.txt", "a"}, {"Plansza/plansza1.xml", "n"}, {"Dane", "plik"}, {"program", "nowy"}}},
      {"a folder where a file is", {{"program", "nowy"}, {"Plansza/plansza1.xml", "n"}, {"Dane/obraz.png/", ""}}},
      {"a missing unpacked file", {{"program", "nowy"}, {"Plansza/plansza1.xml", "n"}}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Miejsce m;
    const auto przed = ObrazFolderu(m.gra);
    auto wpisy = m.Nowe(p.pliki);
    if (std::string(p.opis) == "a missing unpacked file") fs::remove(m.nowe / "Plansza/plansza1.xml");
    Podmiana podmiana(m.gra, m.nowe, m.stare);
    ASSERT_TRUE(podmiana.ZrobKopieProgramu(m.gra / "program"));
    EXPECT_FALSE(podmiana.Przenies(wpisy));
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
  const auto wpisy = m.Nowe({{"program", "nowy"}, {"Pomoc/wstep.html", "<p>"}});
  Podmiana p(m.gra, m.nowe, m.stare);
  ASSERT_TRUE(p.ZrobKopieProgramu(m.gra / "program"));
  EXPECT_FALSE(p.Przenies(wpisy));
  EXPECT_TRUE(p.Wycofaj());
  EXPECT_EQ(ObrazFolderu(m.gra), przed);
  EXPECT_TRUE(fs::is_empty(obcy.Sciezka()));
}
