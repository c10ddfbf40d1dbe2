// TfrmWyborKatalogu: the folder chooser. An edit field with the folder, the
// tree of the computer's folders opened and scrolled to the current one,
// "Anuluj", whether hidden folders show (at once when the current folder lies
// in one) and "OK"; a folder picked in the tree gets the product's name
// appended.
#pragma once

#include <QDialog>

#include "okna_instalatora.h"

class QCheckBox;
class QLineEdit;
class QTreeView;
class QFileSystemModel;

namespace instalator {

class TfrmWyborKatalogu : public QDialog {
 public:
  // pytania asks the warning about an existing folder.
  TfrmWyborKatalogu(const QString& folder, const WyborFolderu& w, OknaInstalatora& pytania, QWidget* rodzic = nullptr);

  QString Folder() const;
  // What picking a folder in the tree does.
  void WybranoWDrzewie(const QString& folder);
  void Ok();
  void PokazUkryte(bool pokaz);

 private:
  WyborFolderu w_;
  OknaInstalatora& pytania_;
  // Selects the folder the tree opened at and scrolls it into view; again
  // as its parents' contents are read, until the tree is clicked.
  void Przewin();

  QString poczatek_;
  bool przewijaj_ = true;
  QLineEdit* edDirectory_;
  QCheckBox* ukryte_;
  QTreeView* drzewo_;
  QFileSystemModel* model_;
};

}  // namespace instalator
