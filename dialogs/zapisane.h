// The saved games dialog: the list of the active player's saved games over
// the decisions of ListaZapisanych, open (button, double click, Enter) and
// leave (button, Esc). It looks like the players dialog's list page.
#pragma once

#include <QDialog>
#include <QString>

#include "dialogs/lista_zapisanych.h"
#include "game/gra.h"

class QListWidget;

namespace tarsel {

inline constexpr QSize RozmiarOknaZapisow{556, 402};

class TfrmListaZapisow : public QDialog {
 public:
  // obrazy: the folder of the window pictures (the program's Dane/). What it
  // says (a data error while listing leaves the list empty) goes through the
  // game's outbox, delivered before each of its steps returns.
  TfrmListaZapisow(Gra& gra, const QString& obrazy, QWidget* rodzic = nullptr);

  const ListaZapisanych& Logika() const { return logika_; }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  template <typename Dzialanie>
  void Wykonaj(Dzialanie&& dzialanie);
  void Odswiez();

  Gra& gra_;
  ListaZapisanych logika_;
  QListWidget* ListBoxZapisow_;
};

// okienko_zapisow: shows the saved games dialog modally and frees it.
void PokazListeZapisow(Gra& gra, const QString& obrazy, QWidget* rodzic = nullptr);

}  // namespace tarsel
