// The help window's geometry and its nine topics: the click area of each
// topic on the menu picture and the page it opens. artgen draws the topic
// names from the same table.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <array>

namespace tarsel {

inline constexpr QSize RozmiarPomocy{800, 600};
inline constexpr QRect PasekPomocy{0, 0, 800, 25};        // title strip, drags the window
inline constexpr QRect ZamknieciePomocy{779, 2, 18, 21};  // close control
inline constexpr QRect PanelPomocy{0, 25, 800, 575};
// Inside the panel:
inline constexpr QRect MenuPomocy{0, 0, 150, 575};
inline constexpr QRect PrzegladarkaPomocy{148, -2, 651, 575};
inline constexpr QRect RamkaGornaPomocy{150, 0, 650, 4};
inline constexpr QRect RamkaPrawaPomocy{796, 0, 4, 575};
inline constexpr QRect RamkaDolnaPomocy{150, 571, 650, 4};
inline constexpr QSize RozmiarTematu{145, 22};
inline constexpr int LewaTematu = 2;

struct TematPomocy {
  const char* obraz;   // the click area's name
  int gora;            // its top on the menu picture
  const char* strona;  // the page, relative to the program folder
  const char* tytul;   // the name drawn on the menu picture (UTF-8)
};

inline constexpr std::array<TematPomocy, 9> TematyPomocy{{
    {"Image2", 147, "Pomoc/wstep.html", "Wstęp"},
    {"Image3", 175, "Pomoc/historia.html", "Historia"},
    {"Image5", 207, "Pomoc/zasady_gry.html", "Zasady gry"},
    {"Image4", 235, "Pomoc/wybor_gry.html", "Wybór gry"},
    {"Image9", 267, "Pomoc/przebieg_gry.html", "Przebieg gry"},
    {"Image8", 295, "Pomoc/ustawienia.html", "Ustawienia"},
    {"Image7", 327, "Pomoc/gracze.html", "Gracze"},
    {"Image6", 355, "Pomoc/klawiszologia.html", "Klawiszologia"},
    {"Image11", 387, "Pomoc/czytnik_ekranu.html", "Gra bez myszy"},
}};

inline constexpr QRect ObszarTematu(const TematPomocy& t) { return {QPoint(LewaTematu, t.gora), RozmiarTematu}; }

// The first page shown. A start with arguments (the installer passes the
// installation folder) names no page, so it is the introduction as well.
QString PierwszaStronaPomocy(const QStringList& argumenty);

// The address of a page: the program folder followed by the page's path.
QUrl AdresStronyPomocy(const QString& folderProgramu, const QString& strona);

}  // namespace tarsel
