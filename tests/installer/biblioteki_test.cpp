// The medium's start script checks the libraries before it starts the
// installer: with a program that needs a library found only through
// LD_LIBRARY_PATH, the check runs with the library there and with a library
// path that lacks it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

#include "zip_testowy.h"

namespace fs = std::filesystem;

namespace {

struct Przypadek {
  const char* opis;
  bool biblioteka;  // the library path holds the library
  bool ekran;       // a display, and no terminal: the window as well
  int kod;
  std::string wyjscie;  // what the program behind the script printed
  bool okno;            // the window tool was called
};

const Przypadek Przypadki[] = {
    {"library present: the installer starts with the arguments", true, true, 0, "instalator 7 a b\n", false},
    {"library missing, from a file manager: terminal text and a window", false, true, 1, "", true},
    {"library missing, no display: the text only", false, false, 1, "", false},
};

}  // namespace

TEST(Biblioteki, TheStartScriptNamesTheMissingLibraryAndItsPackage) {
  QTemporaryDir tmp;
  const fs::path korzen = tmp.path().toStdString();
  const fs::path nosnik = korzen / "nosnik", pusty = korzen / "pusty", narzedzia = korzen / "narzedzia";
  for (const fs::path& f : {nosnik, pusty, narzedzia}) fs::create_directories(f);
  fs::copy_file(fs::path(TARSEL_NOSNIK_ZRODLA) / "PV_Tarsel_SUDOKU_instaluj", nosnik / "PV_Tarsel_SUDOKU_instaluj");
  fs::copy_file(TARSEL_PROGRAM_PROBY, nosnik / "PV_Tarsel_SUDOKU_instaluj.bin");
  fs::copy_file(TARSEL_PROGRAM_PROBY, nosnik / "control.zr_");
  std::ofstream(nosnik / "biblioteki.txt") << "libc.so.6 libc6\nlibtarsel_proba.so tarsel-proba1\n";
  // The desktop's dialog tool, which writes down what it was asked to show.
  const fs::path zapisOkna = korzen / "okno.txt";
  std::ofstream(narzedzia / "zenity") << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << zapisOkna.string() << "'\n";
  fs::permissions(narzedzia / "zenity", fs::perms(0755));

  for (const Przypadek& p : Przypadki) {
    SCOPED_TRACE(p.opis);
    fs::remove(zapisOkna);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LD_LIBRARY_PATH", QString::fromStdString(p.biblioteka ? TARSEL_FOLDER_BIBLIOTEKI_PROBY : pusty.string()));
    env.insert("PATH", QString::fromStdString(narzedzia.string()) + ":/usr/bin:/bin");
    env.remove("WAYLAND_DISPLAY");
    if (p.ekran)
      env.insert("DISPLAY", ":77");
    else
      env.remove("DISPLAY");
    QProcess s;
    s.setProcessEnvironment(env);
    s.setStandardInputFile(QProcess::nullDevice());
    s.start(QString::fromStdString((nosnik / "PV_Tarsel_SUDOKU_instaluj").string()), {"a", "b"});
    ASSERT_TRUE(s.waitForFinished(60000));
    EXPECT_EQ(s.exitCode(), p.kod);
    EXPECT_EQ(s.readAllStandardOutput().toStdString(), p.wyjscie);
    const std::string bledy = s.readAllStandardError().toStdString();
    EXPECT_EQ(fs::exists(zapisOkna), p.okno);
    if (p.biblioteka) {
      EXPECT_EQ(bledy, "");
      continue;
    }
    EXPECT_NE(bledy.find("  libtarsel_proba.so (pakiet tarsel-proba1)\n"), std::string::npos) << bledy;
    EXPECT_NE(bledy.find("  sudo apt install tarsel-proba1\n"), std::string::npos) << bledy;
    EXPECT_EQ(bledy.find("libc.so.6"), std::string::npos) << bledy;
    if (p.okno) {
      const std::string okno = Czytaj(zapisOkna);
      EXPECT_NE(okno.find("--error\n"), std::string::npos) << okno;
      EXPECT_NE(okno.find("--text=" + bledy), std::string::npos) << okno;
    }
  }
}
