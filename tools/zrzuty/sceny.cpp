#include "sceny.h"

#include "dialogs/drukuj_opcje.h"
#include "dialogs/komunikat.h"
#include "dialogs/okno_opcji.h"
#include "dialogs/pomoc.h"
#include "dialogs/zapisane.h"
#include "game/teksty.h"
#include "plansza_w_grze.h"
#include "scena.h"
#include "ui/lista_wyboru.h"

namespace tarsel::zrzuty {

namespace fs = std::filesystem;

namespace {

QString Dane(const fs::path& gra) { return QString::fromStdString((gra / "Dane").string()); }

}  // namespace

QImage Komunikat(const fs::path& gra, std::string_view tekst, int znak) {
  TKomunikat k(Dane(gra));
  k.Ustaw(tekst, znak);
  return k.grab().toImage();
}

void DodajSceny(Sceny& sceny, const fs::path& gra, const ZestawObrazow& obrazy) {
  sceny["wybor"] = [&gra, &obrazy] {
    Scena s(gra, obrazy);
    s.gra().WybierzRodzaj(9);
    UstawNaPozycji(s.gra(), s.glowna().okno(), 17);
    return s.Klatki();
  };
  sceny["standard"] = [&gra, &obrazy] { return PlanszaWGrze(gra, obrazy, 1, false)->Klatki(); };
  sceny["double"] = [&gra, &obrazy] { return PlanszaWGrze(gra, obrazy, 7, true)->Klatki(); };
  sceny["samurai"] = [&gra, &obrazy] { return PlanszaWGrze(gra, obrazy, 9, true)->Klatki(); };
  sceny["pauza"] = [&gra, &obrazy] {
    Scena s(gra, obrazy);
    s.Otworz(1, 1, 10);
    s.gra().PrzelaczPauze();
    return s.Klatki(60);
  };
  sceny["zapisane"] = [&gra, &obrazy] {
    Scena s(gra, obrazy);
    for (const auto& [rodzaj, nr] : {std::pair{1, 3}, {1, 12}, {2, 0}, {7, 5}, {9, 17}, {10, 2}}) {
      s.Otworz(rodzaj, nr, 3);
      s.gra().ZapiszGre();
    }
    TfrmListaZapisow okno(s.gra(), Dane(gra));
    return okno.grab().toImage();
  };
  sceny["opcje"] = [&gra, &obrazy] {
    Scena s(gra, obrazy);
    TGracz& g = s.gra().Gracz();
    g.rodz_znakow = 1;
    g.wyswietl_czas = 1;
    g.los_proby = true;
    g.los_zapisy = true;
    TFOpcje okno(s.gra(), Dane(gra));
    return okno.grab().toImage();
  };
  sceny["pomoc"] = [&gra] {
    BezPrzegladarki przegladarka;
    TFPomoc okno(QString::fromStdString(gra.string()), Dane(gra), przegladarka);
    return okno.grab().toImage();
  };
  sceny["druk"] = [&gra, &obrazy] {
    Scena s(gra, obrazy);
    s.Otworz(9, 0, 10);
    RozmowaBezGracza rozmowa;
    struct : DrukarkaPlanszy {
      WynikDruku Drukuj(bool, QWidget*) override { return WynikDruku::Anulowana; }
    } drukarka;
    TFrmDrukujOpcje okno(rozmowa, drukarka, Dane(gra));
    return okno.grab().toImage();
  };
  sceny["komunikat"] = [&gra] { return Komunikat(gra, teksty::NieDoRozwiazania, ZnakBlad); };
}

}  // namespace tarsel::zrzuty
