/*
 * Drives the installer wizard, TfrmInstalator, through its named child widgets and checks what it
 * shows, asks, writes and starts, plus the helpers it relies on: folder writability, disk-space
 * arithmetic, window placement, the single-copy lock and accessible names. The Kreator fixture
 * builds the wizard over a DomTestowy test home with two fakes, shows it, and each test clicks
 * buttons in order; the screens seen are 1 welcome, 2 licence, 3 options, 5 summary, 6 installing
 * and 7 finish. Message answers are queued in okna.odpowiedzi and taken in order, while every
 * message and program start is recorded for later checks.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include "instalacja.h"
#include "jedna_kopia.h"
#include "okno_instalatora.h"
#include "polozenie_okna.h"
#include "przycisk_obrazu.h"
#include "sciezki.h"
#include "zip_testowy.h"

namespace fs = std::filesystem;
#include "miejsce_na_dysku.h"

using namespace instalator;

namespace {

// Fake message and folder dialogs: each message is recorded, then answered from the queue, so a
// test sets the answers before the click that causes the questions.
struct Okna : OknaInstalatora {
  std::vector<Komunikat> pokazane;
  std::vector<int> odpowiedzi;  // in turn; 2 once they run out
  QString wybranyFolder;
  // The message is stored before answering, so even the licence reminder, whose answer is ignored,
  // appears in pokazane.
  int PokazKomunikat(const Komunikat& k) override {
    pokazane.push_back(k);
    // With no queued answer the second button is chosen: in CancelAsks the second Anuluj therefore
    // closes the wizard, and the licence reminder's lone OK is unaffected.
    if (odpowiedzi.empty()) return 2;
    const int o = odpowiedzi.front();
    odpowiedzi.erase(odpowiedzi.begin());
    return o;
  }
  // Every folder dialog in these tests must be asked to append "Kalmeria"; an empty wybranyFolder
  // acts as a cancelled dialog, returning false and leaving folder unchanged.
  bool WybierzFolder(QString& folder, const WyborFolderu& w) override {
    EXPECT_EQ(w.dolacz, "Kalmeria");
    if (wybranyFolder.isEmpty()) return false;
    folder = wybranyFolder;
    return true;
  }
};

struct Uruchomienie {
  QString program;
  QStringList argumenty;
  QString folder;
};

// Fake shell: Uruchom reports success without starting anything and OtworzAdres only collects
// addresses, so tests compare the exact list of pages opened, in order.
struct Powloka_ : Powloka {
  std::vector<Uruchomienie> uruchomione;
  QStringList adresy;
  bool Uruchom(const QString& p, const QStringList& a, const QString& f) override {
    uruchomione.push_back({p, a, f});
    return true;
  }
  void OtworzAdres(const QString& a) override { adresy << a; }
};

// The fakes are declared before k, so k is destroyed first and never holds references to destroyed
// fakes.
struct Kreator : ::testing::Test {
  DomTestowy d;
  Okna okna;
  Powloka_ powloka;
  std::unique_ptr<TfrmInstalator> k;
  void SetUp() override {
    // The wizard gets the medium and folders of the test home, so everything it installs lands
    // under d.foldery and disappears with the test home.
    k = std::make_unique<TfrmInstalator>(UstawieniaInstalatora{d.nosnik, d.foldery, {}, {0, 10}, false}, okna, powloka);
    // Shown at once, because isVisible, used by Widoczny, is false for any child of a hidden
    // window.
    k->show();
  }
  template <class W = QWidget>
  W* Kontrolka(const char* nazwa) {
    W* w = k->findChild<W*>(nazwa);
    // The widget's name is printed on failure so a renamed control is easy to find.
    EXPECT_NE(w, nullptr) << nazwa;
    return w;
  }
  void Klik(const char* przycisk) { Kontrolka<QAbstractButton>(przycisk)->click(); }
  bool Widoczny(const char* nazwa) { return Kontrolka(nazwa)->isVisible(); }
  // Split on newline, so each element of the list is one line of the summary.
  QStringList Podsumowanie() { return Kontrolka<QPlainTextEdit>("memoEkran5_1")->toPlainText().split('\n'); }
  // From screen 1 to 3 with the licence accepted.
  void DoOpcji() {
    // Dalej on screen 2 advances only with the licence box ticked, hence the tick between the two
    // clicks.
    Klik("btnDalej");
    Kontrolka<QCheckBox>("cbEkran2_Lic")->setChecked(true);
    Klik("btnDalej");
    ASSERT_EQ(k->KtoryEkran(), 3);
  }
  // The game's folder under the default target: the target ends at Kalmeria and the game's own
  // folder is added below it.
  fs::path T() const { return d.foldery.baza / "Kalmeria/Tarsel SUDOKU"; }
};

}  // namespace

TEST_F(Kreator, StartsOnTheWelcomeWithTheTextsAndTheLicence) {
  EXPECT_EQ(k->KtoryEkran(), 1);
  EXPECT_EQ(k->windowTitle(), "ZR");
  EXPECT_TRUE(Widoczny("pnlKrok1"));
  EXPECT_FALSE(Widoczny("pnlKrok2"));
  EXPECT_FALSE(Widoczny("btnWstecz"));
  EXPECT_TRUE(Widoczny("btnDalej"));
  EXPECT_TRUE(Widoczny("btnAnuluj"));
  EXPECT_EQ(Kontrolka<QLabel>("lblPaginacja")->text(), "1");
  EXPECT_EQ(Kontrolka<QLabel>("lblEkran1_1")->text(), "Witamy w instalatorze gry Tarsel SUDOKU");
  EXPECT_TRUE(Kontrolka<QLabel>("lblEkran1_2")->text().contains("\n\nAby kontynuować"));
  EXPECT_TRUE(Kontrolka<QTextBrowser>("HtmlViewer1")->toPlainText().contains("Umowa licencyjna"));
  // The default target is the base folder plus Kalmeria, without the game's folder, which T()
  // adds.
  EXPECT_EQ(k->SciezkaDocelowa(), QString::fromStdString((d.foldery.baza / "Kalmeria").string()));
}

TEST_F(Kreator, TheLicenceMustBeAcceptedToGoOn) {
  Klik("btnDalej");
  ASSERT_EQ(k->KtoryEkran(), 2);
  EXPECT_FALSE(Kontrolka<QCheckBox>("cbEkran2_Lic")->isChecked());
  // Without the tick Dalej stays on screen 2 and shows one OK message instead.
  Klik("btnDalej");
  EXPECT_EQ(k->KtoryEkran(), 2);
  ASSERT_EQ(okna.pokazane.size(), 1u);
  EXPECT_EQ(okna.pokazane[0].tekst, "Aby zainstalować grę, zaakceptuj postanowienia umowy licencyjnej.");
  EXPECT_EQ(okna.pokazane[0].przyciski, QStringList{"OK"});
  Klik("btnPokazUmowe");
  // The licence is opened as the medium's index_lic.html through the shell, not inside the wizard.
  EXPECT_EQ(powloka.adresy, QStringList{QString::fromStdString((d.nosnik / "index_lic.html").string())});
  Kontrolka<QCheckBox>("cbEkran2_Lic")->click();
  Klik("btnDalej");
  EXPECT_EQ(k->KtoryEkran(), 3);
}

TEST_F(Kreator, TheWholeWayInstallsAndTheFinishStartsTheGameWithItsFolder) {
  DoOpcji();
  EXPECT_EQ(Kontrolka<QLabel>("lblEkran3_1")->text(), "Potrzebne miejsce na dysku:  1 MB");
  EXPECT_TRUE(Kontrolka<QLabel>("lblEkran3_2")->text().startsWith("Wolne miejsce na dysku:  "));
  // From the options Dalej goes straight to the summary, screen 5.
  Klik("btnDalej");
  ASSERT_EQ(k->KtoryEkran(), 5);
  EXPECT_EQ(Podsumowanie(), (QStringList{"Gra Tarsel SUDOKU", " ", "Folder gry: " + QString::fromStdString(T().string()), "Ikona na pulpicie i w menu aplikacji"}));
  Klik("btnDalej");
  // BladInstalacji is printed so a failed installation explains itself in the test log.
  ASSERT_EQ(k->KtoryEkran(), 7) << k->BladInstalacji().toStdString();
  EXPECT_FALSE(Widoczny("btnWstecz"));
  EXPECT_FALSE(Widoczny("btnAnuluj"));
  EXPECT_EQ(Kontrolka<QProgressBar>("ProgressBar1")->value(), 100);
  EXPECT_TRUE(fs::exists(T() / "tarsel-sudoku"));
  EXPECT_TRUE(fs::exists(d.foldery.pulpit / "Tarsel SUDOKU.desktop"));
  EXPECT_TRUE(fs::exists(d.foldery.aplikacje / "Tarsel SUDOKU.desktop"));
  // Dalej on the finish starts the game; the folder, with a trailing slash, is the program's
  // prefix, its only argument and its working folder.
  Klik("btnDalej");
  ASSERT_EQ(powloka.uruchomione.size(), 1u);
  const QString folder = QString::fromStdString(T().string()) + "/";
  EXPECT_EQ(powloka.uruchomione[0].program, folder + "tarsel-sudoku");
  EXPECT_EQ(powloka.uruchomione[0].argumenty, QStringList{folder});
  EXPECT_EQ(powloka.uruchomione[0].folder, folder);
  EXPECT_FALSE(k->isVisible());
}

TEST_F(Kreator, WithBothShortcutsOffTheSummaryIsOneLineAndNoShortcutIsMade) {
  DoOpcji();
  // Both shortcut boxes start ticked, so each click clears one.
  Kontrolka<QCheckBox>("cbEkran3_1")->click();
  Kontrolka<QCheckBox>("cbEkran3_2")->click();
  Klik("btnDalej");
  EXPECT_EQ(Podsumowanie(), (QStringList{"Gra Tarsel SUDOKU", " ", "Folder gry: " + QString::fromStdString(T().string())}));
  Klik("btnDalej");
  ASSERT_EQ(k->KtoryEkran(), 7);
  EXPECT_FALSE(k->SkrotNaPulpicie());
  EXPECT_FALSE(fs::exists(d.foldery.pulpit / "Tarsel SUDOKU.desktop"));
  EXPECT_FALSE(fs::exists(d.foldery.aplikacje / "Tarsel SUDOKU.desktop"));
  // zr.dat records both choices as empty values with CRLF line ends when the shortcuts are off.
  EXPECT_NE(Czytaj(T() / "zr.dat").find("start=\r\npulpit=\r\n"), std::string::npos);
  // Finishing without the start option starts nothing.
  Kontrolka<QCheckBox>("cbEkran7_1")->click();
  Klik("btnDalej");
  EXPECT_TRUE(powloka.uruchomione.empty());
  EXPECT_FALSE(k->isVisible());
}

TEST_F(Kreator, TheSummaryNamesTheOneShortcutChosen) {
  DoOpcji();
  // Clearing only cbEkran3_2 leaves the desktop line, so that box is the application-menu one.
  Kontrolka<QCheckBox>("cbEkran3_2")->click();
  Klik("btnDalej");
  EXPECT_EQ(Podsumowanie(), (QStringList{"Gra Tarsel SUDOKU", " ", "Folder gry: " + QString::fromStdString(T().string()), "Ikona na pulpicie"}));
  Klik("btnWstecz");
  // Back on the options the boxes are flipped: desktop off, menu on, and the summary names only
  // the menu.
  Kontrolka<QCheckBox>("cbEkran3_1")->click();
  Kontrolka<QCheckBox>("cbEkran3_2")->click();
  Klik("btnDalej");
  EXPECT_EQ(Podsumowanie(), (QStringList{"Gra Tarsel SUDOKU", " ", "Folder gry: " + QString::fromStdString(T().string()), "Ikona w menu aplikacji"}));
}

TEST_F(Kreator, WithoutEnoughFreeSpaceTheOptionsScreenStays) {
  // A sparse program larger than the free space of the target's disk.
  const std::uintmax_t wolne = fs::space(d.korzen).available;
  // A sparse file 10 GiB larger than the free space: the need is taken from the logical size, yet
  // the file uses almost no disk.
  fs::resize_file(d.nosnik / "control.zr_", wolne + (std::uintmax_t{10} << 30));
  DoOpcji();
  Klik("btnDalej");
  EXPECT_EQ(k->KtoryEkran(), 3);
  ASSERT_EQ(okna.pokazane.size(), 1u);
  EXPECT_EQ(okna.pokazane[0].tekst, "Na wskazanym dysku brakuje wolnego miejsca.\nZwolnij miejsce lub wybierz inny folder docelowy.");
  EXPECT_EQ(okna.pokazane[0].ikona, 2);
  // Every file in whole 4 KiB blocks (the program, the uninstall script and
  // three small files of the archive), the megabytes rounded up.
  const std::uintmax_t program = (wolne + (std::uintmax_t{10} << 30) + 4095) / 4096 * 4096;
  EXPECT_EQ(Kontrolka<QLabel>("lblEkran3_1")->text(),
            QString("Potrzebne miejsce na dysku:  %1 MB").arg((program + 4 * 4096 + 1048575) / 1048576));
}

// A folder that cannot be made is said on "Dalej" of the options screen,
// not at the end of the installation.
TEST_F(Kreator, AnUnwritableTargetIsSaidOnTheOptionsScreen) {
  // A file where the path needs a folder, so plik/Kalmeria can never be created.
  std::ofstream(d.korzen / "plik") << "a file where a folder should be";
  DoOpcji();
  okna.wybranyFolder = QString::fromStdString((d.korzen / "plik/Kalmeria").string());
  // The picker button calls WybierzFolder on the fake, which supplies wybranyFolder.
  Klik("btnFolderDocelowy");
  Klik("btnDalej");
  EXPECT_EQ(k->KtoryEkran(), 3);
  ASSERT_EQ(okna.pokazane.size(), 1u);
  EXPECT_EQ(okna.pokazane[0].tekst,
            "Wskazanego folderu nie można utworzyć albo nie można w nim zapisywać.\nWybierz inny folder docelowy.");
  // A folder that does not exist yet but can be created is accepted and the wizard reaches the
  // summary.
  okna.wybranyFolder = QString::fromStdString((d.korzen / "Gry/Kalmeria").string());
  Klik("btnFolderDocelowy");
  Klik("btnDalej");
  EXPECT_EQ(k->KtoryEkran(), 5);  // the summary
}

TEST(Sciezki, AFolderCanBeWrittenWhenTheNearestExistingPathIsAWritableFolder) {
  QTemporaryDir tmp;
  const fs::path k = tmp.path().toStdString();
  std::ofstream(k / "plik") << "x";
  // Existing writable folders and missing paths below one are writable; a file, or any path
  // through a file, is not.
  EXPECT_TRUE(MoznaZapisac(tmp.path()));
  EXPECT_TRUE(MoznaZapisac(tmp.path() + "/nowy/a/b"));
  EXPECT_FALSE(MoznaZapisac(tmp.path() + "/plik"));
  EXPECT_FALSE(MoznaZapisac(tmp.path() + "/plik/a"));
  // The superuser ignores permission bits, so the read-only case would fail there.
  if (geteuid() != 0) {  // the superuser writes everywhere
    fs::create_directories(k / "zamkniety");
    fs::permissions(k / "zamkniety", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(MoznaZapisac(tmp.path() + "/zamkniety/a"));
    // Permissions are restored so QTemporaryDir can remove the tree.
    fs::permissions(k / "zamkniety", fs::perms::owner_all);
  }
}

// The free space shown is the chosen folder's file system's, at once.
TEST_F(Kreator, TheFreeSpaceFollowsTheChosenFolder) {
  // Two paths with the same free megabytes would not show whether the label follows the chosen
  // folder.
  if (!fs::is_directory("/dev/shm") || fs::space("/dev/shm").available / 1048576 == fs::space(d.korzen).available / 1048576)
    GTEST_SKIP() << "no second file system here";
  DoOpcji();
  // The label ends in "N MB", so the second-to-last word is the number.
  const auto WolneMB = [&] { return Kontrolka<QLabel>("lblEkran3_2")->text().section(' ', -2, -2).toLongLong(); };
  // A tolerance of 2 MB absorbs changes of free space between the two readings.
  EXPECT_NEAR(WolneMB(), fs::space(d.korzen).available / 1048576, 2);
  // The folder does not exist, so the free space must come from the file system that would hold
  // it.
  okna.wybranyFolder = "/dev/shm/tarsel-test-nieistniejacy/Kalmeria";
  Klik("btnFolderDocelowy");
  EXPECT_NEAR(WolneMB(), fs::space("/dev/shm").available / 1048576, 2);
}

// The need is compared in bytes with a margin: 28 MB free does not take a
// 28.8 MB installation, whatever the whole megabytes say.
TEST(MiejsceNaDysku, TheNeedWithItsMarginAgainstTheFreeBytes) {
  constexpr std::int64_t MB = 1048576;
  const struct {
    std::int64_t potrzebne, wolne;
    bool wystarczy;
  } przypadki[] = {
      {28 * MB + 8 * MB / 10, 28 * MB, false},
      {10 * MB, 10 * MB + ZapasMiejsca, true},
      {10 * MB, 10 * MB + ZapasMiejsca - 1, false},
      {0, ZapasMiejsca, true},
  };
  // The need plus ZapasMiejsca is compared with the free bytes: exactly equal passes and one byte
  // less fails, while 28.8 MB never fits in 28 MB.
  for (const auto& p : przypadki)
    EXPECT_EQ(MiejscaWystarczy({p.potrzebne, p.wolne}), p.wystarczy) << p.potrzebne << " of " << p.wolne;
  // The need rounds up: one byte over 28 MB shows as 29.
  EXPECT_EQ(PotrzebneMB({28 * MB + 1, 0}), 29);
  // Free space rounds down: one byte short of 29 MB shows as 28.
  EXPECT_EQ(WolneMB({0, 29 * MB - 1}), 28);
}

TEST_F(Kreator, ANotEmptyGameFolderIsAskedAboutAndItsFirstButtonStays) {
  fs::create_directories(T());
  std::ofstream(T() / "stary.txt") << "x";
  DoOpcji();
  // Answer 1, "Wybierz inny", keeps the options screen; answer 2 later installs here and moves on.
  okna.odpowiedzi = {1};
  Klik("btnDalej");
  EXPECT_EQ(k->KtoryEkran(), 3);
  ASSERT_EQ(okna.pokazane.size(), 1u);
  EXPECT_EQ(okna.pokazane[0].tekst, "Wskazany folder gry nie jest pusty.\nCzy wybrać inny folder?");
  EXPECT_EQ(okna.pokazane[0].przyciski, (QStringList{"Wybierz inny", "Instaluj tutaj"}));
  EXPECT_EQ(okna.pokazane[0].ikona, 2);
  okna.odpowiedzi = {2};
  Klik("btnDalej");
  EXPECT_EQ(k->KtoryEkran(), 5);
}

// Back from the summary skips to the options, and on screen 1 a click of the hidden Back button
// leaves the screen at 1.
TEST_F(Kreator, BackWalksTheScreensDownAndNextUpAgain) {
  DoOpcji();
  Klik("btnDalej");
  ASSERT_EQ(k->KtoryEkran(), 5);
  Klik("btnWstecz");
  EXPECT_EQ(k->KtoryEkran(), 3);
  EXPECT_TRUE(Widoczny("pnlKrok3"));
  Klik("btnDalej");
  EXPECT_EQ(k->KtoryEkran(), 5);
  EXPECT_EQ(Kontrolka<QLabel>("lblPaginacja")->text(), "5");
  for (int ekran : {3, 2, 1, 1}) {
    Klik("btnWstecz");
    EXPECT_EQ(k->KtoryEkran(), ekran);
  }
}

// The labels are read from lang_su.ini again on each change of screen, so the edit shows only
// after Dalej, with <BR> turned into a line break.
TEST_F(Kreator, TheTextsAreReadAgainAtEveryChangeOfScreen) {
  std::string jezyk = Czytaj(d.nosnik / "lang_su.ini");
  const std::string stary = "cbEkran2_Lic=Akceptuję postanowienia umowy licencyjnej";
  jezyk.replace(jezyk.find(stary), stary.size(), "cbEkran2_Lic=Zgoda<BR>pełna");
  // Written in binary so the rest of the file keeps its bytes and line ends.
  std::ofstream(d.nosnik / "lang_su.ini", std::ios::binary) << jezyk;
  EXPECT_EQ(Kontrolka<QCheckBox>("cbEkran2_Lic")->text(), "Akceptuję postanowienia umowy licencyjnej");
  Klik("btnDalej");
  EXPECT_EQ(Kontrolka<QCheckBox>("cbEkran2_Lic")->text(), "Zgoda\npełna");
}

// The chosen folder replaces the default target and the game's folder is made below it.
TEST_F(Kreator, AChosenFolderBecomesTheTarget) {
  DoOpcji();
  okna.wybranyFolder = QString::fromStdString((d.korzen / "Gry/Kalmeria").string());
  Klik("btnFolderDocelowy");
  EXPECT_EQ(k->SciezkaDocelowa(), okna.wybranyFolder);
  Klik("btnDalej");
  Klik("btnDalej");
  ASSERT_EQ(k->KtoryEkran(), 7);
  EXPECT_TRUE(fs::exists(d.korzen / "Gry/Kalmeria/Tarsel SUDOKU/zr.dat"));
}

TEST_F(Kreator, CancelAsksAndItsFirstButtonKeepsTheWizard) {
  // The first Anuluj is answered 1 and keeps the wizard; the second gets the default 2 and closes
  // it, with nothing installed.
  okna.odpowiedzi = {1};
  Klik("btnAnuluj");
  EXPECT_TRUE(k->isVisible());
  EXPECT_EQ(okna.pokazane.back().tekst, "Czy na pewno przerwać instalację gry Tarsel SUDOKU?");
  Klik("btnAnuluj");
  EXPECT_FALSE(k->isVisible());
  EXPECT_TRUE(powloka.uruchomione.empty());
  EXPECT_FALSE(fs::exists(d.foldery.baza));
}

// A failed installation takes back what it made, says so with its error,
// and the wizard goes back to the options, from where it can go again.
TEST_F(Kreator, AFailedInstallationIsTakenBackAndTheWizardReturnsToTheOptions) {
  // An archive entry climbing above the target makes the installation fail before it finishes.
  ZrobZip(d.nosnik / "su.cab", {{"../poza", "x"}});
  DoOpcji();
  Klik("btnDalej");
  Klik("btnDalej");
  EXPECT_EQ(k->KtoryEkran(), 3);
  // Icon 3 marks the error message, which quotes the offending entry.
  EXPECT_EQ(okna.pokazane.back().ikona, 3);
  EXPECT_TRUE(okna.pokazane.back().tekst.contains("../poza"));
  EXPECT_TRUE(okna.pokazane.back().tekst.endsWith("\n\nPliki i foldery utworzone podczas tej instalacji zostały usunięte."
                                                   "\nWybierz inny folder docelowy albo spróbuj ponownie."))
      << okna.pokazane.back().tekst.toStdString();
  EXPECT_FALSE(fs::exists(d.foldery.baza));
  // After the failure the wizard is usable again: Dalej enabled and Back shown on the options
  // screen.
  EXPECT_TRUE(Kontrolka("btnDalej")->isEnabled());
  EXPECT_TRUE(Widoczny("btnWstecz"));
  // A valid archive replaces the bad one and the same wizard installs on the second try.
  ZrobZip(d.nosnik / "su.cab", {{"Plansza/plansza1.xml", "<SUDOKU/>"}});
  Klik("btnDalej");
  Klik("btnDalej");
  EXPECT_EQ(k->KtoryEkran(), 7);
  EXPECT_TRUE(fs::exists(T() / "Plansza/plansza1.xml"));
}

// "Tak, przerwij" while the files are unpacked: the installation stops at
// the next file, takes back everything it made, says so and the wizard ends.
TEST_F(Kreator, StoppingDuringTheInstallationTakesBackWhatItMadeAndEnds) {
  std::vector<WpisZip> wpisy;
  // Forty small entries give the progress bar many steps, so the stop lands in the middle.
  for (int i = 0; i < 40; ++i) wpisy.push_back({"Dane/" + std::to_string(i), std::string(100, 'd')});
  ZrobZip(d.nosnik / "su.cab", wpisy);
  DoOpcji();
  Klik("btnDalej");
  ASSERT_EQ(k->KtoryEkran(), 5);
  // Answer 2 confirms the stop question.
  okna.odpowiedzi = {2};
  int pasekPrzyPytaniu = -1;
  QTimer zegar;
  // The zero-interval timer runs during the installation, which keeps handling events; once screen
  // 6 shows at least half progress it stops itself and clicks Anuluj.
  zegar.callOnTimeout([&] {
    const int pasek = Kontrolka<QProgressBar>("ProgressBar1")->value();
    if (k->KtoryEkran() != 6 || pasek < 50) return;
    zegar.stop();
    pasekPrzyPytaniu = pasek;
    Klik("btnAnuluj");
  });
  zegar.start(0);
  // This click returns only when the installation has ended, so the timer has fired inside it.
  Klik("btnDalej");
  ASSERT_GE(pasekPrzyPytaniu, 50);
  // The bar must not move after the question: no file is unpacked after the answer.
  EXPECT_EQ(Kontrolka<QProgressBar>("ProgressBar1")->value(), pasekPrzyPytaniu) << "not one file more";
  ASSERT_EQ(okna.pokazane.size(), 2u);
  EXPECT_EQ(okna.pokazane[0].tekst, "Czy na pewno przerwać instalację gry Tarsel SUDOKU?");
  EXPECT_EQ(okna.pokazane[1].tekst, "Instalacja została przerwana.\nPliki i foldery utworzone przez instalator zostały usunięte.");
  EXPECT_FALSE(k->isVisible());
  EXPECT_FALSE(fs::exists(d.foldery.baza));
  // The application-menu folder made by the installation is removed too.
  EXPECT_FALSE(fs::exists(d.foldery.aplikacje));
  EXPECT_TRUE(powloka.uruchomione.empty());
}

// On the last screen there is nothing to stop: the close picture finishes
// as Zakończ does, without the question.
TEST_F(Kreator, OnTheLastScreenTheClosePictureFinishesWithoutAsking) {
  DoOpcji();
  Klik("btnDalej");
  Klik("btnDalej");
  ASSERT_EQ(k->KtoryEkran(), 7);
  // The close picture on screen 7 finishes like Dalej there: no question, and the game starts.
  Klik("imgZamknij");
  EXPECT_TRUE(okna.pokazane.empty());
  EXPECT_FALSE(k->isVisible());
  EXPECT_EQ(powloka.uruchomione.size(), 1u);
  EXPECT_TRUE(fs::exists(T() / "zr.dat"));
}

// Return presses the focused button, or Dalej when the focus is elsewhere
// (a check box, the licence); Escape asks as Anuluj does.
TEST_F(Kreator, ReturnGoesOnAndEscapeAsksToStop) {
  // Return with no focused button acts as Dalej.
  QTest::keyClick(k.get(), Qt::Key_Return);
  ASSERT_EQ(k->KtoryEkran(), 2);
  // Return in the licence viewer also means Dalej, which is refused without the tick.
  QTest::keyClick(Kontrolka("HtmlViewer1"), Qt::Key_Return);
  EXPECT_EQ(k->KtoryEkran(), 2);
  ASSERT_EQ(okna.pokazane.size(), 1u);
  EXPECT_EQ(okna.pokazane[0].tekst, "Aby zainstalować grę, zaakceptuj postanowienia umowy licencyjnej.");
  auto* licencja = Kontrolka<QCheckBox>("cbEkran2_Lic");
  licencja->setFocus();
  QTest::keyClick(licencja, Qt::Key_Space);
  EXPECT_TRUE(licencja->isChecked());
  QTest::keyClick(licencja, Qt::Key_Return);
  ASSERT_EQ(k->KtoryEkran(), 3);
  QWidget* wstecz = Kontrolka("btnWstecz");
  wstecz->setFocus();
  // A focused Back button takes Return itself instead of Dalej.
  QTest::keyClick(wstecz, Qt::Key_Return);
  EXPECT_EQ(k->KtoryEkran(), 2);
  okna.odpowiedzi = {1};
  // Escape asks the same stop question; answer 1 keeps the wizard and the second Escape, answered
  // 2, closes it.
  QTest::keyClick(k.get(), Qt::Key_Escape);
  EXPECT_EQ(okna.pokazane.back().tekst, "Czy na pewno przerwać instalację gry Tarsel SUDOKU?");
  EXPECT_TRUE(k->isVisible());
  QTest::keyClick(k.get(), Qt::Key_Escape);
  EXPECT_FALSE(k->isVisible());
}

TEST_F(Kreator, TheButtonWithTheKeyboardsFocusIsFramed) {
  // Focus goes only to widgets of the active window, so the test waits for activation.
  k->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(k.get()));
  auto* dalej = Kontrolka<PrzyciskObrazu>("btnDalej");
  Kontrolka("btnAnuluj")->setFocus(Qt::TabFocusReason);
  ASSERT_FALSE(dalej->hasFocus());
  const QImage bez = dalej->grab().toImage();
  dalej->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(dalej->hasFocus());
  const QImage z = dalej->grab().toImage();
  // With focus, the pixels one in from the left and top edges are the focus colour; without it,
  // they are not.
  EXPECT_EQ(z.pixelColor(1, z.height() / 2), KolorFokusu);
  EXPECT_EQ(z.pixelColor(z.width() / 2, 1), KolorFokusu);
  EXPECT_NE(bez.pixelColor(1, bez.height() / 2), KolorFokusu);
}

// On a 1280 × 600 screen the window is scaled to the screen's height: every
// button is inside it at its scaled place, the texts are smaller, and the
// background's areas answer where they are drawn.
TEST(KreatorNaMalymEkranie, EveryButtonIsInsideTheScaledWindow) {
  DomTestowy d;
  Okna okna;
  Powloka_ powloka;
  // On 1280 × 600 the window is scaled by 600/700; as in PolozenieOkna, 994 × 700 becomes 852 ×
  // 600.
  const UkladOkna u = UlozOkno(QRect(0, 0, 1280, 600), RozmiarOkna);
  TfrmInstalator k(UstawieniaInstalatora{d.nosnik, d.foldery, {}, {0, 10}, false, u.skala}, okna, powloka);
  k.show();
  EXPECT_EQ(k.size(), QSize(852, 600));
  for (const char* nazwa : {"btnAnuluj", "btnWstecz", "btnDalej", "imgZamknij", "imgMinimalizuj", "pnlKrok1", "lblPaginacja"})
    EXPECT_TRUE(k.rect().contains(k.findChild<QWidget*>(nazwa)->geometry())) << nazwa;
  EXPECT_EQ(k.findChild<QWidget*>("btnDalej")->geometry(), QRect(640, 543, 71, 25));
  EXPECT_LT(k.findChild<QLabel*>("lblEkran1_2")->font().pointSizeF(), QApplication::font().pointSizeF());
  // Clicks use scaled points: 405 and 200 divided by 600/700 give about 472 and 233 of the design.
  QTest::mouseClick(&k, Qt::LeftButton, {}, QPoint(405, 200));  // (472, 233) of the design: outside the brand's area
  QTest::mouseClick(&k, Qt::LeftButton, {}, QPoint(350, 195));  // (408, 227): inside it
  EXPECT_EQ(powloka.adresy, QStringList{AdresMarki});
  // Return still reaches Dalej in the scaled window.
  QTest::keyClick(&k, Qt::Key_Return);
  EXPECT_EQ(k.KtoryEkran(), 2);
}

TEST_F(Kreator, TheBackgroundOpensTheBrandAndProductPages) {
  // Two background areas open the brand page and the product page.
  QTest::mouseClick(k.get(), Qt::LeftButton, {}, QPoint(200, 150));
  QTest::mouseClick(k.get(), Qt::LeftButton, {}, QPoint(300, 650));
  Klik("btnSeria");
  Klik("btnProdukt2");
  // The series button opens the product page too; each product button opens its own page.
  EXPECT_EQ(powloka.adresy, (QStringList{AdresMarki, AdresProduktu, AdresProduktu, "https://tarsel-sudoku.pl/gry/nonogramy/"}));
}

TEST_F(Kreator, AProductUnderTheMouseShowsItsDescriptionOverTheScreen) {
  QWidget* produkt = Kontrolka("btnProdukt3");
  EXPECT_FALSE(Widoczny("pnlOpis"));
  QEnterEvent wejscie(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  // Entering a product shows its description over the screen; leaving hides it and screen 1 shows
  // again.
  QCoreApplication::sendEvent(produkt, &wejscie);
  EXPECT_TRUE(Widoczny("pnlOpis"));
  EXPECT_TRUE(Kontrolka<QTextBrowser>("pnlOpis")->toPlainText().startsWith("Tarsel KRZYŻÓWKI"));
  QEvent wyjscie(QEvent::Leave);
  QCoreApplication::sendEvent(produkt, &wyjscie);
  EXPECT_FALSE(Widoczny("pnlOpis"));
  EXPECT_TRUE(Widoczny("pnlKrok1"));
}

TEST(PolozenieOkna, TheWindowFitsTheAvailableAreaScaledDownWhereItMust) {
  const QSize okno(994, 700);
  const struct {
    QRect dostepny;
    QRect polozenie;
  } przypadki[] = {
      {{0, 0, 2560, 1024}, {143, 162, 994, 700}},  // two screens: the left half
      {{0, 0, 1920, 1080}, {463, 190, 994, 700}},  // centred
      {{0, 0, 1280, 1024}, {143, 162, 994, 700}},
      {{0, 0, 1024, 768}, {0, 0, 994, 700}},       // not wider than 1024: the corner
      // Lower than the window: scaled to the height, centred as it no
      // longer fits the left half.
      {{0, 0, 1280, 600}, {214, 0, 852, 600}},
      {{0, 27, 1280, 573}, {233, 27, 814, 573}},   // below a panel
      {{60, 0, 740, 480}, {60, 0, 682, 480}},      // beside a panel, at its corner
  };
  // Worked cases: 1920 × 1080 centres at (1920 − 994) / 2 = 463, (1080 − 700) / 2 = 190; below a
  // panel 994 × 573/700 ≈ 814 wide, centred at 27 + 0 and x (1280 − 814) / 2 = 233.
  for (const auto& p : przypadki) {
    const UkladOkna u = UlozOkno(p.dostepny, okno);
    EXPECT_EQ(u.okno, p.polozenie) << p.dostepny.width() << "x" << p.dostepny.height();
    EXPECT_TRUE(p.dostepny.contains(u.okno));
    EXPECT_LE(u.skala, 1.0);
  }
}

TEST(JednaKopia, ASecondCopyOfTheSameFolderIsRefused) {
  QTemporaryDir blokady;
  // The lock is keyed by the installer's folder inside the given lock folder.
  auto pierwsza = std::make_unique<JednaKopia>("/media/cd/instalator", blokady.path());
  ASSERT_TRUE(pierwsza->Zajmij());
  EXPECT_FALSE(JednaKopia("/media/cd/instalator", blokady.path()).Zajmij());
  EXPECT_TRUE(JednaKopia("/media/cd/inny", blokady.path()).Zajmij());
  EXPECT_TRUE(QDir(blokady.path()).exists(JednaKopia::NazwaBlokady("/media/cd/instalator")));
  // Destroying the first copy releases its lock, so a new copy may take it.
  pierwsza.reset();
  EXPECT_TRUE(JednaKopia("/media/cd/instalator", blokady.path()).Zajmij());
}

// A deep folder still makes a short name; a lock that cannot be made (the
// folder of locks is missing or a file) lets the installer run.
TEST(JednaKopia, ALongPathOrAnUnusableLockFolderDoesNotStopTheInstaller) {
  const QString gleboki = "/media/" + QString(400, 'a') + "/instalator";
  // A 400-character path still makes a lock name under 80 characters, distinct from others.
  EXPECT_LT(JednaKopia::NazwaBlokady(gleboki).size(), 80);
  EXPECT_NE(JednaKopia::NazwaBlokady(gleboki), JednaKopia::NazwaBlokady("/media/cd/instalator"));
  QTemporaryDir blokady;
  EXPECT_TRUE(JednaKopia(gleboki, blokady.path()).Zajmij());
  std::ofstream(blokady.path().toStdString() + "/plik") << "x";
  // When the lock folder is a file or missing, Zajmij still succeeds and the installer runs.
  EXPECT_TRUE(JednaKopia("/media/cd/instalator", blokady.path() + "/plik").Zajmij());
  EXPECT_TRUE(JednaKopia("/media/cd/instalator", blokady.path() + "/brak/folderu").Zajmij());
}

// A screen reader names every picture button of the wizard and says what it
// does, the products as the language file names them; the wizard, whose
// caption is a code, has a name it can say.
TEST_F(Kreator, KazdyPrzyciskObrazkowyMaNazweIOpis) {
  EXPECT_EQ(QAccessible::queryAccessibleInterface(k.get())->text(QAccessible::Name),
            QString::fromUtf8("Instalator gry Tarsel SUDOKU"));
  const QList<PrzyciskObrazu*> przyciski = k->findChildren<PrzyciskObrazu*>();
  // Two title-bar buttons, three navigation buttons, the series button and one per product.
  EXPECT_EQ(przyciski.size(), 6 + LiczbaProduktow);  // the title bar's two, three to walk, the series, the products
  for (PrzyciskObrazu* b : przyciski) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(b);
    EXPECT_FALSE(i->text(QAccessible::Name).isEmpty()) << b->objectName().toStdString();
    EXPECT_FALSE(i->text(QAccessible::Description).isEmpty()) << b->objectName().toStdString();
  }
  QAccessibleInterface* kakuro = QAccessible::queryAccessibleInterface(Kontrolka("btnProdukt1"));
  EXPECT_EQ(kakuro->text(QAccessible::Name), "Tarsel KAKURO");
  EXPECT_TRUE(kakuro->text(QAccessible::Description).startsWith(QString::fromUtf8("Krzyżówki liczbowe")));
}
