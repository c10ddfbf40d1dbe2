// The one main of the test programs that need a Qt application object:
// TARSEL_APLIKACJA_TESTOW 1 for images and fonts (QGuiApplication), 2 for
// widgets (QApplication). Headless also when ctest lists the tests, outside
// the tests' environment.
#include <gtest/gtest.h>

#if TARSEL_APLIKACJA_TESTOW == 2
#include <QApplication>
using AplikacjaTestow = QApplication;
#else
#include <QGuiApplication>
using AplikacjaTestow = QGuiApplication;
#endif

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  AplikacjaTestow app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
