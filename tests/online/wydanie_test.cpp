// The release tool's library: keys kept for their owner only, and the
// update archive of a program folder as the game unpacks it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "archiwa_testowe.h"
#include "folder_tymczasowy.h"
#include "klucze.h"
#include "formaty/archiwum_zip.h"
#include "odpowiedz.h"
#include "online/odpowiedz_aktualizacji.h"
#include "online/podpis.h"
#include "online/siec.h"
#include "pakowanie.h"

using namespace tarsel;
namespace fs = std::filesystem;

TEST(Wydanie, KluczPrywatnyTylkoDlaWlasciciela) {
  FolderTymczasowy folder;
  const fs::path plik = folder.Sciezka() / "konfiguracja" / "klucz_podpisu";
  const auto para = wydanie::NowaPara();
  ASSERT_EQ(wydanie::ZapiszKluczPrywatny(plik, para.prywatny), QString());
  struct stat st {};
  ASSERT_EQ(::stat(plik.c_str(), &st), 0);
  // Masking with 0777 keeps only the permission bits: the key file must be readable and writable
  // by its owner alone, and the folder created for it open to the owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(plik.parent_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // A second save to the same path with a fresh pair must return an error text, and the read below
  // still yields the first pair's key.
  EXPECT_NE(wydanie::ZapiszKluczPrywatny(plik, wydanie::NowaPara().prywatny), QString()) << "never overwritten";
  const auto wczytany = wydanie::WczytajKluczPrywatny(plik);
  ASSERT_TRUE(wczytany);
  EXPECT_EQ(*wczytany, para.prywatny);
  EXPECT_EQ(wydanie::KluczPubliczny(*wczytany), para.publiczny);
  const QByteArray dane = "archiwum";
  EXPECT_TRUE(PodpisPoprawny(dane, wydanie::Podpisz(dane, *wczytany), para.publiczny));
}

TEST(Wydanie, ArchiwumFolderuGryPrzechodziSprawdzenie) {
  FolderTymczasowy folder;
  folder.Zapisz("gra/tarsel-sudoku", "program");
  fs::permissions(folder.Sciezka() / "gra/tarsel-sudoku", fs::perms(0755));
  folder.Zapisz("gra/Plansza/plansza1.xml", "plansza");
  fs::create_directories(folder.Sciezka() / "gra/Pusty");
  folder.Zapisz("gra/sud.cab", "poprzednie archiwum");
  folder.Zapisz("gra/tarsel-sudoku_bcp", "kopia");
  // The earlier archive, the program's backup and a leftover work folder are all present here, yet
  // none of them appears in the unpacked image below.
  folder.Zapisz("gra/.aktualizacja-abc/x", "resztki");
  const fs::path a = folder.Sciezka() / "a.zip", b = folder.Sciezka() / "b.zip";
  ASSERT_EQ(wydanie::SpakujFolder(folder.Sciezka() / "gra", a), QString());
  ASSERT_EQ(wydanie::SpakujFolder(folder.Sciezka() / "gra", b), QString());
  const QByteArray dane = CzytajPlik(a);
  // Packing the same folder twice must give byte-identical archives, so the result does not depend
  // on when it was packed.
  EXPECT_EQ(dane, CzytajPlik(b)) << "the same folder packs to the same bytes";
  const auto archiwum = ArchiwumZip::Otworz(dane);
  ASSERT_TRUE(archiwum);
  // The archive is checked with the program's name, a list holding sud.cab, the work folder's name
  // and a limit of 1 << 20 (1048576), and must pass.
  const auto wpisy = archiwum->Sprawdz({"tarsel-sudoku", {"sud.cab"}, ".aktualizacja", 1 << 20});
  ASSERT_TRUE(wpisy);
  FolderTymczasowy cel;
  ASSERT_TRUE(archiwum->Rozpakuj(*wpisy, cel.Sciezka(), {}));
  // The program keeps its 755 mode, the board file gets 644, and the empty folder survives as an
  // entry of its own.
  const std::map<std::string, std::string> oczekiwany{{"tarsel-sudoku", "755:program"},
                                                      {"Plansza", "d"},
                                                      {"Plansza/plansza1.xml", "644:plansza"},
                                                      {"Pusty", "d"}};
  EXPECT_EQ(ObrazFolderu(cel.Sciezka()), oczekiwany);
}

TEST(Wydanie, LinkNieWchodziDoArchiwum) {
  FolderTymczasowy folder;
  folder.Zapisz("gra/tarsel-sudoku", "program");
  fs::create_symlink("/etc/passwd", folder.Sciezka() / "gra/haslo");
  // A symbolic link anywhere in the folder makes packing return an error text instead of storing
  // the link.
  EXPECT_NE(wydanie::SpakujFolder(folder.Sciezka() / "gra", folder.Sciezka() / "a.zip"), QString());
}

// What the release tool answers is an offer the game takes: the manifest
// describes the archive to the byte, issued to the second.
TEST(Wydanie, OdpowiedzNarzedziaToOfertaGry) {
  const QByteArray archiwum = ZrobArchiwum({{"tarsel-sudoku", std::string(3000, 'p'), 0100755}}, true);
  // The 789 milliseconds must be dropped: the manifest's issue time is whole seconds.
  const QDateTime teraz(QDate(2026, 12, 15), QTime(10, 41, 34, 789), Qt::UTC);
  const auto manifest = wydanie::ManifestArchiwum(archiwum, "1.0.4.0", teraz);
  EXPECT_EQ(manifest.wydano, QDateTime(QDate(2026, 12, 15), QTime(10, 41, 34), Qt::UTC));
  const QByteArray odpowiedz = wydanie::OdpowiedzAktualizacji(manifest, "https://s.pl/sud.cab", Klucze().prywatny);
  // The size is counted in 1024-byte blocks rounded up; for example a 1500-byte archive gives
  // (1500 + 1023) / 1024 = 2.
  const qint64 bloki = (archiwum.size() + 1023) / 1024;
  ASSERT_NE(archiwum.size() % 1024, 0) << "a last block short of 1024 bytes counts whole";
  EXPECT_TRUE(odpowiedz.startsWith("wersja=1.0.4.0&adres_url=https://s.pl/sud.cab&rozmiar=" + QByteArray::number(bloki) +
                                   "&manifest="));
  const auto oferta = Oferta(CzytajOdpowiedzAktualizacji(TekstOdpowiedzi(odpowiedz)),
                             {"1.0.3.0", true, Klucze().publiczny, QDate(2026, 12, 15)});
  ASSERT_TRUE(oferta);
  EXPECT_EQ(oferta->RozmiarPliku, bloki);
  EXPECT_EQ(TekstManifestu(oferta->manifest), TekstManifestu(manifest));
  EXPECT_TRUE(ZgodneZManifestem(archiwum, oferta->manifest));
  // The same answer checked against a release date one day after the issue day must yield no
  // offer.
  EXPECT_FALSE(Oferta(CzytajOdpowiedzAktualizacji(TekstOdpowiedzi(odpowiedz)),
                      {"1.0.3.0", true, Klucze().publiczny, QDate(2026, 12, 16)}))
      << "issued the day before the running version's release";
}
