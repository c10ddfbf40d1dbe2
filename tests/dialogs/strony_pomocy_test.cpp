// The help pages as the build lays them out in the program folder: each is
// UTF-8 with a title and the shared stylesheet, and every local link, anchor
// and picture it names is there.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <iostream>

namespace {

const QString Pomoc = QStringLiteral(TARSEL_POMOC);

constexpr const char* Strony[] = {"wstep.html",        "historia.html",   "zasady_gry.html",    "wybor_gry.html",
                                  "przebieg_gry.html", "ustawienia.html", "gracze.html",        "klawiszologia.html",
                                  "czytnik_ekranu.html", "techniki.html"};

// The page as text; a page that is not UTF-8 fails the test.
QString Strona(const QString& nazwa) {
  QFile plik(QDir(Pomoc).filePath(nazwa));
  if (!plik.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "no page " << plik.fileName().toStdString();
    return {};
  }
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString tekst = utf8.decode(plik.readAll());
  EXPECT_FALSE(utf8.hasError()) << nazwa.toStdString() << " is not UTF-8";
  return tekst;
}

QStringList Wartosci(const QString& tekst, const QString& wzor) {
  QStringList w;
  for (const auto& m : QRegularExpression(wzor).globalMatch(tekst)) w << m.captured(1);
  return w;
}

QSet<QString> Kotwice(const QString& strona) {
  const QStringList k = Wartosci(strona, R"re(<a\s[^>]*\bname="([^"]+)")re") + Wartosci(strona, R"re(\bid="([^"]+)")re");
  return {k.begin(), k.end()};
}

QStringList ObrazyStrony(const QString& strona) { return Wartosci(strona, R"re(<img\s[^>]*\bsrc="([^"]+)")re"); }

class StronaPomocy : public ::testing::TestWithParam<const char*> {
 protected:
  QString nazwa = QString::fromLatin1(GetParam());
  QString tekst = Strona(nazwa);
};

TEST_P(StronaPomocy, MaTytulIWspolnyStyl) {
  EXPECT_TRUE(tekst.contains(QRegularExpression(R"(<title>\s*[^<\s][^<]*</title>)")));
  EXPECT_TRUE(tekst.contains(
      QRegularExpression(R"re(<link\s+rel="stylesheet"\s+type="text/css"\s+href="styl\.css">)re")));
  EXPECT_TRUE(QFile::exists(QDir(Pomoc).filePath("styl.css")));
}

TEST_P(StronaPomocy, OdnosnikiIObrazyProwadzaDoPlikow) {
  for (const QString& adres : Wartosci(tekst, R"re(\b(?:href|src)="([^"]*)")re")) {
    if (adres.startsWith("http://") || adres.startsWith("https://")) {
      std::cout << nazwa.toStdString() << ": external " << adres.toStdString() << "\n";
      continue;
    }
    const QString plik = adres.section('#', 0, 0), kotwica = adres.section('#', 1);
    EXPECT_FALSE(adres.contains(':')) << nazwa.toStdString() << ": " << adres.toStdString();
    const QString cel = plik.isEmpty() ? nazwa : plik;
    if (!QFile::exists(QDir(Pomoc).filePath(cel))) {
      ADD_FAILURE() << nazwa.toStdString() << ": no file " << adres.toStdString();
    } else if (!kotwica.isEmpty()) {
      EXPECT_TRUE(Kotwice(cel == nazwa ? tekst : Strona(cel)).contains(kotwica))
          << nazwa.toStdString() << ": no anchor " << adres.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Wszystkie, StronaPomocy, ::testing::ValuesIn(Strony),
                         [](const auto& p) { return QString::fromLatin1(p.param).section('.', 0, 0).toStdString(); });

// Each picture the build drew is shown by a page, is a PNG the help window
// can show at its size, and fits its page.
TEST(ObrazyPomocy, KazdyUzytyIMiesciSieNaStronie) {
  QSet<QString> uzyte;
  for (const char* s : Strony)
    for (const QString& o : ObrazyStrony(Strona(QString::fromLatin1(s)))) uzyte.insert(QDir::cleanPath(o));
  const QStringList pliki = QDir(QDir(Pomoc).filePath("obrazy")).entryList({"*.png"}, QDir::Files);
  EXPECT_FALSE(pliki.isEmpty());
  for (const QString& p : pliki) {
    EXPECT_TRUE(uzyte.contains("obrazy/" + p)) << p.toStdString() << " is on no page";
    const QImage obraz(QDir(Pomoc).filePath("obrazy/" + p));
    ASSERT_FALSE(obraz.isNull()) << p.toStdString();
    EXPECT_LE(obraz.width(), 600) << p.toStdString();
  }
}

}  // namespace
