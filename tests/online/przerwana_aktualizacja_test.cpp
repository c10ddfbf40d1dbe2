// The update killed (SIGKILL) right after each of its steps, in a process of
// its own against the reference service of this test: the next start must
// leave exactly one whole version, the old or the new one, every file of it
// as it should be, and nothing else; and tell the player once.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstring>

#include "archiwa_testowe.h"
#include "game/teksty.h"
#include "online/naprawa_aktualizacji.h"
#include "rozmowa_nagrywajaca.h"
#include "wydanie_testowe.h"

extern char** environ;

using namespace tarsel;
namespace fs = std::filesystem;

namespace {

struct Zakonczenie {
  int status = 0;
  std::string wyjscie;  // what it printed: the messages it showed
};

// Runs the update program with args, killed after the step zabijPo, while
// this process's event loop serves its requests.
Zakonczenie UruchomAktualizacje(const std::vector<std::string>& args, const std::string& zabijPo) {
  std::vector<std::string> srodowisko;
  for (char** e = environ; *e != nullptr; ++e)
    if (std::strncmp(*e, "TARSEL_ZABIJ_PO=", 16) != 0) srodowisko.emplace_back(*e);
  srodowisko.push_back("TARSEL_ZABIJ_PO=" + zabijPo);
  std::vector<char*> env, argv{const_cast<char*>(TARSEL_AKTUALIZACJA_DO_ZABICIA)};
  for (auto& e : srodowisko) env.push_back(e.data());
  env.push_back(nullptr);
  std::vector<std::string> kopie = args;
  for (auto& a : kopie) argv.push_back(a.data());
  argv.push_back(nullptr);

  int rura[2];
  if (pipe2(rura, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("pipe2");
  posix_spawn_file_actions_t akcje;
  posix_spawn_file_actions_init(&akcje);
  posix_spawn_file_actions_adddup2(&akcje, rura[1], STDOUT_FILENO);
  pid_t pid = 0;
  const int blad = posix_spawn(&pid, TARSEL_AKTUALIZACJA_DO_ZABICIA, &akcje, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&akcje);
  close(rura[1]);
  if (blad != 0) throw std::runtime_error("posix_spawn");

  Zakonczenie z;
  QElapsedTimer zegar;
  zegar.start();
  const auto czytaj = [&] {
    char bufor[4096];
    for (ssize_t n; (n = read(rura[0], bufor, sizeof bufor)) > 0;) z.wyjscie.append(bufor, static_cast<size_t>(n));
  };
  while (waitpid(pid, &z.status, WNOHANG) == 0) {
    if (zegar.elapsed() > 60000) {
      kill(pid, SIGKILL);
      waitpid(pid, &z.status, 0);
      ADD_FAILURE() << "the update program hung";
      break;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    czytaj();
    usleep(2000);
  }
  czytaj();
  close(rura[0]);
  return z;
}

bool Zabity(int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }

// A start of the game in the folder; the old program's start after it when
// the first undid the update under the new one.
std::vector<RozmowaNagrywajaca::Komunikat> NastepnyStart(const fs::path& gra) {
  RozmowaNagrywajaca rozmowa;
  auto wynik = NaprawAktualizacje(gra, "tarsel-sudoku");
  ZakonczAktualizacje(wynik, gra, "tarsel-sudoku", rozmowa);
  if (wynik == PoprzedniaAktualizacja::UruchomPoprzednia) {
    wynik = NaprawAktualizacje(gra, "tarsel-sudoku");
    ZakonczAktualizacje(wynik, gra, "tarsel-sudoku", rozmowa);
  }
  return rozmowa.komunikaty;
}

struct Przypadek {
  const char* krok;         // the update is killed after it
  const char* krokNaprawy;  // then the next start is killed after this one
  bool nowa;                // the version that stands after the start that follows
  std::string_view komunikat;  // what that start says ("" nothing)
};

// Each case in a copy of the old version's folder.
void Sprawdz(const std::vector<Przypadek>& przypadki) {
  StanowiskoAktualizacji s;
  s.WystawPodpisane(s.NowaWersja());
  for (const auto& p : przypadki) {
    SCOPED_TRACE(testing::Message() << p.krok << (p.krokNaprawy ? std::string(" / ") + p.krokNaprawy : ""));
    FolderTymczasowy miejsce{FolderWPamieci()};
    const fs::path gra = miejsce.Sciezka() / "gra";
    fs::copy(s.gra, gra, fs::copy_options::recursive);
    const Zakonczenie aktualizacja = UruchomAktualizacje(
        {"aktualizuj", s.serwis.Adres().toStdString(), gra.string(), Klucze().publiczny.toBase64().toStdString()},
        p.krok);
    ASSERT_TRUE(Zabity(aktualizacja.status)) << "status " << aktualizacja.status << ", said: " << aktualizacja.wyjscie;
    if (p.krokNaprawy) {
      const Zakonczenie naprawa = UruchomAktualizacje({"napraw", gra.string()}, p.krokNaprawy);
      ASSERT_TRUE(Zabity(naprawa.status)) << "status " << naprawa.status << ", said: " << naprawa.wyjscie;
    }
    const auto stojaca = p.nowa ? StanowiskoAktualizacji::Nowa() : StanowiskoAktualizacji::Stara();
    const auto komunikaty = NastepnyStart(gra);
    EXPECT_EQ(ObrazFolderu(gra), stojaca);
    if (p.komunikat.empty())
      EXPECT_TRUE(komunikaty.empty());
    else
      EXPECT_EQ(komunikaty, (std::vector<RozmowaNagrywajaca::Komunikat>{
                                {std::string(p.komunikat), p.nowa ? ZnakSukces : ZnakBrak}}));
    EXPECT_TRUE(NastepnyStart(gra).empty()) << "told once";
    EXPECT_EQ(ObrazFolderu(gra), stojaca);
  }
}

constexpr std::string_view Wycofana = teksty::AktualizacjaWycofana, Dokonczona = teksty::AktualizacjaDokonczona;

}  // namespace

TEST(PrzerwanaAktualizacja, PoKazdymKrokuAktualizacji) {
  Sprawdz({
      {"pobieranie", nullptr, false, ""},     // the first block of the download written
      {"pobrane", nullptr, false, ""},        // the whole archive as sud.cab
      {"sprawdzone", nullptr, false, ""},     // its size, hash and entries checked
      {"rozpakowane", nullptr, false, ""},    // unpacked into the work folder
      {"kopia", nullptr, false, ""},          // the program's backup made
      {"plan", nullptr, false, Wycofana},     // the journal on disk
      {"foldery", nullptr, false, Wycofana},  // the new folders made
      {"przeniesienie-1", nullptr, false, Wycofana},
      {"przeniesienie-2", nullptr, false, Wycofana},
      {"przeniesienie-3", nullptr, false, Wycofana},
      {"przeniesienie-4", nullptr, false, Wycofana},
      {"przeniesienie-5", nullptr, true, Dokonczona},  // the program: the new version stands
      {"zainstalowana", nullptr, true, Dokonczona},    // sud.cab removed
      {"uruchomiona", nullptr, true, Dokonczona},      // the new program started, not yet confirmed
  });
}

// The undoing cut short in turn, by the next start or by the old program
// itself; and a new version's first start that dies before it is up.
TEST(PrzerwanaAktualizacja, PoKazdymKrokuWycofania) {
  Sprawdz({
      {"przeniesienie-3", "wycofanie-1", false, Wycofana},
      {"przeniesienie-3", "wycofanie-3", false, Wycofana},
      {"przeniesienie-4", "wycofanie-5", false, Wycofana},
      // The new program never confirmed: the old one undoes it, and is killed.
      {"wycofanie-2", nullptr, false, Wycofana},
      // The start after it undoes the update and hands over to the old program.
      {"przeniesienie-5", "proba", false, Wycofana},
  });
}
