#include "app/polecenia_gry.h"

#include "data/adres_serwisu.h"
#include "dialogs/okienko_graczy.h"
#include "dialogs/okno_opcji.h"
#include "dialogs/pomoc.h"
#include "dialogs/zapisane.h"
#include "online/okno_wiadomosci.h"

namespace tarsel {

void PoleceniaGry::okienko_pomoc() {
  PokazPomoc(QString::fromStdString(z_.foldery.Programu.string()), z_.obrazy, z_.przegladarka, &glowna_);
}

// The players over the game; leaving the game from it closes the window.
void PoleceniaGry::okienko_graczy() {
  if (OkienkoGraczy(glowna_.gra(), z_.dialogGraczy) == WynikGraczy::WyjdzZGry) glowna_.close();
}

// The caller applies the display mode the options may have changed.
void PoleceniaGry::okienko_Ustawien() { PokazOpcje(glowna_.gra(), z_.obrazy, &glowna_, z_.noweWersje); }

// The page about the other programs, in the user's browser: the address is
// read anew, as the settings may have changed it.
void PoleceniaGry::okienko_tajemnice() {
  z_.przegladarka.Otworz(AdresStronyProgramow(WczytajAdresSerwisu(z_.foldery.Danych)));
}

void PoleceniaGry::okienko_zapisow() { PokazListeZapisow(glowna_.gra(), z_.obrazy, &glowna_); }

// The game opens it only with the print entry shown.
void PoleceniaGry::okienko_drukuj_opcje(int) { PokazDrukujOpcje(glowna_.rozmowa(), z_.drukarka, z_.obrazy, &glowna_); }

void PoleceniaGry::pokazOstatniKomunikat() {
  const QUrl strona(QString::fromStdString(AdresStronyWiadomosci(z_.serwis)));
  PokazWiadomosci(z_.siec, z_.wiadomosci, strona, z_.foldery.Danych, z_.przegladarka, glowna_.rozmowa(), &glowna_);
}

}  // namespace tarsel
