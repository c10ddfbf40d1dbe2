// The game: the board model, the solver, the move history, the board list,
// the data files of the current kind and the player table, with every
// operation a player's command starts. It never draws and never opens a
// window: what it has to say goes into its outbox (Skrzynka), which the
// window delivers through Rozmowa once the operation's event or frame tick
// has returned (Dorecz); it reads the time from Zegar and draws random
// numbers from GeneratorLosowy. Its state changes only through its
// operations.
//
// Operations that read the data files throw BladDanych on a value that
// cannot be read or a file that cannot be written; the caller reports it
// into the outbox (RaportBledu) and the game carries on. An operation that
// throws leaves the board and the game state as they were before it, except
// where noted. An operation that asks a question goes on in the question's
// follow-up, when the player answers yes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "board/generator_losowy.h"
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
#include "game/skrzynka.h"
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

  const StanGry& stan() const { return stan_; }
  const Model& model() const { return *model_; }
  const Historia& historia() const { return historia_; }
  const ListaPlansz& lista() const { return *lista_; }
  const PolaEkranu& pola() const { return *pola_; }
  PlikGraczy& gracze() { return gracze_; }
  const PlikGraczy& gracze() const { return gracze_; }
  const Foldery& foldery() const { return foldery_; }

  // What the game has to say, waiting for the window.
  Skrzynka& skrzynka() { return skrzynka_; }
  const Skrzynka& skrzynka() const { return skrzynka_; }
  // Shows what waits in the outbox through Rozmowa (Skrzynka::Dorecz). Never
  // from inside the frame's tick.
  void Dorecz() { skrzynka_.Dorecz(rozmowa_); }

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

  // Closing the program. With moves on the board not saved the player is
  // asked first; on yes, or with nothing to ask, zamknij runs, then the
  // board's time is committed and the player saved (a data error there still
  // leaves zamknij done).
  void ZamknijGre(std::function<void()> zamknij);

  // --- Opening, saving, leaving (otwieranie.cpp, zapis_gry.cpp) ---
  // Open the board at list position nr as a new game, or with the player's
  // saved position; the player's record (kind, difficulty) is saved first,
  // whichever way the board was chosen. Nothing changes and false is
  // returned when nr is not a listed board or the kind's board file cannot
  // be opened (the player was told by the loader).
  bool OtworzNowaGre(int nr);
  bool OtworzZapisanaGre(int nr);
  // A saved game of any kind, from the saved games list: the game takes its
  // kind and difficulty, selects its board and opens its saved position.
  void OtworzZapis(const WpisZapisu& zapis);
  // Saves Plansza and Notatki as the player's saved game; nothing without a
  // move since the board was opened or saved. A board saved before is asked
  // about; the save is the question's follow-up.
  void ZapiszGre();
  void ZapiszCzas();
  void ZacznijOdNowa();
  // Back to the selection screen, through OpuscPlansze.
  void NowaGra();
  // Leaving the board on the screen, for the selection screen, another
  // board, the players or the end of the program: with moves not saved on
  // it the player is asked pytanie ("Gra nie jest zapisana..."), and only a
  // yes goes on; then the time played on it is committed (ZapiszCzas) and
  // dalej runs. With nothing to ask both happen at once. On the selection
  // screen nothing is asked or committed: dalej runs at once.
  void OpuscPlansze(std::string_view pytanie, std::function<void()> dalej);
  // Whether leaving the board asks: moves on the board not saved.
  bool NiezapisaneRuchy() const;
  // The selection screen, with nothing asked or committed.
  void PrzejdzDoWyboru();
  // Reloads the current board as first loaded, with the game over.
  void PrzeladujPlansze();

  // --- Finishing, checking, hints (koniec_gry.cpp) ---
  // Ends the game when wynik (of SprawdzKoniec) is 2 and it is in progress:
  // the success (and the game's time when it is the best yet) is written,
  // then "BRAWO" is said; a failed write says "BRAWO" first, then the error.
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
  // Which rows of the list show, and the slider, are the window's
  // (ui/lista_wyboru.h); every new list counts in ZbudowaneListy.
  void WybierzRodzaj(int rodzaj);
  void ZaladujPlikZSudoku();
  // The kind's list at the difficulty, with the player's position for it
  // selected (kept within the list) and read in.
  void UstawPoziom(int trudnosc);
  void UstawPoziomLatwy() { UstawPoziom(0); }
  void UstawPoziomSredni() { UstawPoziom(1); }
  void ustawPoziomTrudny() { UstawPoziom(2); }
  // A random board by the player's skip filters: true when one was drawn
  // and selected; otherwise the player is told why none was.
  bool Losuj();
  // IDGry := nr, remembered as the player's position for the kind and
  // difficulty (every change of IDGry goes through here).
  void UstawIDGry(int nr);
  // Reads the entries of the fifteen rows from pierwszy (kept within the
  // list) where they are not read yet.
  void WczytajWiersze(int pierwszy);
  // Whether nr is a position of the list.
  bool NaLiscie(int nr) const { return nr >= 0 && nr <= stan_.KoniecListy; }
  // nr kept within the list's positions (0 for an empty list).
  int WGranicachListy(int nr) const;
  // The list position of the board numbered nrPlanszy, -1 when it is not
  // listed.
  int PozycjaPlanszy(int nrPlanszy) const;
  // Writes the current board's list entry into the player's statistics
  // record and saves the file. IDGry must be a listed position.
  void ZapiszStatystyke();
  // The list entry at nr, read from the statistics file first when it is
  // not loaded yet. nr must be a listed position.
  const WpisListy& Wpis(int nr);
  // The list entry at nr as read so far; BladDanych when it has not been
  // read. nr must be a listed position.
  const WpisListy& WpisOdczytany(int nr) const;

  // --- Cell editing, undo and redo (edycja.cpp) ---
  void WpiszWartosc(int v);
  void PrzelaczNotatke(int v);
  void WyczyscNotatki();
  // The frame's keyboard step: zadania has bit k set for every value key k
  // (0..9) released since the last frame; the highest one is applied.
  void KrokKlawiatury(std::uint16_t zadania, bool trybNotatek);
  // Undo and redo are possible exactly while the history has a move behind
  // or ahead of its cursor.
  bool MoznaCofnac() const { return historia_.PozycjaHistorii() > 0; }
  bool MoznaPowtorzyc() const { return historia_.PozycjaHistorii() < historia_.Wpisy().size(); }
  void Cofnij();
  void Powtorz();
  // Selects a cell (pointer or keyboard); any cell, -1 for none.
  void Zaznacz(Pole p);

  // --- Clock (zegar_gry.cpp) ---
  // At the start of every frame.
  void LiczCzas();
  // The pause button and the P key: the clock stops and the cover closes;
  // only while the game is in progress.
  void PrzelaczPauze();
  // When a frame has been drawn.
  void KlatkaNarysowana();
  // Before the first frame after the window skipped frames that would have
  // drawn the same picture: the last of them is taken as drawn now, and,
  // when the clock stood still meanwhile (zegarStal: paused, over, or not on
  // the board), its mark moved on by the whole seconds their clock steps
  // counted nothing for. The time then counts as it did frame by frame.
  void KlatkiPominiete(bool zegarStal);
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

  // The game menu's save and print entries while the board is on the
  // screen: off while the cover is not fully open, otherwise print on and
  // save on once there is a move to save.
  void UstawMenuGry(bool planszaOdkryta);
  // Whether the update check may ask and download.
  void UstawAktualizacje(bool wolno) { stan_.FlagaAktualizacji = wolno; }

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
  void Powiedz(std::string_view tekst, int znak) { skrzynka_.Powiedz(std::string(tekst), znak); }
  // A message about the board: the board shows no selection while it is up.
  void PowiedzNadPlansza(std::string_view tekst, int znak) { skrzynka_.Powiedz(std::string(tekst), znak, true); }
  // Tells the player where the files moved aside by a repair went.
  void PowiedzOOdlozonych(const Odlozone& pliki);
  bool MoznaEdytowac() const;
  void PokazPole(int x, int y);
  void Poddaj();
  void ZapiszPlansze();
  // A move was made: the history has it, the game menu offers saving.
  void PoRuchu();

  // Tests set a state up directly through it.
  friend class DostepTestowy;

  Foldery foldery_;
  Rozmowa& rozmowa_;
  Skrzynka skrzynka_;
  RozmowaDoSkrzynki doSkrzynki_{skrzynka_};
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
  std::unique_ptr<Nauczyciel> nauczyciel_;  // of the board in play, made at its first explanation
  std::optional<Wyjasnienie> wyjasnienie_;
};

}  // namespace tarsel
