#include <gtest/gtest.h>

#include "data/ustawienia.h"
#include "folder_tymczasowy.h"
#include "online/odpowiedz_wiadomosci.h"

using namespace tarsel;

TEST(OdpowiedzWiadomosci, ElementyPoZnaczniku) {
  const struct {
    const char* tekst;
    QStringList elementy;
  } przypadki[] = {
      {"^#^nr=7^pokaz=1^sz=640^wys=480", {"", "nr=7", "pokaz=1", "sz=640", "wys=480"}},
      // A leading text: parsed as if the answer began with the marker's last "^".
      {"<html>cokolwiek^#^nr=7^pokaz=0", {"", "nr=7", "pokaz=0"}},
      {"a^b^#^nr=3^x=1^#^y", {"", "nr=3", "x=1", "#", "y"}},  // only the first marker
      {"nr=1^pokaz=1", {"nr=1", "pokaz=1"}},                  // no marker: split as it is
      {"^#^^^", {"", "", "", ""}},                            // empty items count
      {"", {""}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    EXPECT_EQ(ElementyWiadomosci(p.tekst), p.elementy);
  }
}

TEST(OdpowiedzWiadomosci, WartoscPoPierwszymRownaSieDoDrugiego) {
  EXPECT_EQ(WartoscElementu("nr=7"), "7");
  EXPECT_EQ(WartoscElementu("cokolwiek=12=34"), "12");
  EXPECT_EQ(WartoscElementu("=5"), "5");
  EXPECT_EQ(WartoscElementu("bez wartosci"), "");
  EXPECT_EQ(WartoscElementu("nr= 7 "), "7");
}

TEST(OdpowiedzWiadomosci, StanZOdpowiedziIUstawien) {
  const struct {
    const char* odpowiedz;  // nullptr: the query failed
    const char* ustawienia;
    StanWiadomosci stan;
  } przypadki[] = {
      {"^#^nr=7^pokaz=1^sz=640^wys=480", "", {true, 7, true, 640, 480}},
      {"^#^nr=7^pokaz=0^sz=640^wys=480", "", {true, 7, false, 640, 480}},
      {"^#^nr=7^pokaz=1", "", {true, 7, true, 800, 500}},  // no items 3 and 4: 800 x 500
      {"^#^nr=7^pokaz=1^sz=640", "", {true, 7, true, 800, 500}},
      {"tekst przed^#^nr=7^pokaz=1^sz=640^wys=480", "", {true, 7, true, 640, 480}},
      // Seen already: nothing pending, the size still taken; the number stays
      // the message on offer.
      {"^#^nr=7^pokaz=1^sz=640^wys=480", "[Komunikaty]\nKom7=1\n", {false, 7, false, 640, 480}},
      {"^#^nr=7^pokaz=1", "[Komunikaty]\nKom6=1\n", {true, 7, true, 800, 500}},
      {"^#^nr=7^pokaz=1", "[Komunikaty]\nKom7=0\n", {true, 7, true, 800, 500}},
      {"^#^nr=7", "", {false, 0, false, 800, 500}},        // two items or fewer: nothing pending
      {"^#^nr=siedem^pokaz=1^sz=640^wys=480", "", {false, 0, false, 640, 480}},  // no number
      {"^#^nr=7^pokaz=1^sz=duzo^wys=0", "", {true, 7, true, 800, 500}},         // sizes kept
      {"^#^nr=7^pokaz= 1 ", "", {true, 7, true, 800, 500}},
      {"", "", {}},
      {nullptr, "", {}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.odpowiedz ? p.odpowiedz : "(no answer)");
    FolderTymczasowy folder;
    if (*p.ustawienia) folder.Zapisz("settings.ini", p.ustawienia);
    const auto odpowiedz = p.odpowiedz ? std::optional<QByteArray>(p.odpowiedz) : std::nullopt;
    const StanWiadomosci s = SprawdzWiadomosci(odpowiedz, folder.Sciezka());
    EXPECT_EQ(s.NowyKomunikat, p.stan.NowyKomunikat);
    EXPECT_EQ(s.Numer, p.stan.Numer);
    EXPECT_EQ(s.PokazNaStarcie, p.stan.PokazNaStarcie);
    EXPECT_EQ(s.Szerokosc, p.stan.Szerokosc);
    EXPECT_EQ(s.Wysokosc, p.stan.Wysokosc);
  }
}
