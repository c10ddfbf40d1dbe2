// A fresh folder under the system temp folder (or another one), removed with
// its contents when the object goes.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

class FolderTymczasowy {
 public:
  explicit FolderTymczasowy(const std::filesystem::path& baza = std::filesystem::temp_directory_path()) {
    std::string wzor = (baza / "tarsel-XXXXXX").string();
    if (mkdtemp(wzor.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    sciezka_ = wzor;
  }
  ~FolderTymczasowy() {
    std::error_code ec;
    std::filesystem::remove_all(sciezka_, ec);
  }
  FolderTymczasowy(const FolderTymczasowy&) = delete;
  FolderTymczasowy& operator=(const FolderTymczasowy&) = delete;

  const std::filesystem::path& Sciezka() const { return sciezka_; }

  // Writes tresc to the file at wzgledna below the folder, creating folders.
  void Zapisz(const std::filesystem::path& wzgledna, std::string_view tresc) const {
    const std::filesystem::path plik = sciezka_ / wzgledna;
    std::filesystem::create_directories(plik.parent_path());
    std::ofstream(plik, std::ios::binary).write(tresc.data(), static_cast<std::streamsize>(tresc.size()));
  }

 private:
  std::filesystem::path sciezka_;
};
