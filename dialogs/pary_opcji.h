// The options dialog's image pairs: where each lies, which group of
// choices it belongs to and the value it stands for. The dialog and the
// pictures of its background (artgen) both place themselves by this table.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/teksty.h"

namespace tarsel {

enum class GrupaOpcji {
  Znaki,         // rodz_znakow: one of three
  Czas,          // wyswietl_czas: one of three
  Lista,         // dwuklik_listy_gier: one of two
  Pomijanie,     // los_*: each on or off
  PelnyEkran,    // hidden
  Aktualizacja,  // FlagaAktualizacji: yes or no
};

struct ParaOpcji {
  const char* nazwa;  // the images are <nazwa>_a and <nazwa>_b
  int x, y;           // top-left corner of both images
  GrupaOpcji grupa;
  int wartosc;        // the value the mark stands for within its group
  const char* napis;  // the text beside it (UTF-8); nullptr for the hidden one
};

inline constexpr std::array<ParaOpcji, 15> ParyOpcji{{
    {"prz_cyfry", 37, 62, GrupaOpcji::Znaki, 0, "cyfry 1 – 9"},
    {"prz_litery", 37, 92, GrupaOpcji::Znaki, 1, "litery A – I"},
    {"prz_kolory", 37, 122, GrupaOpcji::Znaki, 2, "kolory"},
    {"prz_rozgrywki", 37, 196, GrupaOpcji::Czas, 0, "czas tej gry"},
    {"prz_laczny", 37, 226, GrupaOpcji::Czas, 1, "łączny czas na planszy"},
    {"prz_zegar", 37, 256, GrupaOpcji::Czas, 2, "aktualna godzina"},
    {"prz_kontynuuj", 37, 350, GrupaOpcji::Lista, 0, "kontynuuje zapisaną grę"},
    {"prz_nowa", 37, 380, GrupaOpcji::Lista, 1, "zaczyna nową grę"},
    {"prz_rozpoczete", 317, 58, GrupaOpcji::Pomijanie, 0, teksty::NazwyFiltrow[0]},
    {"prz_ukonczone", 317, 88, GrupaOpcji::Pomijanie, 1, teksty::NazwyFiltrow[1]},
    {"prz_poddane", 317, 118, GrupaOpcji::Pomijanie, 2, teksty::NazwyFiltrow[2]},
    {"prz_zapisane", 317, 148, GrupaOpcji::Pomijanie, 3, teksty::NazwyFiltrow[3]},
    {"prz_fullscreen", 317, 186, GrupaOpcji::PelnyEkran, 0, nullptr},
    {"prz_aktu1", 317, 287, GrupaOpcji::Aktualizacja, 1, "tak"},
    {"prz_aktu0", 317, 317, GrupaOpcji::Aktualizacja, 0, "nie"},
}};

// The heading above a group's choices (UTF-8, a line break where it is
// drawn in two lines).
constexpr const char* NaglowekGrupy(GrupaOpcji g) {
  switch (g) {
    case GrupaOpcji::Znaki: return "Symbole na planszy:";
    case GrupaOpcji::Czas: return "Zegar pokazuje:";
    case GrupaOpcji::Lista: return "Plansza wybrana z listy:";
    case GrupaOpcji::Pomijanie: return "Losowanie pomija plansze:";
    case GrupaOpcji::Aktualizacja: return "Pytać o nową wersję gry\ni pobierać ją?";
    case GrupaOpcji::PelnyEkran: break;
  }
  return "";
}

// The side of every option image, in pixels.
inline constexpr int BokZnacznika = 24;

// The index of a pair in ParyOpcji by its name; -1 for none.
constexpr int IndeksParyOpcji(std::string_view nazwa) {
  for (std::size_t i = 0; i < ParyOpcji.size(); ++i)
    if (nazwa == ParyOpcji[i].nazwa) return static_cast<int>(i);
  return -1;
}

}  // namespace tarsel
