// How a print ended: the printer reports it, the print options dialog tells
// the player of a failure.
#pragma once

namespace tarsel {

enum class WynikDruku { Wydrukowana, Anulowana, Nieudana };

}  // namespace tarsel
