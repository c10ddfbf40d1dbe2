/*
 * Tests the XML helpers over pugixml nodes. They read and write child elements by tag, parse
 * numbers and booleans with BladDanych on bad text, address row elements by index, walk nodes in
 * document order, run XPath queries, and open a file into a document with a status. Wczytaj parses
 * a literal, and Zapis prints a node so that results compare as plain strings.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/xml.h"
#include "folder_tymczasowy.h"

using namespace tarsel;

namespace {

// Parses xml into d and returns its document element.
pugi::xml_node Wczytaj(pugi::xml_document& d, const char* xml) {
  // This uses EXPECT and not ASSERT, so a failed parse lets the test go on with an empty element.
  EXPECT_TRUE(d.load_string(xml)) << xml;
  return d.document_element();
}

std::string Zapis(pugi::xml_node n) {
  std::ostringstream os;
  // format_raw prints without indentation or newlines, so expected strings can be written on one
  // line.
  n.print(os, "", pugi::format_raw);
  return os.str();
}

}  // namespace

// Lookup by tag finds the first descendant in document order, not only direct children. The nested
// T inside A wins over the direct T, and both writes and reads go to that element.
TEST(Xml, PierwszyPotomekToPierwszyWKolejnosciDokumentu) {
  pugi::xml_document d;
  const pugi::xml_node e = Wczytaj(d, "<E><A><T>gleboki</T></A><T>bezposredni</T></E>");
  EXPECT_EQ(CzytajTekst(e, "T"), "gleboki");
  ZapiszTekst(e, "T", "nowy");
  EXPECT_EQ(Zapis(e), "<E><A><T>nowy</T></A><T>bezposredni</T></E>");
  ZapiszLiczbe(e, "T", 9);
  EXPECT_EQ(Zapis(e), "<E><A><T>9</T></A><T>bezposredni</T></E>");
  EXPECT_EQ(CzytajLiczbe(e, "T", 0), 9);
}

// An absent tag is appended as the last child. An existing one has all of its content replaced, as
// in the fourth case, where the text and the child U both become "0".
TEST(Xml, ZapiszDopisujeNaKoncuLubNadpisujeWMiejscu) {
  const struct {
    const char* przed;
    const char* t;
    int n;
    const char* po;
  } przypadki[] = {
      {"<E><A>1</A><B>2</B></E>", "C", -7, "<E><A>1</A><B>2</B><C>-7</C></E>"},
      {"<E><A>1</A><B>2</B></E>", "A", 42, "<E><A>42</A><B>2</B></E>"},
      {"<E><A><C>1</C></A><B>2</B></E>", "C", 5, "<E><A><C>5</C></A><B>2</B></E>"},
      {"<E><T>a<U>b</U></T><B/></E>", "T", 0, "<E><T>0</T><B/></E>"},
      {"<E/>", "X_3", 3, "<E><X_3>3</X_3></E>"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.przed);
    pugi::xml_document d;
    const pugi::xml_node e = Wczytaj(d, p.przed);
    ZapiszLiczbe(e, p.t, p.n);
    EXPECT_EQ(Zapis(e), p.po);
  }
}

TEST(Xml, ZapiszTekstILogiczna) {
  pugi::xml_document d;
  const pugi::xml_node e = Wczytaj(d, "<E><S>stary</S></E>");
  ZapiszTekst(e, "S", "zażółć");
  ZapiszLogiczna(e, "P", true);
  ZapiszLogiczna(e, "F", false);
  ZapiszTekst(e, "Z", "");
  // Empty text writes as a self-closed element, and booleans write as 1 and 0.
  EXPECT_EQ(Zapis(e), "<E><S>zażółć</S><P>1</P><F>0</F><Z/></E>");
  EXPECT_EQ(CzytajTekst(e, "S"), "zażółć");
  // ZapewnijElement returns the element that already exists rather than adding a second one.
  EXPECT_EQ(ZapewnijElement(e, "P"), e.child("P"));
}

// A null node, a missing tag and an empty element all return the default: `<T></T>` with 6 gives
// 6. A boolean is true for a nonzero number. The text of nested children is joined, so 1<U>2</U>
// reads as 12.
TEST(Xml, CzytajLiczbeILogiczna) {
  const struct {
    const char* xml;  // nullptr: no element at all
    int d;
    int liczba;
    bool logiczna;
  } przypadki[] = {
      {nullptr, 4, 4, true},
      {"<E><A>1</A></E>", 4, 4, true},
      {"<E><T/></E>", 0, 0, false},
      {"<E><T></T></E>", 6, 6, true},
      {"<E><T>12</T></E>", 0, 12, true},
      {"<E><T>-4</T></E>", 0, -4, true},
      {"<E><T>0</T></E>", 1, 0, false},
      {"<E><T>1<U>2</U></T></E>", 0, 12, true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.xml ? p.xml : "(brak elementu)");
    pugi::xml_document d;
    const pugi::xml_node e = p.xml ? Wczytaj(d, p.xml) : pugi::xml_node();
    EXPECT_EQ(CzytajLiczbe(e, "T", p.d), p.liczba);
    EXPECT_EQ(CzytajLogiczna(e, "T", p.d != 0), p.logiczna);
  }
  EXPECT_EQ(CzytajTekst(pugi::xml_node(), "T"), "");
}

TEST(Xml, LiczbaZBlednymTekstemToBladDanych) {
  // Leading spaces, a trailing dot, letters and values outside the int range are all rejected,
  // both as numbers and as booleans.
  for (const char* xml : {"<E><T>abc</T></E>", "<E><T> 5</T></E>", "<E><T>5.</T></E>", "<E><T>3000000000</T></E>"}) {
    SCOPED_TRACE(xml);
    pugi::xml_document d;
    const pugi::xml_node e = Wczytaj(d, xml);
    EXPECT_THROW(CzytajLiczbe(e, "T", 0), BladDanych);
    EXPECT_THROW(CzytajLogiczna(e, "T", false), BladDanych);
  }
}

TEST(Xml, WierszeKolumn) {
  pugi::xml_document d;
  const pugi::xml_node e = Wczytaj(d, "<KWADRAT><X_0>1</X_0></KWADRAT>");
  // Row 3 is stored in the element X_3, while row 0 overwrites the existing X_0.
  ZapiszWiersz(e, 3, "5.6");
  ZapiszWiersz(e, 0, "7");
  EXPECT_EQ(Zapis(e), "<KWADRAT><X_0>7</X_0><X_3>5.6</X_3></KWADRAT>");
  EXPECT_EQ(CzytajWiersz(e, 3), "5.6");
  EXPECT_EQ(CzytajWiersz(e, 4), "");
  EXPECT_EQ(CzytajWiersz(pugi::xml_node(), 0), "");
}

TEST(Xml, ZapisBezElementuToBladDanych) {
  EXPECT_THROW(ZapiszTekst(pugi::xml_node(), "T", "x"), BladDanych);
  EXPECT_THROW(ZapiszLiczbe(pugi::xml_node(), "T", 1), BladDanych);
}

// Text nested far deeper than any stack could recurse still reads, and so
// does the check of a record file's numbers.
TEST(Xml, GlebokieZagniezdzenieCzytaSieBezRekurencji) {
  // The text of every descendant is gathered, so "4" and the nested "2" read as 42.
  constexpr int Glebokosc = 100000;
  std::string xml = "<R><T>";
  for (int i = 0; i < Glebokosc; ++i) xml += "<a>";
  xml += "4<b>2</b>";
  for (int i = 0; i < Glebokosc; ++i) xml += "</a>";
  xml += "</T></R>";
  pugi::xml_document d;
  const pugi::xml_node r = Wczytaj(d, xml.c_str());
  EXPECT_EQ(CzytajTekst(r, "T"), "42");
  EXPECT_EQ(CzytajLiczbe(r, "T", 0), 42);
}

TEST(Xml, NastepnyWezelIdzieWKolejnosciDokumentu) {
  pugi::xml_document d;
  const pugi::xml_node r = Wczytaj(d, "<R><A><B/>t<C><D/></C></A><E/></R>");
  std::string trasa;
  // Text nodes are visited too, shown as "#". The walk is pre-order and returns a null node after
  // the last node under the given root.
  for (pugi::xml_node n = r.first_child(); n; n = NastepnyWezel(n, r)) trasa += n.type() == pugi::node_element ? n.name() : "#";
  EXPECT_EQ(trasa, "AB#CDE");
  // Inside a subtree the walk stops at its end.
  const pugi::xml_node a = r.child("A");
  trasa.clear();
  for (pugi::xml_node n = a.first_child(); n; n = NastepnyWezel(n, a)) trasa += n.type() == pugi::node_element ? n.name() : "#";
  EXPECT_EQ(trasa, "B#CD");
}

TEST(Xml, ZapytanieXPath) {
  pugi::xml_document d;
  const pugi::xml_node r = Wczytaj(d, "<R><B n='1'/><A/><G><B n='2'/></G></R>");
  // The union comes back in document order: B n=1, then A, then B n=2.
  const pugi::xpath_node_set wezly = WybierzWezly(r, "//B | //A");
  std::vector<std::string> nazwy;
  for (const pugi::xpath_node& w : wezly) nazwy.push_back(w.node().name());
  EXPECT_EQ(nazwy, (std::vector<std::string>{"B", "A", "B"}));

  // Each malformed query must raise BladDanych whose message starts with the Polish prefix and
  // contains the query text.
  for (const char* zle : {"//B[", "1 + 1", "//SUDOK]"}) {
    SCOPED_TRACE(zle);
    try {
      WybierzWezly(r, zle);
      ADD_FAILURE() << "no error";
    } catch (const BladDanych& blad) {
      EXPECT_NE(std::string(blad.what()).find(zle), std::string::npos) << blad.what();
      // Polish throughout: the library's English text is not passed on.
      EXPECT_EQ(std::string(blad.what()).rfind("Błędne zapytanie XPath", 0), 0u) << blad.what();
    }
  }
}

// A missing folder, a missing file or a directory under the file name gives BrakPliku. Unparsable,
// truncated or empty content gives UszkodzonyPlik.
TEST(Xml, OtworzPlikXmlStatusy) {
  FolderTymczasowy folder;
  folder.Zapisz("dobry.xml", "<R><T>1</T></R>");
  folder.Zapisz("nie_xml.xml", "to nie jest XML");
  folder.Zapisz("uciety.xml", "<R><T>1</T>");
  folder.Zapisz("pusty.xml", "");
  folder.Zapisz("katalog.xml/w_srodku.xml", "<R/>");
  const auto& f = folder.Sciezka();
  const struct {
    std::filesystem::path folder;
    const char* nazwa;
    StatusOtwarcia status;
  } przypadki[] = {
      {f, "dobry.xml", Otwarty},
      {f / "brak", "dobry.xml", BrakPliku},
      {f, "brak.xml", BrakPliku},
      {f, "katalog.xml", BrakPliku},
      {f, "nie_xml.xml", UszkodzonyPlik},
      {f, "uciety.xml", UszkodzonyPlik},
      {f, "pusty.xml", UszkodzonyPlik},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.folder / p.nazwa);
    DokumentStatystyk dokument;
    // The document is preloaded, so the test can check that a failed open clears it instead of
    // leaving the previous tree.
    ASSERT_TRUE(dokument.Drzewo().load_string("<POPRZEDNI><T>2</T></POPRZEDNI>"));
    EXPECT_EQ(OtworzPlikXml(p.folder, p.nazwa, dokument), p.status);
    if (p.status == Otwarty) {
      EXPECT_EQ(std::string(dokument.Korzen().name()), "R");
      EXPECT_EQ(CzytajLiczbe(dokument.Korzen(), "T", 0), 1);
    } else {
      EXPECT_TRUE(dokument.Pusty());
      EXPECT_FALSE(dokument.Drzewo().first_child());
    }
  }
}
