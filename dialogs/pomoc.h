// The help window: a borderless 800 x 600 window over the main window with
// a title strip that drags it, a close control, the menu of eight topics and
// the page view. Pages are local files of the program folder; a link to any
// other address goes to the user's browser.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

#include "dialogs/okno_z_paskiem.h"

class QLabel;
class QTextBrowser;

namespace tarsel {

// Opens an address in the user's browser; what it returns is not looked at.
using OtwieranieAdresu = std::function<void(const QUrl&)>;

class TFPomoc : public OknoZPaskiem {
 public:
  // folderProgramu: where Pomoc/ lies; obrazy: the window pictures (Dane/).
  TFPomoc(const QString& folderProgramu, const QString& obrazy, OtwieranieAdresu otworz, QWidget* rodzic = nullptr);

  // Shows a page given by its path relative to the program folder.
  void PokazStrone(const QString& strona);
  QTextBrowser& Przegladarka() const { return *wbHelp_; }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void Przejdz(const QUrl& adres);

  QString folderProgramu_;
  OtwieranieAdresu otworz_;
  QLabel* zamknij_ = nullptr;
  QTextBrowser* wbHelp_ = nullptr;
};

// okienko_pomoc: shows the help window modally and frees it.
void PokazPomoc(const QString& folderProgramu, const QString& obrazy, OtwieranieAdresu otworz,
                QWidget* rodzic = nullptr);

}  // namespace tarsel
