/*
 * Compares the transcription, Wyrocznia, with the game's Model and Solver and renders every
 * disagreement as a text line. Lista gathers the lines: Wartosc handles one field and Warstwa
 * handles a per-cell layer, listing at most NaWarstwe cells and then a count of the rest. Set
 * layers become ascending digit strings on both sides before they are compared. TekstZbioru does
 * this for the model's bit sets, and ZbiorTekstu does it for the transcription's Zajete, which
 * builds its text with repeats in scan order.
 */
#include "oracle/porownanie.h"

#include <set>
#include <sstream>
#include <type_traits>
#include <utility>
#include <vector>

namespace tarsel {

namespace {

constexpr int N = Wyrocznia::N;
constexpr int NaWarstwe = 4;  // differences listed per layer

// std::set sorts the characters and drops repeats, so "5335" becomes "35".
std::string ZbiorTekstu(const std::string& t) {
  const std::set<char> cyfry(t.begin(), t.end());
  return {cyfry.begin(), cyfry.end()};
}

class Lista {
 public:
  template <typename A, typename B>
  void Wartosc(const char* nazwa, const A& wyrocznia, const B& solver) {
    // Equal values add no line, so an empty result means the two sides agree.
    if (wyrocznia == solver) return;
    out_ << nazwa << ": transcription " << Pokaz(wyrocznia) << ", solver " << Pokaz(solver) << '\n';
  }

  // fn(x, y) -> {transcription value, solver value}
  template <typename Fn>
  void Warstwa(const char* nazwa, Fn fn) {
    int ile = 0;
    for (int x = 0; x < N; ++x)
      for (int y = 0; y < N; ++y) {
        const auto [a, b] = fn(x, y);
        if (a == b) continue;
        // Only the first NaWarstwe differences are written out; for example, 6 differences give 4
        // lines and then "2 more".
        if (++ile <= NaWarstwe)
          out_ << nazwa << "(" << x << "," << y << "): transcription " << Pokaz(a) << ", solver " << Pokaz(b)
               << '\n';
      }
    if (ile > NaWarstwe) out_ << nazwa << ": " << ile - NaWarstwe << " more\n";
  }

  std::string Tekst() const { return out_.str(); }

 private:
  template <typename T>
  static std::string Pokaz(const T& v) {
    std::ostringstream s;
    // Strings are printed in quotes so that an empty value still shows up as "".
    if constexpr (std::is_convertible_v<T, std::string>)
      s << '"' << v << '"';
    else
      s << v;
    return s.str();
  }

  std::ostringstream out_;
};

template <typename T>
auto Dwie(const T& a, const T& b) {
  return std::pair<T, T>{a, b};
}

void PorownajModel(Lista& l, const Wyrocznia& w, const Model& m) {
  l.Warstwa("Plansza", [&](int x, int y) { return Dwie(w.Plansza[x][y], m.Plansza[x][y]); });
  l.Warstwa("Rozwiazanie", [&](int x, int y) { return Dwie(w.Rozwiazanie[x][y], m.Rozwiazanie[x][y]); });
  l.Warstwa("Konflikty", [&](int x, int y) { return Dwie(w.Konflikty[x][y], m.Konflikty[x][y]); });
  l.Warstwa("BezKandydatow", [&](int x, int y) { return Dwie(w.BezKandydatow[x][y], m.BezKandydatow[x][y]); });
  // The transcription builds its candidates in ascending digit order, so they are compared as they
  // are, against TekstZbioru of the model's set.
  l.Warstwa("Kandydaci", [&](int x, int y) { return Dwie(w.Kandydaci[x][y], TekstZbioru(m.Kandydaci[x][y])); });
  // Zajete on the transcription side can repeat digits and is unordered, so it goes through
  // ZbiorTekstu first.
  l.Warstwa("Zajete", [&](int x, int y) { return Dwie(ZbiorTekstu(w.Zajete[x][y]), TekstZbioru(m.Zajete[x][y])); });
}

}  // namespace

std::string TekstStatusu(Status s) {
  switch (s) {
    case Status::Unique:
      return "unique";
    case Status::Error:
      return "error";
    // Pusty, like any status not listed here, gives "", the transcription's empty status.
    case Status::Pusty:
      break;
  }
  return "";
}

// Copies eight numeric layers as they are and turns the model's Zajete and Kandydaci bit sets into
// ascending digit strings. StrefaKolor and Notatki are not copied.
void Wczytaj(Wyrocznia& w, const Model& m) {
  for (int x = 0; x < N; ++x)
    for (int y = 0; y < N; ++y) {
      w.Plansza[x][y] = m.Plansza[x][y];
      w.Stale[x][y] = m.Stale[x][y];
      w.Rozwiazanie[x][y] = m.Rozwiazanie[x][y];
      w.Kwadrat[x][y] = m.Kwadrat[x][y];
      w.Strefa[x][y] = m.Strefa[x][y];
      w.StrefaDod[x][y] = m.StrefaDod[x][y];
      w.Konflikty[x][y] = m.Konflikty[x][y];
      w.BezKandydatow[x][y] = m.BezKandydatow[x][y];
      w.Zajete[x][y] = TekstZbioru(m.Zajete[x][y]);
      w.Kandydaci[x][y] = TekstZbioru(m.Kandydaci[x][y]);
    }
}

std::string RozniceModelu(const Wyrocznia& w, const Model& m) {
  Lista l;
  PorownajModel(l, w, m);
  return l.Tekst();
}

std::string RozniceSolvera(const Wyrocznia& w, const Solver& s, const Model& m) {
  Lista l;
  PorownajModel(l, w, m);
  std::vector<std::string> sciezka;
  // Each solver trail entry is turned into text with TekstWpisu so it can be compared entry by
  // entry with the transcription's Sciezka.
  for (const auto& wpis : s.Sciezka) sciezka.push_back(TekstWpisu(wpis));
  std::ostringstream trasa;
  // When the trails differ, both are printed in full, one bracketed entry after another, so the
  // first divergence can be found.
  if (w.Sciezka != sciezka) {
    trasa << "Sciezka:\n  transcription";
    for (const auto& t : w.Sciezka) trasa << " [" << t << "]";
    trasa << "\n  solver       ";
    for (const auto& t : sciezka) trasa << " [" << t << "]";
    trasa << '\n';
  }
  l.Wartosc("StatusSzukania", w.StatusSzukania, TekstStatusu(s.StatusSzukania));
  // The solver's 0, meaning no digit found, stands for the transcription's empty string.
  l.Wartosc("ZnalezionaCyfra", w.ZnalezionaCyfra, s.ZnalezionaCyfra == 0 ? "" : std::to_string(s.ZnalezionaCyfra));
  l.Wartosc("ZnalezionyX", w.ZnalezionyX, s.ZnalezionyX);
  l.Wartosc("ZnalezionyY", w.ZnalezionyY, s.ZnalezionyY);
  l.Wartosc("MinKandydaci", w.MinKandydaci, TekstZbioru(s.MinKandydaci));
  l.Wartosc("MinX", w.MinX, s.MinX);
  l.Wartosc("MinY", w.MinY, s.MinY);
  // A missing last removed entry is compared as an empty string.
  l.Wartosc("OstatniZdjety", w.OstatniZdjety, s.OstatniZdjety ? TekstWpisu(*s.OstatniZdjety) : std::string());
  l.Wartosc("Przerwij", w.Przerwij, s.Przerwij);
  l.Wartosc("JestKonflikt", w.JestKonflikt, s.JestKonflikt);
  l.Wartosc("IleOtwartych", w.IleOtwartych, s.IleOtwartych);
  l.Wartosc("IleNaStarcie", w.IleNaStarcie, s.IleNaStarcie);
  l.Wartosc("IleCofniec", w.IleCofniec, s.IleCofniec);
  return l.Tekst() + trasa.str();
}

}  // namespace tarsel
