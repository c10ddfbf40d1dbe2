// What a failure of the file system means, in Polish words (the system's own
// messages are English).
#pragma once

#include <string>
#include <system_error>

namespace tarsel {

// e.g. "brak uprawnień" or "brak miejsca na dysku"; a generic text with the
// error's number for a rare one.
std::string TekstBleduSystemu(const std::error_code& blad);

// The error errno holds now, as above; "nieznany błąd" when none.
std::string TekstBiezacegoBledu();

}  // namespace tarsel
