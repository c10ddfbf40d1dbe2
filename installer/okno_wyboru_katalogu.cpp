#include "okno_wyboru_katalogu.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include "sciezki.h"

namespace instalator {

TfrmWyborKatalogu::TfrmWyborKatalogu(const QString& folder, const WyborFolderu& w, OknaInstalatora& pytania,
                                     QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), w_(w), pytania_(pytania) {
  setWindowTitle(w.tytul);
  setFixedSize(464, 317);
  edDirectory_ = new QLineEdit(folder, this);
  edDirectory_->setObjectName("edDirectory");
  edDirectory_->setGeometry(8, 8, 448, 24);

  poczatek_ = NajblizszyIstniejacy(folder);
  model_ = new QFileSystemModel(this);
  drzewo_ = new QTreeView(this);
  drzewo_->setObjectName("ShellTreeView1");
  drzewo_->setGeometry(8, 40, 448, 229);
  ukryte_ = new QCheckBox(w.ukryte, this);
  ukryte_->setObjectName("cbUkryte");
  ukryte_->setGeometry(106, 284, 252, 20);
  ukryte_->setChecked(poczatek_.contains(QLatin1String("/.")));
  PokazUkryte(ukryte_->isChecked());
  model_->setRootPath(QStringLiteral("/"));
  drzewo_->setModel(model_);
  for (int k = 1; k < model_->columnCount(); ++k) drzewo_->hideColumn(k);
  drzewo_->header()->hide();
  Przewin();
  connect(model_, &QFileSystemModel::directoryLoaded, this, [this](const QString& sciezka) {
    if (przewijaj_ && (poczatek_ == sciezka || poczatek_.startsWith(sciezka + (sciezka.endsWith('/') ? "" : "/"))))
      Przewin();
  });
  connect(drzewo_, &QTreeView::pressed, this, [this] { przewijaj_ = false; });
  connect(ukryte_, &QCheckBox::toggled, this, &TfrmWyborKatalogu::PokazUkryte);
  connect(drzewo_, &QTreeView::clicked, this, [this](const QModelIndex& i) { WybranoWDrzewie(model_->filePath(i)); });

  auto* anuluj = new QPushButton(w.nie, this);
  anuluj->setObjectName("btnAnuluj");
  anuluj->setGeometry(8, 280, 90, 28);
  auto* ok = new QPushButton(w.tak, this);
  ok->setObjectName("btnOK");
  ok->setGeometry(366, 280, 90, 28);
  ok->setDefault(true);
  connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
  connect(ok, &QPushButton::clicked, this, &TfrmWyborKatalogu::Ok);
}

QString TfrmWyborKatalogu::Folder() const { return edDirectory_->text(); }

void TfrmWyborKatalogu::PokazUkryte(bool pokaz) {
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives | (pokaz ? QDir::Hidden : QDir::Filters()));
  Przewin();
}

void TfrmWyborKatalogu::Przewin() {
  if (poczatek_.isEmpty() || drzewo_->model() == nullptr) return;
  const QModelIndex i = model_->index(poczatek_);
  if (!i.isValid()) return;
  drzewo_->setCurrentIndex(i);
  drzewo_->scrollTo(i, QAbstractItemView::PositionAtCenter);
}

void TfrmWyborKatalogu::WybranoWDrzewie(const QString& folder) { edDirectory_->setText(DoloczNazwe(folder, w_.dolacz)); }

void TfrmWyborKatalogu::Ok() {
  const QString folder = SciezkaBezwzgledna(edDirectory_->text(), QDir::homePath());
  if (folder.isEmpty()) {
    pytania_.Informacja(2, QStringLiteral("Podaj pełną ścieżkę folderu, na przykład ~/Gry albo /opt/Gry."), w_.kolory);
    return;
  }
  edDirectory_->setText(folder);
  if (QFileInfo(folder).isDir()) {
    QString tekst = w_.ostrzezenie;
    tekst.replace(QLatin1String("%s"), folder);
    if (!pytania_.Pytanie(1, tekst, w_.tak, w_.nie, w_.kolory)) return;
  }
  accept();
}

}  // namespace instalator
