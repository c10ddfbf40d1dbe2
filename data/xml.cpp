/*
 * Wraps pugixml for the game's files: opening from disk or text, searching and walking nodes,
 * reading and writing element text and numbers, checking and clearing unreadable numbers, and
 * XPath selection. NastepnyWezel is a pre-order walk bounded by a root node; text gathering,
 * number checking and clearing all use it. The write helpers create a missing element as the last
 * child and replace its whole content. Numbers are parsed by CzytajCalkowita, whose BladDanych
 * reaches the callers.
 */
#include "data/xml.h"

#include <system_error>

#include "data/liczby.h"
#include "data/wiersz.h"

namespace tarsel {

namespace fs = std::filesystem;

StatusOtwarcia OtworzPlikXml(const fs::path& folder, const std::string& nazwa, DokumentXml& dokument,
                             unsigned opcje) {
  pugi::xml_document& drzewo = dokument.Drzewo();
  // Reset first, so every early return leaves the document empty.
  drzewo.reset();
  const fs::path sciezka = folder / nazwa;
  std::error_code ec;
  // A missing folder, or a path that is not a regular file such as a directory, gives BrakPliku
  // without parsing.
  if (!fs::is_directory(folder, ec) || !fs::is_regular_file(sciezka, ec)) return BrakPliku;
  const pugi::xml_parse_result wynik = drzewo.load_file(sciezka.c_str(), opcje);
  if (wynik) return Otwarty;
  drzewo.reset();
  // load_file reports a file it cannot open as not found.
  return wynik.status == pugi::status_file_not_found ? BrakPliku : UszkodzonyPlik;
}

StatusOtwarcia WczytajTekstXml(std::string_view tresc, DokumentXml& dokument, unsigned opcje) {
  pugi::xml_document& drzewo = dokument.Drzewo();
  if (drzewo.load_buffer(tresc.data(), tresc.size(), opcje)) return Otwarty;
  drzewo.reset();
  return UszkodzonyPlik;
}

pugi::xml_node PierwszyPotomek(pugi::xml_node e, std::string_view t) {
  // find_node searches e's descendants depth-first, never e itself, so the first match may be a
  // grandchild.
  return e.find_node([t](pugi::xml_node n) {
    return n.type() == pugi::node_element && std::string_view(n.name()) == t;
  });
}

pugi::xml_node NastepnyWezel(pugi::xml_node n, pugi::xml_node korzen) {
  // Pre-order: go to the first child, or else climb until a node has a next sibling, stopping at
  // korzen. For korzen R with children A (holding B) and C, the walk is A, B, C, then null.
  if (n.first_child()) return n.first_child();
  while (n != korzen && !n.next_sibling()) n = n.parent();
  return n == korzen ? pugi::xml_node() : n.next_sibling();
}

std::string TekstElementu(pugi::xml_node e) {
  std::string tekst;
  if (!e) return tekst;
  tekst = e.value();  // text kept in the element itself (TylkoDoOdczytu)
  // Text inside nested elements is included too: <A>1<B>2</B></A> gives "12".
  for (pugi::xml_node n = e.first_child(); n; n = NastepnyWezel(n, e))
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) tekst += n.value();
  return tekst;
}

std::string CzytajTekst(pugi::xml_node e, std::string_view t) { return TekstElementu(PierwszyPotomek(e, t)); }

int CzytajLiczbe(pugi::xml_node e, std::string_view t, int d) {
  const std::string tekst = CzytajTekst(e, t);
  // A missing element or empty text gives d; any other text goes to CzytajCalkowita.
  return tekst.empty() ? d : CzytajCalkowita(tekst);
}

bool CzytajLogiczna(pugi::xml_node e, std::string_view t, bool d) {
  // Any non-zero integer reads as true; "2" is true.
  return CzytajLiczbe(e, t, d ? 1 : 0) != 0;
}

pugi::xml_node ZapewnijElement(pugi::xml_node e, std::string_view t) {
  pugi::xml_node potomek = PierwszyPotomek(e, t);
  // If append_child gives a null node, the next line throws.
  if (!potomek) potomek = e.append_child(std::string(t).c_str());
  if (!potomek) throw BladDanych("Nie można utworzyć elementu " + std::string(t) + ".");
  return potomek;
}

void ZapiszTekst(pugi::xml_node e, std::string_view t, std::string_view s) {
  pugi::xml_node potomek = ZapewnijElement(e, t);
  // All old content goes, nested elements included. This is why RekordGraczaDoZapisu refuses a
  // record that holds a selected board.
  potomek.remove_children();
  // An empty s leaves the element empty, which reads back as the default.
  if (!s.empty()) potomek.append_child(pugi::node_pcdata).set_value(s.data(), s.size());
}

void ZapiszLiczbe(pugi::xml_node e, std::string_view t, int n) {
  ZapiszTekst(e, t, TekstCalkowitej(n));
}

void ZapiszLogiczna(pugi::xml_node e, std::string_view t, bool b) { ZapiszTekst(e, t, b ? "1" : "0"); }

std::string CzytajWiersz(pugi::xml_node e, int x) { return CzytajTekst(e, NazwaWiersza(x)); }

void ZapiszWiersz(pugi::xml_node e, int x, std::string_view s) { ZapiszTekst(e, NazwaWiersza(x), s); }

namespace {

// Whether e's text reads as a number or is empty; a single text child (the
// usual case) is read in place.
bool CzytelnaLiczba(pugi::xml_node e) {
  const pugi::xml_node c = e.first_child();
  // An element with no children is empty, and empty counts as readable.
  if (!c) return true;
  if (!c.next_sibling() && (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)) {
    const std::string_view t = c.value();
    return t.empty() || JestCalkowita(t);
  }
  const std::string tekst = TekstElementu(e);
  return tekst.empty() || JestCalkowita(tekst);
}

pugi::xml_node NieczytelnaOd(pugi::xml_node n, pugi::xml_node korzen, bool (*jestLiczba)(std::string_view)) {
  for (; n; n = NastepnyWezel(n, korzen))
    if (n.type() == pugi::node_element && jestLiczba(n.name()) && !CzytelnaLiczba(n)) return n;
  return {};
}

}  // namespace

pugi::xml_node PierwszaNieczytelnaLiczba(pugi::xml_node korzen, bool (*jestLiczba)(std::string_view)) {
  return korzen ? NieczytelnaOd(korzen, korzen, jestLiczba) : pugi::xml_node();
}

std::string OpisNieczytelnejLiczby(pugi::xml_node e) {
  try {
    // The parse is run again only to get its error text. When it does not throw, only the
    // element's name is given.
    CzytajCalkowita(TekstElementu(e));
  } catch (const BladDanych& b) {
    return "element " + std::string(e.name()) + ": " + b.what();
  }
  return "element " + std::string(e.name());
}

int WyczyscNieczytelneLiczby(pugi::xml_node korzen, bool (*jestLiczba)(std::string_view)) {
  int ile = 0;
  // Returns how many elements were emptied; each one then reads as its caller's default. The next
  // search resumes after the emptied element, which now has no children.
  for (pugi::xml_node n = PierwszaNieczytelnaLiczba(korzen, jestLiczba); n;
       n = NieczytelnaOd(NastepnyWezel(n, korzen), korzen, jestLiczba)) {
    n.remove_children();  // nothing below it is visited any more
    ++ile;
  }
  return ile;
}

pugi::xpath_node_set WybierzWezly(pugi::xml_node kontekst, const std::string& zapytanie) {
  try {
    pugi::xpath_node_set wezly = kontekst.select_nodes(zapytanie.c_str());
    // Sorting puts the nodes in document order, so a position follows the file's order of boards.
    wezly.sort();
    return wezly;
  } catch (const pugi::xpath_exception& blad) {
    // The offset is 0-based, so 1 is added for the character number in the message.
    throw BladDanych("Błędne zapytanie XPath \"" + zapytanie + "\" (błąd w znaku " +
                     std::to_string(blad.result().offset + 1) + ").");
  }
}

}  // namespace tarsel
