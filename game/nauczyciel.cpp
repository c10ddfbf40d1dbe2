#include "game/nauczyciel.h"

#include <algorithm>

#include "game/teksty.h"
#include "techniki/dokladny.h"
#include "techniki/zdania.h"

namespace tarsel {

namespace {

std::vector<Pole> Pola(const Nauczyciel& n, const std::vector<int>& komorki) {
  std::vector<Pole> p;
  for (int c : komorki) p.push_back(n.PoleKomorki(c));
  return p;
}

}  // namespace

Nauczyciel::Nauczyciel(const Model& m) : graf_(m), ocena_(graf_), nazwy_(graf_) {
  // The board files hold boards of one solution: the first found is it. The
  // search, not the rater, so that the first press stays quick on the
  // hardest boards; empty when the givens have none (or the search gives
  // up), and then no entry is called wrong.
  constexpr long Praca = 100000;
  Cyfrowka dane = DaneZModelu(graf_, m);
  for (std::size_t c = 0; c < dane.size(); ++c)
    if (m.Stale[graf_.pola[c].x][graf_.pola[c].y] == 0) dane[c] = 0;
  Dokladny(graf_).Policz(dane, 1, &rozwiazanie_, Praca);
}

std::vector<Pole> Nauczyciel::Bledne(const Model& m) const {
  std::vector<Pole> bledne;
  if (rozwiazanie_.empty()) return bledne;
  const Cyfrowka cyfry = DaneZModelu(graf_, m);
  for (std::size_t c = 0; c < cyfry.size(); ++c)
    if (cyfry[c] != 0 && cyfry[c] != rozwiazanie_[c]) bledne.push_back(graf_.pola[c]);
  return bledne;
}

bool Nauczyciel::Zacznij(const Model& m) {
  pokazany_.reset();
  return stan_.Ustaw(graf_, DaneZModelu(graf_, m));
}

const std::optional<KrokRozwiazania>& Nauczyciel::Nastepny() {
  pokazany_ = NastepnyKrok(ocena_, stan_);
  return pokazany_;
}

void Nauczyciel::WykonajPokazany() {
  if (pokazany_) Zastosuj(stan_, *pokazany_);
  pokazany_.reset();
}

Wyjasnienie Nauczyciel::Opis(bool litery) const {
  Wyjasnienie w;
  if (!pokazany_) return w;
  const KrokRozwiazania& k = *pokazany_;
  // The technique's name as the title; the sentence, which opens with it,
  // goes on below.
  const std::string zdanie = Zdanie(k, stan_, nazwy_, litery);
  w.tytul = PolskaNazwa(k.wzor.technika);
  w.tekst = zdanie.substr(std::min(zdanie.size(), zdanie.find_first_not_of(": ", w.tytul.size())));
  if (!w.tekst.empty() && w.tekst[0] >= 'a' && w.tekst[0] <= 'z') w.tekst[0] = static_cast<char>(w.tekst[0] - 'a' + 'A');
  for (const auto* domy : {&k.wzor.domy, &k.wzor.domy2})
    for (int h : *domy) {
      const auto& dom = graf_.domy[static_cast<std::size_t>(h)];
      w.domy.push_back(Pola(*this, std::vector<int>(dom.begin(), dom.end())));
    }
  w.wzor = Pola(*this, k.wzor.pola);
  const std::vector<Pole> wzor2 = Pola(*this, k.wzor.pola2);
  w.wzor.insert(w.wzor.end(), wzor2.begin(), wzor2.end());
  if (k.Wstawia()) {
    w.wstawiane = PoleKomorki(k.pole);
    w.cyfra = k.cyfra;
    w.zmieniane.push_back(w.wstawiane);
  }
  for (const auto& [c, cyfry] : k.usuniete) {
    w.zmieniane.push_back(PoleKomorki(c));
    w.skreslone.push_back({PoleKomorki(c), cyfry});
  }
  w.zKandydatami = true;
  for (int c = 0; c < graf_.Pola(); ++c)
    if (stan_.Wartosc(c) == 0) {
      const Pole p = PoleKomorki(c);
      w.kandydaci[p.x][p.y] = stan_.Kandydaci(c);
    }
  return w;
}

Wyjasnienie Nauczyciel::OpisBledow(const std::vector<Pole>& bledne, bool litery) {
  Wyjasnienie w;
  w.tytul = teksty::TytulBledow;
  w.tekst = teksty::BledneCyfry(static_cast<int>(bledne.size()));
  if (litery) {
    w.tytul = Literami(w.tytul);
    w.tekst = Literami(w.tekst);
  }
  w.bledne = bledne;
  return w;
}

}  // namespace tarsel
