// The pictures of the help pages, cut from the game's screens and dialogs
// and scaled to the width of the help window's page.
#include <QAbstractButton>
#include <QLineEdit>
#include <string>

#include "board/rodzaje.h"
#include "dialogs/gracze.h"
#include "game/teksty.h"
#include "plansza_w_grze.h"
#include "sceny.h"

namespace tarsel::zrzuty {

namespace fs = std::filesystem;

namespace {

constexpr int Strona = 600;  // the widest picture a page shows

// The width of a kind's shape beside its rules: the five-grid kinds larger.
int Miniatura(int rodzaj) { return UkladRodzaju(rodzaj) == 0 ? 260 : 320; }

// The selection screen of a player who has played some STANDARD boards:
// tried, given up, solved and saved (selected), with two draw filters on.
std::unique_ptr<Scena> WyborPoGrach(const fs::path& gra, const ZestawObrazow& obrazy) {
  auto s = std::make_unique<Scena>(gra, obrazy);
  s->Otworz(1, 0, 5);
  s->Otworz(1, 1, 3);
  s->gra().PoddajeSie();
  s->Otworz(1, 2, Bok * Bok);
  s->Otworz(1, 4, 6);
  s->gra().ZapiszGre();
  s->gra().NowaGra();
  TGracz& g = s->gra().Gracz();
  g.los_sukcesy = true;
  g.los_poddania = true;
  s->Klatki();
  return s;
}

// A fresh board of the kind without a selected cell, cut to its cells.
QImage Ksztalt(const fs::path& gra, const ZestawObrazow& obrazy, int rodzaj) {
  Scena s(gra, obrazy);
  s.Otworz(rodzaj, 0, 0);
  s.gra().Zaznacz({-1, -1});
  const QImage ekran = s.Klatki();
  return Pomniejsz(ekran.copy(ObszarPlanszy(s.gra(), 6)), Miniatura(rodzaj));
}

// The players dialog of four players; on the name page when dodaj is set,
// with a name being typed.
QImage Gracze(const fs::path& gra, const ZestawObrazow& obrazy, bool dodaj) {
  Scena s(gra, obrazy);
  PlikGraczy& gracze = s.gra().gracze();
  for (const char* imie : {"Adam", "Basia", "Kuba"}) gracze.DodajGracza(imie);
  RozmowaBezGracza rozmowa;
  TfrmListaGraczy okno(gracze, rozmowa, false, QString::fromStdString((gra / "Dane").string()));
  if (dodaj) {
    okno.findChild<QAbstractButton*>("pnlDodaj")->click();
    okno.findChild<QLineEdit*>("edNazwa")->setText(QString::fromUtf8("Łucja"));
  }
  return okno.grab().toImage();
}

}  // namespace

void DodajScenyPomocy(Sceny& sceny, const fs::path& gra, const ZestawObrazow& obrazy) {
  for (int rodzaj = 1; rodzaj <= LiczbaRodzajow; ++rodzaj)
    sceny["ksztalt-" + std::to_string(rodzaj)] = [&gra, &obrazy, rodzaj] { return Ksztalt(gra, obrazy, rodzaj); };

  const auto wybor = Raz<Scena>([&gra, &obrazy] { return WyborPoGrach(gra, obrazy); });
  const auto ekranWyboru = [wybor] { return wybor().glowna().Powierzchnia(); };
  sceny["ekran-wyboru"] = [ekranWyboru] { return Pomniejsz(ekranWyboru(), Strona); };
  sceny["wybor-lista"] = [ekranWyboru] { return ekranWyboru().copy(398, 96, 262, 340); };
  sceny["wybor-statystyki"] = [ekranWyboru] { return ekranWyboru().copy(690, 440, 334, 328); };

  const auto plansza = Raz<Scena>([&gra, &obrazy] {
    auto s = PlanszaWGrze(gra, obrazy, 1, false);
    s->Klatki();
    return s;
  });
  const auto ekranPlanszy = [plansza] { return plansza().glowna().Powierzchnia(); };
  sceny["ekran-planszy"] = [ekranPlanszy] { return Pomniejsz(ekranPlanszy(), Strona); };
  sceny["prawy-panel"] = [ekranPlanszy] { return ekranPlanszy().copy(800, 44, 224, 724); };
  sceny["panel-cyfr"] = [plansza] {
    const StanOkna& o = plansza().glowna().okno();
    return plansza().glowna().Powierzchnia().copy(o.PanelCyfrX - 72, o.PanelCyfrY - 8, 300, 236);
  };
  // The top three rows of a board showing its candidates.
  sceny["kandydaci"] = [&gra, &obrazy] {
    auto s = PlanszaWGrze(gra, obrazy, 1, true);
    s->glowna().okno().PanelCyfrWidoczny = false;
    return s->Klatki().copy(ObszarPlanszy(s->gra(), 4, 2));
  };
  sceny["menu-gry"] = [&gra, &obrazy] {
    Scena s(gra, obrazy);
    s.Otworz(1, 0, 3);
    s.glowna().okno().MenuRozwiniete = true;
    s.glowna().okno().PodswietlonyWiersz = 1;
    return s.Klatki().copy(0, 0, 470, 210);
  };
  sceny["gracze"] = [&gra, &obrazy] { return Gracze(gra, obrazy, false); };
  sceny["gracze-nazwa"] = [&gra, &obrazy] { return Gracze(gra, obrazy, true); };
  sceny["brawo"] = [&gra] { return Komunikat(gra, teksty::Brawo, ZnakBrak); };
}

}  // namespace tarsel::zrzuty
