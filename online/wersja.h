// Whether the version the update service names is newer than the fixed
// version of the running program.
#pragma once

#include <string_view>

namespace tarsel {

// Both are split into fields at '.', empty fields ignored. The fields of
// wersja are compared in order with the fixed version's field of the same
// position, as decimal numbers of any length: the first difference decides.
// A field without a counterpart ends the comparison; an empty wersja, equal
// fields, or a field that is not a decimal number mean not newer.
bool CzyNowsza(std::string_view wersja, std::string_view stala);

}  // namespace tarsel
