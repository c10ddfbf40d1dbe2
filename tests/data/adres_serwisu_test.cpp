#include <gtest/gtest.h>

#include <string>

#include "data/adres_serwisu.h"
#include "folder_tymczasowy.h"

using namespace tarsel;

TEST(AdresSerwisu, TylkoHttpsLubPetlaLokalna) {
  const struct {
    const char* adres;
    const char* wynik;  // "" = not usable
  } przypadki[] = {
      {"https://przyklad.pl/", "https://przyklad.pl/"},
      {"https://przyklad.pl/gra", "https://przyklad.pl/gra/"},
      {"HTTPS://Przyklad.PL:8443/a/", "https://przyklad.pl:8443/a/"},
      {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/"},
      {"http://127.1.2.3/", "http://127.1.2.3/"},
      {"http://localhost:9000/s/", "http://localhost:9000/s/"},
      {"http://[::1]:9000/", "http://[::1]:9000/"},
      {"http://przyklad.pl/", ""},
      {"http://10.0.0.1/", ""},
      {"http://127.0.0.1.przyklad.pl/", ""},
      {"http://128.0.0.1/", ""},
      {"ftp://przyklad.pl/", ""},
      {"file:///etc/", ""},
      {"https:///bez-hosta/", ""},
      {"https://uzytkownik:haslo@przyklad.pl/", ""},
      {"https://przyklad.pl/?a=1", ""},
      {"https://przyklad.pl/#x", ""},
      {"przyklad.pl", ""},
      {"", ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.adres);
    EXPECT_EQ(SprawdzonyAdresSerwisu(p.adres), p.wynik);
  }
}

TEST(AdresSerwisu, UstawienieLubDomyslny) {
  FolderTymczasowy folder;
  EXPECT_EQ(WczytajAdresSerwisu(folder.Sciezka()), DomyslnyAdresSerwisu);
  folder.Zapisz("settings.ini", "[Aktualizacja]\r\nCzyPobieraj=1\r\n[Serwis]\r\nAdres = \"http://127.0.0.1:5000/t\"\r\n");
  EXPECT_EQ(WczytajAdresSerwisu(folder.Sciezka()), "http://127.0.0.1:5000/t/");
  folder.Zapisz("settings.ini", "[Serwis]\nAdres=http://obcy.pl/\n");
  EXPECT_EQ(WczytajAdresSerwisu(folder.Sciezka()), DomyslnyAdresSerwisu);
}

TEST(AdresSerwisu, StronaProgramowNiesieKluczeZapytania) {
  EXPECT_EQ(AdresStronyProgramow("http://127.0.0.1:5000/"),
            "http://127.0.0.1:5000/programy/?rodz=za_revo&typ=none&dla=all");
}

// An address given by the service (the archive, a redirect) may carry a
// query; the scheme and host rules are those of the base.
TEST(AdresSerwisu, AdresDozwolonyZZapytaniem) {
  const struct {
    const char* adres;
    bool dozwolony;
  } przypadki[] = {
      {"https://przyklad.pl/sud.cab", true},
      {"https://przyklad.pl/pobierz?plik=sud.cab", true},
      {"http://127.0.0.1:8080/sud.cab", true},
      {"http://localhost/sud.cab", true},
      {"http://przyklad.pl/sud.cab", false},
      {"http://192.168.1.1/sud.cab", false},
      {"https://a:b@przyklad.pl/sud.cab", false},
      {"file:///tmp/sud.cab", false},
      {"sud.cab", false},
      {"", false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.adres);
    EXPECT_EQ(AdresDozwolony(p.adres), p.dozwolony);
  }
}

TEST(AdresSerwisu, AdresyUslugWKolejnosciKluczy) {
  EXPECT_EQ(AdresZapytaniaAktualizacji("https://s.pl/", "1.0.3.0"),
            "https://s.pl/usage/komunikacja/zr-online/?wer=1.0.3.0&rodz=VORUDA_VUDI&typ=VORUDA_VUDI&task=3");
  EXPECT_EQ(AdresZapytaniaAktualizacji("https://s.pl/", ""),
            "https://s.pl/usage/komunikacja/zr-online/?wer=&rodz=VORUDA_VUDI&typ=VORUDA_VUDI&task=3");
  EXPECT_EQ(AdresZapytaniaWiadomosci("https://s.pl/"), "https://s.pl/usage/komunikacja/zr1/?rodz=za_revo&typ=none&dla=all");
  EXPECT_EQ(AdresStronyWiadomosci("https://s.pl/"), "https://s.pl/komunikaty/clean/?prog=za_revo");
}
