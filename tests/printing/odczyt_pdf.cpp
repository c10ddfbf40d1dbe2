/*
 * Reads page 1 of a PDF back through two poppler tools: pdftotext -bbox gives one box per word,
 * and pdftohtml -xml gives text runs, each with a font id and any bold markup, plus a fontspec
 * table from font id to size. Each word then takes the size and boldness of a run that holds its
 * centre. Nothing throws: a failing tool, bad XML or an unmatched word adds a gtest failure, and
 * the words found so far are still returned.
 */
#include "odczyt_pdf.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QXmlStreamReader>

namespace tarsel::testy {

namespace {

// A run longer than 30 s, a crash or a non-zero exit adds a failure and gives back an empty array.
QByteArray Uruchom(const QString& program, const QStringList& argumenty) {
  QProcess p;
  p.start(program, argumenty);
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << " failed (install poppler-utils): "
                  << p.readAllStandardError().toStdString();
    return {};
  }
  return p.readAllStandardOutput();
}

double Liczba(const QXmlStreamAttributes& a, const char* nazwa) { return a.value(QLatin1String(nazwa)).toDouble(); }

// One pdftohtml text run: its box, its font id (-1 until read) and whether a b element appeared
// inside it.
struct Bieg {
  QRectF ramka;
  int czcionka = -1;
  bool gruba = false;
};

}  // namespace

std::vector<NapisPdf> CzytajPdf(const QString& plik) {
  std::vector<NapisPdf> slowa;
  QXmlStreamReader slowaXml(Uruchom("pdftotext", {"-f", "1", "-l", "1", "-bbox", plik, "-"}));
  while (!slowaXml.atEnd()) {
    // Only word start elements count; readElementText then reads up to the word's end tag.
    if (slowaXml.readNext() != QXmlStreamReader::StartElement || slowaXml.name() != QLatin1String("word")) continue;
    const auto a = slowaXml.attributes();
    const QRectF r(QPointF(Liczba(a, "xMin"), Liczba(a, "yMin")), QPointF(Liczba(a, "xMax"), Liczba(a, "yMax")));
    slowa.push_back({slowaXml.readElementText(), r});
  }
  EXPECT_FALSE(slowaXml.hasError()) << slowaXml.errorString().toStdString();

  std::vector<int> rozmiary;
  std::vector<Bieg> biegi;
  QXmlStreamReader biegiXml(Uruchom(
      "pdftohtml", {"-f", "1", "-l", "1", "-xml", "-i", "-zoom", "1", "-noroundcoord", "-stdout", "-q", plik}));
  while (!biegiXml.atEnd()) {
    if (biegiXml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto a = biegiXml.attributes();
    if (biegiXml.name() == QLatin1String("fontspec")) {
      const int id = static_cast<int>(Liczba(a, "id"));
      // Fontspec ids index rozmiary directly, so it grows to hold the largest id, and ids never
      // seen stay 0. A size of 13.5 truncates to 13.
      if (id >= static_cast<int>(rozmiary.size())) rozmiary.resize(static_cast<std::size_t>(id) + 1);
      rozmiary[static_cast<std::size_t>(id)] = static_cast<int>(Liczba(a, "size"));
    } else if (biegiXml.name() == QLatin1String("text")) {
      Bieg b{QRectF(Liczba(a, "left"), Liczba(a, "top"), Liczba(a, "width"), Liczba(a, "height")),
             static_cast<int>(Liczba(a, "font"))};
      // Reads up to this run's closing tag, so one b element anywhere inside it marks the whole
      // run bold.
      while (!(biegiXml.readNext() == QXmlStreamReader::EndElement && biegiXml.name() == QLatin1String("text")))
        if (biegiXml.isStartElement() && biegiXml.name() == QLatin1String("b")) b.gruba = true;
      biegi.push_back(b);
    }
  }
  EXPECT_FALSE(biegiXml.hasError()) << biegiXml.errorString().toStdString();

  for (NapisPdf& s : slowa) {
    const Bieg* jego = nullptr;
    // Each run is widened by half a point on every side. When several runs hold the centre, the
    // last one in document order wins.
    for (const Bieg& b : biegi)
      if (b.ramka.adjusted(-0.5, -0.5, 0.5, 0.5).contains(s.ramka.center())) jego = &b;
    // Such a word keeps punkty 0 and gruba false.
    if (!jego || jego->czcionka < 0 || jego->czcionka >= static_cast<int>(rozmiary.size())) {
      ADD_FAILURE() << "no font for the word " << s.tekst.toStdString();
      continue;
    }
    s.punkty = rozmiary[static_cast<std::size_t>(jego->czcionka)];
    s.gruba = jego->gruba;
  }
  return slowa;
}

}  // namespace tarsel::testy
