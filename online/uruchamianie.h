// The port through which the game starts its new version once the update
// is in place. The game wires it to the system; a test records the call.
#pragma once

#include <filesystem>

namespace tarsel {

class Uruchamianie {
 public:
  virtual ~Uruchamianie() = default;
  // Starts program with no arguments; false when it could not be started.
  virtual bool Uruchom(const std::filesystem::path& program) = 0;
};

}  // namespace tarsel
