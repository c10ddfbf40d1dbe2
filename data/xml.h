// XML access conventions shared by every data file.
//
// Values are element text, never attributes; integers decimal, booleans
// "1"/"0". Elements are addressed by the first-descendant rule: the first
// element named T in document order among all elements below E, however deep.
// The text of an element is the concatenation of all text below it, as the
// file holds it (no trimming). Reads from an absent element or of an absent
// descendant give the default; writes create the descendant. A value that is
// not a decimal integer, a malformed query and a write into no element throw
// BladDanych.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "data/blad.h"
#include "data/dokument.h"

namespace tarsel {

enum StatusOtwarcia : int {
  Otwarty = 0,         // loaded
  BrakPliku = 1,       // the folder or the file is missing (or cannot be opened)
  UszkodzonyPlik = 2,  // the file does not parse
};

// For a document that is read and never written: an element's simple text
// is kept in the element instead of a node of its own, which halves the
// nodes of the board files. TekstElementu and the queries read it the same.
inline constexpr unsigned TylkoDoOdczytu = pugi::parse_default | pugi::parse_embed_pcdata;

// Replaces the document with the file folder/nazwa. On BrakPliku and
// UszkodzonyPlik the document is left empty.
StatusOtwarcia OtworzPlikXml(const std::filesystem::path& folder, const std::string& nazwa,
                             DokumentXml& dokument, unsigned opcje = pugi::parse_default);

// Replaces the document with the XML text tresc: Otwarty, or UszkodzonyPlik
// with the document left empty.
StatusOtwarcia WczytajTekstXml(std::string_view tresc, DokumentXml& dokument,
                               unsigned opcje = pugi::parse_default);

// The node after n in document order inside korzen's subtree, children
// first; a null node after the last. A walk with it needs no recursion, so
// any depth of nesting is safe.
pugi::xml_node NastepnyWezel(pugi::xml_node n, pugi::xml_node korzen);

// The first descendant of e named t, or a null node.
pugi::xml_node PierwszyPotomek(pugi::xml_node e, std::string_view t);

// All text below e, in document order; empty for a null node.
std::string TekstElementu(pugi::xml_node e);

std::string CzytajTekst(pugi::xml_node e, std::string_view t);
int CzytajLiczbe(pugi::xml_node e, std::string_view t, int d);
bool CzytajLogiczna(pugi::xml_node e, std::string_view t, bool d);

// Appends a new element t as e's last child when e has no descendant named
// t; returns the first descendant named t.
pugi::xml_node ZapewnijElement(pugi::xml_node e, std::string_view t);
void ZapiszTekst(pugi::xml_node e, std::string_view t, std::string_view s);
void ZapiszLiczbe(pugi::xml_node e, std::string_view t, int n);
void ZapiszLogiczna(pugi::xml_node e, std::string_view t, bool b);

// Row element X_<x> of e (see wiersz.h for its tokens).
std::string CzytajWiersz(pugi::xml_node e, int x);
void ZapiszWiersz(pugi::xml_node e, int x, std::string_view s);

// The first element below korzen, in document order, that jestLiczba(name)
// says holds a number and whose text is neither empty nor a decimal
// integer; a null node when there is none.
pugi::xml_node PierwszaNieczytelnaLiczba(pugi::xml_node korzen, bool (*jestLiczba)(std::string_view));

// "element <name>: <why its text is no integer>".
std::string OpisNieczytelnejLiczby(pugi::xml_node e);

// Empties every element PierwszaNieczytelnaLiczba would find, so that each
// reads as its default; returns how many.
int WyczyscNieczytelneLiczby(pugi::xml_node korzen, bool (*jestLiczba)(std::string_view));

// The nodes an XPath 1.0 query selects relative to kontekst, in document order.
pugi::xpath_node_set WybierzWezly(pugi::xml_node kontekst, const std::string& zapytanie);

}  // namespace tarsel
