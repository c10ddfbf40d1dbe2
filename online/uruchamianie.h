// The port through which the game hands over to its new version once the
// update is in place. The game wires it to the system; a test records the
// calls and plays the new version's start.
#pragma once

#include <filesystem>

namespace tarsel {

class Uruchamianie {
 public:
  virtual ~Uruchamianie() = default;
  // Lets the data folder go and starts program with no arguments; false
  // when it could not be started.
  virtual bool Uruchom(const std::filesystem::path& program) = 0;
  // The new version did not confirm its start in time: stops it if it is
  // still starting and takes the data folder back. false when another copy
  // holds the folder.
  virtual bool Przejmij() = 0;
};

}  // namespace tarsel
