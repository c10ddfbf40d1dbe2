/*
 * Parses report templates from XML with pugixml into Raport values and finds memos by name.
 * ZTekstu reads the page attributes with defaults, then each band and its memos in document order,
 * recording every memo's band and position in indeks_ so a lookup needs no search. A missing
 * required attribute, an unknown keyword, a bad colour or a repeated memo name throws
 * BladSzablonu. ZZasobu reads a Qt resource and passes its bytes to ZTekstu.
 */
#include "printing/raport.h"

#include <QFile>
#include <pugixml.hpp>

#include "printing/uklad_strony.h"

namespace tarsel {

namespace {

// Every parse error is one exception type whose text starts with "template: ".
[[noreturn]] void Blad(const std::string& tekst) { throw BladSzablonu("template: " + tekst); }

std::string Wymagany(pugi::xml_node n, const char* atrybut) {
  const pugi::xml_attribute a = n.attribute(atrybut);
  // An attribute that is present but empty counts as missing.
  if (!a || !*a.value()) Blad(std::string(n.name()) + " without " + atrybut);
  return a.value();
}

Wyrownanie CzytajWyrownanie(pugi::xml_node n, const char* atrybut, const char* poczatek, const char* koniec) {
  // The start keyword is also the default, so a missing attribute means left or top; the accepted
  // words are "lewo", "srodek", "prawo" and "gora", "srodek", "dol".
  const std::string_view v = n.attribute(atrybut).as_string(poczatek);
  if (v == poczatek) return Wyrownanie::Poczatek;
  if (v == "srodek") return Wyrownanie::Srodek;
  if (v == koniec) return Wyrownanie::Koniec;
  // Blad is noreturn, so the function may end without a return.
  Blad(std::string("alignment ") + std::string(v));
}

Memo CzytajMemo(pugi::xml_node n) {
  Memo m;
  m.nazwa = Wymagany(n, "nazwa");
  m.x = n.attribute("x").as_double();
  m.y = n.attribute("y").as_double();
  m.szerokosc = n.attribute("szerokosc").as_double();
  m.wysokosc = n.attribute("wysokosc").as_double();
  m.autoRozmiar = n.attribute("auto").as_bool();
  // Only auto-sized memos may leave width or height at zero; the painter measures their text
  // instead.
  if (!m.autoRozmiar && (m.szerokosc <= 0 || m.wysokosc <= 0)) Blad("memo " + m.nazwa + " without a size");
  m.ramka = n.attribute("ramka").as_double();
  if (const pugi::xml_attribute c = n.attribute("czcionka")) m.czcionka = QString::fromUtf8(c.value());
  m.gruba = n.attribute("gruba").as_bool();
  // Passing the current value keeps the default height 13 when the attribute is absent.
  m.znak = n.attribute("znak").as_double(m.znak);
  m.poziomo = CzytajWyrownanie(n, "poziomo", "lewo", "prawo");
  m.pionowo = CzytajWyrownanie(n, "pionowo", "gora", "dol");
  m.tekst = QString::fromUtf8(n.attribute("tekst").as_string());
  if (const pugi::xml_attribute w = n.attribute("wypelnienie")) {
    // QColor parses colour names and hex forms; text it rejects is an error rather than a quiet
    // absence of fill.
    m.wypelnienie = QColor(QString::fromLatin1(w.value()));
    if (!m.wypelnienie.isValid()) Blad("memo " + m.nazwa + " fill " + w.value());
  }
  // A memo prints unless the attribute says otherwise.
  m.drukowany = n.attribute("drukowany").as_bool(true);
  return m;
}

RodzajPasma CzytajRodzaj(const std::string& r) {
  if (r == "tytul") return RodzajPasma::Tytul;
  if (r == "dziecko") return RodzajPasma::Dziecko;
  if (r == "stopka") return RodzajPasma::Stopka;
  Blad("band kind " + r);
}

}  // namespace

Raport Raport::ZTekstu(std::string_view xml) {
  pugi::xml_document d;
  const pugi::xml_parse_result wynik = d.load_buffer(xml.data(), xml.size());
  if (!wynik) Blad(wynik.description());
  // A child of an absent node is itself empty, so a missing root element surfaces as "no page".
  const pugi::xml_node raport = d.child("raport");
  const pugi::xml_node strona = raport.child("strona");
  if (!strona) Blad("no page");
  Raport r;
  r.nazwa_ = raport.attribute("nazwa").as_string();
  Strona& s = r.strona_;
  s.nazwa = strona.attribute("nazwa").as_string();
  // Paper 9 with 210 x 297 mm is A4, the default when the attributes are absent.
  s.papier = strona.attribute("papier").as_int(9);
  s.szerokosc = strona.attribute("szerokosc").as_double(210);
  s.wysokosc = strona.attribute("wysokosc").as_double(297);
  s.lewy = strona.attribute("lewy").as_double();
  s.gorny = strona.attribute("gorny").as_double();
  s.prawy = strona.attribute("prawy").as_double();
  s.dolny = strona.attribute("dolny").as_double();
  // The band width defaults to the page width less the side margins: 210 - 15 - 15 gives 180.
  s.szerokoscPasm = strona.attribute("szerokosc_pasm").as_double(s.szerokosc - s.lewy - s.prawy);
  for (const pugi::xml_node p : strona.children("pasmo")) {
    Pasmo pasmo;
    pasmo.nazwa = Wymagany(p, "nazwa");
    pasmo.rodzaj = CzytajRodzaj(Wymagany(p, "rodzaj"));
    if (pasmo.rodzaj == RodzajPasma::Dziecko) pasmo.rodzic = Wymagany(p, "rodzic");
    pasmo.wysokosc = p.attribute("wysokosc").as_double();
    for (const pugi::xml_node m : p.children("memo")) {
      pasmo.memo.push_back(CzytajMemo(m));
      // The band index is the current size of pasma because this band is appended right after its
      // memos are read.
      const auto miejsce = std::pair(s.pasma.size(), pasmo.memo.size() - 1);
      // emplace fails on a name already in the map, across all bands.
      if (!r.indeks_.emplace(pasmo.memo.back().nazwa, miejsce).second) Blad("two memos " + pasmo.memo.back().nazwa);
    }
    s.pasma.push_back(std::move(pasmo));
  }
  UlozStrone(s);  // every band must have its place
  return r;
}

Raport Raport::ZZasobu(const QString& nazwa) {
  // The ":/" prefix reads from Qt's resource system rather than the disk.
  QFile f(QStringLiteral(":/") + nazwa);
  if (!f.open(QIODevice::ReadOnly)) Blad("no resource " + nazwa.toStdString());
  const QByteArray tresc = f.readAll();
  return ZTekstu(std::string_view(tresc.constData(), static_cast<std::size_t>(tresc.size())));
}

Memo* Raport::ZnajdzMemo(std::string_view nazwa) {
  // The non-const overload reuses the const lookup; the object is non-const here, so handing back
  // a writable pointer matches it.
  return const_cast<Memo*>(static_cast<const Raport*>(this)->ZnajdzMemo(nazwa));
}

const Memo* Raport::ZnajdzMemo(std::string_view nazwa) const {
  const auto it = indeks_.find(nazwa);
  if (it == indeks_.end()) return nullptr;
  // The index stores positions rather than pointers, so it keeps working after a Raport is copied
  // or moved.
  return &strona_.pasma[it->second.first].memo[it->second.second];
}

}  // namespace tarsel
