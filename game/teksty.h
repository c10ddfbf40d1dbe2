// What the game says and asks, word for word (UTF-8). The line breaks are
// part of the texts: most use "\r\n", a few "\n\r".
#pragma once

#include <string>
#include <string_view>

namespace tarsel::teksty {

// Messages.
inline constexpr std::string_view NieDoRozwiazania = "Ta plansza sudoku\r\njest nie do rozwiązania.";
inline constexpr std::string_view DoRozwiazania = "Ta plansza sudoku\r\njest do rozwiązania.";
inline constexpr std::string_view NieMogeWykonac =
    "Ta plansza sudoku nie jest do rozwiązania.\r\nNie mogę wykonać tej operacji.";
inline constexpr std::string_view Brawo = "BRAWO";
inline constexpr std::string_view DrukNieudany = "Nie udało się wydrukować planszy.";
inline constexpr std::string_view BrakPlanszyLosowania = "Brak planszy spelniajacej warunki losowania.";
inline constexpr std::string_view JedynaPlanszaLosowania = "To jest jedyna plansza spelniajaca warunki losowania.";
inline constexpr std::string_view NieWpisanoImienia = "Nie wpisano imienia gracza.";
inline constexpr std::string_view GraczIstnieje = "Gracz o wpisanym imieniu istnieje już \n\rna liście.";
inline constexpr std::string_view BladPobieraniaAktualizacji =
    "Nie udało się ściągnąć pliku aktualizacji.\n\rProszę spróbować za pare minut.";
// An update archive that does not match its signed description, or whose
// entries may not be unpacked: trying again cannot help.
inline constexpr std::string_view AktualizacjaOdrzucona =
    "Pobrany plik aktualizacji został odrzucony:\r\njest uszkodzony albo nie pochodzi od wydawcy gry.";
// An update cut short (or a new version that did not start) found at start.
inline constexpr std::string_view AktualizacjaDokonczona = "Aktualizacja została dokończona";
inline constexpr std::string_view AktualizacjaWycofana = "Aktualizacja została wycofana";
// After the description of a program file that is missing or damaged.
inline constexpr std::string_view PonownieZainstaluj = "Proszę ponownie zainstalować grę.";
// F6 or the top bar while the news service offers no message.
inline constexpr std::string_view BrakWiadomosci = "Brak wiadomości.";
inline constexpr std::string_view GraJuzUruchomiona =
    "Gra Tarsel SUDOKU jest już uruchomiona.\r\nDruga kopia gry nie zostanie otwarta.";

// The four filters of the random draw, named alike on the selection screen
// and in the options: boards started, solved, given up, saved.
inline constexpr const char* NazwyFiltrow[4] = {"rozpoczęte", "rozwiązane", "poddane", "zapisane"};

// Questions.
inline constexpr std::string_view NowaGraBezZapisu = "Gra nie jest zapisana.\r\nCzy mimo to rozpocząć nową grę?";
inline constexpr std::string_view WyjscieBezZapisu = "Gra nie jest zapisana.\r\nCzy mimo to wyjść z programu?";
inline constexpr std::string_view GraczeBezZapisu = "Gra nie jest zapisana.\r\nCzy mimo to otworzyć listę graczy?";
inline constexpr std::string_view CzyPoddac = "Czy na pewno chcesz się poddać\r\ni zobaczyć poprawne rozwiązanie?";
inline constexpr std::string_view CzyPodacRozwiazanie =
    "Ta plansza sudoku jest nie do rozwiązania.\r\nCzy podać prawidłowe rozwiązanie?";
inline constexpr std::string_view CzyZastapicZapis = "Plansza była już wcześniej zapisana.\r\nCzy mimo to zastąpić?";
inline constexpr std::string_view CzyUsunacGracza = "Czy na pewno chcesz usunąć \n\rtego gracza?";
inline constexpr std::string_view CzyWyjscBezGracza = "Nie dodano żadnego gracza.\n\rCzy na pewno chcesz wyjść z gry?";
inline constexpr std::string_view CzyZapisacZmiany = "Czy zapisać zmiany?";

// The explanation of the next step ("Wyjaśnij").
inline constexpr std::string_view TytulBledow = "Błędne cyfry";
inline constexpr std::string_view BrakKroku = "Brak kroku";
inline constexpr std::string_view NieZnamKroku =
    "Tej pozycji nie umiem wyjaśnić żadną ze znanych mi metod. Spróbuj sprawdzić planszę.";
// How many entries differ from the solution, and what to do.
inline std::string BledneCyfry(int n) {
  const int d = n % 10, s = n % 100;
  const bool kilka = d >= 2 && d <= 4 && (s < 12 || s > 14);
  const std::string ile = std::to_string(n);
  const std::string co = n == 1   ? "Jedna wpisana cyfra nie zgadza się z rozwiązaniem – jej pole jest zaznaczone na "
                                    "czerwono. Popraw ją"
                         : kilka ? ile + " wpisane cyfry nie zgadzają się z rozwiązaniem – ich pola są zaznaczone na "
                                         "czerwono. Popraw je"
                                 : ile + " wpisanych cyfr nie zgadza się z rozwiązaniem – ich pola są zaznaczone na "
                                         "czerwono. Popraw je";
  return co + ", a wtedy wyjaśnię następny krok.";
}

// An update that could not be undone: the game folder holds parts of two
// versions.
inline std::string AktualizacjaNieWycofana(std::string_view folder) {
  return "Nie udało się wycofać aktualizacji w folderze\r\n" + std::string(folder) + "\r\n" +
         std::string(PonownieZainstaluj);
}

// "Pojawiła się nowa wersja programu  (<wersja>).\r\nCzy chcesz ją teraz pobrać?"
inline std::string NowaWersja(std::string_view wersja) {
  return "Pojawiła się nowa wersja programu  (" + std::string(wersja) + ")." + "\r\n" +
         "Czy chcesz ją teraz pobrać?";
}

}  // namespace tarsel::teksty
