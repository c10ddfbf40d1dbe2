// The news service's answer and the news state of a start: whether an
// unseen message waits, its number, whether to show it at once, and the
// news window's size.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

namespace tarsel {

inline constexpr int DomyslnaSzerokoscWiadomosci = 800;
inline constexpr int DomyslnaWysokoscWiadomosci = 500;

struct StanWiadomosci {
  bool NowyKomunikat = false;   // an unseen message was announced
  int Numer = 0;                // the message announced, seen or not; 0 when none
  bool PokazNaStarcie = false;  // the service asked to show it at once
  int Szerokosc = DomyslnaSzerokoscWiadomosci;
  int Wysokosc = DomyslnaWysokoscWiadomosci;

  // The service offers a message (one seen already included).
  bool JestKomunikat() const { return NowyKomunikat || Numer != 0; }
};

// The items of an answer text: everything up to the "#" of the first "^#^"
// is dropped, the rest split at every "^" (empty items count; item 0 is
// what precedes the first "^").
QStringList ElementyWiadomosci(const QString& tekst);

// The value of a key=value item: the text after the first "=", up to a
// second "=" if any, without the blanks around it.
QString WartoscElementu(const QString& element);

// The news check: the state from the service's answer (nullopt when the
// query failed) and the Kom<N> keys of settings.ini in folderDanych. A
// number that is not a decimal integer carries no message; a size that is
// not a positive integer keeps its default.
StanWiadomosci SprawdzWiadomosci(const std::optional<QByteArray>& odpowiedz,
                                 const std::filesystem::path& folderDanych);

}  // namespace tarsel
