/*
 * Maps each technique to its file name and back, and to its difficulty level, all by the enum's
 * order, so the name table must follow the enum entry for entry.
 */
#include "techniki/technika.h"

#include <array>

namespace tarsel {

namespace {

constexpr std::array<std::string_view, LiczbaTechnik> Nazwy = {
    "POJEDYNCZY_KANDYDAT", "UKRYTY_POJEDYNCZY", "ZABLOKOWANI_KANDYDACI", "NAGA_PARA", "UKRYTA_PARA",
    "NAGA_TROJKA",         "UKRYTA_TROJKA",     "NAGA_CZWORKA",          "UKRYTA_CZWORKA", "X_WING",
    "XY_WING",             "XYZ_WING",          "W_WING",                "SWORDFISH",      "PROSTE_KOLOROWANIE",
    "JELLYFISH",           "X_LANCUCH",         "XY_LANCUCH",            "PROBY"};

}  // namespace

std::string_view NazwaTechniki(Technika t) { return Nazwy[static_cast<int>(t)]; }

std::optional<Technika> TechnikaZNazwy(std::string_view nazwa) {
  // A linear search; a name not in the table gives nullopt.
  for (int t = 0; t < LiczbaTechnik; ++t)
    if (Nazwy[t] == nazwa) return static_cast<Technika>(t);
  return std::nullopt;
}

int PoziomTechniki(Technika t) {
  // E.g. XWing comes after UkrytaCzworka and before Proby, so it gives 2.
  if (t <= Technika::Ukryty) return 0;
  if (t <= Technika::UkrytaCzworka) return 1;
  if (t < Technika::Proby) return 2;
  return 3;
}

}  // namespace tarsel
