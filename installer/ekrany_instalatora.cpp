/*
 * Builds the installer wizard's panels and fills them with text from the language file. Each
 * panel's constructor first calls the base constructor, which names the panel "pnlKrokN", scales
 * ObszarPanelu through Skala, sets the background and hides the panel. It then adds its controls
 * through Dodaj and Etykieta, which scale their design rectangles the same way. WczytajTeksty puts
 * text on the controls by keys that match their object names, so it must run once they exist.
 * EkranOpcji and EkranPodsumowania also keep language text that their later calls build on, and
 * EkranPostepu reports the installation's progress.
 */
#include "ekrany_instalatora.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include "sciezki.h"

namespace instalator {

namespace {

// This is the folder label's width in design coordinates. PokazFolder shortens the path to fit the
// label's scaled width, so the full path never overflows into the button beside it.
constexpr int SzerokoscFolderu = 169;

}  // namespace

EkranInstalatora::EkranInstalatora(QWidget* okno, int numer, const Skala& s, const QPalette& tlo)
    : QWidget(okno), s_(s) {
  setObjectName(QStringLiteral("pnlKrok%1").arg(numer));
  setGeometry(s_(ObszarPanelu));
  setPalette(tlo);
  setAutoFillBackground(true);
  hide();
}

template <class W>
W* EkranInstalatora::Dodaj(const char* nazwa, const QRect& r, QWidget* rodzic) {
  // When rodzic is given, the control becomes its child, and the rectangle is relative to that
  // parent; otherwise the panel is the parent. In both cases Qt's parent deletes the control.
  auto* w = new W(rodzic ? rodzic : this);
  w->setObjectName(nazwa);
  w->setGeometry(s_(r));
  return w;
}

QLabel* EkranInstalatora::Etykieta(const char* nazwa, const QRect& r, bool gruba) {
  auto* l = Dodaj<QLabel>(nazwa, r);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // For a heading, the label's own font is made bold and 1.2 times larger, so a 9 pt font becomes
  // 10.8 pt.
  if (gruba) {
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    l->setFont(f);
  }
  return l;
}

EkranPowitania::EkranPowitania(QWidget* okno, const Skala& s, const QPalette& tlo)
    : EkranInstalatora(okno, 1, s, tlo) {
  naglowek_ = Etykieta("lblEkran1_1", {10, 10, 300, 44}, true);
  tekst_ = Etykieta("lblEkran1_2", {10, 60, 300, 140});
}

void EkranPowitania::WczytajTeksty(const PlikJezyka& j) {
  naglowek_->setText(j.Tekst("lblEkran1_1"));
  tekst_->setText(j.Tekst("lblEkran1_2"));
}

EkranLicencji::EkranLicencji(QWidget* okno, const Skala& s, const QPalette& tlo, const QString& licencja)
    : EkranInstalatora(okno, 2, s, tlo) {
  licencja_ = Dodaj<QTextBrowser>("HtmlViewer1", {0, 0, 320, 164});
  licencja_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  licencja_->setOpenLinks(false);
  akceptacja_ = Dodaj<QCheckBox>("cbEkran2_Lic", {6, 166, 308, 20});
  pokazUmowe = Dodaj<QPushButton>("btnPokazUmowe", {6, 186, 200, 21});
  // The search path is set to the licence file's folder before setSource, so relative images in
  // the HTML resolve beside the file. Because setOpenLinks(false) is set above, clicking a link
  // does not navigate away from the licence.
  licencja_->setSearchPaths({QFileInfo(licencja).path()});
  licencja_->setSource(QUrl::fromLocalFile(licencja));
}

void EkranLicencji::WczytajTeksty(const PlikJezyka& j) {
  akceptacja_->setText(j.Tekst("cbEkran2_Lic"));
  pokazUmowe->setText(j.Tekst("btnPokazUmowe"));
}

bool EkranLicencji::Zaakceptowana() const { return akceptacja_->isChecked(); }

EkranOpcji::EkranOpcji(QWidget* okno, const Skala& s, const QPalette& tlo) : EkranInstalatora(okno, 3, s, tlo) {
  potrzebneMiejsce_ = Etykieta("lblEkran3_1", {10, 4, 300, 16});
  wolneMiejsce_ = Etykieta("lblEkran3_2", {10, 20, 300, 16});
  skroty_ = Etykieta("lblEkran3_3", {10, 40, 300, 16});
  naPulpicie_ = Dodaj<QCheckBox>("cbEkran3_1", {10, 58, 300, 18});
  wMenu_ = Dodaj<QCheckBox>("cbEkran3_2", {10, 76, 300, 18});
  naPulpicie_->setChecked(true);
  wMenu_->setChecked(true);
  ramka_ = Dodaj<QGroupBox>("gbEkran3_1", {6, 98, 308, 60});
  folder_ = Dodaj<QLabel>("lblFolder", {8, 26, SzerokoscFolderu, 20}, ramka_);
  zmienFolder = Dodaj<QPushButton>("btnFolderDocelowy", {184, 24, 116, 24}, ramka_);
  podfolder_ = Etykieta("lblEkran3_4", {10, 162, 300, 44});
}

void EkranOpcji::WczytajTeksty(const PlikJezyka& j) {
  // These two texts are stored, not shown. PokazFolder prefixes them to the figures, as in
  // "<text>:  120 MB". If PokazFolder runs before this, the lines start with an empty prefix.
  potrzebne_ = j.Tekst("lblEkran3_1");
  wolne_ = j.Tekst("lblEkran3_2");
  skroty_->setText(j.Tekst("lblEkran3_3"));
  podfolder_->setText(j.Tekst("lblEkran3_4"));
  naPulpicie_->setText(j.Tekst("cbEkran3_1"));
  wMenu_->setText(j.Tekst("cbEkran3_2"));
  ramka_->setTitle(j.Tekst("gbEkran3_1"));
  zmienFolder->setText(j.Tekst("btnFolderDocelowy"));
}

void EkranOpcji::PokazFolder(const QString& folder, const MiejsceNaDysku& m) {
  // The tooltip keeps the full path, because the label may show only a shortened form.
  folder_->setToolTip(folder);
  folder_->setText(SkrocSciezke(folder, folder_->width(), folder_->fontMetrics()));
  potrzebneMiejsce_->setText(potrzebne_ + QStringLiteral(":  %1 MB").arg(PotrzebneMB(m)));
  wolneMiejsce_->setText(wolne_ + QStringLiteral(":  %1 MB").arg(WolneMB(m)));
}

bool EkranOpcji::SkrotNaPulpicie() const { return naPulpicie_->isChecked(); }
bool EkranOpcji::SkrotWMenu() const { return wMenu_->isChecked(); }

EkranPodsumowania::EkranPodsumowania(QWidget* okno, const Skala& s, const QPalette& tlo)
    : EkranInstalatora(okno, 5, s, tlo) {
  naglowek_ = Etykieta("lblEkran5_1", {10, 4, 300, 20}, true);
  wstep_ = Etykieta("lblEkran5_2", {10, 26, 300, 30});
  podsumowanie_ = Dodaj<QPlainTextEdit>("memoEkran5_1", {10, 58, 300, 100});
  podsumowanie_->setReadOnly(true);
  dalej_ = Etykieta("lblEkran5_3", {10, 162, 300, 44});
}

void EkranPodsumowania::WczytajTeksty(const PlikJezyka& j) {
  naglowek_->setText(j.Tekst("lblEkran5_1"));
  wstep_->setText(j.Tekst("lblEkran5_2"));
  dalej_->setText(j.Tekst("lblEkran5_3"));
  // This resets the summary to the language file's text. Pokaz appends after it, so WczytajTeksty
  // must come first, and each further Pokaz call appends more lines without clearing.
  podsumowanie_->setPlainText(j.Surowy("memoEkran5_1"));
}

void EkranPodsumowania::Pokaz(const QString& folderGry, bool naPulpicie, bool wMenu) {
  // A blank line separates the language text from the folder line. The icon line appears only when
  // at least one shortcut was chosen; for example, wMenu alone gives the menu-only text.
  podsumowanie_->appendPlainText(QStringLiteral(" "));
  podsumowanie_->appendPlainText(QStringLiteral("Folder gry: ") + folderGry);
  if (naPulpicie || wMenu)
    podsumowanie_->appendPlainText(naPulpicie && wMenu ? QStringLiteral("Ikona na pulpicie i w menu aplikacji")
                                   : wMenu           ? QStringLiteral("Ikona w menu aplikacji")
                                                     : QStringLiteral("Ikona na pulpicie"));
}

EkranPostepu::EkranPostepu(QWidget* okno, const Skala& s, const QPalette& tlo) : EkranInstalatora(okno, 6, s, tlo) {
  tekst_ = Etykieta("lblEkran6_1", {10, 6, 300, 44});
  auto* ramka = Dodaj<QGroupBox>("gbPostep", {6, 56, 308, 100});
  czynnosc_ = Dodaj<QLabel>("lblCzynnosc", {8, 16, 292, 20}, ramka);
  sciezka_ = Dodaj<QLabel>("lblSciezka", {8, 38, 292, 20}, ramka);
  pasek_ = Dodaj<QProgressBar>("ProgressBar1", {8, 66, 292, 20}, ramka);
  // With a range of 0 to 100, Pasek takes its value directly as a percentage.
  pasek_->setRange(0, 100);
  pasek_->setValue(0);
  pasek_->setTextVisible(false);
  QPalette niebieski = pasek_->palette();
  niebieski.setColor(QPalette::Highlight, QColor(0x1E, 0x5A, 0xC8));
  pasek_->setPalette(niebieski);
}

void EkranPostepu::WczytajTeksty(const PlikJezyka& j) { tekst_->setText(j.Tekst("lblEkran6_1")); }

void EkranPostepu::Czynnosc(const QString& tekst, const QString& sciezka) {
  czynnosc_->setText(tekst);
  sciezka_->setText(SkrocSciezke(sciezka, sciezka_->width(), sciezka_->fontMetrics()));
  // repaint() draws at once instead of queuing an update, so the new action and path show even
  // before events are next processed.
  czynnosc_->repaint();
  sciezka_->repaint();
}

void EkranPostepu::Pasek(int procent) { pasek_->setValue(procent); }

// Pending events are handled here, so the window can redraw and input such as a click can be dealt
// with while the installation works.
void EkranPostepu::Pompuj() { QCoreApplication::processEvents(); }

// A local event loop quits when the single-shot timer fires. For example, Czekaj(500) returns
// after about half a second, and unlike a sleep, events keep being handled during the wait.
void EkranPostepu::Czekaj(int ms) {
  QEventLoop petla;
  QTimer::singleShot(ms, &petla, &QEventLoop::quit);
  petla.exec();
}

EkranKonca::EkranKonca(QWidget* okno, const Skala& s, const QPalette& tlo) : EkranInstalatora(okno, 7, s, tlo) {
  naglowek_ = Etykieta("lblEkran7_1", {10, 10, 300, 44}, true);
  tekst_ = Etykieta("lblEkran7_2", {10, 58, 300, 96});
  uruchom_ = Dodaj<QCheckBox>("cbEkran7_1", {10, 160, 300, 20});
  uruchom_->setChecked(true);
}

void EkranKonca::WczytajTeksty(const PlikJezyka& j) {
  naglowek_->setText(j.Tekst("lblEkran7_1"));
  tekst_->setText(j.Tekst("lblEkran7_2"));
  uruchom_->setText(j.Tekst("cbEkran7_1"));
}

bool EkranKonca::UruchomGre() const { return uruchom_->isChecked(); }

}  // namespace instalator
