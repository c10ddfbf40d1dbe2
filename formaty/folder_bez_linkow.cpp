/*
 * Walks and writes below a folder without following links. OtworzFolder descends one level at a
 * time with openat and O_NOFOLLOW, making any missing levels, and ZapiszPlik writes a file through
 * the folder descriptor it returns. Deskryptor owns each descriptor, so every early return closes
 * it.
 */
#include "formaty/folder_bez_linkow.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

namespace tarsel {

namespace {

constexpr int OtwarcieFolderu = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// O_EXCL with O_CREAT fails on any existing entry, links included, so a new file is never written
// through one.
constexpr int OtwarcieNowego = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

bool Pisz(int fd, const char* dane, std::size_t ile) {
  while (ile > 0) {
    const ssize_t n = ::write(fd, dane, ile);
    // A write interrupted by a signal is retried. Zero bytes written counts as failure, so the
    // loop cannot spin.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    dane += n;
    ile -= static_cast<std::size_t>(n);
  }
  return true;
}

// A new file beside nazwa under a name no entry has: the replacement is
// written there and renamed over nazwa once whole.
Deskryptor NowyObok(const Deskryptor& folder, std::string& tymczasowa) {
  for (int i = 0; i < 1000; ++i) {
    tymczasowa = ".tarsel-nowy-" + std::to_string(::getpid()) + "-" + std::to_string(i);
    Deskryptor plik(::openat(folder.fd(), tymczasowa.c_str(), OtwarcieNowego, 0600));
    // Only a name that is already taken moves on to the next number; any other error ends the
    // search at once.
    if (plik || errno != EEXIST) return plik;
  }
  return Deskryptor();
}

}  // namespace

Deskryptor& Deskryptor::operator=(Deskryptor&& d) noexcept {
  if (this != &d) {
    Zamknij();
    fd_ = std::exchange(d.fd_, -1);
  }
  return *this;
}

bool Deskryptor::Zamknij() {
  if (fd_ < 0) return true;
  return ::close(std::exchange(fd_, -1)) == 0;
}

Deskryptor OtworzFolder(const Deskryptor& folder, std::string_view sciezka,
                        const std::function<void(const std::string&)>& utworzono) {
  // Reopening "." gives a descriptor this function owns, so the caller's folder stays open and an
  // empty path returns the folder itself.
  Deskryptor biezacy(::openat(folder.fd(), ".", OtwarcieFolderu));
  std::size_t poczatek = 0;
  while (biezacy && poczatek < sciezka.size()) {
    const std::size_t koniec = std::min(sciezka.find('/', poczatek), sciezka.size());
    const std::string poziom(sciezka.substr(poczatek, koniec - poczatek));
    // An existing level is not an error here. Opening it below decides whether it is a usable
    // folder, and a link at that level fails on O_NOFOLLOW.
    if (::mkdirat(biezacy.fd(), poziom.c_str(), 0755) == 0) {
      if (utworzono) utworzono(std::string(sciezka.substr(0, koniec)));
    } else if (errno != EEXIST) {
      return Deskryptor();
    }
    biezacy = Deskryptor(::openat(biezacy.fd(), poziom.c_str(), OtwarcieFolderu));
    poczatek = koniec + 1;
  }
  return biezacy;
}

bool ZapiszPlik(const Deskryptor& folder, const std::string& nazwa, unsigned tryb, bool zastap,
                const std::function<long long(char*, std::size_t)>& czytaj, bool* istnial) {
  std::string tymczasowa;
  // Without zastap, the final name is created directly with O_EXCL; with zastap, the content goes
  // to a temporary name first.
  Deskryptor plik = zastap ? NowyObok(folder, tymczasowa) : Deskryptor(::openat(folder.fd(), nazwa.c_str(), OtwarcieNowego, 0600));
  if (!plik) return false;
  const auto porzuc = [&] {
    if (!tymczasowa.empty()) ::unlinkat(folder.fd(), tymczasowa.c_str(), 0);
    return false;
  };
  std::vector<char> bufor(64 * 1024);
  for (;;) {
    const long long n = czytaj(bufor.data(), bufor.size());
    if (n < 0) return porzuc();
    if (n == 0) break;
    if (!Pisz(plik.fd(), bufor.data(), static_cast<std::size_t>(n))) return porzuc();
  }
  // Mode and fsync come before the rename, so the final name never shows a partly written file or
  // a wrong mode. Zamknij catches a late write error.
  if (::fchmod(plik.fd(), tryb) != 0 || ::fsync(plik.fd()) != 0 || !plik.Zamknij()) return porzuc();
  if (tymczasowa.empty()) {
    if (istnial) *istnial = false;
    return true;
  }
  struct stat st;
  // Checked just before the rename, to report whether it replaced something.
  const bool byl = ::fstatat(folder.fd(), nazwa.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  // rename replaces a file or a link itself, and fails on a folder.
  if (::renameat(folder.fd(), tymczasowa.c_str(), folder.fd(), nazwa.c_str()) != 0) return porzuc();
  if (istnial) *istnial = byl;
  return true;
}

}  // namespace tarsel
