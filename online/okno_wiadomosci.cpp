/*
 * Shows the news page in a text browser that never loads anything beyond the page, and fetches the
 * page itself the first time the window is shown. Links open only as http or https, in the user's
 * browser. The reply builds up in tresc_ under a size cap and is decoded by its HTML charset.
 * wczytana_ is set whether the load succeeded or failed. PokazWiadomosci runs the window modally,
 * or shows a "no news" box when nothing is offered.
 */
#include "online/okno_wiadomosci.h"

#include <QGuiApplication>
#include <QNetworkReply>
#include <QScreen>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "data/ustawienia.h"
#include "game/teksty.h"
#include "online/siec.h"

namespace tarsel {

namespace {

const char* const Wczytywanie = "<p>Wczytuję wiadomość...</p>";
const char* const NieWczytano = "<h3>Nie udało się wczytać wiadomości.</h3><p>Proszę spróbować później.</p>";

// Shows the page's text only: no image, style sheet or file is fetched. The
// answer is empty but not null: a null one makes the document read a file
// of that name itself.
class PrzegladarkaWiadomosci : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  // Each image, style sheet or other resource the page names gets this empty result.
  QVariant loadResource(int, const QUrl&) override { return QVariant(QByteArray("")); }
};

}  // namespace

TFWiadomosci::TFWiadomosci(QNetworkAccessManager& siec, const StanWiadomosci& stan, QUrl strona,
                           std::filesystem::path folderDanych, tarsel::Przegladarka& przegladarka, QWidget* rodzic)
    : QDialog(rodzic),
      siec_(siec),
      strona_(std::move(strona)),
      folderDanych_(std::move(folderDanych)),
      numer_(stan.Numer),
      uzytkownika_(przegladarka) {
  setObjectName("FWiadomosci");
  setWindowTitle(QString::fromUtf8("Tarsel SUDOKU - Wiadomości"));
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  przegladarka_ = new PrzegladarkaWiadomosci(this);
  przegladarka_->setObjectName("wbWiadomosci");
  // Clicks never navigate inside the widget; anchorClicked below decides what happens.
  przegladarka_->setOpenLinks(false);
  przegladarka_->setOpenExternalLinks(false);
  uklad->addWidget(przegladarka_);
  connect(przegladarka_, &QTextBrowser::anchorClicked, this, [this](const QUrl& u) {
    // Relative links are resolved against the page's address.
    const QUrl adres = strona_.resolved(u);
    const QString schemat = adres.scheme().toLower();
    // Any other scheme, such as file or mailto, is ignored.
    if (schemat == QLatin1String("https") || schemat == QLatin1String("http"))
      uzytkownika_.Otworz(adres.toEncoded().toStdString());
  });

  QSize rozmiar(stan.Szerokosc, stan.Wysokosc);
  if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
    const QRect obszar = ekran->availableGeometry();
    // The requested size is cut to the screen: 2000 x 500 on a 1366 x 728 area becomes 1366 x 500.
    rozmiar = rozmiar.boundedTo(obszar.size());
    QRect r(QPoint(), rozmiar);
    r.moveCenter(obszar.center());
    move(r.topLeft());
  }
  resize(rozmiar);
}

TFWiadomosci::~TFWiadomosci() {
  if (odpowiedz_) {
    // Disconnecting first keeps the finished handler from running on a window being destroyed.
    odpowiedz_->disconnect();
    odpowiedz_->deleteLater();  // which stops it
  }
}

void TFWiadomosci::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Only the first show loads the page and marks the message seen; a later show does neither.
  if (pokazana_) return;
  pokazana_ = true;
  Wczytaj();
  // The message counts as seen once shown, whether or not the page loads.
  ZapiszKomunikatPokazany(folderDanych_, numer_);
}

void TFWiadomosci::Wczytaj() {
  przegladarka_->setHtml(QString::fromUtf8(Wczytywanie));
  odpowiedz_ = WyslijGet(siec_, strona_, {}, CiszaStronyWiadomosci);
  // A request that could not be sent shows the failure at once.
  if (!odpowiedz_) {
    przegladarka_->setHtml(QString::fromUtf8(NieWczytano));
    wczytana_ = true;
    return;
  }
  connect(odpowiedz_, &QNetworkReply::readyRead, this, [this] {
    tresc_ += odpowiedz_->readAll();
    // Aborting past the cap still leads to finished, where the size check turns it into a failure.
    if (tresc_.size() > LimitStronyWiadomosci) odpowiedz_->abort();
  });
  connect(odpowiedz_, &QNetworkReply::finished, this, [this] {
    // Takes whatever is still unread when the reply ends.
    if (odpowiedz_->isOpen()) tresc_ += odpowiedz_->readAll();
    const bool udane = tresc_.size() <= LimitStronyWiadomosci && WymianaZakonczona(*odpowiedz_);
    odpowiedz_->deleteLater();
    // Cleared before the page is set, so the destructor does not touch a reply already scheduled
    // for deletion.
    odpowiedz_ = nullptr;
    if (udane) {
      // The charset comes from the page's BOM or meta tag; if none can be found, the bytes are
      // read as UTF-8.
      QStringDecoder dekoder = QStringDecoder::decoderForHtml(tresc_);
      przegladarka_->setHtml(dekoder.isValid() ? dekoder.decode(tresc_) : QString::fromUtf8(tresc_));
    } else {
      przegladarka_->setHtml(QString::fromUtf8(NieWczytano));
    }
    tresc_.clear();
    wczytana_ = true;
  });
}

void PokazWiadomosci(QNetworkAccessManager& siec, const StanWiadomosci& stan, const QUrl& strona,
                     const std::filesystem::path& folderDanych, Przegladarka& przegladarka, Rozmowa& rozmowa,
                     QWidget* rodzic) {
  // A message already seen still counts, so it can be shown again.
  if (!stan.JestKomunikat()) {
    rozmowa.PokazKomunikat(std::string(teksty::BrakWiadomosci), ZnakBrak);
    return;
  }
  TFWiadomosci okno(siec, stan, strona, folderDanych, przegladarka, rodzic);
  okno.exec();
}

}  // namespace tarsel
