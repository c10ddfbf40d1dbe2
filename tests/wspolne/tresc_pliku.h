// The bytes of a file, for comparing what was written.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

// nullopt when there is no regular file at plik.
inline std::optional<std::string> TrescPliku(const std::filesystem::path& plik) {
  if (!std::filesystem::is_regular_file(plik)) return std::nullopt;
  std::ifstream f(plik, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}
