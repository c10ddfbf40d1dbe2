// TFWiadomosci, the news window: the maker's news page fetched over the
// network and shown as rich text (no scripts, nothing else loaded), sized
// as the news service asked. Showing it marks the message as seen.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QUrl>
#include <filesystem>

#include "data/rozmowa.h"
#include "game/przegladarka.h"
#include "online/odpowiedz_wiadomosci.h"

class QNetworkAccessManager;
class QNetworkReply;
class QTextBrowser;

namespace tarsel {

inline constexpr qint64 LimitStronyWiadomosci = 2 * 1024 * 1024;
inline constexpr int CiszaStronyWiadomosci = 10000;  // ms

class TFWiadomosci : public QDialog {
 public:
  // strona: the news page; folderDanych: where settings.ini is; the page's
  // web links open in przegladarka.
  TFWiadomosci(QNetworkAccessManager& siec, const StanWiadomosci& stan, QUrl strona,
               std::filesystem::path folderDanych, tarsel::Przegladarka& przegladarka, QWidget* rodzic = nullptr);
  ~TFWiadomosci() override;

  QTextBrowser& Przegladarka() const { return *przegladarka_; }
  // The page has come or failed to.
  bool Wczytana() const { return wczytana_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Wczytaj();

  QNetworkAccessManager& siec_;
  QUrl strona_;
  std::filesystem::path folderDanych_;
  int numer_;
  tarsel::Przegladarka& uzytkownika_;  // the user's browser
  QTextBrowser* przegladarka_ = nullptr;
  QPointer<QNetworkReply> odpowiedz_;
  QByteArray tresc_;
  bool pokazana_ = false, wczytana_ = false;
};

// pokazOstatniKomunikat: shows the news window modally and frees it; when
// the service offers no message, the game's message box says so instead.
void PokazWiadomosci(QNetworkAccessManager& siec, const StanWiadomosci& stan, const QUrl& strona,
                     const std::filesystem::path& folderDanych, Przegladarka& przegladarka, Rozmowa& rozmowa,
                     QWidget* rodzic = nullptr);

}  // namespace tarsel
