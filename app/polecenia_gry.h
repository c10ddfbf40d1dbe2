// The commands of the main window's pointer and keys that reach beyond the
// game: the other parts' windows over it (help, players, options, the page
// of the other programs, saved games, printing, news) and the window's own
// actions. The program's end of the Polecenia port.
#pragma once

#include <QString>
#include <QUrl>
#include <string>

#include "data/foldery.h"
#include "dialogs/dialog_graczy.h"
#include "dialogs/drukuj_opcje.h"
#include "dialogs/okno_opcji.h"
#include "game/przegladarka.h"
#include "online/odpowiedz_wiadomosci.h"
#include "ui/glowna.h"
#include "ui/polecenia.h"

class QNetworkAccessManager;

namespace tarsel {

// What the commands need of the program.
struct ZasobyPolecen {
  Foldery foldery;
  QString obrazy;  // the window pictures (the program's Dane/)
  Przegladarka& przegladarka;
  DrukarkaPlanszy& drukarka;
  DialogGraczy& dialogGraczy;
  QNetworkAccessManager& siec;
  const StanWiadomosci& wiadomosci;
  std::string serwis;  // the service's checked base address
  NoweWersje noweWersje;  // where new versions come from (the options show the update choice or not)
};

class PoleceniaGry : public Polecenia {
 public:
  PoleceniaGry(TGlowna& glowna, ZasobyPolecen zasoby) : glowna_(glowna), z_(std::move(zasoby)) {}

  void okienko_pomoc() override;
  void okienko_graczy() override;
  void okienko_Ustawien() override;
  void okienko_tajemnice() override;
  void okienko_zapisow() override;
  void okienko_drukuj_opcje(int tryb) override;
  void pokazOstatniKomunikat() override;
  void UstawTrybEkranu() override { glowna_.UstawTrybEkranu(); }
  void UruchomGre() override { glowna_.UruchomGre(); }
  void ZamknijOkno() override { glowna_.close(); }

 private:
  TGlowna& glowna_;
  ZasobyPolecen z_;
};

}  // namespace tarsel
