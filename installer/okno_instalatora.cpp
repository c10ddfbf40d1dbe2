#include "okno_instalatora.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "instalacja.h"
#include "miejsce_na_dysku.h"
#include "nazwy_przyciskow.h"
#include "przycisk_obrazu.h"
#include "sciezki.h"

namespace instalator {

namespace fs = std::filesystem;

namespace {

constexpr QRect ObszarPanelu(490, 375, 320, 208);
constexpr QRect ObszarAnuluj(471, 633, 83, 30), ObszarWstecz(649, 633, 83, 30), ObszarDalej(747, 633, 83, 30);
constexpr std::array<QRect, LiczbaProduktow> ObszaryProduktow = {
    QRect(497, 149, 134, 71), QRect(650, 149, 134, 71), QRect(497, 249, 134, 71), QRect(650, 249, 134, 71)};
const std::array<const char*, LiczbaProduktow> AdresyProduktow = {
    "https://tarsel-sudoku.pl/gry/kakuro/", "https://tarsel-sudoku.pl/gry/nonogramy/",
    "https://tarsel-sudoku.pl/gry/krzyzowki/", "https://tarsel-sudoku.pl/gry/mahjong/"};
constexpr int SzerokoscFolderu = 169;

template <class W>
W* Dodaj(QWidget* rodzic, const char* nazwa, const QRect& r) {
  auto* w = new W(rodzic);
  w->setObjectName(nazwa);
  w->setGeometry(r);
  return w;
}

QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const QRect& r, bool gruba = false) {
  auto* l = Dodaj<QLabel>(rodzic, nazwa, r);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (gruba) {
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    l->setFont(f);
  }
  return l;
}

// The progress screen's view of the installation.
class PostepEkranu : public PostepInstalacji {
 public:
  PostepEkranu(QLabel* czynnosc, QLabel* sciezka, QProgressBar* pasek) : czynnosc_(czynnosc), sciezka_(sciezka), pasek_(pasek) {}
  void Czynnosc(const QString& tekst, const QString& sciezka) override {
    czynnosc_->setText(tekst);
    sciezka_->setText(SkrocSciezke(sciezka, sciezka_->width(), sciezka_->fontMetrics()));
    czynnosc_->repaint();
    sciezka_->repaint();
  }
  void Pasek(int procent) override { pasek_->setValue(procent); }
  void Pompuj() override { QCoreApplication::processEvents(); }
  void Czekaj(int ms) override {
    QEventLoop petla;
    QTimer::singleShot(ms, &petla, &QEventLoop::quit);
    petla.exec();
  }

 private:
  QLabel *czynnosc_, *sciezka_;
  QProgressBar* pasek_;
};

}  // namespace

TfrmInstalator::TfrmInstalator(UstawieniaInstalatora u, OknaInstalatora& okna, Powloka& powloka)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window), u_(std::move(u)), okna_(okna), powloka_(powloka) {
  setWindowTitle(QStringLiteral("ZR"));
  setFixedSize(RozmiarOkna);
  if (u_.przezroczyste) setAttribute(Qt::WA_TranslucentBackground);

  jezyk_ = PlikJezyka::Wczytaj(u_.folder / "lang_su.ini");
  NazwaKatalogu_ = jezyk_.Surowy("FolderDoc");
  NazwaExeca_ = jezyk_.Surowy("NazwaExeca");
  NazwaSkrotu_ = jezyk_.Surowy("NazwaSkrotu");
  SciezkaDocelowa_ = Q(u_.foldery.baza / "") + NazwaKatalogu_;

  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, KolorOkna);
  paleta.setColor(QPalette::Button, KolorOkna);
  QPalette tloPaneli = paleta;
  if (!u_.zasoby.panel.isNull()) tloPaneli.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(u_.zasoby.panel)));
  for (int n : {1, 2, 3, 5, 6, 7}) {
    auto* p = Dodaj<QWidget>(this, QStringLiteral("pnlKrok%1").arg(n).toUtf8().constData(), ObszarPanelu);
    p->setPalette(tloPaneli);
    p->setAutoFillBackground(true);
    p->hide();
    panele_[n] = p;
  }
  QWidget* p = panele_[1];
  lblEkran1_1_ = Etykieta(p, "lblEkran1_1", {10, 10, 300, 44}, true);
  lblEkran1_2_ = Etykieta(p, "lblEkran1_2", {10, 60, 300, 140});

  p = panele_[2];
  licencja_ = Dodaj<QTextBrowser>(p, "HtmlViewer1", {0, 0, 320, 164});
  licencja_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  licencja_->setOpenLinks(false);
  cbEkran2_Lic_ = Dodaj<QCheckBox>(p, "cbEkran2_Lic", {6, 166, 308, 20});
  btnPokazUmowe_ = Dodaj<QPushButton>(p, "btnPokazUmowe", {6, 186, 200, 21});
  connect(btnPokazUmowe_, &QPushButton::clicked, this, [this] { powloka_.OtworzAdres(Q(u_.folder / "index_lic.html")); });

  p = panele_[3];
  lblEkran3_1_ = Etykieta(p, "lblEkran3_1", {10, 4, 300, 16});
  lblEkran3_2_ = Etykieta(p, "lblEkran3_2", {10, 20, 300, 16});
  lblEkran3_3_ = Etykieta(p, "lblEkran3_3", {10, 40, 300, 16});
  cbEkran3_1_ = Dodaj<QCheckBox>(p, "cbEkran3_1", {10, 58, 300, 18});
  cbEkran3_2_ = Dodaj<QCheckBox>(p, "cbEkran3_2", {10, 76, 300, 18});
  cbEkran3_1_->setChecked(true);
  cbEkran3_2_->setChecked(true);
  auto* ramka = Dodaj<QGroupBox>(p, "gbEkran3_1", {6, 98, 308, 60});
  gbEkran3_1_ = ramka;
  lblFolder_ = Dodaj<QLabel>(ramka, "lblFolder", {8, 26, SzerokoscFolderu, 20});
  btnFolderDocelowy_ = Dodaj<QPushButton>(ramka, "btnFolderDocelowy", {184, 24, 116, 24});
  connect(btnFolderDocelowy_, &QPushButton::clicked, this, &TfrmInstalator::WybierzFolder);
  lblEkran3_4_ = Etykieta(p, "lblEkran3_4", {10, 162, 300, 44});

  p = panele_[5];
  lblEkran5_1_ = Etykieta(p, "lblEkran5_1", {10, 4, 300, 20}, true);
  lblEkran5_2_ = Etykieta(p, "lblEkran5_2", {10, 26, 300, 30});
  memoEkran5_1_ = Dodaj<QPlainTextEdit>(p, "memoEkran5_1", {10, 58, 300, 100});
  memoEkran5_1_->setReadOnly(true);
  lblEkran5_3_ = Etykieta(p, "lblEkran5_3", {10, 162, 300, 44});

  p = panele_[6];
  lblEkran6_1_ = Etykieta(p, "lblEkran6_1", {10, 6, 300, 44});
  auto* postep = Dodaj<QGroupBox>(p, "gbPostep", {6, 56, 308, 100});
  lblCzynnosc_ = Dodaj<QLabel>(postep, "lblCzynnosc", {8, 16, 292, 20});
  lblSciezka_ = Dodaj<QLabel>(postep, "lblSciezka", {8, 38, 292, 20});
  pasek_ = Dodaj<QProgressBar>(postep, "ProgressBar1", {8, 66, 292, 20});
  pasek_->setRange(0, 100);
  pasek_->setValue(0);
  pasek_->setTextVisible(false);
  QPalette niebieski = pasek_->palette();
  niebieski.setColor(QPalette::Highlight, QColor(0x1E, 0x5A, 0xC8));
  pasek_->setPalette(niebieski);

  p = panele_[7];
  lblEkran7_1_ = Etykieta(p, "lblEkran7_1", {10, 10, 300, 44}, true);
  lblEkran7_2_ = Etykieta(p, "lblEkran7_2", {10, 58, 300, 96});
  cbEkran7_1_ = Dodaj<QCheckBox>(p, "cbEkran7_1", {10, 160, 300, 20});
  cbEkran7_1_->setChecked(true);

  opis_ = Dodaj<QTextBrowser>(this, "pnlOpis", ObszarPanelu);
  opis_->setOpenLinks(false);
  opis_->setPalette(tloPaneli);
  opis_->hide();

  const ZasobyInstalatora& z = u_.zasoby;
  auto* minimalizuj = new PrzyciskObrazu({804, 47, 18, 18}, this, "imgMinimalizuj");
  minimalizuj->UstawObrazy(z.minimalizuj);
  connect(minimalizuj, &QAbstractButton::clicked, this, &QWidget::showMinimized);
  auto* zamknij = new PrzyciskObrazu({828, 47, 18, 18}, this, "imgZamknij");
  zamknij->UstawObrazy(z.zamknij);
  connect(zamknij, &QAbstractButton::clicked, this, &TfrmInstalator::ZamknijObrazek);
  btnAnuluj_ = new PrzyciskObrazu(ObszarAnuluj, this, "btnAnuluj");
  btnAnuluj_->UstawObrazy(z.anuluj);
  connect(btnAnuluj_, &QAbstractButton::clicked, this, &TfrmInstalator::Anuluj);
  btnWstecz_ = new PrzyciskObrazu(ObszarWstecz, this, "btnWstecz");
  btnWstecz_->UstawObrazy(z.wstecz);
  connect(btnWstecz_, &QAbstractButton::clicked, this, &TfrmInstalator::Wstecz);
  btnDalej_ = new PrzyciskObrazu(ObszarDalej, this, "btnDalej");
  connect(btnDalej_, &QAbstractButton::clicked, this, &TfrmInstalator::Dalej);
  paginacja_ = Dodaj<QLabel>(this, "lblPaginacja", {803, 607, 27, 20});
  paginacja_->setAlignment(Qt::AlignCenter);
  if (!z.paginacja.isNull()) paginacja_->resize(z.paginacja.size());
  QPalette tloPaginacji = paleta;
  if (!z.paginacja.isNull()) tloPaginacji.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(z.paginacja)));
  paginacja_->setPalette(tloPaginacji);
  paginacja_->setAutoFillBackground(true);

  auto* seria = new PrzyciskObrazu({66, 448, 166, 170}, this, "btnSeria");
  seria->UstawObrazy(z.seria);
  connect(seria, &QAbstractButton::clicked, this, [this] { powloka_.OtworzAdres(AdresProduktu); });
  for (int i = 0; i < LiczbaProduktow; ++i) {
    auto* b = new PrzyciskObrazu(ObszaryProduktow[i], this, QStringLiteral("btnProdukt%1").arg(i + 1).toUtf8().constData());
    b->UstawObrazy(z.produkty[i], z.produktyPodswietlone[i]);
    connect(b, &PrzyciskObrazu::Najechano, this, [this, i](bool nad) {
      if (nad) opis_->setHtml(jezyk_.Surowy(QStringLiteral("OpisProduktu%1").arg(i + 1)));
      opis_->setVisible(nad);
    });
    connect(b, &QAbstractButton::clicked, this, [this, i] { powloka_.OtworzAdres(AdresyProduktow[i]); });
    produkty_[i] = b;
  }

  WczytajTeksty();
  PokazEkran(1);
  licencja_->setSearchPaths({Q(u_.folder)});
  licencja_->setSource(QUrl::fromLocalFile(Q(u_.folder / "index_lic.html")));
  NazwijPrzyciski(*this, jezyk_);
}

fs::path TfrmInstalator::FolderGry() const { return fs::path(SciezkaDocelowa_.toStdString()) / NazwaGry; }

void TfrmInstalator::WczytajTeksty() {
  jezyk_ = PlikJezyka::Wczytaj(u_.folder / "lang_su.ini");
  const auto& j = jezyk_;
  lblEkran1_1_->setText(j.Tekst("lblEkran1_1"));
  lblEkran1_2_->setText(j.Tekst("lblEkran1_2"));
  cbEkran2_Lic_->setText(j.Tekst("cbEkran2_Lic"));
  btnPokazUmowe_->setText(j.Tekst("btnPokazUmowe"));
  lblEkran3_3_->setText(j.Tekst("lblEkran3_3"));
  lblEkran3_4_->setText(j.Tekst("lblEkran3_4"));
  cbEkran3_1_->setText(j.Tekst("cbEkran3_1"));
  cbEkran3_2_->setText(j.Tekst("cbEkran3_2"));
  gbEkran3_1_->setTitle(j.Tekst("gbEkran3_1"));
  btnFolderDocelowy_->setText(j.Tekst("btnFolderDocelowy"));
  lblEkran5_1_->setText(j.Tekst("lblEkran5_1"));
  lblEkran5_2_->setText(j.Tekst("lblEkran5_2"));
  lblEkran5_3_->setText(j.Tekst("lblEkran5_3"));
  memoEkran5_1_->setPlainText(j.Surowy("memoEkran5_1"));
  lblEkran6_1_->setText(j.Tekst("lblEkran6_1"));
  lblEkran7_1_->setText(j.Tekst("lblEkran7_1"));
  lblEkran7_2_->setText(j.Tekst("lblEkran7_2"));
  cbEkran7_1_->setText(j.Tekst("cbEkran7_1"));
  PokazFolder();
}

// The folder and the space figures, which follow it.
void TfrmInstalator::PokazFolder() {
  lblFolder_->setText(SkrocSciezke(SciezkaDocelowa_, SzerokoscFolderu, lblFolder_->fontMetrics()));
  const MiejsceNaDysku m = PoliczMiejsce(u_.folder, FolderGry());
  lblEkran3_1_->setText(jezyk_.Tekst("lblEkran3_1") + QStringLiteral(":  %1 MB").arg(PotrzebneMB(m)));
  lblEkran3_2_->setText(jezyk_.Tekst("lblEkran3_2") + QStringLiteral(":  %1 MB").arg(WolneMB(m)));
}

void TfrmInstalator::PokazEkran(int n) {
  WczytajTeksty();
  for (QWidget* p : panele_)
    if (p) p->hide();
  KtoryEkran_ = n;
  panele_[n]->show();
  paginacja_->setText(QString::number(n));
  btnWstecz_->setVisible(n != 1 && n != 7);
  btnAnuluj_->setVisible(n != 7);
  btnDalej_->setVisible(true);
  btnDalej_->UstawObrazy(n == 7 ? u_.zasoby.zakoncz : u_.zasoby.dalej);
  btnDalej_->setText(n == 7 ? QStringLiteral("Zakończ") : QStringLiteral("Dalej"));
  if (n == 5) {
    memoEkran5_1_->appendPlainText(QStringLiteral(" "));
    memoEkran5_1_->appendPlainText(QStringLiteral("Folder gry: ") + Q(FolderGry()));
    if (SkrotNaPulpicie_ || SkrotWMenuStart_)
      memoEkran5_1_->appendPlainText(SkrotNaPulpicie_ && SkrotWMenuStart_
                                         ? QStringLiteral("Ikona na pulpicie i w menu aplikacji")
                                     : SkrotWMenuStart_ ? QStringLiteral("Ikona w menu aplikacji")
                                                        : QStringLiteral("Ikona na pulpicie"));
  }
  update();
  if (n == 6) Instaluj();
}

void TfrmInstalator::WlaczNawigacje(bool wlacz) {
  for (PrzyciskObrazu* b : {btnDalej_, btnWstecz_, btnAnuluj_}) b->setEnabled(wlacz);
}

void TfrmInstalator::Instaluj() {
  WlaczNawigacje(false);
  instaluje_ = true;
  QCoreApplication::processEvents();
  ZadanieInstalacji z;
  z.cel = FolderGry();
  z.program = NazwaExeca_;
  z.grupa = NazwaKatalogu_ + QStringLiteral("/") + NazwaGry;
  z.skrot = NazwaSkrotu_;
  z.skrotNaPulpicie = SkrotNaPulpicie_;
  z.skrotWMenuStart = SkrotWMenuStart_;
  z.zrodlo = u_.folder;
  z.komunikat1 = jezyk_.Tekst("Komunikat1");
  z.komunikat2 = jezyk_.Tekst("Komunikat2");
  z.komunikat3 = jezyk_.Tekst("Komunikat3");
  z.przerwy = u_.przerwy;
  PostepEkranu postep(lblCzynnosc_, lblSciezka_, pasek_);
  blad_ = instalator::Instaluj(z, u_.foldery, postep);
  instaluje_ = false;
  if (zamknijPoInstalacji_) {
    Koniec();
    return;
  }
  if (!blad_.isEmpty()) {
    okna_.Informacja(3, blad_);
    return;
  }
  WlaczNawigacje(true);
  Dalej();
}

void TfrmInstalator::Dalej() {
  if (instaluje_) return;
  switch (KtoryEkran_) {
    case 7:
      Zakoncz();
      return;
    case 2:
      if (!cbEkran2_Lic_->isChecked()) {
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
      SkrotNaPulpicie_ = cbEkran3_1_->isChecked();
      SkrotWMenuStart_ = cbEkran3_2_->isChecked();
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
  if (instaluje_ || KtoryEkran_ == 7) return;
  if (okna_.Pytanie(2, jezyk_.Tekst("Komunikat4"), jezyk_.Tekst("PrzyciskKomunikat4_1"),
                    jezyk_.Tekst("PrzyciskKomunikat4_2")))
    return;
  Koniec();
}

void TfrmInstalator::ZamknijObrazek() {
  if (okna_.Pytanie(2, jezyk_.Tekst("Komunikat4"), jezyk_.Tekst("PrzyciskKomunikat4_1"),
                    jezyk_.Tekst("PrzyciskKomunikat4_2")))
    return;
  // An installation under way ends first: nothing is cut off midway.
  if (instaluje_)
    zamknijPoInstalacji_ = true;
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
  if (KtoryEkran_ == 7 && cbEkran7_1_->isChecked()) {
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
  // Closed by the desktop: the finish on the last screen, the question
  // before it.
  e->ignore();
  if (KtoryEkran_ == 7 && !instaluje_)
    Zakoncz();
  else
    ZamknijObrazek();
}

void TfrmInstalator::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!u_.przezroczyste) p.fillRect(rect(), KolorOkna);
  const ZasobyInstalatora& z = u_.zasoby;
  p.drawImage(QPoint(0, 0), z.tlo);
  p.drawImage(ObszarAnuluj.topLeft(), z.podAnuluj);
  p.drawImage(ObszarWstecz.topLeft(), z.podWstecz);
  p.drawImage(ObszarDalej.topLeft(), z.podDalej);
}

void TfrmInstalator::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPoint m = e->position().toPoint();
  if (QRect(QPoint(100, 110), QPoint(415, 235)).contains(m))
    powloka_.OtworzAdres(AdresMarki);
  else if (QRect(QPoint(221, 630), QPoint(415, 680)).contains(m))
    powloka_.OtworzAdres(AdresProduktu);
  else if (!QRect(QPoint(97, 62), QPoint(383, 312)).contains(m) && windowHandle())
    windowHandle()->startSystemMove();
}

}  // namespace instalator
