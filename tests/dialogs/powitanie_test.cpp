// The splash windows are on the screen, painted, as soon as they are shown:
// the start-up work that follows runs no event loop.
#include "dialogs/powitanie.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWindow>

#include "pudelka.h"

namespace tarsel {
namespace {

struct PrzypadekPowitania {
  const char* plik;
  QSize rozmiar;
};

class Powitanie : public ::testing::TestWithParam<PrzypadekPowitania> {};

TEST_P(Powitanie, PomalowaneZarazPoPokazaniu) {
  const QString plik = testy::Obrazy + "/" + GetParam().plik;
  const QImage obraz(plik);
  ASSERT_FALSE(obraz.isNull()) << plik.toStdString();
  OknoPowitalne okno(plik, GetParam().rozmiar);
  okno.Pokaz();
  ASSERT_NE(okno.windowHandle(), nullptr);
  EXPECT_TRUE(okno.windowHandle()->isExposed());
  // What the screen holds for the window now, no event processed since.
  const QImage naEkranie = QGuiApplication::primaryScreen()->grabWindow(okno.winId()).toImage();
  ASSERT_EQ(naEkranie.size(), GetParam().rozmiar);
  const QImage oczekiwany = obraz.scaled(GetParam().rozmiar).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(naEkranie.convertToFormat(QImage::Format_RGB32), oczekiwany);
}

INSTANTIATE_TEST_SUITE_P(Oba, Powitanie,
                         ::testing::Values(PrzypadekPowitania{"splash.png", RozmiarPowitania},
                                           PrzypadekPowitania{"splash_mini.png", RozmiarPowitaniaMini}));

}  // namespace
}  // namespace tarsel
