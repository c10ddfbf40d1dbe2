// The explained steps: a picture of each technique for the help page on the
// techniques, and a SAMURAI board with a step explained for the README and
// the help. Each board is walked with "Wyjaśnij" from its givens to the
// step where the technique first shows; a board file that no longer shows it
// there stops the scene.
#include <stdexcept>
#include <string>

#include "plansza_w_grze.h"
#include "sceny.h"
#include "techniki/technika.h"
#include "techniki/zdania.h"

namespace tarsel::zrzuty {

namespace fs = std::filesystem;

namespace {

struct Przyklad {
  Technika technika;
  int odmiana;                         // of the colouring: 1 a colour sees itself
  int rodzaj, trudnosc, pozycja, krok;  // the board, and the step of its walk
};

// Found by walking the shipped boards: the first step of each technique
// with few candidates taken away, on STANDARD (no STANDARD board's walk
// shows a hidden quad: that one on HYPER).
constexpr Przyklad Przyklady[] = {
    {Technika::Pojedynczy, 0, 1, 1, 0, 0},     {Technika::Ukryty, 0, 1, 1, 0, 5},
    {Technika::Zablokowani, 0, 1, 1, 0, 31},   {Technika::NagaPara, 0, 1, 1, 1, 12},
    {Technika::UkrytaPara, 0, 1, 1, 7, 18},    {Technika::NagaTrojka, 0, 1, 1, 7, 19},
    {Technika::UkrytaTrojka, 0, 1, 1, 191, 17}, {Technika::NagaCzworka, 0, 1, 2, 244, 20},
    {Technika::UkrytaCzworka, 0, 4, 1, 135, 21},
    {Technika::XWing, 0, 1, 2, 4, 42},         {Technika::XYWing, 0, 1, 2, 0, 18},
    {Technika::XYZWing, 0, 1, 2, 1, 16},       {Technika::WWing, 0, 1, 2, 3, 23},
    {Technika::Swordfish, 0, 1, 2, 236, 37},   {Technika::Kolorowanie, 0, 1, 2, 6, 26},
    {Technika::Kolorowanie, 1, 1, 2, 62, 27},  {Technika::Jellyfish, 0, 1, 2, 292, 18},
    {Technika::XLancuch, 0, 1, 2, 9, 30},      {Technika::XYLancuch, 0, 1, 2, 4, 43},
};

// "technika-ukryta-para", "technika-proste-kolorowanie-2".
std::string NazwaSceny(const Przyklad& p) {
  std::string n = "technika-";
  for (char c : NazwaTechniki(p.technika)) n += c == '_' ? '-' : static_cast<char>(c - 'A' + 'a');
  return p.odmiana == 0 ? n : n + "-2";
}

// The board walked to the step; it must be the technique's.
std::unique_ptr<Scena> Wyjasniona(const fs::path& gra, const ZestawObrazow& obrazy, const Przyklad& p) {
  auto s = std::make_unique<Scena>(gra, obrazy);
  Gra& g = s->gra();
  g.WybierzRodzaj(p.rodzaj);
  g.UstawPoziom(p.trudnosc);
  if (!g.OtworzNowaGre(p.pozycja)) throw std::runtime_error("no board");
  for (int i = 0; i <= p.krok; ++i) g.Wyjasnij();
  g.Zaznacz({-1, -1});  // the digits the walk entered selected their cells
  const Wyjasnienie* w = g.wyjasnienie();
  if (w == nullptr || w->tytul != PolskaNazwa(p.technika) ||
      (w->tekst.find("widzą się nawzajem") != std::string::npos) != (p.odmiana == 1))
    throw std::runtime_error("the walk of the board shows no " + std::string(NazwaTechniki(p.technika)) + " but " +
                             (w ? w->tytul + ": " + w->tekst : std::string("nothing")));
  s->Klatki();
  return s;
}

}  // namespace

void DodajScenyTechnik(Sceny& sceny, const fs::path& gra, const ZestawObrazow& obrazy) {
  for (const Przyklad& p : Przyklady)
    sceny[NazwaSceny(p)] = [&gra, &obrazy, p] {
      auto s = Wyjasniona(gra, obrazy, p);
      return Pomniejsz(s->glowna().Powierzchnia().copy(ObszarPlanszy(s->gra(), 6)), 290);
    };
  // An XY-Wing late in a hard SAMURAI board, the whole screen; for the help
  // as wide as its pages.
  const auto samurai = Raz<Scena>([&gra, &obrazy] { return Wyjasniona(gra, obrazy, {Technika::XYWing, 0, 9, 2, 2, 210}); });
  sceny["wyjasnienie"] = [samurai] { return samurai().glowna().Powierzchnia(); };
  sceny["ekran-wyjasnienia"] = [samurai] { return Pomniejsz(samurai().glowna().Powierzchnia(), 600); };
}

}  // namespace tarsel::zrzuty
