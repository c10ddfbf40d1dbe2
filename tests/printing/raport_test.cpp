// The report engine on small templates of its XML form: loading, finding
// memos by name, copies, the page layout, and painting at different
// resolutions.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <string>

#include "printing/raport.h"
#include "printing/rysuj_raport.h"
#include "printing/uklad_strony.h"

namespace tarsel {
namespace {

// A page of 100 x 80 mm, margins 10, with a title, two children of it, a
// grandchild and a footer.
constexpr const char* Proba = R"(<raport nazwa="PROBA">
  <strona nazwa="Page1" papier="0" szerokosc="100" wysokosc="80" lewy="10" gorny="10" prawy="10" dolny="10">
    <pasmo nazwa="Stopka" rodzaj="stopka" wysokosc="6"/>
    <pasmo nazwa="Wnuk" rodzaj="dziecko" rodzic="Drugie" wysokosc="4"/>
    <pasmo nazwa="Tytul" rodzaj="tytul" wysokosc="10">
      <memo nazwa="napis" x="10" y="2" szerokosc="20" wysokosc="20" ramka="1" czcionka="Arial" gruba="1" znak="43"
            poziomo="srodek" pionowo="srodek" tekst="8" wypelnienie="#C0C0C0"/>
    </pasmo>
    <pasmo nazwa="Pierwsze" rodzaj="dziecko" rodzic="Tytul" wysokosc="20">
      <memo nazwa="ukryty" x="45" y="0" szerokosc="20" wysokosc="10" ramka="2" tekst="X" drukowany="0"/>
      <memo nazwa="linia" x="45" y="12" auto="1" tekst="Tarsel"/>
    </pasmo>
    <pasmo nazwa="Drugie" rodzaj="dziecko" rodzic="Tytul" wysokosc="8"/>
  </strona>
</raport>)";

// Renders the page into a white image of the page's size at dpi: 100 x 80 mm at 254 dpi is 1000 x
// 800 px, 10 px a mm. The image also carries dpi as dots per metre, so 254 dpi becomes 254 /
// 0.0254 = 10000. The fill is needed because a Format_RGB32 image starts with undefined pixels.
QImage Obraz(const Raport& r, int dpi) {
  QImage o(static_cast<int>(std::lround(r.strona().szerokosc * dpi / 25.4)),
           static_cast<int>(std::lround(r.strona().wysokosc * dpi / 25.4)), QImage::Format_RGB32);
  o.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
  o.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
  o.fill(Qt::white);
  QPainter p(&o);
  RysujStrone(r, p);
  return o;
}

// The smallest rectangle holding every pixel darker than mid grey inside r.
QRect Ciemne(const QImage& o, QRect r) {
  // Starts as a null rectangle and grows by each dark pixel, so it stays empty when nothing in r
  // is darker than grey 100. Black counts as dark; the silver fill, at 192, does not.
  QRect w;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(o.pixel(x, y)) < 100) w |= QRect(x, y, 1, 1);
  return w;
}

// Bands keep file order, so pasma[3] is Pierwsze and its memo[1] is linia. Lookup compares whole
// names exactly: a different case, a trailing space, an empty name, and the names of bands, the
// page or the report all give null.
TEST(Raport, FindsMemosByNameOnly) {
  Raport r = Raport::ZTekstu(Proba);
  EXPECT_EQ(r.Nazwa(), "PROBA");
  ASSERT_NE(r.ZnajdzMemo("napis"), nullptr);
  EXPECT_EQ(r.ZnajdzMemo("napis")->tekst, "8");
  EXPECT_EQ(r.ZnajdzMemo("linia"), &r.strona().pasma[3].memo[1]);
  for (const char* brak : {"", "Napis", "napis ", "Tytul", "Pierwsze", "Page1", "PROBA"})
    EXPECT_EQ(r.ZnajdzMemo(brak), nullptr) << brak;
}

// A copy owns its memos. A pointer into it differs from the original's, edits through it leave the
// original as loaded, and assigning it to a default report carries the edits along.
TEST(Raport, ACopyIsAWholeReportOfItsOwn) {
  const Raport wzor = Raport::ZTekstu(Proba);
  Raport kopia = wzor;
  Memo* m = kopia.ZnajdzMemo("napis");
  ASSERT_NE(m, nullptr);
  EXPECT_NE(m, wzor.ZnajdzMemo("napis"));
  m->tekst = "5";
  m->wypelnienie = Qt::white;
  m->gruba = false;
  m->UstawPunkty(24);
  kopia.ZnajdzMemo("linia")->drukowany = false;
  EXPECT_EQ(wzor.ZnajdzMemo("napis")->tekst, "8");
  EXPECT_EQ(wzor.ZnajdzMemo("napis")->wypelnienie, QColor(0xC0, 0xC0, 0xC0));
  EXPECT_TRUE(wzor.ZnajdzMemo("napis")->gruba);
  EXPECT_EQ(wzor.ZnajdzMemo("napis")->znak, 43);
  EXPECT_TRUE(wzor.ZnajdzMemo("linia")->drukowany);
  EXPECT_EQ(kopia.ZnajdzMemo("napis")->Punkty(), 24);
  Raport druga;
  druga = kopia;
  EXPECT_EQ(druga.ZnajdzMemo("napis")->tekst, "5");
  EXPECT_FALSE(druga.ZnajdzMemo("linia")->drukowany);
}

// Attributes left out take defaults: no fill gives an invalid colour, no alignment gives Poczatek,
// and an auto-sized memo gets a width of 0. The band width is the page width less the margins, 100
// - 10 - 10 = 80.
TEST(Raport, ReadsEveryAttribute) {
  const Raport r = Raport::ZTekstu(Proba);
  const Memo& n = *r.ZnajdzMemo("napis");
  EXPECT_EQ(std::vector<double>({n.x, n.y, n.szerokosc, n.wysokosc, n.ramka, n.znak}),
            std::vector<double>({10, 2, 20, 20, 1, 43}));
  EXPECT_EQ(n.czcionka, "Arial");
  EXPECT_TRUE(n.gruba);
  EXPECT_EQ(n.poziomo, Wyrownanie::Srodek);
  EXPECT_EQ(n.pionowo, Wyrownanie::Srodek);
  EXPECT_TRUE(n.drukowany);
  const Memo& u = *r.ZnajdzMemo("ukryty");
  EXPECT_FALSE(u.drukowany);
  EXPECT_FALSE(u.wypelnienie.isValid());
  EXPECT_EQ(u.poziomo, Wyrownanie::Poczatek);
  const Memo& l = *r.ZnajdzMemo("linia");
  EXPECT_TRUE(l.autoRozmiar);
  EXPECT_EQ(l.szerokosc, 0);
  EXPECT_EQ(r.strona().szerokoscPasm, 80);  // the page between its margins
}

TEST(Raport, RefusesWhatIsNoTemplate) {
  const struct {
    const char* opis;
    const char* xml;
  } zle[] = {
      {"not XML", "<raport"},
      {"no page", "<raport/>"},
      {"memo without a name", R"(<raport><strona><pasmo nazwa="a" rodzaj="tytul"><memo szerokosc="1" wysokosc="1"/></pasmo></strona></raport>)"},
      {"memo without a size", R"(<raport><strona><pasmo nazwa="a" rodzaj="tytul"><memo nazwa="m"/></pasmo></strona></raport>)"},
      {"two memos of a name", R"(<raport><strona><pasmo nazwa="a" rodzaj="tytul"><memo nazwa="m" auto="1"/></pasmo>
         <pasmo nazwa="b" rodzaj="stopka"><memo nazwa="m" auto="1"/></pasmo></strona></raport>)"},
      {"band of no kind", R"(<raport><strona><pasmo nazwa="a" rodzaj="naglowek"/></strona></raport>)"},
      {"child of no band", R"(<raport><strona><pasmo nazwa="a" rodzaj="dziecko" rodzic="b"/></strona></raport>)"},
      {"child of itself", R"(<raport><strona><pasmo nazwa="a" rodzaj="dziecko" rodzic="a"/></strona></raport>)"},
      {"children of each other", R"(<raport><strona><pasmo nazwa="t" rodzaj="tytul"/>
         <pasmo nazwa="a" rodzaj="dziecko" rodzic="b"/><pasmo nazwa="b" rodzaj="dziecko" rodzic="a"/></strona></raport>)"},
      {"fill of no colour", R"(<raport><strona><pasmo nazwa="a" rodzaj="tytul"><memo nazwa="m" auto="1" wypelnienie="szary"/></pasmo></strona></raport>)"},
      {"alignment of no kind", R"(<raport><strona><pasmo nazwa="a" rodzaj="tytul"><memo nazwa="m" auto="1" poziomo="gora"/></pasmo></strona></raport>)"},
  };
  // Each of these must throw BladSzablonu; opis names the case that failed.
  for (const auto& z : zle) EXPECT_THROW(Raport::ZTekstu(z.xml), BladSzablonu) << z.opis;
  // An unknown resource name throws the same error as a bad template.
  EXPECT_THROW(Raport::ZZasobu("SUDOKU_NONE"), BladSzablonu);
}

TEST(Raport, LaysOutTitlesTheirChildrenAndFooters) {
  const Raport r = Raport::ZTekstu(Proba);
  // The title sits at the top margin, at y 10 with height 10. Its children follow in file order,
  // Pierwsze at 20 (height 20) and then Drugie at 40. Wnuk is written first in the file, yet it
  // comes right after its parent Drugie, at 48. The footer sits on the bottom margin at 80 - 10 -
  // 6 = 64. Every band spans the 80 mm between the side margins, from x 10.
  const auto uklad = UlozStrone(r.strona());
  const struct {
    const char* nazwa;
    QRectF miejsce;
  } oczekiwane[] = {{"Tytul", {10, 10, 80, 10}},
                    {"Pierwsze", {10, 20, 80, 20}},
                    {"Drugie", {10, 40, 80, 8}},
                    {"Wnuk", {10, 48, 80, 4}},
                    {"Stopka", {10, 64, 80, 6}}};
  ASSERT_EQ(uklad.size(), std::size(oczekiwane));
  for (std::size_t i = 0; i < uklad.size(); ++i) {
    EXPECT_EQ(uklad[i].pasmo->nazwa, oczekiwane[i].nazwa);
    EXPECT_EQ(uklad[i].miejsce, oczekiwane[i].miejsce) << oczekiwane[i].nazwa;
  }
}

TEST(Raport, PaperOfTheTemplate) {
  // With papier 0 the layout takes the template's own 100 x 80 mm, which comes out landscape
  // because it is wider than high. The test expects papier 9 to give A4 portrait with no margins.
  const QPageLayout inny = UkladPapieru(Raport::ZTekstu(Proba).strona());
  EXPECT_EQ(inny.pageSize().size(QPageSize::Millimeter), QSizeF(100, 80));
  EXPECT_EQ(inny.orientation(), QPageLayout::Landscape);
  Strona a4;
  a4.papier = 9;
  const QPageLayout uklad = UkladPapieru(a4);
  EXPECT_EQ(uklad.pageSize().id(), QPageSize::A4);
  EXPECT_EQ(uklad.orientation(), QPageLayout::Portrait);
  EXPECT_EQ(uklad.margins(), QMarginsF(0, 0, 0, 0));
}

TEST(Raport, CharacterHeightsFollowTheResolution) {
  Memo m;
  m.gruba = true;
  m.znak = 43;
  const struct {
    double dpi;
    int piksele;
  } przypadki[] = {{96, 43}, {254, 114}, {300, 134}, {600, 269}, {1200, 538}};
  // The pixel size is the character height scaled from 96 dpi and rounded: 43 * 254 / 96 = 113.77
  // gives 114, and 43 * 1200 / 96 = 537.5 gives 538.
  for (const auto& p : przypadki) {
    const QFont f = CzcionkaMemo(m, p.dpi);
    EXPECT_EQ(f.pixelSize(), p.piksele) << p.dpi;
    EXPECT_TRUE(f.bold());
  }
  // Text metrics of Liberation Sans where a template names Arial.
  EXPECT_EQ(QFontInfo(CzcionkaMemo(m, 96)).family(), "Liberation Sans");
  m.czcionka = "Liberation Serif";
  EXPECT_EQ(CzcionkaMemo(m, 96).family(), "Liberation Serif");
  // Sizes set in points: 32 pt is a character height of 42.67 px at 96 dpi.
  m.UstawPunkty(32);
  // UstawPunkty turns points into a 96 dpi height, 32 * 96 / 72 = 42.667. At 600 dpi that is
  // 266.67, which rounds to 267.
  EXPECT_NEAR(m.znak, 42.667, 0.001);
  EXPECT_EQ(CzcionkaMemo(m, 96).pixelSize(), 43);
  EXPECT_EQ(CzcionkaMemo(m, 600).pixelSize(), 267);
}

// At twice the resolution everything on the page is twice as large: the
// frame, the text and their places.
TEST(Raport, TheSheetKeepsItsProportionsAtAnyResolution) {
  const Raport r = Raport::ZTekstu(Proba);
  // 127 dpi is 5 px a mm and 254 dpi is 10, so every distance should double.
  const QImage male = Obraz(r, 127), duze = Obraz(r, 254);
  // The framed memo at (20, 12) mm, 20 mm a side: 5 and 10 pixels a mm.
  const QRect ramkaMala = Ciemne(male, QRect(90, 50, 120, 120));
  const QRect ramkaDuza = Ciemne(duze, QRect(180, 100, 240, 240));
  EXPECT_NEAR(ramkaMala.left(), 99, 1);
  EXPECT_NEAR(ramkaDuza.left(), 199, 1);
  EXPECT_NEAR(ramkaDuza.width(), 2 * ramkaMala.width(), 2);
  // The digit inside, away from the frame.
  const QRect tekstMaly = Ciemne(male, QRect(104, 64, 90, 90));
  const QRect tekstDuzy = Ciemne(duze, QRect(208, 128, 180, 180));
  ASSERT_FALSE(tekstMaly.isEmpty());
  // The expected digit height works out to about 81.9 px at 254 dpi.
  EXPECT_NEAR(tekstDuzy.height(), 2 * tekstMaly.height(), 2);
  EXPECT_NEAR(tekstDuzy.width(), 2 * tekstMaly.width(), 2);
  EXPECT_NEAR(tekstDuzy.center().x(), 2 * tekstMaly.center().x(), 2);
  EXPECT_NEAR(tekstDuzy.center().y(), 2 * tekstMaly.center().y(), 2);
  // A 43 px character height at 96 dpi is 32 pt: a digit about 0.72 of it.
  EXPECT_NEAR(tekstDuzy.height(), 0.72 * 43 * 254 / 96, 6);
}

TEST(Raport, FillsFramesAndLettersEachMemoAndSkipsWhatIsNotPrintable) {
  // At 10 px a mm, the hidden memo at 45 + 10 = 55 mm across and 20 mm down covers pixels 550 to
  // 750 and 200 to 300. Its search box covers that area with 10 px to spare.
  const QImage o = Obraz(Raport::ZTekstu(Proba), 254);
  // Pixel 200 is the frame's left edge at 20 mm, and (210, 130) lies 1 mm inside the frame.
  EXPECT_EQ(o.pixel(200, 150), QColor(Qt::black).rgb());          // the frame's left line
  EXPECT_EQ(o.pixel(210, 130), QColor(0xC0, 0xC0, 0xC0).rgb());  // the fill inside it
  EXPECT_FALSE(Ciemne(o, QRect(240, 150, 120, 150)).isEmpty());   // the digit
  // The memo that is not printable, (55, 20) mm 20 x 10: nothing.
  EXPECT_TRUE(Ciemne(o, QRect(540, 190, 220, 120)).isEmpty());
  // The memo sized by its text: a line at (55, 32) mm, after the gap.
  const QRect linia = Ciemne(o, QRect(540, 310, 300, 80));
  ASSERT_FALSE(linia.isEmpty());
  // The text starts a 2 px gap at 96 dpi after the memo's left edge, which is 2 * 254 / 96 = 5.3
  // px here.
  EXPECT_NEAR(linia.left(), 550 + 2 * 254.0 / 96, 3);
}

}  // namespace
}  // namespace tarsel
