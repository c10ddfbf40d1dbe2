/*
 * After each frame, records each control's name, description, state and cell value, plus its child
 * list. It compares these with the last frame's records and sends the differences to doCzytnika as
 * events. The tree is walked from the window node with an explicit stack. The first frame after
 * empty records only stores them. When no reader listens, or the window's interface is not a
 * DostepnoscGlownej, the records are cleared.
 */
#include "ui/zmiany_dostepnosci.h"

#include <QWidget>
#include <bit>

#include "ui/dostepnosc_glownej.h"

namespace tarsel {

namespace {

// bit_cast needs both types to have the same size; otherwise the build stops here.
static_assert(sizeof(QAccessible::State) == sizeof(quint64));

quint64 Bity(QAccessible::State s) { return std::bit_cast<quint64>(s); }

// The states that differ.
QAccessible::State Roznica(QAccessible::State a, QAccessible::State b) {
  // XOR leaves set exactly the flags that differ.
  return std::bit_cast<QAccessible::State>(Bity(a) ^ Bity(b));
}

}  // namespace

void ZmianyDostepnosci::PoKlatce(QWidget& okno, const WidokCzytnika& w, const DoCzytnika& doCzytnika) {
  auto* korzen = doCzytnika ? dynamic_cast<DostepnoscGlownej*>(QAccessible::queryAccessibleInterface(&okno)) : nullptr;
  if (korzen == nullptr) {
    slady_.clear();
    dzieci_.clear();
    skupienie_.reset();
    return;
  }
  std::map<Klucz, Slad> slady;
  std::map<Klucz, std::vector<Klucz>> dzieci;
  std::vector<Klucz> doObejscia{{Wezel::Okno}};
  while (!doObejscia.empty()) {
    const Klucz k = doObejscia.back();
    doObejscia.pop_back();
    Kontrolka c = Opisz(w, k);
    // Only cell nodes carry a value, read from the board at the cell's coordinates; every other
    // node records 0.
    const int wartosc = k.wezel == Wezel::Pole ? w.gra.model().Plansza[PoleKlucza(k).x][PoleKlucza(k).y] : 0;
    slady.emplace(k, Slad{std::move(c.nazwa), std::move(c.opis), c.stan, wartosc});
    std::vector<Klucz> d = Dzieci(w, k);
    doObejscia.insert(doObejscia.end(), d.begin(), d.end());
    dzieci.emplace(k, std::move(d));
  }
  const auto Wyslij = [&](QAccessibleInterface* i, QAccessible::Event e) {
    QAccessibleEvent zdarzenie(i, e);
    doCzytnika(&zdarzenie);
  };
  const bool pierwsza = slady_.empty();
  if (!pierwsza) {
    for (const auto& [k, nowy] : slady) {
      const auto stary = slady_.find(k);
      // Controls new this frame get no change events here; their arrival shows through their
      // parent's changed child list below.
      if (stary == slady_.end()) continue;
      QAccessibleInterface* i = korzen->Interfejs(k);
      if (nowy.nazwa != stary->second.nazwa) Wyslij(i, QAccessible::NameChanged);
      if (nowy.opis != stary->second.opis) Wyslij(i, QAccessible::DescriptionChanged);
      if (nowy.wartosc != stary->second.wartosc) {
        QAccessibleValueChangeEvent e(i, nowy.wartosc);
        doCzytnika(&e);
      }
      const QAccessible::State zmienione = Roznica(nowy.stan, stary->second.stan);
      if (Bity(zmienione) != 0) {
        QAccessibleStateChangeEvent e(i, zmienione);
        doCzytnika(&e);
      }
    }
    for (const auto& [k, d] : dzieci) {
      const auto stare = dzieci_.find(k);
      // A parent whose child list changed in content or order gets ObjectReorder; parents new this
      // frame get none.
      if (stare != dzieci_.end() && stare->second != d) Wyslij(korzen->Interfejs(k), QAccessible::ObjectReorder);
    }
  }
  const Klucz skupienie = Skupienie(w);
  // Focus is announced only when the selected node differs from the last frame's and records
  // existed before.
  if (!pierwsza && skupienie != skupienie_) Wyslij(korzen->Interfejs(skupienie), QAccessible::Focus);
  skupienie_ = skupienie;
  slady_ = std::move(slady);
  dzieci_ = std::move(dzieci);
}

}  // namespace tarsel
