// The main window's own state: what the frame animates and highlights, the
// view of the board list, the game menu, the digit panel, the boxes up, the
// one-shot key requests and the pointer's drag. The game state proper is
// Gra's.
#pragma once

#include <cstdint>

#include "game/regiony.h"

namespace tarsel {

inline constexpr int ZaslonaOtwarta = -455;  // PozycjaZaslony of a fully open cover
inline constexpr int ZaslonaZamknieta = 113;

// Regions that light up under the pointer.
enum class Region : std::uint8_t {
  PasekPomoc,
  PasekGra,
  PasekGracze,
  PasekUstawienia,
  PasekTajemnice,
  PasekKomunikat,
  PrzyciskPodpowiedzi,
  PrzyciskKonflikty,
  PrzyciskSprawdz,
  PrzyciskLosowePole,
  PrzyciskZaznaczonePole,
  PrzyciskPoddaj,
  PrzyciskCofnij,
  PrzyciskPowtorz,
  PrzyciskPauza,
  PrzyciskLosuj,
  PrzyciskGraj,
  PrzyciskGrajZapis,
  Liczba
};

// Flags kept as bits of an integer, one per value of an enum.
template <typename Bity, typename E>
constexpr bool MaBit(Bity bity, E e) {
  return (bity >> static_cast<int>(e)) & 1u;
}
template <typename Bity, typename E>
constexpr void UstawBit(Bity& bity, E e, bool tak) {
  const auto bit = static_cast<Bity>(1u << static_cast<int>(e));
  bity = tak ? static_cast<Bity>(bity | bit) : static_cast<Bity>(bity & ~bit);
}

// One-shot key requests.
enum class Kierunek : std::uint8_t { Lewo, Prawo, Gora, Dol };
enum class ZadanieListy : std::uint8_t { StronaWDol, StronaWGore, Poczatek, Koniec };

struct StanOkna {
  int PozycjaZaslony = ZaslonaOtwarta;
  // Where the cover stood as the frame began, before the frame moved it: the
  // right-hand panel is drawn as it was then, the cover and the selection
  // frame as they are now.
  int ZaslonaNaPoczatkuKlatki = ZaslonaOtwarta;
  bool PelnyEkran = false;       // the surface is shown full screen
  bool NowyKomunikat = false;    // a news message is waiting
  bool KomunikatNaStarcie = false;  // show it when the window is first shown
  bool PowierzchniaGotowa = true;
  bool WKlatce = false;  // the frame's tick is running (no box may open)
  // A question or a message about the board is up over the window (held by
  // OtwartePudelko).
  bool OknoDialogu = false;

  // The board list's view: the position in its first visible row, the top
  // of the slider's knob, and the list (Gra's ZbudowaneListy) it was last
  // placed for (-1: none yet).
  int PoczatekListy = 0;
  int PozycjaSuwaka = regiony::SuwakGora;
  int WidokListy = -1;

  // The board screen's game menu: open, and its highlighted row (0 none).
  bool MenuRozwiniete = false;
  int PodswietlonyWiersz = 0;

  std::uint32_t Podswietlone = 0;  // bit per Region
  int PodswietlonyRodzaj = 0;      // 0, or the kind button 1..10 under the pointer
  // The screen the highlights were last worked out for (ekran -1: none yet).
  struct Widok {
    int ekran = -1, rodzaj = 0, gra = 0, plansze = 0;
    bool operator==(const Widok&) const = default;
  };
  Widok WidokPodswietlen;
  bool Podswietlony(Region r) const { return MaBit(Podswietlone, r); }
  void Podswietl(Region r, bool tak) { UstawBit(Podswietlone, r, tak); }

  // The digit panel next to the selected cell.
  bool PanelCyfrWidoczny = false;
  int PanelCyfrX = 0;
  int PanelCyfrY = 0;

  // Keyboard: bit per Kierunek / ZadanieListy, bit k for the value k.
  std::uint8_t ZadanieKlawisza = 0;
  std::uint8_t ZadanieListyBity = 0;
  std::uint16_t ZadanieCyfry = 0;
  std::uint16_t ZadanieNotatek = 0;  // the value requests that are notes
  // The value keys seen going down and not yet up, and those of them that
  // went down with Ctrl held: each is a note.
  std::uint16_t WcisnieteWartosci = 0;
  std::uint16_t WcisnieteZCtrl = 0;
  bool TrybNotatek = false;  // Ctrl is held
  bool TrzymaZ = false, TrzymaY = false, TrzymaS = false, TrzymaP = false;

  // Pointer.
  int OstatniaMyszX = 0;
  int OstatniaMyszY = 0;
  int ChwytSuwaka = 0;  // grab offset while the slider knob is dragged
  // A double click opened a board: the release that ends it is not a click
  // on the board.
  bool PominZwolnienie = false;
  bool KursorReki = false;

  bool ZaslonaOtwartaCala() const { return PozycjaZaslony == ZaslonaOtwarta; }
  bool operator==(const StanOkna&) const = default;
};

// OknoDialogu held for as long as a box is up; on leaving, the flag is what
// it was before (a box over a box keeps it).
class OtwartePudelko {
 public:
  explicit OtwartePudelko(StanOkna& okno) : okno_(okno), bylo_(okno.OknoDialogu) { okno_.OknoDialogu = true; }
  ~OtwartePudelko() { okno_.OknoDialogu = bylo_; }
  OtwartePudelko(const OtwartePudelko&) = delete;
  OtwartePudelko& operator=(const OtwartePudelko&) = delete;

 private:
  StanOkna& okno_;
  bool bylo_;
};

}  // namespace tarsel
