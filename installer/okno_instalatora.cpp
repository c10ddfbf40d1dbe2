#include "okno_instalatora.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QWindow>

#include "ekrany_instalatora.h"
#include "instalacja.h"
#include "miejsce_na_dysku.h"
#include "nazwy_przyciskow.h"
#include "przycisk_obrazu.h"
#include "sciezki.h"

namespace instalator {

namespace fs = std::filesystem;

namespace {

constexpr QRect ObszarAnuluj(471, 633, 83, 30), ObszarWstecz(649, 633, 83, 30), ObszarDalej(747, 633, 83, 30);
constexpr std::array<QRect, LiczbaProduktow> ObszaryProduktow = {
    QRect(497, 149, 134, 71), QRect(650, 149, 134, 71), QRect(497, 249, 134, 71), QRect(650, 249, 134, 71)};
const std::array<const char*, LiczbaProduktow> AdresyProduktow = {
    "https://tarsel-sudoku.pl/gry/kakuro/", "https://tarsel-sudoku.pl/gry/nonogramy/",
    "https://tarsel-sudoku.pl/gry/krzyzowki/", "https://tarsel-sudoku.pl/gry/mahjong/"};

QPalette TloObrazem(QPalette paleta, const QImage& obraz, QSize rozmiar) {
  if (!obraz.isNull())
    paleta.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(obraz.scaled(rozmiar, Qt::IgnoreAspectRatio,
                                                                              Qt::SmoothTransformation))));
  return paleta;
}

}  // namespace

TfrmInstalator::TfrmInstalator(UstawieniaInstalatora u, OknaInstalatora& okna, Powloka& powloka)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window),
      u_(std::move(u)),
      okna_(okna),
      powloka_(powloka),
      s_(u_.skala) {
  setWindowTitle(QStringLiteral("ZR"));
  setFixedSize(s_(RozmiarOkna));
  if (u_.przezroczyste) setAttribute(Qt::WA_TranslucentBackground);
  QFont czcionka = font();
  czcionka.setPointSizeF(czcionka.pointSizeF() * s_.Wspolczynnik());
  setFont(czcionka);

  jezyk_ = PlikJezyka::Wczytaj(u_.folder / "lang_su.ini");
  NazwaKatalogu_ = jezyk_.Surowy("FolderDoc");
  NazwaExeca_ = jezyk_.Surowy("NazwaExeca");
  NazwaSkrotu_ = jezyk_.Surowy("NazwaSkrotu");
  SciezkaDocelowa_ = Q(u_.foldery.baza / "") + NazwaKatalogu_;

  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, KolorOkna);
  paleta.setColor(QPalette::Button, KolorOkna);
  const QPalette tloPaneli = TloObrazem(paleta, u_.zasoby.panel, s_(u_.zasoby.panel.size()));
  ekrany_[1] = new EkranPowitania(this, s_, tloPaneli);
  ekrany_[2] = licencja_ = new EkranLicencji(this, s_, tloPaneli, Q(u_.folder / "index_lic.html"));
  ekrany_[3] = opcje_ = new EkranOpcji(this, s_, tloPaneli);
  ekrany_[5] = podsumowanie_ = new EkranPodsumowania(this, s_, tloPaneli);
  ekrany_[6] = postep_ = new EkranPostepu(this, s_, tloPaneli);
  ekrany_[7] = koniec_ = new EkranKonca(this, s_, tloPaneli);
  connect(licencja_->pokazUmowe, &QPushButton::clicked, this,
          [this] { powloka_.OtworzAdres(Q(u_.folder / "index_lic.html")); });
  connect(opcje_->zmienFolder, &QPushButton::clicked, this, &TfrmInstalator::WybierzFolder);

  ZbudujPanelBoczny(tloPaneli);
  ZbudujNawigacje();
  paginacja_ = new QLabel(this);
  paginacja_->setObjectName("lblPaginacja");
  paginacja_->setGeometry(s_(QRect(QPoint(803, 607), u_.zasoby.paginacja.isNull() ? QSize(27, 20) : u_.zasoby.paginacja.size())));
  paginacja_->setAlignment(Qt::AlignCenter);
  paginacja_->setPalette(TloObrazem(paleta, u_.zasoby.paginacja, paginacja_->size()));
  paginacja_->setAutoFillBackground(true);

  PokazEkran(1);
  NazwijPrzyciski(*this, jezyk_);
}

// The other programs of the maker, each with its description over the
// screen while the mouse is on it, and the window's own two buttons.
void TfrmInstalator::ZbudujPanelBoczny(const QPalette& tlo) {
  const ZasobyInstalatora& z = u_.zasoby;
  opis_ = new QTextBrowser(this);
  opis_->setObjectName("pnlOpis");
  opis_->setGeometry(s_(ObszarPanelu));
  opis_->setOpenLinks(false);
  opis_->setPalette(tlo);
  opis_->hide();

  auto* minimalizuj = new PrzyciskObrazu(s_({804, 47, 18, 18}), this, "imgMinimalizuj");
  minimalizuj->UstawObrazy(z.minimalizuj);
  connect(minimalizuj, &QAbstractButton::clicked, this, &QWidget::showMinimized);
  auto* zamknij = new PrzyciskObrazu(s_({828, 47, 18, 18}), this, "imgZamknij");
  zamknij->UstawObrazy(z.zamknij);
  connect(zamknij, &QAbstractButton::clicked, this, &TfrmInstalator::Anuluj);

  auto* seria = new PrzyciskObrazu(s_({66, 448, 166, 170}), this, "btnSeria");
  seria->UstawObrazy(z.seria);
  connect(seria, &QAbstractButton::clicked, this, [this] { powloka_.OtworzAdres(AdresProduktu); });
  for (int i = 0; i < LiczbaProduktow; ++i) {
    auto* b = new PrzyciskObrazu(s_(ObszaryProduktow[i]), this, QStringLiteral("btnProdukt%1").arg(i + 1).toUtf8().constData());
    b->UstawObrazy(z.produkty[i], z.produktyPodswietlone[i]);
    connect(b, &PrzyciskObrazu::Najechano, this, [this, i](bool nad) {
      if (nad) opis_->setHtml(jezyk_.Surowy(QStringLiteral("OpisProduktu%1").arg(i + 1)));
      opis_->setVisible(nad);
    });
    connect(b, &QAbstractButton::clicked, this, [this, i] { powloka_.OtworzAdres(AdresyProduktow[i]); });
  }
}

void TfrmInstalator::ZbudujNawigacje() {
  btnAnuluj_ = new PrzyciskObrazu(s_(ObszarAnuluj), this, "btnAnuluj");
  btnAnuluj_->UstawObrazy(u_.zasoby.anuluj);
  btnAnuluj_->setText(QStringLiteral("Anuluj"));
  connect(btnAnuluj_, &QAbstractButton::clicked, this, &TfrmInstalator::Anuluj);
  btnWstecz_ = new PrzyciskObrazu(s_(ObszarWstecz), this, "btnWstecz");
  btnWstecz_->UstawObrazy(u_.zasoby.wstecz);
  btnWstecz_->setText(QStringLiteral("Wstecz"));
  connect(btnWstecz_, &QAbstractButton::clicked, this, &TfrmInstalator::Wstecz);
  btnDalej_ = new PrzyciskObrazu(s_(ObszarDalej), this, "btnDalej");
  connect(btnDalej_, &QAbstractButton::clicked, this, &TfrmInstalator::Dalej);
  setTabOrder(btnAnuluj_, btnWstecz_);
  setTabOrder(btnWstecz_, btnDalej_);
}

fs::path TfrmInstalator::FolderGry() const { return fs::path(SciezkaDocelowa_.toStdString()) / NazwaGry; }

void TfrmInstalator::WczytajTeksty() {
  jezyk_ = PlikJezyka::Wczytaj(u_.folder / "lang_su.ini");
  for (EkranInstalatora* e : ekrany_)
    if (e) e->WczytajTeksty(jezyk_);
  PokazFolder();
}

// The folder and the space figures, which follow it.
void TfrmInstalator::PokazFolder() { opcje_->PokazFolder(SciezkaDocelowa_, PoliczMiejsce(u_.folder, FolderGry())); }

void TfrmInstalator::PokazEkran(int n) {
  WczytajTeksty();
  for (QWidget* e : ekrany_)
    if (e) e->hide();
  KtoryEkran_ = n;
  ekrany_[n]->show();
  paginacja_->setText(QString::number(n));
  btnWstecz_->setVisible(n != 1 && n != 7);
  btnAnuluj_->setVisible(n != 7);
  btnDalej_->setVisible(true);
  btnDalej_->UstawObrazy(n == 7 ? u_.zasoby.zakoncz : u_.zasoby.dalej);
  btnDalej_->setText(n == 7 ? QStringLiteral("Zakończ") : QStringLiteral("Dalej"));
  btnDalej_->setFocus(Qt::OtherFocusReason);
  if (n == 5) podsumowanie_->Pokaz(Q(FolderGry()), SkrotNaPulpicie_, SkrotWMenuStart_);
  update();
  if (n == 6) Instaluj();
}

// Dalej and Wstecz wait while the installation runs; Anuluj stays to stop it.
void TfrmInstalator::WlaczNawigacje(bool wlacz) {
  for (PrzyciskObrazu* b : {btnDalej_, btnWstecz_}) b->setEnabled(wlacz);
}

void TfrmInstalator::Instaluj() {
  WlaczNawigacje(false);
  instaluje_ = true;
  ZadanieInstalacji z;
  z.cel = FolderGry();
  z.program = NazwaExeca_;
  z.grupa = NazwaKatalogu_ + QStringLiteral("/") + NazwaGry;
  z.skrot = NazwaSkrotu_;
  z.skrotOdinstalowania = jezyk_.Surowy("NazwaOdinstalowania");
  z.skrotNaPulpicie = SkrotNaPulpicie_;
  z.skrotWMenuStart = SkrotWMenuStart_;
  z.zrodlo = u_.folder;
  z.komunikat1 = jezyk_.Tekst("Komunikat1");
  z.komunikat2 = jezyk_.Tekst("Komunikat2");
  z.komunikat3 = jezyk_.Tekst("Komunikat3");
  z.przerwy = u_.przerwy;
  postep_->Pompuj();
  blad_ = instalator::Instaluj(z, u_.foldery, *postep_);
  instaluje_ = false;
  WlaczNawigacje(true);
  if (blad_ == TekstPrzerwania) {
    okna_.Informacja(0, jezyk_.Tekst("Komunikat10"));
    Koniec();
  } else if (!blad_.isEmpty()) {
    okna_.Informacja(3, blad_ + QStringLiteral("\n\n") + jezyk_.Tekst("Komunikat11"));
    PokazEkran(3);
  } else {
    Dalej();
  }
}

void TfrmInstalator::Dalej() {
  if (instaluje_) return;
  switch (KtoryEkran_) {
    case 7:
      Zakoncz();
      return;
    case 2:
      if (!licencja_->Zaakceptowana()) {
        okna_.Informacja(2, jezyk_.Tekst("KomunikatLic"));
        return;
      }
      break;
    case 3: {
      if (!MoznaZapisac(Q(FolderGry()))) {
        okna_.Informacja(2, jezyk_.Tekst("Komunikat9"));
        return;
      }
      const MiejsceNaDysku m = PoliczMiejsce(u_.folder, FolderGry());
      if (!MiejscaWystarczy(m)) {
        okna_.Informacja(2, jezyk_.Tekst("Komunikat5"));
        return;
      }
      const QDir gra(Q(FolderGry()));
      if (gra.exists() && !gra.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System) &&
          okna_.Pytanie(2, jezyk_.Tekst("Komunikat8"), jezyk_.Tekst("PrzyciskKomunikat8_1"),
                        jezyk_.Tekst("PrzyciskKomunikat8_2")))
        return;
      SkrotNaPulpicie_ = opcje_->SkrotNaPulpicie();
      SkrotWMenuStart_ = opcje_->SkrotWMenu();
      PokazEkran(5);
      return;
    }
    default:
      break;
  }
  PokazEkran(KtoryEkran_ + 1);
}

void TfrmInstalator::Wstecz() {
  if (instaluje_) return;
  switch (KtoryEkran_) {
    case 5: PokazEkran(3); break;
    case 3: PokazEkran(2); break;
    case 2: PokazEkran(1); break;
    default: break;
  }
}

void TfrmInstalator::Anuluj() {
  if (KtoryEkran_ == 7) {
    // The installation is done: nothing to stop, the window just closes.
    Zakoncz();
    return;
  }
  if (postep_->Przerwano() ||
      okna_.Pytanie(2, jezyk_.Tekst("Komunikat4"), jezyk_.Tekst("PrzyciskKomunikat4_1"),
                    jezyk_.Tekst("PrzyciskKomunikat4_2")))
    return;
  if (instaluje_)
    postep_->Przerwij();  // it stops at its next file, takes back what it made, then the wizard ends
  else
    Koniec();
}

void TfrmInstalator::WybierzFolder() {
  WyborFolderu w;
  w.dolacz = NazwaKatalogu_;
  QString folder = SciezkaDocelowa_;
  if (okna_.WybierzFolder(folder, w)) SciezkaDocelowa_ = folder;
  PokazFolder();
}

void TfrmInstalator::Zakoncz() {
  if (KtoryEkran_ == 7 && koniec_->UruchomGre()) {
    const QString folder = Q(FolderGry() / "");
    powloka_.Uruchom(Q(FolderGry() / NazwaExeca_.toStdString()), {folder}, folder);
  }
  Koniec();
}

void TfrmInstalator::Koniec() {
  konczy_ = true;
  close();
}

void TfrmInstalator::closeEvent(QCloseEvent* e) {
  if (konczy_) {
    e->accept();
    return;
  }
  // Closed by the desktop: as the close picture.
  e->ignore();
  Anuluj();
}

void TfrmInstalator::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      auto* b = qobject_cast<QAbstractButton*>(focusWidget());
      if (b == nullptr || b->isCheckable() || !b->isVisible() || !b->isEnabled()) b = btnDalej_;
      if (b->isVisible() && b->isEnabled()) b->click();
      return;
    }
    case Qt::Key_Escape:
      Anuluj();
      return;
    default:
      QWidget::keyPressEvent(e);
  }
}

void TfrmInstalator::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!u_.przezroczyste) p.fillRect(rect(), KolorOkna);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.scale(s_.Wspolczynnik(), s_.Wspolczynnik());
  const ZasobyInstalatora& z = u_.zasoby;
  p.drawImage(QPoint(0, 0), z.tlo);
  p.drawImage(ObszarAnuluj.topLeft(), z.podAnuluj);
  p.drawImage(ObszarWstecz.topLeft(), z.podWstecz);
  p.drawImage(ObszarDalej.topLeft(), z.podDalej);
}

void TfrmInstalator::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPoint m = s_.Projekt(e->position());
  if (QRect(QPoint(100, 110), QPoint(415, 235)).contains(m))
    powloka_.OtworzAdres(AdresMarki);
  else if (QRect(QPoint(221, 630), QPoint(415, 680)).contains(m))
    powloka_.OtworzAdres(AdresProduktu);
  else if (!QRect(QPoint(97, 62), QPoint(383, 312)).contains(m) && windowHandle())
    windowHandle()->startSystemMove();
}

}  // namespace instalator
