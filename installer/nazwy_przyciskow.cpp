#include "nazwy_przyciskow.h"

#include <QAbstractButton>
#include <QTextDocumentFragment>
#include <QWidget>

#include "jezyk.h"
#include "zasoby.h"

namespace instalator {

namespace {

struct NazwaPrzycisku {
  const char* obiekt;
  const char* nazwa;
  const char* opis;
};

constexpr NazwaPrzycisku Nazwy[] = {
    {"imgMinimalizuj", "Minimalizuj", "Zwija okno instalatora."},
    {"imgZamknij", "Zamknij", "Przerywa instalację i zamyka instalator."},
    {"btnAnuluj", "Anuluj", "Przerywa instalację i zamyka instalator."},
    {"btnWstecz", "Wstecz", "Wraca do poprzedniego kroku."},
    {"btnDalej", "Dalej", "Przechodzi do następnego kroku; na ostatnim kończy instalator."},
    {"btnSeria", "Seria Tarsel", "Otwiera w przeglądarce stronę wszystkich gier serii."},
};

}  // namespace

void NazwijPrzyciski(QWidget& kreator, const PlikJezyka& jezyk) {
  kreator.setAccessibleName(QString::fromUtf8("Instalator gry Tarsel SUDOKU"));
  for (const NazwaPrzycisku& n : Nazwy)
    if (auto* b = kreator.findChild<QAbstractButton*>(QString::fromLatin1(n.obiekt))) {
      b->setAccessibleName(QString::fromUtf8(n.nazwa));
      b->setAccessibleDescription(QString::fromUtf8(n.opis));
    }
  // "<b>Name</b><p>What it is.</p>": the name, then the rest.
  for (int i = 1; i <= LiczbaProduktow; ++i) {
    auto* b = kreator.findChild<QAbstractButton*>(QStringLiteral("btnProdukt%1").arg(i));
    if (b == nullptr) continue;
    const QStringList linie = QTextDocumentFragment::fromHtml(jezyk.Surowy(QStringLiteral("OpisProduktu%1").arg(i)))
                                  .toPlainText()
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    b->setAccessibleName(linie.value(0));
    b->setAccessibleDescription(linie.mid(1).join(QLatin1Char(' ')));
  }
}

}  // namespace instalator
