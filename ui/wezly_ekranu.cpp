/*
 * Builds the screen reader's tree of controls from the game and window state on each request.
 * Dzieci lists a key's children in reading order, Rodzic maps a key to its parent, and NaEkranie
 * walks up through both to confirm a key is still shown. Opisz hands each key to OpiszPasek,
 * OpiszWybor or OpiszPlansze for role, name, description, area and state, then marks the Skupienie
 * key as focused. The tables here pair names and descriptions with the menu bar, game menu rows,
 * filters, clock modes and panel buttons; their order must match the indices the keys carry.
 */
#include "ui/wezly_ekranu.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "board/rodzaje.h"
#include "ui/ekran_wyboru.h"
#include "ui/opis_pola.h"
#include "ui/ekran_planszy.h"
#include "ui/polecenia_okna.h"
#include "ui/rysuj_wyjasnienie.h"
#include "ui/zegar_ekranu.h"

namespace tarsel {

namespace {

// A control's name, description and area, as a table row.
struct Napis {
  const char* nazwa;
  const char* opis;
};

// Indexed by the PozycjaPaska key 0..5; the name of entry 5 is replaced by NowaWiadomosc while a
// new message waits.
constexpr std::array<Napis, 6> PozycjePaska{{
    {"Pomoc", "Strony pomocy gry. Klawisz F1."},
    {"Gra",
     "Menu gry: zacznij od nowa, nowa gra, wczytaj, zapisz, drukuj, wyjaśnij następny krok. Klawisz F2 na ekranie "
     "planszy."},
    {"Gracze", "Lista graczy: wybór, dodawanie i usuwanie gracza. Klawisz F3."},
    {"Ustawienia", "Opcje gracza. Klawisz F4."},
    {"Inne gry", "Strona innych gier w przeglądarce. Klawisz F5."},
    {"Wiadomości", "Wiadomość od twórców gry. Klawisz F6."},
}};
constexpr const char* NowaWiadomosc = "Nowa wiadomość!";

// Menu row keys count from 1, so row k reads element k - 1.
constexpr std::array<Napis, regiony::WierszeMenuGry> WierszeMenu{{
    {"Zacznij od nowa", "Ta sama plansza od początku, bez pytania. Klawisz N."},
    {"Nowa gra", "Powrót do wyboru planszy. Ctrl+N."},
    {"Wczytaj grę", "Lista zapisanych gier. Ctrl+O."},
    {"Zapisz grę", "Zapisuje grę na tej planszy. Ctrl+S."},
    {"Drukuj", "Drukuje planszę. Klawisz D."},
    {"Wyjaśnij następny krok",
     "Pokazuje i wyjaśnia następny krok rozwiązania; każde kolejne wybranie wykonuje pokazany krok. Klawisz W."},
}};

// Same order as the wlaczone array in OpiszWybor and the Filtr keys 0..3.
constexpr std::array<Napis, 4> NapisyFiltrow{{
    {"rozpoczęte", "Losowanie pomija plansze rozpoczęte."},
    {"rozwiązane", "Losowanie pomija plansze rozwiązane."},
    {"poddane", "Losowanie pomija plansze poddane."},
    {"zapisane", "Losowanie pomija plansze z zapisaną grą."},
}};

// Indexed by wyswietl_czas, like EtykietyZegara below, so mode 2 is the time of day.
constexpr std::array<Napis, 3> TrybyZegara{{
    {"Czas gry", "Zegar pokazuje czas tej gry."},
    {"Czas łączny", "Zegar pokazuje łączny czas spędzony na tej planszy."},
    {"Godzina", "Zegar pokazuje aktualną godzinę."},
}};
constexpr std::array<Prostokat, 3> EtykietyZegara{regiony::EtykietaRozgrywki, regiony::EtykietaLaczny,
                                                  regiony::EtykietaZegar};

// A panel button's Region, cast to int, becomes its PrzyciskPanelu key.
struct PrzyciskNaPanelu {
  Region region;
  Prostokat obszar;
  Napis napis;
};
// This order is the reading order, since Dzieci pushes the buttons as listed.
constexpr std::array<PrzyciskNaPanelu, 9> PanelPlanszy{{
    {Region::PrzyciskPodpowiedzi, regiony::PrzyciskPodpowiedzi,
     {"Podpowiedzi", "Pokazuje w pustych polach kandydatów zamiast notatek. Klawisz H."}},
    {Region::PrzyciskKonflikty, regiony::PrzyciskKonflikty,
     {"Konflikty", "Oznacza cyfry, które powtarzają się w obszarze. Klawisz K."}},
    {Region::PrzyciskSprawdz, regiony::PrzyciskSprawdz,
     {"Sprawdź", "Mówi, czy z cyframi na planszy da się dojść do rozwiązania."}},
    {Region::PrzyciskLosowePole, regiony::PrzyciskLosowePole,
     {"Losowe pole", "Wpisuje poprawną cyfrę w losowe puste pole i je zaznacza."}},
    {Region::PrzyciskZaznaczonePole, regiony::PrzyciskZaznaczonePole,
     {"Wskazane pole", "Wpisuje poprawną cyfrę w zaznaczone pole."}},
    {Region::PrzyciskPoddaj, regiony::PrzyciskPoddaj, {"Poddaj się", "Kończy grę i pokazuje rozwiązanie."}},
    {Region::PrzyciskCofnij, regiony::PrzyciskCofnij, {"Cofnij", "Cofa ostatni ruch. Ctrl+Z."}},
    {Region::PrzyciskPowtorz, regiony::PrzyciskPowtorz, {"Powtórz", "Przywraca cofnięty ruch. Ctrl+Y."}},
    {Region::PrzyciskPauza, regiony::PrzyciskPauza, {"Pauza", "Zatrzymuje zegar i zasłania planszę. Klawisz P."}},
}};

// Linear search by the key's int; nullptr when no button carries that Region. OpiszPlansze relies
// on the key coming from Dzieci, which only builds keys from this table.
const PrzyciskNaPanelu* PrzyciskRegionu(int region) {
  for (const PrzyciskNaPanelu& p : PanelPlanszy)
    if (static_cast<int>(p.region) == region) return &p;
  return nullptr;
}

// The selection tree is used only when EkranWyboru equals exactly 1.
bool WyborWidoczny(const WidokCzytnika& w) { return w.gra.stan().EkranWyboru == 1; }

// The entry at a list position, as loaded for the screen; nullptr past the
// list's capacity.
const WpisListy* WpisNaLiscie(const Gra& gra, int nr) {
  // PozycjiListy bounds the loaded array, not KoniecListy, so a position past the list's end but
  // within capacity still yields an entry.
  if (nr < 0 || nr >= PozycjiListy) return nullptr;
  return &gra.lista()[static_cast<std::size_t>(nr)];
}

// "12", "12, rozwiązana, zapisana": the board number and what became of it.
std::string NazwaWiersza(const WpisListy& e) {
  std::string t = std::to_string(e.NR_PLANSZY);
  // A board never tried adds no state word, leaving just the number, e.g. "12".
  switch (StanWpisu(e)) {
    case StanPlanszy::Rozpoczeta: t += ", rozpoczęta"; break;
    case StanPlanszy::Poddana: t += ", poddana"; break;
    case StanPlanszy::Rozwiazana: t += ", rozwiązana"; break;
    case StanPlanszy::BezProby: break;
  }
  if (e.IL_ZAPISOW > 0) t += ", zapisana";
  return t;
}

int OstatniWidocznyWiersz(const StanGry& s, const StanOkna& o) {
  // View rows run from PoczatekListy over WierszeListy rows, clipped at KoniecListy; start 20 with
  // 10 rows and end 25 gives 25.
  return std::min(o.PoczatekListy + regiony::WierszeListy - 1, s.KoniecListy);
}

std::string LiniaStatystyk(const Gra& gra, int i) {
  // When IDGry is outside the list, the numeric lines read from a default-constructed entry.
  const WpisListy pusty;
  const WpisListy* e = WpisNaLiscie(gra, gra.stan().IDGry);
  if (e == nullptr) e = &pusty;
  // i follows the Statystyka key 0..8; every value from 8 up gives the best time line.
  switch (i) {
    case 0: return "Gracz: " + gra.Gracz().nazwa;
    case 1: return "Rodzaj: " + std::string(NazwaRodzaju(gra.stan().Rodzaj));
    case 2: return "Poziom: " + std::string(NazwaTrudnosci(gra.Trudnosc()));
    case 3: return "Plansza nr: " + std::to_string(e->NR_PLANSZY);
    case 4: return "Próby: " + std::to_string(e->IL_PROB);
    case 5: return "Sukcesy: " + std::to_string(e->IL_SUKCESOW);
    case 6: return "Poddania: " + std::to_string(e->IL_PODDAN);
    case 7: return "Czas gry: " + TekstCzasu(e->CZAS);
    default: return "Najlepszy czas w sekundach: " + std::to_string(e->NAJLEPSZY_CZAS);
  }
}
// Must equal the number of lines LiniaStatystyk gives; Dzieci makes the keys 0..LiniiStatystyk -
// 1.
constexpr int LiniiStatystyk = 9;

// Pads to two digits: 7 gives "07", 42 stays "42".
std::string Dwucyfrowo(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

std::string TekstZegara(const WidokCzytnika& w) {
  const Gra& g = w.gra;
  // Modes 0 and 1 show game and total time; any other value shows the hour from w.teraz, e.g. 9
  // and 5 give "9:05".
  switch (g.Gracz().wyswietl_czas) {
    case 0: return "Czas gry: " + TekstCzasu(g.CzasRozgrywki());
    case 1: return "Czas łączny: " + TekstCzasu(g.CzasLaczny());
    default: return "Godzina: " + std::to_string(w.teraz.godzina) + ":" + Dwucyfrowo(w.teraz.minuta);
  }
}

std::string StanRozgrywki(const StanGry& s) {
  // A finished game reads as ended even when Pauza is still set.
  if (!s.WGrze()) return "Stan gry: zakończona";
  return s.Pauza ? "Stan gry: pauza" : "Stan gry: w toku";
}

bool Nachodza(const Prostokat& a, const Prostokat& b) {
  // Bounds are inclusive on both axes, so rectangles sharing a single edge pixel count as
  // overlapping.
  return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

// Bounds are tested first, so Zywe is only asked about coordinates inside the Bok by Bok grid.
bool ZywePole(const Model& m, Pole p) { return p.x >= 0 && p.y >= 0 && p.x < Bok && p.y < Bok && m.Zywe(p); }

Prostokat ObszarPola(const Gra& gra, Pole p) {
  const KwadratPola& k = gra.pola()[static_cast<std::size_t>(p.x)][static_cast<std::size_t>(p.y)];
  // Areas are inclusive: a cell of size 40 at X 100 spans x 100..139.
  return {k.X, k.X + k.Rozmiar - 1, k.Y, k.Y + k.Rozmiar - 1};
}

Prostokat ObszarPlanszy(const Gra& gra) {
  // Starts inverted, minima high and maxima at -1, so the first live cell sets all four bounds;
  // with no live cell the result stays empty for MaObszar.
  Prostokat r{Bok * 1000, -1, Bok * 1000, -1};
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y)
      if (gra.model().Zywe(x, y)) {
        const Prostokat p = ObszarPola(gra, {x, y});
        r = {std::min(r.x1, p.x1), std::max(r.x2, p.x2), std::min(r.y1, p.y1), std::max(r.y2, p.y2)};
      }
  return r;
}

// The default area {0, -1, 0, -1} is empty, which MaObszar reports for groups and plain texts.
Kontrolka Nowa(QAccessible::Role rola, std::string nazwa, std::string opis = {}, Prostokat obszar = {0, -1, 0, -1}) {
  Kontrolka k;
  k.rola = rola;
  k.nazwa = std::move(nazwa);
  k.opis = std::move(opis);
  k.obszar = obszar;
  return k;
}

Kontrolka Napisana(QAccessible::Role rola, const Napis& n, Prostokat obszar) { return Nowa(rola, n.nazwa, n.opis, obszar); }

// A choice of one among several, or an option on and off.
Kontrolka Wybor(QAccessible::Role rola, std::string nazwa, std::string opis, Prostokat obszar, bool wybrana) {
  Kontrolka k = Nowa(rola, std::move(nazwa), std::move(opis), obszar);
  // checkable tells the reader the control toggles; checked carries whether it is on.
  k.stan.checkable = true;
  k.stan.checked = wybrana;
  return k;
}

Kontrolka OpiszPasek(const WidokCzytnika& w, Klucz k) {
  const StanGry& s = w.gra.stan();
  const StanOkna& o = w.okno;
  // The bar's area is fixed in surface pixels.
  if (k.wezel == Wezel::PasekMenu) return Nowa(QAccessible::MenuBar, "Pasek menu", {}, {1, 944, 2, 19});
  if (k.wezel == Wezel::MenuGry) {
    // The popup spans from the first row's top to the last row's bottom, taking its width from the
    // first row.
    const Prostokat pierwszy = regiony::WierszMenuGryProstokat[0];
    const Prostokat ostatni = regiony::WierszMenuGryProstokat[regiony::WierszeMenuGry - 1];
    return Nowa(QAccessible::PopupMenu, "Gra", "Esc zwija menu.", {pierwszy.x1, pierwszy.x2, pierwszy.y1, ostatni.y2});
  }
  if (k.wezel == Wezel::WierszMenuGry) {
    const auto wlaczone = WierszeMenuGryCzynne(s, o);
    // Keys count rows from 1 while the tables count from 0, hence k.i - 1 in each lookup.
    Kontrolka c = Napisana(QAccessible::MenuItem, WierszeMenu[static_cast<std::size_t>(k.i - 1)],
                           regiony::WierszMenuGryProstokat[k.i - 1]);
    c.stan.disabled = !wlaczone[static_cast<std::size_t>(k.i - 1)];
    // hotTracked marks the row the pointer lies over.
    c.stan.hotTracked = w.okno.PodswietlonyWiersz == k.i;
    return c;
  }
  // Ordered like PozycjePaska; the news entry's area depends on whether a new message waits.
  const Prostokat obszary[] = {regiony::PasekPomoc,      regiony::PasekGra,       regiony::PasekGracze,
                               regiony::PasekUstawienia, regiony::PasekTajemnice, regiony::PasekKomunikat(o.NowyKomunikat)};
  const Napis& n = PozycjePaska[static_cast<std::size_t>(k.i)];
  Kontrolka c = Napisana(QAccessible::MenuItem, n, obszary[k.i]);
  if (k.i == 5 && o.NowyKomunikat) c.nazwa = NowaWiadomosc;
  // Only the game entry opens a popup. It is disabled on the selection screen and expanded only
  // when the board screen's menu is open; collapsed otherwise, so exactly one of the two holds.
  if (k.i == 1) {
    c.stan.hasPopup = true;
    c.stan.disabled = WyborWidoczny(w);
    c.stan.expanded = !WyborWidoczny(w) && w.okno.MenuRozwiniete;
    c.stan.collapsed = !c.stan.expanded;
  }
  return c;
}

Kontrolka OpiszWybor(const WidokCzytnika& w, Klucz k) {
  const Gra& g = w.gra;
  const StanGry& s = g.stan();
  switch (k.wezel) {
    case Wezel::Rodzaje:
      return Nowa(QAccessible::Grouping, "Rodzaj planszy", "Klawisze 0–9 wybierają rodzaj: 0 to STANDARD, 9 to SOHEI.");
    case Wezel::Rodzaj:
      // Kinds count from 1 while keys 0–9 pick them, so kind k is announced as key k - 1.
      return Wybor(QAccessible::RadioButton, std::string(NazwaRodzaju(k.i)), "Klawisz " + std::to_string(k.i - 1) + ".",
                   regiony::PrzyciskRodzaju(k.i), s.Rodzaj == k.i);
    case Wezel::Trudnosci:
      return Nowa(QAccessible::Grouping, "Poziom", "Klawisze kropka i przecinek zmieniają poziom.");
    case Wezel::Trudnosc:
      return Wybor(QAccessible::RadioButton, std::string(NazwaTrudnosci(k.i)), {}, regiony::PrzyciskTrudnosci[k.i],
                   g.Trudnosc() == k.i);
    case Wezel::ListaPlansz: {
      // The list's area runs from the top of row slot 0 to the bottom of the last slot, whether or
      // not rows are filled.
      const Prostokat gora = regiony::WierszListy(0), dol = regiony::WierszListy(regiony::WierszeListy - 1);
      return Nowa(QAccessible::List, "Plansze",
                  "Strzałki w górę i w dół, Page Up, Page Down, Home i End wybierają planszę, Enter ją otwiera.",
                  {gora.x1, gora.x2, gora.y1, dol.y2});
    }
    case Wezel::WierszListy: {
      const WpisListy* e = WpisNaLiscie(g, k.i);
      // The area follows the row's slot on screen, not its list position: position 23 with
      // PoczatekListy 20 uses slot 3.
      Kontrolka c = Nowa(QAccessible::ListItem, e ? NazwaWiersza(*e) : std::string(), {},
                         regiony::WierszListy(k.i - w.okno.PoczatekListy));
      c.stan.selectable = true;
      c.stan.selected = k.i == s.IDGry;
      c.stan.focusable = true;
      return c;
    }
    case Wezel::Filtry:
      return Nowa(QAccessible::Grouping, "Pomiń plansze", "Losowanie pomija plansze zaznaczonych rodzajów.");
    case Wezel::Filtr: {
      const TGracz& p = g.Gracz();
      // Same order as NapisyFiltrow and the Filtr keys.
      const bool wlaczone[] = {p.los_proby, p.los_sukcesy, p.los_poddania, p.los_zapisy};
      const Napis& n = NapisyFiltrow[static_cast<std::size_t>(k.i)];
      return Wybor(QAccessible::CheckBox, n.nazwa, n.opis, regiony::FiltrLosowania[k.i], wlaczone[k.i]);
    }
    case Wezel::Losuj:
      return Nowa(QAccessible::Button, "Losuj", "Wybiera losową planszę z listy.", regiony::PrzyciskLosuj);
    case Wezel::Graj:
      return Nowa(QAccessible::Button, "Graj", "Otwiera wybraną planszę. Klawisz Enter.", regiony::PrzyciskGraj);
    case Wezel::GrajZapisana: {
      Kontrolka c = Nowa(QAccessible::Button, "Graj zapisaną", "Otwiera zapisaną grę wybranej planszy.",
                         regiony::PrzyciskGrajZapis);
      const WpisListy* e = WpisNaLiscie(g, s.IDGry);
      // The && evaluates NaLiscie before e is read.
      c.stan.disabled = !(g.NaLiscie(s.IDGry) && e->IL_ZAPISOW > 0);
      return c;
    }
    case Wezel::Statystyki:
      return Nowa(QAccessible::Grouping, "Statystyki wybranej planszy");
    default:
      // Every other key reaching this function is a Statystyka line, k.i picking the line.
      return Nowa(QAccessible::StaticText, LiniaStatystyk(g, k.i));
  }
}

Kontrolka OpiszPlansze(const WidokCzytnika& w, Klucz k) {
  const Gra& g = w.gra;
  const StanGry& s = g.stan();
  const TGracz& p = g.Gracz();
  switch (k.wezel) {
    case Wezel::Plansza: {
      Kontrolka c = Nowa(QAccessible::Table, "Plansza " + std::string(NazwaRodzaju(s.Rodzaj)),
                         "Strzałki przesuwają zaznaczenie. Cyfry 1–9 wpisują wartość, 0, Delete lub Spacja ją "
                         "wymazują, z Ctrl przełączają notatkę.",
                         ObszarPlanszy(g));
      // Hidden from the reader until the cover is fully open; the cells follow the same rule.
      c.stan.invisible = !w.okno.ZaslonaOtwartaCala();
      return c;
    }
    case Wezel::Pole: {
      const Pole pole = PoleKlucza(k);
      Kontrolka c = Nowa(QAccessible::Cell, NazwaPola(g.model(), s.Rodzaj, OpcjePol(g), pole), {}, ObszarPola(g, pole));
      c.stan.focusable = true;
      c.stan.selectable = true;
      c.stan.selected = g.MaZaznaczenie() && pole == Pole{s.ZaznaczoneX, s.ZaznaczoneY};
      // Givens, nonzero in Stale, are read-only.
      c.stan.readOnly = g.model().Stale[pole.x][pole.y] != 0;
      c.stan.invisible = !w.okno.ZaslonaOtwartaCala();
      return c;
    }
    case Wezel::PrzyciskPanelu: {
      // k.i is the Region value Dzieci took from PanelPlanszy.
      const PrzyciskNaPanelu& b = *PrzyciskRegionu(k.i);
      Kontrolka c = Napisana(QAccessible::Button, b.napis, b.obszar);
      const bool czynna = PlanszaCzynna(g, w.okno);
      // Hints and conflicts are toggles that stay enabled; undo and redo also need a move to take
      // back or restore; pause needs only a running game; the remaining buttons need an active
      // board.
      switch (b.region) {
        case Region::PrzyciskPodpowiedzi: c.stan.checkable = true; c.stan.checked = p.pokaz_podpowiedzi; break;
        case Region::PrzyciskKonflikty: c.stan.checkable = true; c.stan.checked = p.pokaz_konflikty; break;
        case Region::PrzyciskCofnij: c.stan.disabled = !(czynna && g.MoznaCofnac()); break;
        case Region::PrzyciskPowtorz: c.stan.disabled = !(czynna && g.MoznaPowtorzyc()); break;
        case Region::PrzyciskPauza:
          c.stan.checkable = true;
          c.stan.checked = s.Pauza;
          c.stan.disabled = !s.WGrze();
          break;
        default: c.stan.disabled = !czynna; break;
      }
      // The explanation's band lies over the upper buttons.
      if (const Wyjasnienie* wy = g.wyjasnienie(); wy != nullptr && Nachodza(ObszarPasa(*wy), b.obszar)) {
        // Both flags are set so the reader treats a covered button as not shown.
        c.stan.invisible = true;
        c.stan.offscreen = true;
      }
      return c;
    }
    case Wezel::Wyjasnienie: {
      const Wyjasnienie* wy = g.wyjasnienie();
      // Dzieci lists this key only while an explanation exists; a stale key gets an empty text.
      if (wy == nullptr) return Nowa(QAccessible::StaticText, {});
      // Title and text are joined as "title. text".
      return Nowa(QAccessible::StaticText, wy->tytul + ". " + wy->tekst,
                  "Klawisz W wykonuje pokazany krok i wyjaśnia następny. Każdy inny klawisz kończy wyjaśnienie.",
                  ObszarPasa(*wy));
    }
    case Wezel::Zegar:
      // The clock's area is fixed in surface pixels.
      return Nowa(QAccessible::StaticText, TekstZegara(w), {}, {830, 996, 680, 730});
    case Wezel::TrybZegara: {
      const Napis& n = TrybyZegara[static_cast<std::size_t>(k.i)];
      // A mode is checked when it equals the player's wyswietl_czas.
      return Wybor(QAccessible::RadioButton, n.nazwa, n.opis, EtykietyZegara[static_cast<std::size_t>(k.i)],
                   p.wyswietl_czas == k.i);
    }
    // Etykieta keys 0..2: difficulty, board number (0 when IDGry is off the list), and the game's
    // state.
    default: {
      const std::string linie[] = {"Poziom: " + std::string(NazwaTrudnosci(g.Trudnosc())),
                                    "Plansza nr " + std::to_string(WpisNaLiscie(g, s.IDGry) ? WpisNaLiscie(g, s.IDGry)->NR_PLANSZY : 0),
                                    StanRozgrywki(s)};
      return Nowa(QAccessible::StaticText, linie[k.i]);
    }
  }
}

// Keys for od..doW inclusive that pass czy; empty when doW is below od.
template <typename F>
std::vector<Klucz> Zakres(Wezel wezel, int od, int doW, F czy) {
  std::vector<Klucz> k;
  for (int i = od; i <= doW; ++i)
    if (czy(i)) k.push_back({wezel, i});
  return k;
}
std::vector<Klucz> Zakres(Wezel wezel, int od, int doW) {
  return Zakres(wezel, od, doW, [](int) { return true; });
}

}  // namespace

// Rows are y and columns x: a live cell at x 4, y 7 raises the table to at least 8 rows and 5
// columns.
RozmiarTabeli Tabela(const Model& m) {
  RozmiarTabeli r;
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y)
      if (m.Zywe(x, y)) r = {std::max(r.wiersze, y + 1), std::max(r.kolumny, x + 1)};
  return r;
}

std::vector<Klucz> Dzieci(const WidokCzytnika& w, Klucz k) {
  const StanGry& s = w.gra.stan();
  switch (k.wezel) {
    case Wezel::Okno: {
      // The menu bar comes first on both screens.
      std::vector<Klucz> d{{Wezel::PasekMenu}};
      // The selection screen returns its eight groups and buttons, with no board parts.
      if (WyborWidoczny(w)) {
        for (Wezel v : {Wezel::Rodzaje, Wezel::Trudnosci, Wezel::ListaPlansz, Wezel::Filtry, Wezel::Losuj, Wezel::Graj,
                        Wezel::GrajZapisana, Wezel::Statystyki})
          d.push_back({v});
        return d;
      }
      // The open game menu precedes the board in reading order.
      if (w.okno.MenuRozwiniete) d.push_back({Wezel::MenuGry});
      d.push_back({Wezel::Plansza});
      if (w.gra.wyjasnienie() != nullptr) d.push_back({Wezel::Wyjasnienie});
      // Panel button keys carry their Region as an int, so PrzyciskRegionu can find them again.
      for (const PrzyciskNaPanelu& b : PanelPlanszy) d.push_back({Wezel::PrzyciskPanelu, static_cast<int>(b.region)});
      d.push_back({Wezel::Zegar});
      // Three clock modes, then three labels, matching TrybyZegara and the Etykieta lines.
      for (const Klucz& t : Zakres(Wezel::TrybZegara, 0, 2)) d.push_back(t);
      for (const Klucz& t : Zakres(Wezel::Etykieta, 0, 2)) d.push_back(t);
      return d;
    }
    case Wezel::PasekMenu: return Zakres(Wezel::PozycjaPaska, 0, 5);
    case Wezel::MenuGry: return Zakres(Wezel::WierszMenuGry, 1, regiony::WierszeMenuGry);
    case Wezel::Rodzaje: return Zakres(Wezel::Rodzaj, 1, LiczbaRodzajow);
    case Wezel::Trudnosci: return Zakres(Wezel::Trudnosc, 0, 2);
    // Only the rows in view, PoczatekListy through OstatniWidocznyWiersz, are children.
    case Wezel::ListaPlansz: return Zakres(Wezel::WierszListy, w.okno.PoczatekListy, OstatniWidocznyWiersz(s, w.okno));
    case Wezel::Filtry: return Zakres(Wezel::Filtr, 0, 3);
    case Wezel::Statystyki: return Zakres(Wezel::Statystyka, 0, LiniiStatystyk - 1);
    case Wezel::Plansza: {
      std::vector<Klucz> d;
      // y outer and x inner give row-by-row reading order, unlike the key's x * Bok + y encoding.
      for (int y = 0; y < Bok; ++y)
        for (int x = 0; x < Bok; ++x)
          if (w.gra.model().Zywe(x, y)) d.push_back(KluczPola({x, y}));
      return d;
    }
    // Buttons, cells, lines and the other leaves have no children.
    default: return {};
  }
}

// Any key not named here hangs directly from the window, including the window itself.
Klucz Rodzic(Klucz k) {
  switch (k.wezel) {
    case Wezel::PozycjaPaska: return {Wezel::PasekMenu};
    case Wezel::WierszMenuGry: return {Wezel::MenuGry};
    case Wezel::Rodzaj: return {Wezel::Rodzaje};
    case Wezel::Trudnosc: return {Wezel::Trudnosci};
    case Wezel::WierszListy: return {Wezel::ListaPlansz};
    case Wezel::Filtr: return {Wezel::Filtry};
    case Wezel::Statystyka: return {Wezel::Statystyki};
    case Wezel::Pole: return {Wezel::Plansza};
    default: return {Wezel::Okno};
  }
}

bool NaEkranie(const WidokCzytnika& w, Klucz k) {
  // The root ends the recursion.
  if (k.wezel == Wezel::Okno) return true;
  if (k.wezel == Wezel::Pole)
    return !WyborWidoczny(w) && k.i >= 0 && k.i < Bok * Bok && ZywePole(w.gra.model(), PoleKlucza(k));
  const Klucz r = Rodzic(k);
  // A key whose parent is gone is gone too, e.g. a menu row after the menu closes.
  if (!NaEkranie(w, r)) return false;
  const std::vector<Klucz> d = Dzieci(w, r);
  // The match compares both wezel and i, so a list row scrolled out of view fails.
  return std::find(d.begin(), d.end(), k) != d.end();
}

Kontrolka Opisz(const WidokCzytnika& w, Klucz k) {
  Kontrolka c;
  switch (k.wezel) {
    case Wezel::Okno:
      c = Nowa(QAccessible::Window, "Tarsel SUDOKU",
               WyborWidoczny(w) ? "Wybór planszy" : "Gra na planszy " + std::string(NazwaRodzaju(w.gra.stan().Rodzaj)));
      break;
    case Wezel::PasekMenu:
    case Wezel::PozycjaPaska:
    case Wezel::MenuGry:
    case Wezel::WierszMenuGry:
      c = OpiszPasek(w, k);
      break;
    case Wezel::Plansza:
    case Wezel::Pole:
    case Wezel::PrzyciskPanelu:
    case Wezel::Zegar:
    case Wezel::TrybZegara:
    case Wezel::Etykieta:
    case Wezel::Wyjasnienie:
      c = OpiszPlansze(w, k);
      break;
    default:
      c = OpiszWybor(w, k);
      break;
  }
  // Focus is applied after the description, so the focused key is also made focusable whatever its
  // kind.
  if (k == Skupienie(w)) {
    c.stan.focusable = true;
    c.stan.focused = true;
  }
  return c;
}

Klucz Skupienie(const WidokCzytnika& w) {
  const StanGry& s = w.gra.stan();
  if (WyborWidoczny(w)) {
    // The selected row has focus only when it is on the list and scrolled into view; otherwise the
    // list itself takes it.
    const bool widoczny = w.gra.NaLiscie(s.IDGry) && s.IDGry >= w.okno.PoczatekListy && s.IDGry <= OstatniWidocznyWiersz(s, w.okno);
    return widoczny ? Klucz{Wezel::WierszListy, s.IDGry} : Klucz{Wezel::ListaPlansz};
  }
  const Pole p{s.ZaznaczoneX, s.ZaznaczoneY};
  // When the selected coordinates are not a live cell, the table has focus.
  return ZywePole(w.gra.model(), p) ? KluczPola(p) : Klucz{Wezel::Plansza};
}

}  // namespace tarsel
