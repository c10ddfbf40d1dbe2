// The one look of the game: wood, green cloth, bevelled buttons, one font.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

namespace tarsel::art {

inline const QColor Atrament(65, 4, 0);      // text engraved into light wood
inline const QColor Krem(237, 231, 179);     // text on cloth
inline const QColor Linia(52, 28, 12);       // cell lines
inline const QColor Ramka(28, 14, 6);        // box borders
inline const QColor Tytul(255, 226, 150);    // titles on dark wood

inline QString Q(const char* t) { return QString::fromUtf8(t); }

enum class Ton { Jasne, Srednie, Ciemne };

// A 1024 x 768 wood texture of the tone, seamless where its edges meet (it
// repeats); the same every call.
const QImage& Drewno(Ton ton);
// Fills r with wood of the tone, taken from the texture at r's place
// shifted by przesuniecie, so that neighbouring pieces differ.
void Wypelnij(QPainter& p, QRect r, Ton ton, QPoint przesuniecie = {});
// A raised (wypukla) or sunken bevel of the given width inside r.
void Faza(QPainter& p, QRect r, bool wypukla, int grubosc = 2);
// A sunken panel of dark green cloth.
void Sukno(QPainter& p, QRect r);
// The lighter cloth of the message and question boxes: their light text
// reads on it at 4.5:1 and the text's dark green shadow still shows.
void SuknoPudelka(QPainter& p, QRect r);
// Ink of candidates and notes: dark enough for every cell background.
inline const QColor KolorNotatki(14, 9, 4);

QFont Czcionka(int piksele, bool gruba = true);
// Text in r with a light or dark shadow one pixel off.
void Napis(QPainter& p, QRect r, const QString& tekst, int piksele, QColor kolor,
           int wyrownanie = Qt::AlignCenter, bool gruba = true);

enum class Stan { Zwykly, Podswietlony, Wylaczony };
// A bevelled wooden button with a caption.
QImage Przycisk(QSize rozmiar, const QString& tekst, int piksele, Stan stan);
// Draws that button into p at r.
void RysujPrzycisk(QPainter& p, QRect r, const QString& tekst, int piksele, Stan stan);
// An on/off option button at r: a wooden button with a lamp, lit when on;
// off it is an ordinary button with a dark lamp, not a disabled one.
void RysujLampke(QPainter& p, QRect r, const QString& tekst, bool wlaczona, bool podswietlona);

// Both pictures of a button one below the other: normal, then highlighted.
QImage PrzyciskDwaStany(QSize rozmiar, const QString& tekst, int piksele);

// A window's board: wood (medium unless told) with a raised edge.
QImage Deska(QSize r, QPoint przesuniecie, Ton ton = Ton::Srednie, int faza = 3);

QImage Przezroczysty(QSize rozmiar);
// A crop of an image.
inline QImage Wytnij(const QImage& z, QRect r) { return z.copy(r); }

}  // namespace tarsel::art
