/*
 * Queues messages and questions and delivers them in order through a Rozmowa. Dorecz blocks
 * re-entry with a flag, and it puts whatever a yes follow-up adds ahead of the entries already
 * waiting.
 */
#include "game/skrzynka.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "data/blad.h"

namespace tarsel {

void Skrzynka::Powiedz(std::string tekst, int znak, bool nadPlansza) {
  wpisy_.push_back({std::move(tekst), znak, false, {}, nadPlansza});
}

void Skrzynka::Zapytaj(std::string tekst, std::function<void()> naTak) {
  wpisy_.push_back({std::move(tekst), ZnakBrak, true, std::move(naTak)});
}

void Skrzynka::Dorecz(Rozmowa& rozmowa) {
  if (doreczana_) return;
  // The destructor clears the flag even when rozmowa throws, so later deliveries are not blocked.
  struct Doreczanie {
    bool& flaga;
    explicit Doreczanie(bool& f) : flaga(f) { flaga = true; }
    ~Doreczanie() { flaga = false; }
  } doreczanie(doreczana_);
  while (!wpisy_.empty()) {
    // The entry is taken out before it is shown, so entries added meanwhile go to the back.
    Wpis w = std::move(wpisy_.front());
    wpisy_.pop_front();
    if (!w.pytanie) {
      if (w.nadPlansza)
        rozmowa.PokazKomunikatNadPlansza(w.tekst, w.znak);
      else
        rozmowa.PokazKomunikat(w.tekst, w.znak);
      continue;
    }
    if (!rozmowa.Pytanie(w.tekst) || !w.naTak) continue;
    // What the follow-up says goes before the entries still waiting.
    const auto czekajace = static_cast<std::ptrdiff_t>(wpisy_.size());
    try {
      w.naTak();
    } catch (const BladDanych& b) {
      Powiedz(b.what(), ZnakBlad);
    }
    // For example, with two waiting and one added, [w1, w2, n] becomes [n, w1, w2].
    std::rotate(wpisy_.begin(), wpisy_.begin() + czekajace, wpisy_.end());
  }
}

bool RozmowaDoSkrzynki::Pytanie(const std::string& tekst) {
  throw std::logic_error("a question that waits for its answer cannot go into the outbox: " + tekst);
}

}  // namespace tarsel
