// Folder paths as the installer shows and builds them.
#pragma once

#include <QFontMetrics>
#include <QString>
#include <filesystem>

namespace instalator {

// Between the paths of the file system and the windows' texts.
inline QString Q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }
inline std::filesystem::path P(const QString& s) { return std::filesystem::path(s.toStdString()); }

// A typed folder as an absolute, clean path: "~" and "~/..." start at dom, a
// relative path is taken from dom too. Empty when it cannot be made so
// (nothing typed, another user's "~name").
QString SciezkaBezwzgledna(const QString& tekst, const QString& dom);
// Whether folder can be made and written in: it is a folder, or the nearest
// path above it that exists is one, and the user may write there.
bool MoznaZapisac(const QString& folder);
// folder + "/" + nazwa, every doubled separator collapsed ("/" + "Gry" is "/Gry").
QString DoloczNazwe(const QString& folder, const QString& nazwa);
// The nearest existing folder above folder: its last component removed,
// and removed again while what remains does not exist. Empty when none.
QString NajblizszyIstniejacy(const QString& folder);
// The path without its trailing separator, its middle folders replaced by
// "..." until it fits szerokosc pixels.
QString SkrocSciezke(const QString& sciezka, int szerokosc, const QFontMetrics& fm);

}  // namespace instalator
