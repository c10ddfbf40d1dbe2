/*
 * Turns a PlanPodmiany into its journal text and back again. TekstPlanu writes the header line,
 * then wersja, program, every folder line and every plik line, in that order. CzytajPlan walks the
 * text line by line and splits each line on tabs with PolaLinii. It accepts a line only when its
 * key, its field count and its path checks all fit, so reading back what TekstPlanu wrote gives
 * the same plan.
 */
#include "online/plan_podmiany.h"

#include "formaty/nazwy_wpisow.h"

namespace tarsel {

namespace {

constexpr std::string_view Naglowek = "podmiana 1";
constexpr std::string_view FolderStarych = "stare/";

// Splits on every tab and keeps empty fields. For example, "plik\ta\t" gives three fields with the
// last one empty, which is how a new file's empty backup name differs from a missing field. An
// empty line gives one empty field, so pola[0] always exists.
std::vector<std::string_view> PolaLinii(std::string_view linia) {
  std::vector<std::string_view> pola;
  while (true) {
    const auto tab = linia.find('\t');
    pola.push_back(linia.substr(0, tab));
    if (tab == std::string_view::npos) return pola;
    linia.remove_prefix(tab + 1);
  }
}

// A path counts only when BezpiecznaNazwa accepts it as a file entry and hands it back unchanged,
// so a name it would rewrite is refused rather than altered.
bool Sciezka(std::string_view s) {
  const auto nazwa = BezpiecznaNazwa(s);
  return nazwa && !nazwa->folder && nazwa->sciezka == s;
}

}  // namespace

std::string TekstPlanu(const PlanPodmiany& plan) {
  std::string tekst = std::string(Naglowek) + "\n";
  tekst += "wersja\t" + plan.wersja + "\n";
  tekst += "program\t" + plan.program + "\n";
  for (const std::string& f : plan.foldery) tekst += "folder\t" + f + "\n";
  for (const auto& p : plan.pliki)
    tekst += "plik\t" + p.sciezka + "\t" + (p.zastepuje ? std::string(FolderStarych) + p.sciezka : std::string()) + "\n";
  return tekst;
}

std::optional<PlanPodmiany> CzytajPlan(std::string_view tekst) {
  PlanPodmiany plan;
  bool naglowek = false, wersja = false, program = false;
  while (!tekst.empty()) {
    const auto koniec = tekst.find('\n');
    if (koniec == std::string_view::npos) return std::nullopt;  // the last line is whole
    const std::string_view linia = tekst.substr(0, koniec);
    tekst.remove_prefix(koniec + 1);
    if (!naglowek) {
      if (linia != Naglowek) return std::nullopt;
      naglowek = true;
      continue;
    }
    const auto pola = PolaLinii(linia);
    // wersja and program may each come only once; a repeat falls through to the last else and
    // fails the whole read.
    if (pola[0] == "wersja" && pola.size() == 2 && !wersja && !pola[1].empty()) {
      plan.wersja = pola[1];
      wersja = true;
    } else if (pola[0] == "program" && pola.size() == 2 && !program && Sciezka(pola[1]) &&
               pola[1].find('/') == std::string_view::npos) {
      plan.program = pola[1];
      program = true;
    } else if (pola[0] == "folder" && pola.size() == 2 && Sciezka(pola[1]) && plan.pliki.empty()) {
      plan.foldery.emplace_back(pola[1]);
    } else if (pola[0] == "plik" && pola.size() == 3 && Sciezka(pola[1]) &&
               (pola[2].empty() || pola[2] == std::string(FolderStarych) + std::string(pola[1]))) {
      plan.pliki.push_back({std::string(pola[1]), !pola[2].empty()});
    } else {
      return std::nullopt;
    }
  }
  // A plan without a version or program line is refused, and so is one whose last plik line is not
  // the program with a backup.
  if (!wersja || !program || plan.pliki.empty() || plan.pliki.back().sciezka != plan.program ||
      !plan.pliki.back().zastepuje)
    return std::nullopt;
  return plan;
}

}  // namespace tarsel
