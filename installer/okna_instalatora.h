// The installer's message box and folder chooser as the wizard asks for
// them: the real windows, or a test's scripted answers.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace instalator {

inline constexpr char TytulOkien[] = "Instalator";
// The colour of the installer's window, panels and buttons.
inline const QColor KolorOkna{0xF7, 0xF7, 0xF7};

// The wizard's message colours: the body and the button bar.
struct KoloryKomunikatu {
  QColor tresc = KolorOkna;
  QColor pasek{0xD7, 0xD7, 0xD7};
};

struct Komunikat {
  int ikona = 0;
  QString tytul = TytulOkien;
  QString tekst;
  KoloryKomunikatu kolory;
  int anuluj = 1;           // the result of closing the box otherwise
  QStringList przyciski;    // up to four captions; the first always shows
};

struct WyborFolderu {
  QString tytul = QStringLiteral("Wybierz folder docelowy");
  QString ostrzezenie = QStringLiteral("Folder %s już istnieje,\r\nczy mimo to instalować do wskazanego folderu?");
  QString tak = QStringLiteral("OK");
  QString nie = QStringLiteral("Anuluj");
  QString ukryte = QStringLiteral("Pokaż ukryte foldery");
  QString dolacz;           // the name appended to a folder picked in the tree
  KoloryKomunikatu kolory;
};

class OknaInstalatora {
 public:
  virtual ~OknaInstalatora() = default;
  // The number (1 to 4) of the button chosen.
  virtual int PokazKomunikat(const Komunikat& k) = 0;
  // Whether a folder was chosen; folder holds it then.
  virtual bool WybierzFolder(QString& folder, const WyborFolderu& w) = 0;

  void Informacja(int ikona, const QString& tekst, KoloryKomunikatu kolory = {});
  // true when the first button is chosen.
  bool Pytanie(int ikona, const QString& tekst, const QString& pierwszy, const QString& drugi,
               KoloryKomunikatu kolory = {});
};

}  // namespace instalator
