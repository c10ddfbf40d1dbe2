/*
 * Turns a reported step into a Polish sentence. A fixed table holds one template per technique and
 * variant, with placeholders in braces. Zdanie fills a map of placeholder values from the step's
 * pattern, its removals and the candidates before the step, picks the template with Wzorzec, and
 * fills it in with Wypelnij. Lancuch builds the chain text for the two chain templates. When
 * digits are shown as letters, Literami swaps the word for digit in the finished text.
 */
#include "techniki/zdania.h"

#include <map>

namespace tarsel {

namespace {

using T = Technika;

// Explanation of the fish: the first lines give the digit to the second.
#define RYBA                                                                                                 \
  " cyfry {cyfra}: {domy} cyfra {cyfra} może stanąć tylko w polach {wzor}, a leżą one {domy2}. Każda z " \
  "pierwszych linii da więc cyfrę {cyfra} innej z drugich, dlatego {domy2} nie stanie ona nigdzie indziej " \
  "i odpada z pól {cel}."
// Shared by both colouring variants; each one appends its own conclusion.
#define KOLORY                                                                                            \
  " cyfry {cyfra}: tam, gdzie cyfra {cyfra} ma w obszarze tylko dwa miejsca, jedno z nich ją dostanie, " \
  "a drugie nie; tak powstają dwie grupy pól: A – {wzor}, B – {wzor2}. Jedna z nich ma cyfrę {cyfra} " \
  "we wszystkich swoich polach."
// The ending shared by both chain templates.
#define LANCUCH_KONIEC                                                                                      \
  "Jeśli {poczatek} nie ma cyfry {cyfra}, to łańcuch wymusza ją w {koniec}; jedno z tych dwóch pól ma więc " \
  "cyfrę {cyfra}, a z pól, które widzą oba, odpada ona: {cel}."

// Kolorowanie has two rows, variants 0 and 1, matching Wzor::odmiana; Proby has no row.
constexpr WzorZdania Tabela[] = {
    {T::Pojedynczy, 0, "Pojedynczy kandydat",
     "Pojedynczy kandydat: w polu {pole} może stanąć tylko cyfra {cyfra} – każdą inną cyfrę ma już któreś "
     "z pól, które to pole widzi."},
    {T::Ukryty, 0, "Ukryty pojedynczy", "Ukryty pojedynczy: {dom} cyfra {cyfra} może stanąć już tylko w polu {pole}."},
    {T::Zablokowani, 0, "Zablokowani kandydaci",
     "Zablokowani kandydaci: {dom} cyfra {cyfra} może stanąć tylko w polach {wzor}, a leżą one także {domy2}. "
     "Cyfra {cyfra} stanie więc {domy2} w jednym z tych pól i odpada z pozostałych: {cel}."},
    {T::NagaPara, 0, "Naga para",
     "Naga para {cyfry} {dom}: pola {wzor} mają tylko te dwa kandydaty, więc cyfry {cyfry} staną w nich "
     "i odpadają z pozostałych pól: {cel}."},
    {T::UkrytaPara, 0, "Ukryta para",
     "Ukryta para {cyfry} {dom}: te cyfry mogą stanąć tylko w polach {wzor}, więc z tych pól odpadają inne "
     "kandydaty."},
    {T::NagaTrojka, 0, "Naga trójka",
     "Naga trójka {cyfry} {dom}: pola {wzor} mają razem tylko te trzy kandydaty, więc cyfry {cyfry} staną "
     "w nich i odpadają z pozostałych pól: {cel}."},
    {T::UkrytaTrojka, 0, "Ukryta trójka",
     "Ukryta trójka {cyfry} {dom}: te cyfry mogą stanąć tylko w polach {wzor}, więc z tych pól odpadają inne "
     "kandydaty."},
    {T::NagaCzworka, 0, "Naga czwórka",
     "Naga czwórka {cyfry} {dom}: pola {wzor} mają razem tylko te cztery kandydaty, więc cyfry {cyfry} "
     "staną w nich i odpadają z pozostałych pól: {cel}."},
    {T::UkrytaCzworka, 0, "Ukryta czwórka",
     "Ukryta czwórka {cyfry} {dom}: te cyfry mogą stanąć tylko w polach {wzor}, więc z tych pól odpadają "
     "inne kandydaty."},
    {T::XWing, 0, "X-Wing", "X-Wing" RYBA},
    {T::XYWing, 0, "XY-Wing",
     "XY-Wing: pole {p0} ma kandydatów {k0} i widzi pola {p1} z kandydatami {k1} oraz {p2} z kandydatami {k2}. Którąkolwiek cyfrę "
     "dostanie {p0}, jedno z pól {p1} i {p2} będzie mieć {cyfra}, więc cyfra {cyfra} odpada z pól, które "
     "widzą oba: {cel}."},
    {T::XYZWing, 0, "XYZ-Wing",
     "XYZ-Wing: pole {p0} ma kandydatów {k0} i widzi pola {p1} z kandydatami {k1} oraz {p2} z kandydatami {k2}. Którąkolwiek cyfrę "
     "dostanie {p0}, cyfra {cyfra} stanie w jednym z tych trzech pól, więc odpada z pól, które widzą "
     "wszystkie trzy: {cel}."},
    {T::WWing, 0, "W-Wing",
     "W-Wing: pola {p0} i {p1} mają tylko kandydatów {k0}, a cyfra {x} ma {dom} tylko dwa miejsca: {e0}, "
     "które widzi {p0}, i {e1}, które widzi {p1}. Gdy {x} stanie w {e0}, pole {p0} dostanie {y}, a gdy "
     "w {e1} – dostanie ją {p1}; cyfra {y} odpada więc z pól, które widzą oba: {cel}."},
    {T::Swordfish, 0, "Swordfish", "Swordfish" RYBA},
    {T::Kolorowanie, 0, "Proste kolorowanie",
     "Proste kolorowanie" KOLORY " Pola, które widzą pole z każdej grupy, tracą cyfrę {cyfra}: {cel}."},
    {T::Kolorowanie, 1, "Proste kolorowanie",
     "Proste kolorowanie" KOLORY " Dwa pola grupy A widzą się nawzajem, więc cyfrę {cyfra} ma grupa B, "
     "a z pól grupy A cyfra ta odpada."},
    {T::Jellyfish, 0, "Jellyfish", "Jellyfish" RYBA},
    {T::XLancuch, 0, "Łańcuch X",
     "Łańcuch X cyfry {cyfra}: {lancuch} („=” łączy jedyne dwa miejsca cyfry w obszarze, „–” dwa pola, "
     "które się widzą). " LANCUCH_KONIEC},
    {T::XYLancuch, 0, "Łańcuch XY",
     "Łańcuch XY: {lancuch} – każde pole ma dwa kandydaty i widzi następne. " LANCUCH_KONIEC},
};

#undef RYBA
#undef KOLORY
#undef LANCUCH_KONIEC

const WzorZdania& Wzorzec(Technika t, int odmiana) {
  for (const WzorZdania& w : Tabela)
    if (w.technika == t && w.odmiana == odmiana) return w;
  // With no matching row, e.g. for Proby, the first row is used.
  return Tabela[0];
}

std::string Wypelnij(std::string_view szablon, const std::map<std::string, std::string, std::less<>>& wartosci) {
  std::string t;
  for (std::size_t i = 0; i < szablon.size();) {
    // A brace with no closing brace after it is copied as plain text.
    const std::size_t koniec = szablon[i] == '{' ? szablon.find('}', i) : std::string_view::npos;
    const auto w = koniec == std::string_view::npos ? wartosci.end() : wartosci.find(szablon.substr(i + 1, koniec - i - 1));
    // A name not in the map stays as written: with no "cel" value, "{cel}" is copied character by
    // character and stays "{cel}".
    if (w == wartosci.end()) {
      t += szablon[i++];
      continue;
    }
    t += w->second;
    i = koniec + 1;
  }
  return t;
}

// A chain's cells with their links: "(2,1) = (8,1) – (8,6) = (3,6)" for an
// X-chain, "(1,1) [12] – (1,5) [23]" for an XY-chain.
std::string Lancuch(const KrokRozwiazania& k, const Stan& przed, const NazwyPol& n, bool litery) {
  const bool xy = k.wzor.technika == Technika::XYLancuch;
  std::string t;
  for (std::size_t i = 0; i < k.wzor.pola.size(); ++i) {
    const int c = k.wzor.pola[i];
    // X-chain links alternate, starting with a strong one: " = " after the first cell, " – " after
    // the second, and so on. XY-chain links are all " – ".
    if (i > 0) t += !xy && i % 2 == 1 ? " = " : " – ";
    t += n.Nazwa(c);
    if (xy) {
      t += " [";
      for (int d = 1; d <= 9; ++d)
        if (przed.Kandydaci(c) & (1u << d)) t += Symbol(d, litery);
      t += "]";
    }
  }
  return t;
}

}  // namespace

std::span<const WzorZdania> WzorceZdan() { return Tabela; }

std::string_view PolskaNazwa(Technika t) { return Wzorzec(t, 0).nazwa; }

std::string Literami(std::string t) {
  // Each pair replaces a four-letter stem with a five-letter one, so "cyfry" becomes "litery". The
  // next search starts at i + 5, past the inserted word.
  for (const auto& [z, na] : {std::pair{"cyfr", "liter"}, std::pair{"Cyfr", "Liter"}})
    for (std::size_t i = t.find(z); i != std::string::npos; i = t.find(z, i + 5)) t.replace(i, 4, na);
  return t;
}

std::string Zdanie(const KrokRozwiazania& k, const Stan& przed, const NazwyPol& n, bool litery) {
  const Wzor& w = k.wzor;
  std::map<std::string, std::string, std::less<>> v;
  // A placing step names the digit it places; any other step names the lowest digit of its
  // pattern.
  const int cyfra = k.Wstawia() ? k.cyfra : Najmniejsza(w.cyfry);
  v["cyfra"] = Symbol(cyfra, litery);
  v["cyfry"] = ListaCyfr(w.cyfry, litery);
  v["wzor"] = n.Nazwy(w.pola);
  v["wzor2"] = n.Nazwy(w.pola2);
  // Only the first house fills {dom}, which the templates about a single house use.
  if (!w.domy.empty()) v["dom"] = n.Dom(w.domy[0]);
  v["domy"] = n.Domy(w.domy);
  v["domy2"] = n.Domy(w.domy2);
  if (!w.pola.empty()) {
    v["pole"] = n.Nazwa(w.pola[0]);
    v["poczatek"] = n.Nazwa(w.pola.front());
    v["koniec"] = n.Nazwa(w.pola.back());
  }
  // p0..p2 and k0..k2 serve the wing templates: the cells in pattern order, with their candidates
  // before the step.
  for (std::size_t i = 0; i < w.pola.size() && i < 3; ++i) {
    const std::string nr = std::to_string(i);
    v["p" + nr] = n.Nazwa(w.pola[i]);
    v["k" + nr] = ListaCyfr(przed.Kandydaci(w.pola[i]), litery);
  }
  // e0 and e1 are the W-Wing's bridge ends, first the one seeing p0.
  for (std::size_t i = 0; i < w.pola2.size() && i < 2; ++i) {
    const std::string nr = std::to_string(i);
    v["e" + nr] = n.Nazwa(w.pola2[i]);
  }
  std::vector<int> cel;
  Cyfry usuniete = 0;
  for (const auto& [c, cyfry] : k.usuniete) {
    cel.push_back(c);
    usuniete = static_cast<Cyfry>(usuniete | cyfry);
  }
  v["cel"] = n.Nazwy(cel);
  v["x"] = Symbol(cyfra, litery);
  // For the W-Wing, x is the pattern's digit and y the digit removed. y is taken from the
  // removals, since the pattern holds only x.
  v["y"] = ListaCyfr(usuniete, litery);
  if (w.technika == Technika::XLancuch || w.technika == Technika::XYLancuch)
    v["lancuch"] = Lancuch(k, przed, n, litery);
  // Placeholders that no template uses are ignored, and those with no value stay literal.
  const std::string zdanie = Wypelnij(Wzorzec(w.technika, w.odmiana).szablon, v);
  return litery ? Literami(zdanie) : zdanie;
}

}  // namespace tarsel
