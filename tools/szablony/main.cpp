// szablony: expands the print templates at build time.
//
//   szablony IN OUT
//
// Copies the template IN to OUT with each <komorki> element replaced by its
// memos: a grid of kolumny x wiersze squares of side bok whose first one
// lies at (x, y). Memo (a, b), counted from 1, is named przedrostek + two
// digits of a + two digits of b, or przedrostek + a running number from
// numer on in reading order when numer is given. With siatki ("a,b a,b ..."),
// only the squares inside one of the siatka x siatka grids whose first
// squares are listed get a memo. Every other attribute is copied to each
// memo.
#include <pugixml.hpp>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Siatka {
  int a = 1, b = 1;
};

std::string Liczba(double v) {
  char t[32];
  std::snprintf(t, sizeof t, "%g", v);
  return t;
}

std::string DwieCyfry(int n) {
  char t[16];
  std::snprintf(t, sizeof t, "%02d", n);
  return t;
}

std::vector<Siatka> Siatki(const char* opis) {
  std::vector<Siatka> s;
  std::istringstream in(opis);
  std::string para;
  while (in >> para) {
    Siatka g;
    if (std::sscanf(para.c_str(), "%d,%d", &g.a, &g.b) != 2) throw std::runtime_error("bad siatki: " + para);
    s.push_back(g);
  }
  return s;
}

bool WSiatce(const std::vector<Siatka>& siatki, int bokSiatki, int a, int b) {
  if (siatki.empty()) return true;
  for (const Siatka& g : siatki)
    if (a >= g.a && a < g.a + bokSiatki && b >= g.b && b < g.b + bokSiatki) return true;
  return false;
}

bool Parametr(const char* nazwa) {
  for (const char* p : {"przedrostek", "numer", "kolumny", "wiersze", "bok", "x", "y", "siatka", "siatki"})
    if (std::strcmp(nazwa, p) == 0) return true;
  return false;
}

void Rozwin(pugi::xml_node komorki) {
  const std::string przedrostek = komorki.attribute("przedrostek").as_string();
  const pugi::xml_attribute numer = komorki.attribute("numer");
  const int kolumny = komorki.attribute("kolumny").as_int();
  const int wiersze = komorki.attribute("wiersze").as_int();
  const double bok = komorki.attribute("bok").as_double();
  const double x = komorki.attribute("x").as_double();
  const double y = komorki.attribute("y").as_double();
  const int bokSiatki = komorki.attribute("siatka").as_int(9);
  const std::vector<Siatka> siatki = Siatki(komorki.attribute("siatki").as_string());
  if (kolumny <= 0 || wiersze <= 0 || bok <= 0) throw std::runtime_error("bad komorki of " + przedrostek);
  pugi::xml_node rodzic = komorki.parent();
  int kolejny = numer.as_int();
  for (int b = 1; b <= wiersze; ++b)
    for (int a = 1; a <= kolumny; ++a) {
      if (!WSiatce(siatki, bokSiatki, a, b)) continue;
      pugi::xml_node m = rodzic.insert_child_before("memo", komorki);
      m.append_attribute("nazwa") = (przedrostek + (numer ? std::to_string(kolejny++) : DwieCyfry(a) + DwieCyfry(b))).c_str();
      m.append_attribute("x") = Liczba(x + bok * (a - 1)).c_str();
      m.append_attribute("y") = Liczba(y + bok * (b - 1)).c_str();
      m.append_attribute("szerokosc") = Liczba(bok).c_str();
      m.append_attribute("wysokosc") = Liczba(bok).c_str();
      for (pugi::xml_attribute atr : komorki.attributes())
        if (!Parametr(atr.name())) m.append_attribute(atr.name()) = atr.value();
    }
  rodzic.remove_child(komorki);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: szablony IN OUT\n");
    return 2;
  }
  try {
    pugi::xml_document d;
    const pugi::xml_parse_result r = d.load_file(argv[1], pugi::parse_default | pugi::parse_comments);
    if (!r) throw std::runtime_error(std::string(argv[1]) + ": " + r.description());
    std::vector<pugi::xml_node> doRozwiniecia;
    for (const pugi::xpath_node& n : d.select_nodes("//komorki")) doRozwiniecia.push_back(n.node());
    for (pugi::xml_node n : doRozwiniecia) Rozwin(n);
    if (!d.save_file(argv[2], "  ", pugi::format_default, pugi::encoding_utf8))
      throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "szablony: %s\n", e.what());
    return 1;
  }
  return 0;
}
