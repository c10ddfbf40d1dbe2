#!/bin/bash
# Removes Tarsel SUDOKU as its installer placed it: the shortcuts and menu
# entries named in zr.dat beside this script, then the files and folders the
# installation made (zr_pliki.dat), nothing else. The players' data
# (~/.local/share/Tarsel SUDOKU) stays.
#   Odinstaluj_PV_Tarsel_SUDOKU.sh [--tak | --pytanie]
# --tak: no question; --pytanie: only print the question. Without a terminal
# the question and the result show in a window, through the installer's
# removal program beside this script.
set -u

blad() { echo "Odinstalowanie: $*" >&2; exit 1; }

folder=$(cd "$(dirname "$0")" && pwd -P) || blad "nie można ustalić folderu gry."
zapis="$folder/zr.dat"
[ -f "$zapis" ] || blad "brak pliku $zapis."

start="" pulpit="" grupa="" odinstaluj="" skasuj="" klucz=""
while IFS= read -r wiersz || [ -n "$wiersz" ]; do
  wiersz=${wiersz%$'\r'}
  case "$wiersz" in
    start=*) start=${wiersz#start=} ;;
    pulpit=*) pulpit=${wiersz#pulpit=} ;;
    grupa=*) grupa=${wiersz#grupa=} ;;
    odinstaluj=*) odinstaluj=${wiersz#odinstaluj=} ;;
    skasuj=*) skasuj=${wiersz#skasuj=} ;;
    klucz=*) klucz=${wiersz#klucz=} ;;
  esac
done < "$zapis"

# Only an installation made by the installer: its key, an absolute folder
# named "Tarsel SUDOKU" that is the very folder of this script.
if [ "$klucz" != "TarselSUDOKU" ] || [ "${skasuj:0:1}" != "/" ] || [ "$(basename -- "$skasuj")" != "Tarsel SUDOKU" ] \
   || [ ! -d "$skasuj" ] || [ "$(cd -- "$skasuj" && pwd -P)" != "$folder" ]; then
  blad "plik $zapis nie opisuje instalacji wykonanej przez instalator Tarsel SUDOKU. Nic nie usunięto."
fi

# What the installation made; without this list nothing is taken away.
spis="$folder/zr_pliki.dat"
[ -f "$spis" ] || blad "brak spisu plików instalacji $spis. Nic nie usunięto."
# A game installed for everyone is removed by its administrator.
[ -w "$folder" ] || blad "brak uprawnień do folderu $skasuj: grę zainstalowaną dla wszystkich użytkowników usuwa administrator (root). Nic nie usunięto."

pytanie() {
  echo "Gra Tarsel SUDOKU zostanie usunięta z folderu:"
  echo "  $skasuj"
  echo "razem ze skrótami i wpisami w menu. Dane graczy pozostaną na komputerze."
}
case "${1:-}" in
  --tak) ;;
  --pytanie)
    pytanie
    echo
    echo "Usunąć grę?"
    exit 0 ;;
  *)
    if [ ! -t 0 ]; then
      okno="$folder/PV_Tarsel_SUDOKU_odinstaluj"
      if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$okno" ]; then
        exec "$okno" --odinstaluj
      fi
      blad "potwierdzenie jest potrzebne (uruchom w terminalu albo z opcją --tak)."
    fi
    pytanie
    read -r -p "Usunąć grę? [t/N] " odpowiedz
    case "$odpowiedz" in t|T|tak|Tak|TAK) ;; *) echo "Nic nie usunięto."; exit 0 ;; esac ;;
esac

# A shortcut is removed only when it is an entry of this installation.
usun_skrot() {
  [ -n "$1" ] || return 0
  case "$1" in *.desktop) ;; *) return 0 ;; esac
  [ -f "$1" ] && grep -qFx "Path=$skasuj" "$1" && rm -f -- "$1"
}
usun_skrot "$start"
usun_skrot "$pulpit"
usun_skrot "$grupa"
usun_skrot "$odinstaluj"

# The group: folders under the applications folder, one submenu a level. The
# system's data folder (an installation by root for everyone) pairs with the
# system's menus.
poziomy=()
if [ -n "$grupa" ] && [[ "$grupa" == */applications/*/* ]]; then
  aplikacje="${grupa%%/applications/*}/applications"
  dane="${aplikacje%/applications}"
  wzgledna=$(dirname -- "${grupa#"$aplikacje"/}")
  IFS=/ read -r -a poziomy <<< "$wzgledna"
  case "$dane" in
    */usr/local/share) konfiguracja="${dane%/usr/local/share}/etc/xdg" ;;
    *) konfiguracja="${XDG_CONFIG_HOME:-$HOME/.config}" ;;
  esac
  nazwa=$(IFS=-; echo "${poziomy[*]}")
  rm -f -- "$konfiguracja/menus/applications-merged/$nazwa.menu"
  for ((i = ${#poziomy[@]}; i > 0; i--)); do
    czesc=("${poziomy[@]:0:i}")
    sciezka=$(IFS=/; echo "${czesc[*]}")
    rmdir -- "$aplikacje/$sciezka" 2>/dev/null || break
    rm -f -- "$dane/desktop-directories/$(IFS=-; echo "${czesc[*]}").directory"
  done
fi

# The game folder and the game's icon in the icon theme: exactly what the
# installation made, listed in zr_pliki.dat: a file only while it is as it was
# written, a folder only when it is empty. Whatever else lies there is the
# user's and stays.
cd / || blad "nie można przejść do folderu /."
zostaje() { echo "Plik zmieniony po instalacji pozostaje: $1"; }
foldery=() pliki=()
declare -A rozmiary skroty
while IFS= read -r wiersz || [ -n "$wiersz" ]; do
  case "$wiersz" in
    "D /"*) foldery+=("${wiersz#D }") ;;
    "F "*)
      reszta=${wiersz#F }
      rozmiar=${reszta%% *}; reszta=${reszta#* }
      skrot=${reszta%% *}; plik=${reszta#* }
      case "$plik" in "$skasuj"/* | */icons/hicolor/*/apps/tarsel-sudoku.png) ;; *) continue ;; esac
      if [ -f "$plik" ] && [ ! -L "$plik" ]; then
        pliki+=("$plik"); rozmiary["$plik"]=$rozmiar; skroty["$plik"]=$skrot
      elif [ -e "$plik" ]; then
        zostaje "$plik"
      fi ;;
  esac
done < "$spis"
# The sizes in one call, then the hashes of the files of the right size in
# one more (names end with a NUL, so any name reads back whole).
rowne=()
if [ ${#pliki[@]} -gt 0 ]; then
  while IFS= read -r -d '' w; do
    plik=${w#* }
    if [ "${w%% *}" = "${rozmiary[$plik]}" ]; then rowne+=("$plik"); else zostaje "$plik"; fi
  done < <(stat --printf '%s %n\0' -- "${pliki[@]}" 2>/dev/null)
fi
usun=()
if [ ${#rowne[@]} -gt 0 ]; then
  while IFS= read -r -d '' w; do
    plik=${w:66}
    if [ "${w:0:64}" = "${skroty[$plik]}" ]; then usun+=("$plik"); else zostaje "$plik"; fi
  done < <(sha256sum -z -- "${rowne[@]}" 2>/dev/null)
fi
[ ${#usun[@]} -eq 0 ] || rm -f -- "${usun[@]}"
rm -f -- "$spis" "$zapis"
# The deepest first: the folders were listed in the order they were made.
for ((i = ${#foldery[@]} - 1; i >= 0; i--)); do
  f=${foldery[i]}
  case "$f" in "$skasuj" | "$skasuj"/* | */icons | */icons/hicolor | */icons/hicolor/*) ;;
    *) [[ "$skasuj" == "$f"/* ]] || continue ;; esac
  [ -d "$f" ] && [ ! -L "$f" ] && rmdir -- "$f" 2>/dev/null
done
# The maker's folder above the game's, named as the group's first level,
# goes once it is empty, whoever made it.
rodzina=$(dirname -- "$skasuj")
if [ -n "${poziomy[0]:-}" ] && [ "$(basename -- "$rodzina")" = "${poziomy[0]}" ] && [ ! -L "$rodzina" ]; then
  rmdir -- "$rodzina" 2>/dev/null
fi

if [ -d "$skasuj" ]; then
  echo "Gra Tarsel SUDOKU została usunięta. Folder $skasuj pozostaje: są w nim pliki, których instalacja nie utworzyła."
else
  echo "Gra Tarsel SUDOKU została usunięta."
fi
