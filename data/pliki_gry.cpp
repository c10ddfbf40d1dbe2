/*
 * Builds and repairs the per-kind record files in the Gra folder. Wyprowadz loads the board file
 * from the program folder, trims every SUDOKU with a role-specific callback and saves the result
 * under the record file's name. NaprawPlikGry runs up to RundyNaprawy rounds: it makes sure the
 * folder exists, moves a damaged file aside (writing the mended text in its place in the first
 * round only), rebuilds a missing file and reopens it through the caller's callback. Rebuilding
 * statistics always rebuilds the saved-games file too, after setting the old one aside.
 */
#include "data/pliki_gry.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <system_error>

#include "data/blad_systemu.h"
#include "data/liczby.h"
#include "data/plik_plansz.h"
#include "data/zapis.h"

namespace tarsel {

namespace fs = std::filesystem;

namespace {

// Removes every child of e that is not an element with one of the names,
// scanning from the last child to the first.
void ZostawDzieci(pugi::xml_node e, std::initializer_list<std::string_view> nazwy) {
  for (pugi::xml_node dziecko = e.last_child(); dziecko;) {
    // The previous sibling is taken before a removal, because a removed node can no longer lead to
    // its neighbours.
    const pugi::xml_node poprzednie = dziecko.previous_sibling();
    const bool zostaje = dziecko.type() == pugi::node_element &&
                         std::find(nazwy.begin(), nazwy.end(), std::string_view(dziecko.name())) != nazwy.end();
    if (!zostaje) e.remove_child(dziecko);
    dziecko = poprzednie;
  }
}

// Calls przytnij on every SUDOKU below the document element, in document
// order. The walk goes on from each SUDOKU after it was trimmed, so it never
// visits a removed node.
template <typename Przytnij>
void PrzytnijPlansze(pugi::xml_node korzen, Przytnij przytnij) {
  for (pugi::xml_node n = korzen.first_child(); n; n = NastepnyWezel(n, korzen))
    if (n.type() == pugi::node_element && std::string_view(n.name()) == "SUDOKU") przytnij(n);
}

template <typename Przytnij>
void Wyprowadz(const Foldery& foldery, int rodzaj, PlikGry plik, Przytnij przytnij) {
  // For rodzaj 2 this reads Plansza/plansza2.xml and writes gra2.xml or gra_tl2.xml.
  const std::string zrodlo = "plansza" + TekstCalkowitej(rodzaj) + ".xml";
  const std::string cel = NazwaPlikuGry(plik, rodzaj);
  DokumentXml dokument;
  // Every status other than Otwarty throws before anything is written.
  switch (OtworzPlikXml(foldery.Programu / "Plansza", zrodlo, dokument)) {
    case Otwarty:
      break;
    case BrakPliku:
      throw BladDanych(TekstBrakuPlikuPlansz(zrodlo));
    case UszkodzonyPlik:
      throw BladDanych(TekstUszkodzonegoPlikuPlansz(zrodlo));
  }
  PrzytnijPlansze(dokument.Korzen(), przytnij);
  // The Gra folder is expected to exist; NaprawPlikGry creates it before calling the rebuilds.
  ZapiszDokument(dokument, FolderGry(foldery) / cel);
}

void UtworzFolderGry(const Foldery& foldery) {
  std::error_code blad;
  const fs::path folder = FolderGry(foldery);
  // An error from this first check is not reported; creation is simply attempted.
  if (fs::is_directory(folder, blad)) return;
  fs::create_directory(folder, blad);
  // Success needs both no error from creation and a directory present afterwards. The message
  // carries whichever error code was set last.
  if (blad || !fs::is_directory(folder, blad))
    throw BladDanych("Nie można utworzyć folderu " + folder.string() + ": " + TekstBleduSystemu(blad) + ".");
}

}  // namespace

fs::path FolderGry(const Foldery& foldery) { return foldery.Danych / "Gra"; }

std::string NazwaPlikuGry(PlikGry plik, int rodzaj) {
  // For example, rodzaj 3 gives "gra3.xml" or "gra_tl3.xml".
  return (plik == PlikGry::Statystyki ? "gra" : "gra_tl") + TekstCalkowitej(rodzaj) + ".xml";
}

void UtworzPlikStatystyk(const Foldery& foldery, int rodzaj) {
  Wyprowadz(foldery, rodzaj, PlikGry::Statystyki, [](pugi::xml_node sudoku) { ZostawDzieci(sudoku, {"DANE"}); });
}

void UtworzPlikZapisow(const Foldery& foldery, int rodzaj) {
  Wyprowadz(foldery, rodzaj, PlikGry::Zapisy, [](pugi::xml_node sudoku) {
    // PierwszyPotomek searches all descendants, so this trims the first DANE at any depth. With
    // none, it returns a null node, which has no children to trim. The SUDOKU is trimmed
    // afterwards so that this DANE is not lost first.
    ZostawDzieci(PierwszyPotomek(sudoku, "DANE"), {"NR_PLANSZY", "TRUDNOSC"});
    ZostawDzieci(sudoku, {"DANE"});
  });
}

Odlozone NaprawPlikGry(const Foldery& foldery, PlikGry plik, int rodzaj, StatusOtwarcia status,
                       const std::function<StatusOtwarcia()>& otworzPonownie, const std::string& powod,
                       std::string poprawiony) {
  const fs::path naprawiany = FolderGry(foldery) / NazwaPlikuGry(plik, rodzaj);
  Odlozone odlozone;
  // The loop stops once a reopen gives Otwarty. Rounds 0 to 2 each end with a reopen, and reaching
  // round 3 throws, so at most three reopens happen.
  for (int runda = 0; status != Otwarty; ++runda) {
    if (runda == RundyNaprawy)
      throw BladDanych("Nie można naprawić pliku " + naprawiany.string() + ".");
    UtworzFolderGry(foldery);
    if (status == UszkodzonyPlik) {
      // The mended text is tried only in round 0; if it still fails to open, later rounds move it
      // aside and rebuild from the board file.
      const bool poprawic = runda == 0 && !poprawiony.empty();
      // An empty path means nothing was moved, so no entry is recorded. An empty powod is reported
      // as PowodNieXml.
      if (fs::path p = OdlozUszkodzony(naprawiany); !p.empty())
        odlozone.push_back({naprawiany, p, powod.empty() ? PowodNieXml : powod, poprawic});
      // Writing the mended text makes the file exist, so the rebuild below is skipped.
      if (poprawic) ZapiszAtomowo(naprawiany, poprawiony);
    }
    std::error_code blad;
    // When the existence check itself fails, the file counts as missing.
    if (!fs::exists(naprawiany, blad)) {
      if (plik == PlikGry::Statystyki) {
        UtworzPlikStatystyk(foldery, rodzaj);
        // The saved positions must agree with the new counters; the old ones are kept.
        const fs::path zapisy = FolderGry(foldery) / NazwaPlikuGry(PlikGry::Zapisy, rodzaj);
        if (fs::path p = OdlozZachowany(zapisy); !p.empty())
          odlozone.push_back({zapisy, p, "zapisane gry odłożono razem z plikiem statystyk"});
      }
      // This runs for both roles: as the repair of a missing saved-games file, or as the new empty
      // companion of rebuilt statistics.
      UtworzPlikZapisow(foldery, rodzaj);
    }
    // poprawiony is a copy, so mended text produced by this reopen is not used in later rounds.
    status = otworzPonownie();
  }
  return odlozone;
}

}  // namespace tarsel
