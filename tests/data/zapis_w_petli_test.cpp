// Kills a program that saves a player file in a loop at random moments: the
// file must always be one whole version, the last one saved or the one being
// saved.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include "data/zapis.h"
#include "folder_tymczasowy.h"
#include "tresc_pliku.h"
#include "wersje_pliku_graczy.h"

extern char** environ;

using namespace tarsel;
namespace fs = std::filesystem;

namespace {

constexpr int LiczbaZabic = 200;
// Programs started ahead, so that their start-up overlaps the runs before.
constexpr int Zapas = 3;

// The saving program, with its standard input and output on pipes.
class Zapisujacy {
 public:
  explicit Zapisujacy(const fs::path& plik) {
    int wejscie[2], wyjscie[2];
    if (pipe2(wejscie, O_CLOEXEC) != 0 || pipe2(wyjscie, O_CLOEXEC) != 0) throw std::runtime_error("pipe2");
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    posix_spawn_file_actions_adddup2(&akcje, wejscie[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&akcje, wyjscie[1], STDOUT_FILENO);
    const std::string sciezka = plik.string();
    char* argv[] = {const_cast<char*>(TARSEL_ZAPIS_W_PETLI), const_cast<char*>(sciezka.c_str()), nullptr};
    const int blad = posix_spawn(&pid_, TARSEL_ZAPIS_W_PETLI, &akcje, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&akcje);
    close(wejscie[0]);
    close(wyjscie[1]);
    pisz_ = wejscie[1];
    czytaj_ = wyjscie[0];
    if (blad != 0) throw std::runtime_error("posix_spawn");
  }
  ~Zapisujacy() {
    if (pid_ > 0) Zabij();
    close(pisz_);
    close(czytaj_);
  }
  Zapisujacy(const Zapisujacy&) = delete;
  Zapisujacy& operator=(const Zapisujacy&) = delete;

  // Waits until the program is ready, lets it save from version pierwsza on
  // and waits for the first version saved. False when the program ended.
  bool Zacznij(int pierwsza) {
    if (CzytajLinie() != "gotowy") return false;
    const std::string wersja = std::to_string(pierwsza) + "\n";
    if (write(pisz_, wersja.data(), wersja.size()) != static_cast<ssize_t>(wersja.size())) return false;
    return CzytajLinie() == std::to_string(pierwsza);
  }

  // Kills the program and returns how it ended (a waitpid status).
  int Zabij() {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    char bufor[4096];
    for (ssize_t n; (n = read(czytaj_, bufor, sizeof bufor)) > 0;) wyjscie_.append(bufor, static_cast<size_t>(n));
    return status;
  }

  // The last version the program reported saved.
  int OstatniaZapisana() const {
    const size_t koniec = wyjscie_.rfind('\n');
    return std::stoi(wyjscie_.substr(wyjscie_.rfind('\n', koniec - 1) + 1));
  }

 private:
  // The next line of the program's output, without its end.
  std::string CzytajLinie() {
    const size_t poczatek = wyjscie_.size();
    char znak = 0;
    while (znak != '\n' && read(czytaj_, &znak, 1) == 1) wyjscie_ += znak;
    return znak == '\n' ? wyjscie_.substr(poczatek, wyjscie_.size() - poczatek - 1) : std::string();
  }

  pid_t pid_ = 0;
  int pisz_ = -1;
  int czytaj_ = -1;
  std::string wyjscie_;
};

std::string TrescWersji(int n) {
  DokumentGraczy d;
  ZbudujWersje(n, d);
  return TekstDokumentu(d);
}

}  // namespace

TEST(ZapisWPetli, ZabityWTrakcieZapisuZostawiaCalyPlik) {
  // In memory when it can be: after a kill a reader sees the page cache
  // either way, and syncing to a disk only slows the runs down.
  FolderTymczasowy folder(fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path());
  const fs::path plik = folder.Sciezka() / "dane.xml";
  ZapiszAtomowo(plik, TrescWersji(0));

  std::deque<Zapisujacy> czekajace;
  std::mt19937 los(20241214);
  std::uniform_int_distribution<int> opoznienie(0, 20000);
  int wersja = 0;
  for (int i = 0; i < LiczbaZabic; ++i) {
    SCOPED_TRACE(testing::Message() << "zabicie " << i << ", wersja " << wersja);
    while (czekajace.size() < Zapas) czekajace.emplace_back(plik);
    Zapisujacy& zapisujacy = czekajace.front();
    ASSERT_TRUE(zapisujacy.Zacznij(wersja + 1));
    // Killed 0 to 20 ms after its first save of this run.
    std::this_thread::sleep_for(std::chrono::microseconds(opoznienie(los)));
    const int status = zapisujacy.Zabij();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    pugi::xml_document d;
    const pugi::xml_parse_result wynik = d.load_file(plik.c_str());
    ASSERT_TRUE(wynik) << wynik.description();
    const pugi::xml_node koniec = d.document_element().last_child();
    ASSERT_STREQ(koniec.name(), "KONIEC");
    const int zapisana = zapisujacy.OstatniaZapisana();
    const int w = koniec.text().as_int(-1);
    ASSERT_GT(zapisana, wersja);
    ASSERT_TRUE(w == zapisana || w == zapisana + 1) << "file " << w << ", saved " << zapisana;
    ASSERT_EQ(TrescPliku(plik), TrescWersji(w));
    wersja = w;
    czekajace.pop_front();
  }
}
