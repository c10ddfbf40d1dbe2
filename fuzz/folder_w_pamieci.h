// The scratch folder of the fuzz programs that read data files from disk: a
// FolderTymczasowy in memory (/dev/shm) where there is one, so that writing
// an input and saving a file cost no disk flush.
#pragma once

#include <filesystem>
#include <system_error>

#include "folder_tymczasowy.h"

inline const FolderTymczasowy& FolderWPamieci() {
  static const FolderTymczasowy folder([] {
    std::error_code ec;
    const std::filesystem::path pamiec = "/dev/shm";
    return std::filesystem::is_directory(pamiec, ec) ? pamiec : std::filesystem::temp_directory_path();
  }());
  return folder;
}
