// Folders and files below a folder reached without following links: every
// level is opened by name relative to the one above it, never through a link,
// so a link put anywhere below the folder (by an archive or by anyone else)
// fails the walk instead of leading out of it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tarsel {

// An open file descriptor, closed with its owner.
class Deskryptor {
 public:
  Deskryptor() = default;
  explicit Deskryptor(int fd) : fd_(fd) {}
  ~Deskryptor() { Zamknij(); }
  Deskryptor(Deskryptor&& d) noexcept : fd_(d.fd_) { d.fd_ = -1; }
  Deskryptor& operator=(Deskryptor&& d) noexcept;
  Deskryptor(const Deskryptor&) = delete;
  Deskryptor& operator=(const Deskryptor&) = delete;

  int fd() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // Whether it closed cleanly (a write's last error shows here).
  bool Zamknij();

 private:
  int fd_ = -1;
};

// The folder at sciezka ('/'-separated, relative; empty for folder itself)
// below folder, each missing level made and reported to utworzono with its
// path relative to folder. Invalid when a level is a link, a file, or cannot
// be made or opened.
Deskryptor OtworzFolder(const Deskryptor& folder, std::string_view sciezka,
                        const std::function<void(const std::string& wzgledna)>& utworzono);

// Writes the file nazwa of folder whole: its content comes from czytaj (bytes
// into the buffer, 0 at the end, a negative number on an error), then it gets
// its mode and is flushed to the disk. A new file never goes over an existing
// entry; with zastap it replaces an existing file (or link) by one rename, and
// never a folder. istnial tells whether something was replaced.
bool ZapiszPlik(const Deskryptor& folder, const std::string& nazwa, unsigned tryb, bool zastap,
                const std::function<long long(char* bufor, std::size_t ile)>& czytaj, bool* istnial = nullptr);

}  // namespace tarsel
