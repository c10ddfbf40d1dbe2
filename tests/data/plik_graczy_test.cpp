/*
 * Checks the normal use of the player file: reading every field, saving one player back, adding
 * and deleting players, sorting the list and setting the active player. ZapiszGracza writes one
 * player's values into its GRACZ element, saves the file and rereads all tables, so unsaved edits
 * to other players are lost. DodajGracza and ZapiszAktywnegoGracza change only the document until
 * ZapiszPlikGraczy writes it. ListaPomocnicza holds each player's sort key, and sorting and
 * lookups work on its entries up to a given index.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/blad.h"
#include "data/xml.h"
#include "folder_graczy.h"

using namespace tarsel;

namespace {

using Lista = std::vector<std::pair<int, std::string>>;

// Player 3 of dwaj_gracze.xml.
TGracz Anna() {
  TGracz g;
  g.id_gracza = 3;
  g.nazwa = "Anna";
  g.ost_rodz_sud = 4;
  g.skorka = 2;
  g.rodz_znakow = 1;
  g.pokaz_podpowiedzi = true;
  g.pelny_ekran = true;
  g.dwuklik_listy_gier = 1;
  g.wyswietl_czas = 2;
  g.los_sukcesy = true;
  g.los_zapisy = true;
  // Kind k has board values k, 10+k, 20+k and difficulty k % 3; kind 4, for example, gives 4, 14,
  // 24 and 1.
  for (int k = 1; k <= LiczbaRodzajow; ++k) {
    g.sud_plansza[k] = {k, 10 + k, 20 + k};
    g.sud_trudnosc[k] = k % 3;
  }
  return g;
}

// Player 5 of dwaj_gracze.xml, which has no SUD_PLANSZA but the ninth.
TGracz Lukasz() {
  TGracz g;
  g.id_gracza = 5;
  g.nazwa = "Łukasz";
  g.ost_rodz_sud = 9;
  g.pokaz_konflikty = true;
  g.los_proby = true;
  g.los_poddania = true;
  // This is the only board Lukasz has; every other kind stays zero, as in a default TGracz.
  g.sud_plansza[9] = {7, 0, 3};
  g.sud_trudnosc[9] = 2;
  return g;
}

std::string Wciecia(pugi::xml_node n) {
  std::ostringstream os;
  // Two-space indentation reproduces the layout of nowy_gracz.xml, so the comparison covers
  // whitespace as well as elements.
  n.print(os, "  ", pugi::format_indent);
  return os.str();
}

}  // namespace

TEST(PlikGraczy, PustyPlik) {
  FolderGraczy f;
  // Active 0 and last 4 with no GRACZ: nothing loads and no element exists.
  f.Zapisz(PlikGraczyXml(0, 4, {}));
  EXPECT_EQ(f.Otworz(), 0);
  EXPECT_EQ(f.plik.IloscGraczy(), 0);
  EXPECT_EQ(f.plik.IDGracza(), 0);
  EXPECT_TRUE(f.plik.ElementyGraczy().empty());
}

TEST(PlikGraczy, WczytujeKazdePoleWKolejnosciPliku) {
  FolderGraczy f;
  f.Zapisz(FixtureGraczy("dwaj_gracze.xml"));
  EXPECT_EQ(f.Otworz(), 0);
  EXPECT_EQ(f.plik.IDGracza(), 5);
  EXPECT_EQ(f.Lista(), (Lista{{3, "Anna"}, {5, "Łukasz"}}));
  // The second entry holds Łukasz's sort key, LzUKASZ, as KluczSortowania gives it.
  EXPECT_EQ(f.plik.ListaPomocnicza()[1].nazwa_uppercase, u"LzUKASZ");
  EXPECT_EQ(f.plik.Gracz(3), Anna());
  EXPECT_EQ(f.plik.Gracz(5), Lukasz());
  // A number between two players reads as a default player.
  EXPECT_EQ(f.plik.Gracz(4), TGracz{});
  EXPECT_EQ(f.plik.ElementyGraczy().size(), 2u);
}

TEST(PlikGraczy, ZapiszGraczaPrzepisujeWMiejscuIUzupelniaBrakujace) {
  FolderGraczy f;
  f.Zapisz(FixtureGraczy("dwaj_gracze.xml"));
  f.Otworz();
  pugi::xml_document przed;
  // A separate parse of the fixture keeps player 3's original layout for comparison after saving.
  przed.load_string(FixtureGraczy("dwaj_gracze.xml").c_str());

  // The two players' values swapped; player 5 lacks all SUD_PLANSZA but one.
  TGracz anna = f.plik.Gracz(5);
  anna.id_gracza = 3;
  anna.nazwa = "Anna Maria";
  TGracz lukasz = Anna();
  lukasz.id_gracza = 5;
  lukasz.nazwa = "Łukasz";
  lukasz.sud_plansza[10][2] = 77;
  // Each write reloads the tables, so one player at a time.
  f.plik.Gracz(3) = anna;
  f.plik.ZapiszGracza(3);
  f.plik.Gracz(5) = lukasz;
  f.plik.ZapiszGracza(5);

  // Saved: a fresh object reads the same.
  FolderGraczy g;
  g.Zapisz(f.Plik());
  g.Otworz();
  EXPECT_EQ(g.plik.Gracz(3), anna);
  EXPECT_EQ(g.plik.Gracz(5), lukasz);
  EXPECT_EQ(g.plik.IDGracza(), 5);
  // Player 3 had every element: rewritten in place, nothing added.
  const pugi::xml_node gracz3 = g.plik.ElementyGraczy()[0];
  const pugi::xml_node stary3 = przed.document_element().child("GRACZ");
  // Equal child counts show that nothing was added to player 3.
  EXPECT_EQ(std::distance(gracz3.begin(), gracz3.end()), std::distance(stary3.begin(), stary3.end()));
  EXPECT_EQ(XmlWezla(gracz3.first_child()), "<NR_GRACZA>3</NR_GRACZA>");
  EXPECT_EQ(XmlWezla(gracz3.child("SUD_PLANSZA1")),
            "<SUD_PLANSZA1><PLANSZA_TRUDNOSC0>0</PLANSZA_TRUDNOSC0><PLANSZA_TRUDNOSC1>0</PLANSZA_TRUDNOSC1>"
            "<PLANSZA_TRUDNOSC2>0</PLANSZA_TRUDNOSC2><WYB_TRUDNOSC>0</WYB_TRUDNOSC></SUD_PLANSZA1>");
  // Player 5 got its missing elements appended after the ones it had.
  const pugi::xml_node gracz5 = g.plik.ElementyGraczy()[1];
  // SUD_PLANSZA9 keeps its place between LOS_PODDANIA and SKORKA; the added elements go at the
  // end, the last being SUD_PLANSZA10.
  EXPECT_EQ(XmlWezla(gracz5.child("SUD_PLANSZA9").previous_sibling()), "<LOS_PODDANIA>0</LOS_PODDANIA>");
  EXPECT_EQ(XmlWezla(gracz5.child("SUD_PLANSZA9").next_sibling()), "<SKORKA>2</SKORKA>");
  EXPECT_EQ(std::string(gracz5.last_child().name()), "SUD_PLANSZA10");
}

TEST(PlikGraczy, NowyGraczMaDokladnieUkladZWzoru) {
  FolderGraczy f;
  // gra4 makes the highest number 12, so the first added player is 13.
  f.Kopiuj("Gra/gra4.xml");
  f.Otworz();
  f.plik.DodajGracza("Łukasz");
  ASSERT_EQ(f.plik.ElementyGraczy().size(), 1u);
  // The new GRACZ, printed with indentation, must equal nowy_gracz.xml exactly.
  EXPECT_EQ(Wciecia(f.plik.ElementyGraczy()[0]), FixtureGraczy("nowy_gracz.xml"));
  EXPECT_EQ(XmlWezla(f.plik.Dokument().Korzen().child("DANE")),
            "<DANE><NR_GRACZ_AKTYWNY>13</NR_GRACZ_AKTYWNY><NR_GRACZ_OSTATNI>13</NR_GRACZ_OSTATNI></DANE>");
  // DANE must remain the first child of the root after the new GRACZ is added.
  EXPECT_EQ(std::string(f.plik.Dokument().Korzen().first_child().name()), "DANE");
}

TEST(PlikGraczy, NumerNowegoGracza) {
  // Last 7 above the highest 5 gives 8, and last 5 equal to it gives 6. Last 2 below the highest 5
  // gives 16, and last -4 with no players gives 11. Highest 9989 gives exactly 10000, the largest
  // number DodajGracza accepts.
  const struct {
    int ostatni;
    Lista gracze;
    int numer;
  } przypadki[] = {
      {7, {{3, "a"}, {5, "b"}}, 8},
      {2, {{3, "a"}, {5, "b"}}, 16},
      {0, {}, 1},
      {5, {{5, "a"}}, 6},
      {-4, {}, 11},
      {9999, {{2, "a"}}, 10000},
      {0, {{9989, "a"}}, 10000},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.ostatni);
    FolderGraczy f;
    const std::string plik = PlikGraczyXml(0, p.ostatni, p.gracze);
    f.Zapisz(plik);
    f.Otworz();
    f.plik.DodajGracza("Nowy");
    EXPECT_EQ(f.plik.IDGracza(), p.numer);
    // The new number is stored in DANE both as the active number and as the last number.
    EXPECT_EQ(f.Dane("NR_GRACZ_AKTYWNY"), p.numer);
    EXPECT_EQ(f.Dane("NR_GRACZ_OSTATNI"), p.numer);
    EXPECT_EQ(f.plik.Gracz(p.numer).nazwa, "Nowy");
    EXPECT_EQ(f.plik.Gracz(p.numer).ost_rodz_sud, 1);
    EXPECT_EQ(f.plik.IloscGraczy(), static_cast<int>(p.gracze.size()) + 1);
    EXPECT_EQ(f.Plik(), plik) << "not saved by DodajGracza";
  }
}

TEST(PlikGraczy, UsunietyNumerNieWraca) {
  FolderGraczy f;
  f.Zapisz(PlikGraczyXml(0, 0, {}));
  f.Otworz();
  f.plik.DodajGracza("Ala");
  f.plik.DodajGracza("Ela");
  EXPECT_EQ(f.plik.IDGracza(), 2);
  // This deletes 2 and makes 1 active. The last number stays 2, so the next player becomes 3, not
  // 2 again.
  f.plik.UsunGracza(2, 1);
  EXPECT_EQ(f.Lista(), (Lista{{1, "Ala"}}));
  EXPECT_EQ(f.plik.IDGracza(), 1);
  EXPECT_EQ(f.plik.Gracz(2), TGracz{});
  f.plik.DodajGracza("Ola");
  EXPECT_EQ(f.Lista(), (Lista{{1, "Ala"}, {3, "Ola"}}));
  EXPECT_EQ(f.plik.IDGracza(), 3);
}

TEST(PlikGraczy, UsunGraczaKtoregoNieMaNicNieZmienia) {
  FolderGraczy f;
  f.Zapisz(FixtureGraczy("dwaj_gracze.xml"));
  f.Otworz();
  const std::string przed = XmlWezla(f.plik.Dokument().Korzen());
  // Numbers with no player, out-of-range ones included, are ignored.
  for (const int n : {4, 0, -1, 20000}) f.plik.UsunGracza(n, 3);
  // An active number of 10001 or -1 throws before anything changes.
  EXPECT_THROW(f.plik.UsunGracza(3, 10001), BladDanych);
  EXPECT_THROW(f.plik.UsunGracza(3, -1), BladDanych);
  EXPECT_EQ(XmlWezla(f.plik.Dokument().Korzen()), przed);
  EXPECT_EQ(f.plik.IDGracza(), 5);
  EXPECT_EQ(f.plik.IloscGraczy(), 2);
}

TEST(PlikGraczy, CzyGraczIstnieje) {
  FolderGraczy f;
  f.Zapisz(PlikGraczyXml(0, 9, {{1, "Anna"}, {2, "Łukasz"}, {3, "Ola"}}));
  f.Otworz();
  // Names match regardless of case, Ł included, but L does not match Ł, and neither a prefix nor a
  // trailing space matches. The second value limits the search to entries 0 up to that index: Ola
  // at index 2 is not found with 1, is found with 1000, and -1 finds nothing.
  const struct {
    const char* nazwa;
    int ostatni;
    bool istnieje;
  } przypadki[] = {
      {"anna", 2, true},    {"ANNA", 2, true},   {"ŁUKASZ", 2, true}, {"łukasz", 2, true},
      {"Lukasz", 2, false}, {"Ann", 2, false},   {"Ola ", 2, false},  {"Ola", 1, false},
      {"Ola", 1000, true},  {"Anna", -1, false}, {"", 2, false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.nazwa) + " / " + std::to_string(p.ostatni));
    EXPECT_EQ(f.plik.CzyGraczIstnieje(p.nazwa, p.ostatni), p.istnieje);
  }
}

TEST(PlikGraczy, SortowanieListyGraczy) {
  // Ż and Ź have equal keys, as do names differing only in case, and in these cases they keep
  // their file order.
  const struct {
    std::vector<std::string> wPliku;
    std::vector<std::string> posortowane;
  } przypadki[] = {
      {{"Bartek", "Ąbel", "Azor", "Adam"}, {"Adam", "Azor", "Ąbel", "Bartek"}},
      {{"Adam", "Azor", "Ąbel", "Bartek"}, {"Adam", "Azor", "Ąbel", "Bartek"}},
      {{"Żaba", "Zenon", "Źaba"}, {"Zenon", "Żaba", "Źaba"}},
      {{"Źaba", "Żaba"}, {"Źaba", "Żaba"}},
      {{"ola", "Ewa", "OLA"}, {"Ewa", "ola", "OLA"}},
      {{"Jan"}, {"Jan"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wPliku.front());
    Lista gracze;
    // Players are numbered 1, 2, … in file order, so gracze[n - 1] is the entry read for number n.
    for (const std::string& nazwa : p.wPliku) gracze.emplace_back(static_cast<int>(gracze.size()) + 1, nazwa);
    FolderGraczy f;
    f.Zapisz(PlikGraczyXml(0, 0, gracze));
    f.Otworz();
    // Sorting up to the last index sorts the whole list.
    f.plik.SortujListeGraczy(f.plik.IloscGraczy() - 1);
    std::vector<std::string> nazwy;
    for (const auto& [n, nazwa] : f.Lista()) {
      nazwy.push_back(nazwa);
      EXPECT_EQ(gracze[n - 1].second, nazwa) << "entries move whole";
      // IndeksGracza must return each player's new position.
      EXPECT_EQ(f.plik.IndeksGracza(n, f.plik.IloscGraczy() - 1), static_cast<int>(nazwy.size()) - 1);
    }
    EXPECT_EQ(nazwy, p.posortowane);
  }
}

TEST(PlikGraczy, SortowanieCzesciListyIIndeks) {
  FolderGraczy f;
  f.Zapisz(PlikGraczyXml(0, 0, {{1, "Cezary"}, {2, "Bogdan"}, {3, "Adam"}}));
  f.Otworz();
  // Only entries 0 and 1 are sorted, so Adam at index 2 stays last.
  f.plik.SortujListeGraczy(1);
  EXPECT_EQ(f.Lista(), (Lista{{2, "Bogdan"}, {1, "Cezary"}, {3, "Adam"}}));
  EXPECT_EQ(f.plik.IndeksGracza(3, 2), 2);
  // Adam lies outside entries 0..1 and number 7 is absent; both give 0, the same value as the
  // first position.
  EXPECT_EQ(f.plik.IndeksGracza(3, 1), 0);
  EXPECT_EQ(f.plik.IndeksGracza(7, 2), 0);
  // An index past the end still sorts the whole list.
  f.plik.SortujListeGraczy(1000);
  EXPECT_EQ(f.Lista(), (Lista{{3, "Adam"}, {2, "Bogdan"}, {1, "Cezary"}}));
}

TEST(PlikGraczy, ZapiszGraczaKtoregoNieMaZapisujeIWczytuje) {
  FolderGraczy f;
  f.Zapisz(FixtureGraczy("dwaj_gracze.xml"));
  f.Otworz();
  const std::string dokument = XmlWezla(f.plik.Dokument().Korzen());
  // Numbers 4, 0, -1 and 10001 have no player. The document is unchanged, yet the file is written
  // and the tables are reread, which drops the unsaved skorka.
  for (const int n : {4, 0, -1, 10001}) {
    SCOPED_TRACE(n);
    f.plik.Gracz(3).skorka = 99;  // unsaved, dropped by the reload
    f.plik.ZapiszGracza(n);
    EXPECT_EQ(f.plik.Gracz(3), Anna());
    EXPECT_EQ(XmlWezla(f.plik.Dokument().Korzen()), dokument);
    EXPECT_EQ(f.Plik(), "<?xml version=\"1.0\"?>" + dokument);
  }
}

TEST(PlikGraczy, AktywnyGracz) {
  FolderGraczy f;
  f.Zapisz(FixtureGraczy("dwaj_gracze.xml"));
  f.Otworz();
  f.plik.UstawIDGracza(3);
  f.plik.ZapiszAktywnegoGracza();
  EXPECT_EQ(f.Dane("NR_GRACZ_AKTYWNY"), 3);
  // The document changed but the file on disk did not; only ZapiszPlikGraczy writes it, and
  // reopening then reads 3.
  EXPECT_EQ(f.Plik(), FixtureGraczy("dwaj_gracze.xml")) << "not saved by ZapiszAktywnegoGracza";
  f.plik.ZapiszPlikGraczy();
  f.Otworz();
  EXPECT_EQ(f.plik.IDGracza(), 3);
  EXPECT_THROW(f.plik.UstawIDGracza(10001), BladDanych);
  EXPECT_THROW(f.plik.UstawIDGracza(-1), BladDanych);
  // Gracz throws for 10001, whereas UsunGracza and ZapiszGracza ignore numbers with no player.
  EXPECT_THROW(f.plik.Gracz(10001), BladDanych);
  // The failed calls leave the active number at 3.
  EXPECT_EQ(f.plik.IDGracza(), 3);
}
