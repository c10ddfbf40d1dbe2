// The game's name towards the desktop is the one its desktop entry uses:
// the entry's file name (the Wayland app id), its StartupWMClass (the class
// Qt gives the windows on X11), its icon, and the program it starts (the
// instance part of the class).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <filesystem>

#include "app/tozsamosc.h"
#include "klucz_wpisu.h"
#include "tresc_pliku.h"

TEST(Tozsamosc, JakWeWpisiePulpituPakietu) {
  tarsel::UstawTozsamosc();
  const std::string nazwa = QGuiApplication::desktopFileName().toStdString();
  const auto wpis = TrescPliku(std::filesystem::path(TARSEL_PACKAGING) / (nazwa + ".desktop"));
  ASSERT_TRUE(wpis) << nazwa;
  EXPECT_EQ(KluczWpisu(*wpis, "StartupWMClass"), QCoreApplication::applicationName().toStdString());
  EXPECT_EQ(KluczWpisu(*wpis, "Icon"), nazwa);
  EXPECT_EQ(KluczWpisu(*wpis, "Exec"), TARSEL_PROGRAM_GRY);
  EXPECT_EQ(nazwa, TARSEL_PROGRAM_GRY);
}
