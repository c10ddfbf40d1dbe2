/*
 * Builds the help window from picture labels over a page view: the strip, the close control, the
 * topic menu and the frame, plus a QTextBrowser that never follows links itself. The start page,
 * every link and every topic go through Przejdz, which shows only files inside the program's Pomoc
 * folder and hands other valid addresses to the opener callback. The close label and each topic
 * label are watched by eventFilter, which tells them apart by pointer and by object name.
 */
#include "dialogs/pomoc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QTextBrowser>

#include "dialogs/polozenie_okna.h"
#include "dialogs/przycisk_obrazkowy.h"
#include "dialogs/strony_pomocy.h"

namespace tarsel {

namespace {

// An empty plik leaves the label without a picture, as for the invisible topic areas.
QLabel* Obraz(QWidget* rodzic, const char* nazwa, QRect miejsce, const QString& plik) {
  auto* l = new QLabel(rodzic);
  l->setObjectName(nazwa);
  l->setGeometry(miejsce);
  if (!plik.isEmpty()) l->setPixmap(QPixmap(plik));
  return l;
}

constexpr const char* StylStrony = "QTextBrowser { background: #FBF7EC; color: #2B1A0C; border: 0; padding: 2px 2px 2px 4px; }";

}  // namespace

// The program folder is made absolute once, so Przejdz can compare canonical paths against it.
TFPomoc::TFPomoc(const QString& folderProgramu, const QString& obrazy, OtwieranieAdresu otworz, QWidget* rodzic)
    : OknoZPaskiem(rodzic, Qt::Dialog, PasekPomocy), folderProgramu_(QDir(folderProgramu).absolutePath()), otworz_(std::move(otworz)) {
  setObjectName("TFPomoc");
  setWindowTitle(QString::fromUtf8("Tarsel SUDOKU - Pomoc"));
  setFixedSize(RozmiarPomocy);
  const QDir d(obrazy);
  Obraz(this, "Image1", PasekPomocy, d.filePath("pomoc_pasek.png"));
  zamknij_ = Obraz(this, "Image10", ZamknieciePomocy, d.filePath("pomoc_zamknij.png"));
  zamknij_->setCursor(Qt::PointingHandCursor);
  Opisz(zamknij_, "Zamknij", "Zamyka pomoc. Klawisz Esc.");
  zamknij_->installEventFilter(this);

  auto* paMain = new QWidget(this);
  paMain->setObjectName("paMain");
  paMain->setGeometry(PanelPomocy);
  wbHelp_ = new QTextBrowser(paMain);
  wbHelp_->setObjectName("wbHelp");
  wbHelp_->setGeometry(PrzegladarkaPomocy);
  wbHelp_->setFrameShape(QFrame::NoFrame);
  wbHelp_->setStyleSheet(StylStrony);
  // The view follows no link itself; anchorClicked resolves each against the current page and
  // hands it to Przejdz.
  wbHelp_->setOpenLinks(false);
  connect(wbHelp_, &QTextBrowser::anchorClicked, this, [this](const QUrl& u) { Przejdz(wbHelp_->source().resolved(u)); });
  // The menu and the frame lie over the page view's edges.
  auto* menu = Obraz(paMain, "SCPanel1", MenuPomocy, d.filePath("pomoc_menu.png"));
  // Each topic gets a transparent label over its part of the menu picture, named t.obraz so
  // eventFilter can find its page.
  for (const TematPomocy& t : TematyPomocy) {
    QLabel* obszar = Obraz(menu, t.obraz, ObszarTematu(t), QString());
    obszar->setCursor(Qt::PointingHandCursor);
    Opisz(obszar, t.tytul, "Pokazuje tę stronę pomocy.");
    obszar->installEventFilter(this);
  }
  Obraz(paMain, "SCPanel2", RamkaDolnaPomocy, d.filePath("pomoc_ramka_dol.png"));
  Obraz(paMain, "SCPanel3", RamkaPrawaPomocy, d.filePath("pomoc_ramka_prawa.png"));
  Obraz(paMain, "SCPanel4", RamkaGornaPomocy, d.filePath("pomoc_ramka_gora.png"));

  // The first page is chosen from the command-line arguments after the program name.
  PokazStrone(PierwszaStronaPomocy(QCoreApplication::arguments().mid(1)));
}

void TFPomoc::PokazStrone(const QString& strona) { Przejdz(AdresStronyPomocy(folderProgramu_, strona)); }

// A page of the help folder is shown, or a note that there is no such page;
// an address that is not a local file goes to the browser.
void TFPomoc::Przejdz(const QUrl& adres) {
  // Invalid non-local addresses are dropped, and valid ones go out only when an opener was given.
  if (!adres.isLocalFile()) {
    if (otworz_ && adres.isValid()) otworz_(adres);
    return;
  }
  const QFileInfo plik(adres.toLocalFile());
  const QString pomoc = QDir(folderProgramu_).filePath(QStringLiteral("Pomoc")) + QLatin1Char('/');
  // The canonical path must lie under Pomoc/, so paths leading out of it through .. or links are
  // refused; a missing file has an empty canonical path and fails too.
  if (plik.isFile() && plik.canonicalFilePath().startsWith(QFileInfo(pomoc).canonicalFilePath() + QLatin1Char('/'))) {
    wbHelp_->setSource(adres);
    return;
  }
  // The note names the path relative to the program folder, HTML-escaped.
  const QString sciezka = QDir(folderProgramu_).relativeFilePath(adres.toLocalFile());
  wbHelp_->setHtml(QString::fromUtf8("<h3>Brak strony pomocy</h3><p>Nie można znaleźć pliku: %1</p>"
                                     "<p>Proszę ponownie zainstalować grę.</p>")
                       .arg(sciezka.toHtmlEscaped()));
}

bool TFPomoc::eventFilter(QObject* obiekt, QEvent* e) {
  // A left-button release on a watched label acts as its click; all other events go on to the base
  // class.
  if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    if (obiekt == zamknij_) {
      reject();
      return true;
    }
    for (const TematPomocy& t : TematyPomocy)
      if (obiekt->objectName() == QLatin1String(t.obraz)) {
        PokazStrone(QString::fromLatin1(t.strona));
        return true;
      }
  }
  return OknoZPaskiem::eventFilter(obiekt, e);
}

void TFPomoc::showEvent(QShowEvent* e) {
  // Placed on every show, over the parent window when that is visible.
  UmiescNadOknem(*this);
  OknoZPaskiem::showEvent(e);
}

// The window lives on the stack, so it is freed when exec returns.
void PokazPomoc(const QString& folderProgramu, const QString& obrazy, OtwieranieAdresu otworz, QWidget* rodzic) {
  TFPomoc okno(folderProgramu, obrazy, std::move(otworz), rodzic);
  okno.exec();
}

}  // namespace tarsel
