// The game: the board model, the solver, the move history, the board list,
// the data files of the current kind and the player table, with every
// operation a player's command starts. It never draws and never opens a
// window: it talks through Rozmowa, reads the time from Zegar and draws
// random numbers from GeneratorLosowy.
//
// Operations that read the data files throw BladDanych on a value that
// cannot be read or a file that cannot be written; the caller reports it
// (RaportBledu) and the game carries on. An operation that throws leaves the
// board and the game state as they were before it, except where noted.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "board/historia.h"
#include "board/model.h"
#include "board/nawigacja.h"
#include "board/solver.h"
#include "data/foldery.h"
#include "data/gracz.h"
#include "data/lista_plansz.h"
#include "data/lista_zapisow.h"
#include "data/plik_graczy.h"
#include "data/plik_plansz.h"
#include "data/rozmowa.h"
#include "data/statystyki.h"
#include "data/zapisy.h"
#include "game/generator_losowy.h"
#include "game/stan_gry.h"
#include "game/wyjasnienie.h"
#include "game/zegar.h"

namespace tarsel {

class Nauczyciel;

class Gra {
 public:
  Gra(Foldery foldery, Rozmowa& rozmowa, Zegar& zegar, GeneratorLosowy& los);
  ~Gra();
  Gra(const Gra&) = delete;
  Gra& operator=(const Gra&) = delete;

  StanGry& stan() { return stan_; }
  const StanGry& stan() const { return stan_; }
  const Model& model() const { return *model_; }
  const Historia& historia() const { return historia_; }
  const ListaPlansz& lista() const { return *lista_; }
  const PolaEkranu& pola() const { return *pola_; }
  PlikGraczy& gracze() { return gracze_; }
  const PlikGraczy& gracze() const { return gracze_; }
  const Foldery& foldery() const { return foldery_; }
  Rozmowa& rozmowa() { return rozmowa_; }

  int IDGracza() const { return gracze_.IDGracza(); }
  // The active player's record (record 0, all defaults, when none is active).
  TGracz& Gracz() { return gracze_.Gracz(IDGracza()); }
  const TGracz& Gracz() const { return gracze_.Gracz(IDGracza()); }
  // The active player's difficulty for the current kind; a stored value
  // outside 0..2 is read as 0.
  int Trudnosc() const;

  // --- Starting play (uruchomienie.cpp) ---
  // The active player's kind (STANDARD when the stored one is no kind) and
  // its board list at the player's difficulty; the menu entries set. The
  // look for saved games reads every kind's record file: with pozniej (the
  // program's start) it is left for SprawdzOdlozoneZapisy, and "Wczytaj"
  // stays off till then.
  void UruchomGre(bool zapisyPozniej = false);
  // The look for saved games that UruchomGre left; the window calls it once
  // its first frame is on the screen.
  void SprawdzOdlozoneZapisy();
  // Whether the active player has a saved game of any kind.
  bool CzySaZapisaneGry();
  // The active player's saved games of all kinds into lista (see
  // PlikListyZapisow::ZbierzListeZapisow); returns their number.
  int ZbierzListeZapisow(ListaZapisow& lista);

  // Closing the program: false when the player cancels the question about
  // unsaved moves; otherwise the time and the player are saved.
  bool ZamknijGre();

  // --- Opening, saving, leaving (otwieranie.cpp, zapis_gry.cpp) ---
  // Open the board at list position nr as a new game, or with the player's
  // saved position; the player's record (kind, difficulty) is saved first,
  // whichever way the board was chosen. Nothing changes and false is
  // returned when nr is not a listed board or the kind's board file cannot
  // be opened (the player was told by the loader).
  bool OtworzNowaGre(int nr);
  bool OtworzZapisanaGre(int nr);
  // Saves Plansza and Notatki as the player's saved game; nothing without a
  // move since the board was opened or saved, or when the replacement
  // question is cancelled.
  void ZapiszGre();
  void ZapiszCzas();
  void ZacznijOdNowa();
  void NowaGra();
  // Leaving the board on the screen, for the selection screen, another
  // board, the players or the end of the program: with moves not saved on
  // it the player is asked pytanie ("Gra nie jest zapisana..."), and on
  // cancel false is returned with nothing changed; then the time played on
  // it is committed (ZapiszCzas). On the selection screen nothing is asked
  // or committed.
  bool OpuscPlansze(std::string_view pytanie);
  // Reloads the current board as first loaded, with the game over.
  void PrzeladujPlansze();

  // --- Finishing, checking, hints (koniec_gry.cpp) ---
  // Ends the game when wynik (of SprawdzKoniec) is 2 and it is in progress:
  // the success (and the game's time when it is the best yet) is written,
  // then "BRAWO" shows; a failed write shows "BRAWO" first, then the error.
  void GraZakonczona(int wynik);
  void PoddajeSie();
  void CzySudokuJestDoRozwiazania();
  void PokazWLosowymPolu();
  void PokazWZaznaczonymPolu();

  // --- Explaining the next step (wyjasnianie.cpp) ---
  // "Wyjaśnij" on a board in play: with entries that differ from the
  // solution, those are shown; otherwise the next logical step of the
  // position, the board unchanged. Pressed again while it shows a step, the
  // step is taken (a digit goes in as a hint's does) and the next one shown.
  void Wyjasnij();
  // Any other action ends the explanation; true when one was on show.
  bool ZakonczWyjasnienie();
  // The explanation on show; null when none, or when the board has changed
  // since it was made.
  const Wyjasnienie* wyjasnienie() const;

  // --- The board list of the selection screen (lista_gier.cpp) ---
  void WybierzRodzaj(int rodzaj);
  void ZaladujPlikZSudoku();
  void UstawPoziom(int trudnosc);
  void UstawPoziomLatwy() { UstawPoziom(0); }
  void UstawPoziomSredni() { UstawPoziom(1); }
  void ustawPoziomTrudny() { UstawPoziom(2); }
  void UstawNaPozycji(int nr);
  void UstawNaPozycjiEx(int nr);
  void ListaGierWDol();
  void ListaGierWGore();
  void UstawSuwak();
  void UstawGreWgSuwaka();
  void Losuj();
  // IDGry := nr, remembered as the player's position for the kind and
  // difficulty (every change of IDGry goes through here).
  void UstawIDGry(int nr);
  // Whether nr is a position of the list.
  bool NaLiscie(int nr) const { return nr >= 0 && nr <= stan_.KoniecListy; }
  // The list position of the board numbered nrPlanszy, -1 when it is not
  // listed.
  int PozycjaPlanszy(int nrPlanszy) const;
  // Writes the current board's list entry into the player's statistics
  // record and saves the file. IDGry must be a listed position.
  void ZapiszStatystyke();
  // The list entry at nr, read from the statistics file first when it is
  // not loaded yet. nr must be a listed position.
  const WpisListy& Wpis(int nr);

  // --- Cell editing, undo and redo (edycja.cpp) ---
  void WpiszWartosc(int v);
  void PrzelaczNotatke(int v);
  void WyczyscNotatki();
  // The frame's keyboard step: zadania has bit k set for every value key k
  // (0..9) released since the last frame; the highest one is applied.
  void KrokKlawiatury(std::uint16_t zadania, bool trybNotatek);
  void Cofnij();
  void Powtorz();
  // Selects a cell (pointer or keyboard); any cell, -1 for none.
  void Zaznacz(Pole p);

  // --- Clock (zegar_gry.cpp) ---
  // At the start of every frame.
  void LiczCzas();
  // When a frame has been drawn.
  void KlatkaNarysowana();
  // Seconds of the game on the board, and all seconds spent on it.
  int CzasRozgrywki() const { return stan_.CzasZapisuBazowy + stan_.CzasSesji; }
  int CzasLaczny() const { return stan_.CzasBazowy + stan_.CzasSesji; }

  // --- Screen geometry (gra.cpp) ---
  // Fills the cell squares of layout family uklad unless pomin is non-zero.
  void UstawPolaEkranu(int pomin, int uklad);
  // The live cell under a surface pixel, (-1, -1) for none.
  Pole PoleWPunkcie(int px, int py) const;
  // Whether a cell of the field is selected (-1 means none), and its square.
  bool MaZaznaczenie() const {
    return stan_.ZaznaczoneX >= 0 && stan_.ZaznaczoneX < Bok && stan_.ZaznaczoneY >= 0 && stan_.ZaznaczoneY < Bok;
  }
  const KwadratPola& KwadratZaznaczonego() const {
    return (*pola_)[static_cast<std::size_t>(stan_.ZaznaczoneX)][static_cast<std::size_t>(stan_.ZaznaczoneY)];
  }

  // Asks through Rozmowa with OknoDialogu set while the question is up.
  bool Pytaj(std::string_view pytanie);

  // Runs the candidate and conflict refresh when the player shows either.
  void OdswiezJesliPokazane();
  // The player's candidate and conflict display switched on or off; what is
  // switched on is refreshed at once, conflicts switched off are cleared.
  void PrzelaczPodpowiedzi();
  void PrzelaczKonflikty();

 private:
  void SzukajZapisow();
  bool OtworzGre(int nr, bool zapisana);
  // The board at nr in a fresh model, the player's saved position over it
  // when zapisana; null when the kind's board file does not open.
  std::unique_ptr<Model> NowaPlansza(int nr, bool zapisana);
  // The model becomes nowy: history emptied, the solver prepared.
  void PostawPlansze(std::unique_ptr<Model> nowy);
  // The session's time into the current entry (CZAS, and CZAS_OST_ZAPIS of a
  // saved game); nothing written.
  void PrzeniesCzas();
  bool OtworzPlikiRodzaju();
  void WybierzPlikiRodzaju();
  void UstawZaznaczenieNaPoczatku();
  WpisListy& WczytanyWpis(int nr);
  WpisListy& Biezacy() { return WczytanyWpis(stan_.IDGry); }
  void Wypelnij();
  void Pokaz(std::string_view tekst, int znak, bool oknoDialogu);
  // Tells the player where the files moved aside by a repair went.
  void PowiedzOOdlozonych(const Odlozone& pliki);
  bool MoznaEdytowac() const;
  void PokazPole(int x, int y);

  Foldery foldery_;
  Rozmowa& rozmowa_;
  Zegar& zegar_;
  GeneratorLosowy& los_;

  StanGry stan_;
  std::unique_ptr<Model> model_;
  Solver solver_;
  Historia historia_;
  bool zapisyDoSprawdzenia_ = false;
  std::unique_ptr<ListaPlansz> lista_;
  std::unique_ptr<PolaEkranu> pola_;
  PlikPlansz plikPlansz_;
  PlikStatystyk plikStatystyk_;
  PlikZapisow plikZapisow_;
  PlikGraczy gracze_;
  std::unique_ptr<Nauczyciel> nauczyciel_;  // of the board the last explanation was on
  std::optional<Wyjasnienie> wyjasnienie_;
};

}  // namespace tarsel
