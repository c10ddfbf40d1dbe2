// The names of archive entries that may be unpacked: relative paths that
// stay inside the folder they are unpacked into.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarsel {

struct NazwaWpisu {
  std::string sciezka;  // relative, '/'-separated, without a trailing '/'
  bool folder = false;  // the entry's name ended with '/'
};

// The entry's path when it is safe: not empty, not absolute, no colon (a
// drive letter), no backslash, no control character, no empty, "." or ".."
// component. Anything else refuses the whole archive.
std::optional<NazwaWpisu> BezpiecznaNazwa(std::string_view nazwa);

}  // namespace tarsel
