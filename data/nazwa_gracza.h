// Player names compared and sorted: plain upper-casing for "same name" and
// the sort key of the name list. Names are UTF-8; results are UTF-16 and
// compare code unit by code unit.
#pragma once

#include <string>
#include <string_view>

namespace tarsel {

// The name upper-cased by Unicode rules ("łukasz" -> "ŁUKASZ").
std::u16string WielkieLitery(std::string_view nazwa);

// WielkieLitery, then every Ą, Ć, Ę, Ł, Ń, Ó, Ś, Ż, Ź replaced by its base
// letter followed by 'z' ("Ąbel" -> "AzBEL"), so a Polish letter sorts after
// its base letter followed by any upper-case Latin letter and before the next
// base letter; Ż and Ź sort alike.
std::u16string KluczSortowania(std::string_view nazwa);

}  // namespace tarsel
