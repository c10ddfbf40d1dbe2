#include "boardgen/symetrie.h"

#include <algorithm>
#include <array>

namespace tarsel {

Symetrie::Symetrie(const Graf& g) {
  int bok = 0;
  for (Pole p : g.pola) bok = std::max({bok, p.x + 1, p.y + 1});
  const int n = g.Pola();
  for (int t = 0; t < 8; ++t) {
    std::vector<int> obraz(n, -1);
    bool dobry = true;
    for (int i = 0; i < n && dobry; ++i) {
      int x = g.pola[i].x, y = g.pola[i].y;
      if (t & 1) x = bok - 1 - x;
      if (t & 2) y = bok - 1 - y;
      if (t & 4) std::swap(x, y);
      obraz[i] = g.numer[x][y];
      dobry = obraz[i] >= 0;
    }
    for (int i = 0; i < n && dobry; ++i)
      for (int j : g.sasiedzi[i]) {
        const auto& s = g.sasiedzi[obraz[i]];
        if (!std::binary_search(s.begin(), s.end(), obraz[j])) {
          dobry = false;
          break;
        }
      }
    if (dobry) obrazy_.push_back(std::move(obraz));
  }
}

std::string Symetrie::Klucz(const Cyfrowka& dane) const {
  std::string najmniejszy;
  const std::size_t n = dane.size();
  for (const auto& obraz : obrazy_) {
    std::string t(n, '\0');
    for (std::size_t i = 0; i < n; ++i) t[obraz[i]] = static_cast<char>(dane[i]);
    // Digits renamed in the order they first appear.
    std::array<char, 10> nowa{};
    char nastepna = '1';
    for (char& c : t) {
      if (c == 0) {
        c = '.';
        continue;
      }
      if (!nowa[c]) nowa[c] = nastepna++;
      c = nowa[c];
    }
    if (najmniejszy.empty() || t < najmniejszy) najmniejszy = t;
  }
  return najmniejszy;
}

}  // namespace tarsel
