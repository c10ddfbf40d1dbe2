/*
 * Upper-cases UTF-8 player names through QString and derives the sort key from that upper-cased
 * text.
 */
#include "data/nazwa_gracza.h"

#include <QString>

namespace tarsel {

namespace {

QString Wielkie(std::string_view nazwa) {
  return QString::fromUtf8(nazwa.data(), static_cast<qsizetype>(nazwa.size())).toUpper();
}

}  // namespace

std::u16string WielkieLitery(std::string_view nazwa) { return Wielkie(nazwa).toStdU16String(); }

std::u16string KluczSortowania(std::string_view nazwa) {
  static const struct {
    char16_t litera;
    const char* zamiennik;
  } Zamiany[] = {
      {u'Ą', "Az"}, {u'Ć', "Cz"}, {u'Ę', "Ez"}, {u'Ł', "Lz"}, {u'Ń', "Nz"},
      {u'Ó', "Oz"}, {u'Ś', "Sz"}, {u'Ż', "Zz"}, {u'Ź', "Zz"},
  };
  QString klucz = Wielkie(nazwa);
  // Replacing after upper-casing also covers lower-case letters: "żaba" -> "ŻABA" -> "ZzABA".
  for (const auto& z : Zamiany) klucz.replace(QChar(z.litera), QLatin1String(z.zamiennik));
  return klucz.toStdU16String();
}

}  // namespace tarsel
