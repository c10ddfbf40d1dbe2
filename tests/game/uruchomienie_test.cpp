// Starting play on data folders with files that cannot be used: the game
// always reaches the selection screen, says once what it kept aside, and the
// player can go on with another kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/plik_plansz.h"
#include "gra_testowa.h"
#include "tresc_pliku.h"

using namespace tarsel;
namespace fs = std::filesystem;

namespace {

class UruchomienieTest : public GraTestowa {
 protected:
  // The game as a new start finds it: a fresh Gra on the same folders.
  void Uruchom() {
    gra = std::make_unique<Gra>(foldery, rozmowa, zegar, los);
    gra->gracze().OtworzIWczytajGraczy();
    rozmowa.komunikaty.clear();
    gra->UruchomGre();
  }

  fs::path FolderGry() const { return foldery.Danych / "Gra"; }

  // The names in Gra that hold kept-aside files.
  std::vector<std::string> Odlozone() const {
    std::vector<std::string> nazwy;
    for (const auto& w : fs::directory_iterator(FolderGry()))
      if (const std::string n = w.path().filename().string(); n.find(".damaged-") != std::string::npos ||
                                                                 n.find(".kept-") != std::string::npos)
        nazwy.push_back(n.substr(0, n.find('.', n.find(".xml") + 1)));
    std::sort(nazwy.begin(), nazwy.end());
    return nazwy;
  }

  // Puts a text into the first board of a record file after its DANE.
  void Wstaw(const std::string& nazwa, const std::string& xml) {
    std::string tresc = TrescPliku(FolderGry() / nazwa).value();
    tresc.insert(tresc.find("</DANE>") + 7, xml);
    std::ofstream(FolderGry() / nazwa, std::ios::binary) << tresc;
  }
};

TEST_F(UruchomienieTest, BrakPlikuPlanszRodzajuGraczaNieZamykaGry) {
  fs::remove(foldery.Programu / "Plansza" / "plansza1.xml");
  Uruchom();
  ASSERT_EQ(Powiedziane().komunikaty.size(), 1u);
  EXPECT_EQ(rozmowa.komunikaty[0], (RozmowaNagrywajaca::Komunikat{TekstBrakuPlikuPlansz("plansza1.xml"), ZnakBlad}));
  EXPECT_EQ(stan().EkranWyboru, 1);
  EXPECT_EQ(stan().Rodzaj, 1);
  EXPECT_EQ(stan().KoniecListy, -1);
  EXPECT_TRUE(stan().MenuNowa);
  EXPECT_FALSE(gra->OtworzNowaGre(0)) << "an empty list opens nothing";

  // Another kind plays.
  gra->WybierzRodzaj(2);
  EXPECT_GE(stan().KoniecListy, 0);
  EXPECT_TRUE(gra->OtworzNowaGre(0));
  EXPECT_EQ(Powiedziane().komunikaty.size(), 1u);
}

// A record file with a value that cannot be read: kept aside, rebuilt, told
// once, naming the file and the element.
TEST_F(UruchomienieTest, NieczytelnyPlikRekordowJestOdkladany) {
  const struct {
    const char* opis;
    const char* plik;
    const char* wstawka;
    const char* element;
    std::vector<std::string> odlozone;
  } przypadki[] = {
      {"statystyki rodzaju gracza", "gra1.xml", "<GRACZ><NR_GRACZA>9</NR_GRACZA><IL_PROB>l</IL_PROB></GRACZ>",
       "IL_PROB", {"gra1.xml"}},
      {"statystyki innego rodzaju", "gra4.xml", "<GRACZ><NR_GRACZA>x</NR_GRACZA></GRACZ>", "NR_GRACZA",
       {"gra4.xml"}},
      {"numer planszy w statystykach", "gra1.xml", "<NR_PLANSZY>1q</NR_PLANSZY>", "NR_PLANSZY",
       {"gra1.xml", "gra_tl1.xml"}},
      {"zapisy rodzaju gracza", "gra_tl1.xml", "<GRACZ><NR_GRACZA>5 5</NR_GRACZA></GRACZ>", "NR_GRACZA",
       {"gra_tl1.xml"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    fs::remove_all(FolderGry());
    for (int k = 1; k <= 10; ++k) {  // every kind's files, as after some play
      gra->WybierzRodzaj(k);
      if (k == 1) gra->OtworzNowaGre(0);
    }
    gra->WybierzRodzaj(1);
    gra->NowaGra();
    Wstaw(p.plik, p.wstawka);
    const std::string zly = TrescPliku(FolderGry() / p.plik).value();

    Uruchom();
    const bool zapisy = std::string(p.plik).starts_with("gra_tl");
    const bool innyRodzaj = std::string(p.plik) == "gra4.xml";
    if (innyRodzaj) {
      EXPECT_TRUE(Powiedziane().komunikaty.empty()) << "another kind's file is read when that kind is chosen";
      gra->WybierzRodzaj(4);
    }
    if (zapisy) {
      EXPECT_TRUE(Powiedziane().komunikaty.empty()) << "the saved games are read when a board opens";
      EXPECT_TRUE(gra->OtworzNowaGre(0));
    }
    ASSERT_EQ(Powiedziane().komunikaty.size(), 1u);
    const std::string& tekst = rozmowa.komunikaty[0].tekst;
    EXPECT_NE(tekst.find("Gra/" + std::string(p.plik)), std::string::npos) << tekst;
    EXPECT_NE(tekst.find(p.element), std::string::npos) << tekst;
    EXPECT_EQ(stan().EkranWyboru, zapisy ? 0 : 1);
    EXPECT_EQ(stan().KoniecListy, innyRodzaj ? 0 : Latwych - 1);
    EXPECT_EQ(Odlozone(), p.odlozone);
    for (const auto& w : fs::directory_iterator(FolderGry()))
      if (w.path().filename().string().starts_with(std::string(p.plik) + ".damaged-")) {
        EXPECT_EQ(TrescPliku(w.path()), zly);
      }

    // Told once: the next start finds healthy files.
    Uruchom();
    gra->WybierzRodzaj(innyRodzaj ? 4 : 1);
    gra->OtworzNowaGre(0);
    EXPECT_TRUE(Powiedziane().komunikaty.empty());
  }
}

}  // namespace
