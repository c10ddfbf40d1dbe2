// Windows need an application object; they are shown headless.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  // Headless also when ctest lists the tests, outside the tests' environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
