// A hook through which the update reports each step it has finished, by
// name ("pobrane", "przeniesienie-3" ...). It reaches no part of the system
// and so is no port: the game leaves it empty; tests end their process
// there, or make the step fail, to see that an update cut short at any step
// leaves one whole version.
#pragma once

#include <functional>
#include <string_view>

namespace tarsel {

// false: the step is taken as failed, where a failure can still be undone
// (up to the last move into place and while undoing); later steps, and the
// first block of the download, only report.
using KrokiAktualizacji = std::function<bool(std::string_view krok)>;

inline bool Krok(const KrokiAktualizacji& kroki, std::string_view krok) { return !kroki || kroki(krok); }

}  // namespace tarsel
