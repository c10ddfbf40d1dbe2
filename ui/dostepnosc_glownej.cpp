#include "ui/dostepnosc_glownej.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTime>
#include <algorithm>

#include "ui/glowna.h"

namespace tarsel {

namespace {

QString Utf8(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// One control of the screen. Its key names it; everything else is asked
// of the state when the reader asks.
class WezelCzytnika : public QAccessibleInterface,
                      public QAccessibleTableInterface,
                      public QAccessibleTableCellInterface,
                      public QAccessibleValueInterface,
                      public QAccessibleActionInterface {
 public:
  WezelCzytnika(const DostepnoscGlownej* okno, Klucz klucz) : okno_(okno), klucz_(klucz) {}

  // QAccessibleInterface.
  bool isValid() const override { return okno_->Zywe() && NaEkranie(okno_->Widok(), klucz_); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return okno_->window(); }
  QAccessibleInterface* parent() const override { return okno_->Interfejs(Rodzic(klucz_)); }
  QAccessibleInterface* child(int i) const override {
    const std::vector<Klucz> d = Dzieci(okno_->Widok(), klucz_);
    return i >= 0 && i < static_cast<int>(d.size()) ? okno_->Interfejs(d[static_cast<std::size_t>(i)]) : nullptr;
  }
  int childCount() const override { return static_cast<int>(Dzieci(okno_->Widok(), klucz_).size()); }
  int indexOfChild(const QAccessibleInterface* dziecko) const override { return Indeks(dziecko, klucz_); }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (const Klucz& k : Dzieci(okno_->Widok(), klucz_)) {
      QAccessibleInterface* d = okno_->Interfejs(k);
      if (d->rect().contains(x, y)) return d;
    }
    return nullptr;
  }
  QString text(QAccessible::Text t) const override {
    const Kontrolka c = Opis();
    if (t == QAccessible::Name) return Utf8(c.nazwa);
    if (t == QAccessible::Description) return Utf8(c.opis);
    if (t == QAccessible::Value && klucz_.wezel == Wezel::Pole) return currentValue().toString();
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const Kontrolka c = Opis();
    return c.MaObszar() ? okno_->NaEkran(c.obszar) : QRect();
  }
  QAccessible::Role role() const override { return Opis().rola; }
  QAccessible::State state() const override { return Opis().stan; }
  void* interface_cast(QAccessible::InterfaceType t) override {
    switch (t) {
      case QAccessible::TableInterface:
        return klucz_.wezel == Wezel::Plansza ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
      case QAccessible::TableCellInterface:
        return klucz_.wezel == Wezel::Pole ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
      case QAccessible::ValueInterface:
        return klucz_.wezel == Wezel::Pole ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
      case QAccessible::ActionInterface:
        return Naciskany() ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
      default:
        return nullptr;
    }
  }

  // QAccessibleTableInterface, for the board.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int wiersz, int kolumna) const override {
    const Pole p{kolumna, wiersz};
    const bool jest = p.x >= 0 && p.y >= 0 && p.x < Bok && p.y < Bok && ModelPlanszy().Zywe(p);
    return jest ? okno_->Interfejs(KluczPola(p)) : nullptr;
  }
  int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    const Klucz s = Skupienie(okno_->Widok());
    if (s.wezel != Wezel::Pole) return {};
    return {okno_->Interfejs(s)};
  }
  QString columnDescription(int kolumna) const override { return QStringLiteral("kolumna %1").arg(kolumna + 1); }
  QString rowDescription(int wiersz) const override { return QStringLiteral("wiersz %1").arg(wiersz + 1); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return Tabela(ModelPlanszy()).kolumny; }
  int rowCount() const override { return Tabela(ModelPlanszy()).wiersze; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  // QAccessibleTableCellInterface, for a cell: its row and column of the
  // field.
  bool isSelected() const override { return Opis().stan.selected; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return PoleKlucza(klucz_).x; }
  int rowIndex() const override { return PoleKlucza(klucz_).y; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return okno_->Interfejs({Wezel::Plansza}); }

  // QAccessibleValueInterface, for a cell: 0 empty, else its value. The
  // reader does not write it: values are typed.
  QVariant currentValue() const override {
    const Pole p = PoleKlucza(klucz_);
    return ModelPlanszy().Plansza[p.x][p.y];
  }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return 9; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

  // QAccessibleActionInterface.
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& nazwa) override {
    if (nazwa != pressAction()) return;
    const Kontrolka c = Opis();
    if (!c.stan.disabled && c.MaObszar()) okno_->Kliknij(c.obszar);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // The place of an interface of the children of key k, -1 when it is none
  // of them.
  static int Indeks(const QAccessibleInterface* dziecko, Klucz k);
  Klucz klucz() const { return klucz_; }

 private:
  Kontrolka Opis() const { return Opisz(okno_->Widok(), klucz_); }
  const tarsel::Model& ModelPlanszy() const { return okno_->Widok().gra.model(); }
  // Controls the pointer acts on.
  bool Naciskany() const {
    switch (klucz_.wezel) {
      case Wezel::PozycjaPaska:
      case Wezel::WierszMenuGry:
      case Wezel::Rodzaj:
      case Wezel::Trudnosc:
      case Wezel::WierszListy:
      case Wezel::Filtr:
      case Wezel::Losuj:
      case Wezel::Graj:
      case Wezel::GrajZapisana:
      case Wezel::Pole:
      case Wezel::PrzyciskPanelu:
      case Wezel::TrybZegara:
        return true;
      default:
        return false;
    }
  }

  const DostepnoscGlownej* okno_;
  Klucz klucz_;
};

int WezelCzytnika::Indeks(const QAccessibleInterface* dziecko, Klucz k) {
  const auto* w = dynamic_cast<const WezelCzytnika*>(dziecko);
  if (w == nullptr) return -1;
  const std::vector<Klucz> d = Dzieci(w->okno_->Widok(), k);
  const auto i = std::find(d.begin(), d.end(), w->klucz_);
  return i == d.end() ? -1 : static_cast<int>(i - d.begin());
}

QAccessibleInterface* Fabryka(const QString&, QObject* obiekt) {
  if (auto* g = dynamic_cast<TGlowna*>(obiekt)) return new DostepnoscGlownej(g);
  return nullptr;
}

}  // namespace

DostepnoscGlownej::DostepnoscGlownej(TGlowna* glowna) : QAccessibleWidget(glowna, QAccessible::Window) {}

DostepnoscGlownej::~DostepnoscGlownej() {
  for (const auto& [klucz, id] : wezly_) QAccessible::deleteAccessibleInterface(id);
}

TGlowna* DostepnoscGlownej::glowna() const { return static_cast<TGlowna*>(widget()); }

bool DostepnoscGlownej::Zywe() const { return isValid(); }

WidokCzytnika DostepnoscGlownej::Widok() const {
  const QTime t = QTime::currentTime();
  const TGlowna& g = *glowna();
  return {g.gra(), g.okno(), {t.hour(), t.minute(), t.second()}};
}

QAccessibleInterface* DostepnoscGlownej::Interfejs(Klucz k) const {
  if (k.wezel == Wezel::Okno) return const_cast<DostepnoscGlownej*>(this);
  auto i = wezly_.find(k);
  if (i == wezly_.end())
    i = wezly_.emplace(k, QAccessible::registerAccessibleInterface(new WezelCzytnika(this, k))).first;
  return QAccessible::accessibleInterface(i->second);
}

QString DostepnoscGlownej::text(QAccessible::Text t) const {
  if (t == QAccessible::Description) return Utf8(Opisz(Widok(), {Wezel::Okno}).opis);
  return QAccessibleWidget::text(t);
}

int DostepnoscGlownej::childCount() const { return static_cast<int>(Dzieci(Widok(), {Wezel::Okno}).size()); }

QAccessibleInterface* DostepnoscGlownej::child(int i) const {
  const std::vector<Klucz> d = Dzieci(Widok(), {Wezel::Okno});
  return i >= 0 && i < static_cast<int>(d.size()) ? Interfejs(d[static_cast<std::size_t>(i)]) : nullptr;
}

int DostepnoscGlownej::indexOfChild(const QAccessibleInterface* dziecko) const {
  return WezelCzytnika::Indeks(dziecko, {Wezel::Okno});
}

QAccessibleInterface* DostepnoscGlownej::focusChild() const { return Interfejs(Skupienie(Widok())); }

QAccessibleInterface* DostepnoscGlownej::childAt(int x, int y) const {
  for (const Klucz& k : Dzieci(Widok(), {Wezel::Okno})) {
    QAccessibleInterface* d = Interfejs(k);
    if (d->rect().contains(x, y)) return d;
  }
  return nullptr;
}

QRect DostepnoscGlownej::NaEkran(const Prostokat& r) const {
  const TGlowna& g = *glowna();
  const QPoint a = g.mapToGlobal(g.ZPowierzchni({r.x1, r.y1}));
  const QPoint b = g.mapToGlobal(g.ZPowierzchni({r.x2 + 1, r.y2 + 1}));
  return QRect(a, b - QPoint(1, 1));
}

void DostepnoscGlownej::Kliknij(const Prostokat& r) const {
  TGlowna* g = glowna();
  const QPointF p = g->ZPowierzchni({(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2});
  const QPointF globalny = g->mapToGlobal(p);
  for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
    QCoreApplication::postEvent(g, new QMouseEvent(t, p, globalny, Qt::LeftButton,
                                                   t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                   Qt::NoModifier));
}

void InstalujDostepnoscGlownej() {
  static const bool raz = (QAccessible::installFactory(&Fabryka), true);
  (void)raz;
}

}  // namespace tarsel
