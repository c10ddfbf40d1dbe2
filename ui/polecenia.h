// The windows and whole-program actions that the pointer and the keyboard
// start besides the game's own operations: the one port through which the
// handlers reach them. The program implements it (app/), opening the other
// parts' windows and acting on the main window; a test records them. Every
// one returns when its window has closed.
#pragma once

namespace tarsel {

class Polecenia {
 public:
  virtual ~Polecenia() = default;
  virtual void okienko_pomoc() = 0;            // help
  virtual void okienko_graczy() = 0;           // players
  virtual void okienko_Ustawien() = 0;         // options
  virtual void okienko_tajemnice() = 0;        // the other-programs page
  virtual void okienko_zapisow() = 0;          // saved games
  virtual void okienko_drukuj_opcje(int tryb) = 0;  // printing
  virtual void pokazOstatniKomunikat() = 0;    // the last news message
  virtual void UstawTrybEkranu() = 0;          // window or full screen, after the player's pelny_ekran
  virtual void UruchomGre() = 0;               // reload the player's kind and list
  virtual void ZamknijOkno() = 0;              // close the main window (asks first)
};

// Before the program has wired its commands: none does anything.
class BezPolecen : public Polecenia {
 public:
  void okienko_pomoc() override {}
  void okienko_graczy() override {}
  void okienko_Ustawien() override {}
  void okienko_tajemnice() override {}
  void okienko_zapisow() override {}
  void okienko_drukuj_opcje(int) override {}
  void pokazOstatniKomunikat() override {}
  void UstawTrybEkranu() override {}
  void UruchomGre() override {}
  void ZamknijOkno() override {}
};

}  // namespace tarsel
