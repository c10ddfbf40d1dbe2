// The help window: a borderless 800 x 600 window over the main window with
// a title strip that drags it, a close control, the menu of eight topics and
// the page view. Pages are local files of the program folder; a link to any
// other address goes to the user's browser.
#pragma once

#include <QString>
#include <QUrl>

#include "dialogs/okno_z_paskiem.h"
#include "game/przegladarka.h"

class QLabel;
class QTextBrowser;

namespace tarsel {

class TFPomoc : public OknoZPaskiem {
 public:
  // folderProgramu: where Pomoc/ lies; obrazy: the window pictures (Dane/).
  TFPomoc(const QString& folderProgramu, const QString& obrazy, tarsel::Przegladarka& przegladarka, QWidget* rodzic = nullptr);

  // Shows a page given by its path relative to the program folder.
  void PokazStrone(const QString& strona);
  QTextBrowser& Przegladarka() const { return *wbHelp_; }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void Przejdz(const QUrl& adres);

  QString folderProgramu_;
  tarsel::Przegladarka& przegladarka_;
  QLabel* zamknij_ = nullptr;
  QTextBrowser* wbHelp_ = nullptr;
};

// okienko_pomoc: shows the help window modally and frees it.
void PokazPomoc(const QString& folderProgramu, const QString& obrazy, Przegladarka& przegladarka,
                QWidget* rodzic = nullptr);

}  // namespace tarsel
