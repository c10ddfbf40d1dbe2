// The one error type of the data layer: a value that cannot be read or a
// failure of the XML facility. The operation that was reading stops and the
// caller reports what() (Polish, UTF-8) to the player.
#pragma once

#include <stdexcept>
#include <string>

namespace tarsel {

class BladDanych : public std::runtime_error {
 public:
  explicit BladDanych(const std::string& tekst) : std::runtime_error(tekst) {}
};

}  // namespace tarsel
