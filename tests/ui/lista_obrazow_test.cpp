/*
 * Checks that ListaObrazow::Zloz packs images into one sheet plus an index, that Zapisz and
 * Wczytaj carry them through a file unchanged, that images with identical pixels share one sheet
 * rectangle, and that Wytnij drops large images which WczytajArkusz or ZwolnijArkusz bring back.
 * ZestawObrazow is tested over a folder holding one file per list: opening reads every index at
 * once but defers the pixels, so a damaged sheet surfaces later through WezBlad, while a full load
 * or a missing file throws BladObrazow naming the file. The last two tests read the lists the
 * build writes into the program folder.
 */
#include "ui/lista_obrazow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <QPainter>
#include <QTemporaryDir>

#include "ui/indeksy.h"

namespace tarsel {
namespace {

namespace fs = std::filesystem;

// A fully transparent w×h image with only the rectangle pelne filled; an empty rectangle, as at
// 704, leaves the whole image transparent.
QImage Obrazek(int w, int h, QRect pelne, QColor kolor) {
  QImage o(w, h, QImage::Format_ARGB32_Premultiplied);
  o.fill(Qt::transparent);
  QPainter(&o).fillRect(pelne, kolor);
  return o;
}

// The same pixels, ignoring fully transparent margins beyond either image.
bool TeSame(const QImage& a, const QImage& b) {
  // Comparison runs over the larger width and height, and a pixel outside an image counts as 0. So
  // a null QImage matches any fully transparent image, and an image matches a copy trimmed to its
  // painted area.
  const int w = std::max(a.width(), b.width()), h = std::max(a.height(), b.height());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const QRgb pa = a.valid(x, y) ? a.pixel(x, y) : 0;
      const QRgb pb = b.valid(x, y) ? b.pixel(x, y) : 0;
      if (pa != pb) return false;
    }
  return true;
}

class ListaObrazowTest : public ::testing::Test {
 protected:
  // A fresh temporary directory for each test; Plik joins a file name to it.
  QTemporaryDir dir;
  fs::path Plik(const char* nazwa) { return fs::path(dir.path().toStdString()) / nazwa; }
};

TEST_F(ListaObrazowTest, ZapisanaListaWracaObrazPoObrazie) {
  // Cases: an opaque full image, a null image, a half-transparent rectangle away from the corner,
  // an image painted nowhere, and one pixel in the last row and column.
  const std::vector<QImage> obrazy = {
      Obrazek(1024, 768, QRect(0, 0, 1024, 768), QColor(120, 70, 20)),
      QImage(),
      Obrazek(61, 61, QRect(20, 10, 15, 30), QColor(10, 200, 30, 128)),
      Obrazek(61, 61, QRect(0, 0, 0, 0), Qt::red),
      Obrazek(31, 31, QRect(30, 30, 1, 1), Qt::blue),
  };
  ListaObrazow::Zloz(obrazy).Zapisz(Plik("l.dxg"));
  const ListaObrazow l = ListaObrazow::Wczytaj(Plik("l.dxg"));
  ASSERT_EQ(l.Liczba(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(TeSame(l.Obraz(i), obrazy[i])) << "image " << i;
  // Null and fully transparent images keep no sheet space, and image 2 keeps only its 15×30
  // painted area, remembering where it sat.
  EXPECT_TRUE(l[1].arkusz.isEmpty());
  EXPECT_TRUE(l[3].arkusz.isEmpty());
  EXPECT_EQ(l[2].przesuniecie, QPoint(20, 10));
  EXPECT_EQ(l[2].arkusz.size(), QSize(15, 30));
}

TEST_F(ListaObrazowTest, ObrazyOTychSamychPikselachDzielaMiejsceNaArkuszu) {
  const QImage a = Obrazek(40, 40, QRect(5, 5, 10, 10), Qt::red);
  const std::vector<QImage> obrazy = {
      a,
      Obrazek(61, 61, QRect(30, 20, 10, 10), Qt::red),  // a's pixels elsewhere in a larger image
      Obrazek(40, 40, QRect(5, 5, 10, 10), QColor(255, 0, 0, 254)),
      a.copy(),
  };
  const ListaObrazow l = ListaObrazow::Zloz(obrazy);
  // Identical pixels at another spot of a larger image still share a's rectangle, and only the
  // offset differs; alpha 254 instead of 255 is different pixels and gets its own place.
  EXPECT_EQ(l[1].arkusz, l[0].arkusz);
  EXPECT_EQ(l[3].arkusz, l[0].arkusz);
  EXPECT_FALSE(l[2].arkusz.intersects(l[0].arkusz));
  EXPECT_EQ(l[1].przesuniecie, QPoint(30, 20));
  // Only two distinct 10×10 pictures exist, so the sheet is exactly 200 pixels with no slack.
  EXPECT_EQ(l.Arkusz().width() * l.Arkusz().height(), 2 * 10 * 10);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(TeSame(l.Obraz(i), obrazy[static_cast<std::size_t>(i)])) << "image " << i;
}

// A cut sheet keeps the large images asked for and every small one, each
// drawing as before; the others come back when the sheet is read again.
TEST_F(ListaObrazowTest, WycietyArkuszTrzymaWskazaneDuzeIWszystkieMale) {
  const std::vector<QImage> obrazy = {
      Obrazek(1024, 768, QRect(0, 0, 1024, 768), QColor(120, 70, 20)),
      Obrazek(1024, 768, QRect(0, 0, 1024, 768), QColor(20, 70, 120)),
      Obrazek(61, 61, QRect(20, 10, 15, 30), QColor(10, 200, 30, 128)),
      QImage(),
      Obrazek(600, 400, QRect(0, 0, 600, 400), Qt::red),
      Obrazek(600, 400, QRect(0, 0, 600, 400), Qt::red),  // shares the place of 4
  };
  ListaObrazow::Zloz(obrazy).Zapisz(Plik("l.dxg"));
  ListaObrazow l = ListaObrazow::Wczytaj(Plik("l.dxg"));
  // Bytes of the full sheet; at 748 freeing all of them cannot be reached while other images stay,
  // so the cut is refused and nothing changes.
  const qsizetype caly = l.Arkusz().sizeInBytes();
  EXPECT_FALSE(l.Wytnij({true}, caly)) << "frees less than asked";
  EXPECT_FALSE(l.Wyciety());

  // true marks a large image to keep: 1 and 5 stay, 4 stays because it shares 5's place, the small
  // 2 and the null 3 stay anyway, and only 0 goes.
  ASSERT_TRUE(l.Wytnij({false, true, false, false, false, true}, ListaObrazow::DuzyObraz));
  EXPECT_TRUE(l.Wyciety());
  // Image 0 alone held 1024×768 pixels of 4 bytes, so the sheet shrinks by at least that much.
  EXPECT_LE(l.Arkusz().sizeInBytes(), caly - 1024 * 768 * 4);
  EXPECT_EQ(l.Liczba(), 6);
  for (int i : {1, 2, 3, 4, 5}) {
    EXPECT_TRUE(l.Ma(i)) << "image " << i;
    EXPECT_TRUE(TeSame(l.Obraz(i), obrazy[static_cast<std::size_t>(i)])) << "image " << i;
  }
  EXPECT_FALSE(l.Ma(0));
  EXPECT_TRUE(l[0].arkusz.isEmpty());
  // Even a threshold of 0 does not cut a second time.
  EXPECT_FALSE(l.Wytnij({true, true}, 0)) << "a cut sheet is not cut again";

  // Reading the sheet again from the same file restores every image and clears the cut state.
  l.WczytajArkusz(Plik("l.dxg"));
  EXPECT_FALSE(l.Wyciety());
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(TeSame(l.Obraz(i), obrazy[static_cast<std::size_t>(i)])) << "image " << i;
  // Released when cut, the index is whole again.
  ASSERT_TRUE(l.Wytnij({}, 1));
  l.ZwolnijArkusz();
  EXPECT_FALSE(l.Wyciety());
  EXPECT_EQ(l[0].arkusz.size(), QSize(1024, 768));
}

// A named way of spoiling the file at a path; "brak" does nothing, so no file exists.
struct Uszkodzenie {
  const char* nazwa;
  std::function<void(const fs::path&)> zrob;
};

void Napisz(const fs::path& p, const std::string& tresc) { std::ofstream(p, std::ios::binary) << tresc; }

// A valid 4×4 PNG, carrying the index text under "Indeks" only when one is given.
void PngZIndeksem(const fs::path& p, const char* indeks) {
  QImage o(4, 4, QImage::Format_ARGB32);
  o.fill(Qt::white);
  if (indeks) o.setText("Indeks", indeks);
  ASSERT_TRUE(o.save(QString::fromStdString(p.string()), "png"));
}

TEST_F(ListaObrazowTest, BrakującyLubUszkodzonyPlikToBladZNazwaPliku) {
  const Uszkodzenie przypadki[] = {
      {"brak", [](const fs::path&) {}},
      {"pusty", [](const fs::path& p) { Napisz(p, ""); }},
      {"nie_png", [](const fs::path& p) { Napisz(p, "to nie jest obraz"); }},
      {"urwany_png",
       [](const fs::path& p) {
         // The valid index; each later case differs from it in one number, and this one is halved
         // on disk so the image data is cut short.
         PngZIndeksem(p, "1\n0 0 4 4 0 0\n");
         fs::resize_file(p, fs::file_size(p) / 2);
       }},
      {"bez_indeksu", [](const fs::path& p) { PngZIndeksem(p, nullptr); }},
      {"indeks_urwany", [](const fs::path& p) { PngZIndeksem(p, "3\n0 0 4 4 0 0\n"); }},
      {"poza_arkuszem", [](const fs::path& p) { PngZIndeksem(p, "1\n2 2 4 4 0 0\n"); }},
      {"ujemny_rozmiar", [](const fs::path& p) { PngZIndeksem(p, "1\n0 0 -1 4 0 0\n"); }},
  };
  // Each case must throw BladObrazow whose message contains the full path of the file.
  for (const auto& u : przypadki) {
    const fs::path plik = Plik(u.nazwa);
    u.zrob(plik);
    try {
      ListaObrazow::Wczytaj(plik);
      ADD_FAILURE() << u.nazwa << ": no error";
    } catch (const BladObrazow& b) {
      EXPECT_NE(std::string(b.what()).find(plik.string()), std::string::npos) << u.nazwa << ": " << b.what();
    }
  }
}

// A list file whose header and index read well and whose pixels do not: one
// byte of the image data changed (its checksum no longer matches).
void UszkodzPiksele(const fs::path& plik) {
  std::string bajty;
  {
    std::ifstream we(plik, std::ios::binary);
    bajty.assign(std::istreambuf_iterator<char>(we), {});
  }
  // The first "IDAT" is the chunk type; 8 bytes on lies inside the chunk's data, so flipping bits
  // there breaks its checksum and leaves everything earlier readable.
  const std::size_t idat = bajty.find("IDAT");
  ASSERT_NE(idat, std::string::npos);
  bajty[idat + 8] = static_cast<char>(bajty[idat + 8] ^ 0x55);
  std::ofstream(plik, std::ios::binary) << bajty;
}

TEST_F(ListaObrazowTest, OtwartyZestawCzytaIndeksyOdRazuAArkuszePozniej) {
  const fs::path folder = Plik("gra");
  fs::create_directories(folder / "Dane");
  const ListaObrazow jedna = ListaObrazow::Zloz({Obrazek(2, 2, QRect(0, 0, 2, 2), Qt::green), QImage(),
                                                 Obrazek(3, 3, QRect(1, 1, 2, 2), Qt::blue)});
  // Every list gets the same three-image file, so each can be checked against jedna.
  for (int n = 0; n < LiczbaList; ++n) jedna.Zapisz(folder / PlikListy(static_cast<Lista>(n)));
  const fs::path uszkodzony = folder / PlikListy(Lista::Drewno_kolory);
  UszkodzPiksele(uszkodzony);

  // Opening reads the index only, so the damaged pixels are found later.
  ZestawObrazow z = ZestawObrazow::Otworz(folder, {Lista::Drewno, Lista::Drewno_menu});
  for (int n = 0; n < LiczbaList; ++n) {
    const Lista l = static_cast<Lista>(n);
    EXPECT_EQ(z.Liczba(l), 3) << PlikListy(l);
    ASSERT_EQ(z[l].Liczba(), 3) << PlikListy(l);
    EXPECT_EQ(z[l][2].arkusz, jedna[2].arkusz) << PlikListy(l);
    // The damaged list still reports its count and rectangles from the index, but its sheet stays
    // null and draws nothing.
    if (l == Lista::Drewno_kolory) {
      EXPECT_TRUE(z[l].Arkusz().isNull());  // draws nothing
    } else {
      EXPECT_TRUE(TeSame(z[l].Obraz(2), jedna.Obraz(2))) << PlikListy(l);
    }
  }
  // The pixel error is handed over once, naming the damaged file; the second call at 853 finds it
  // taken.
  const auto blad = z.WezBlad();
  ASSERT_TRUE(blad.has_value());
  EXPECT_NE(blad->find(uszkodzony.string()), std::string::npos) << *blad;
  EXPECT_FALSE(z.WezBlad().has_value()) << "told once";

  // Loaded whole, the same folder is refused.
  try {
    // A full load reads every sheet up front, so the same damage throws instead.
    ZestawObrazow::Wczytaj(folder);
    ADD_FAILURE() << "no error";
  } catch (const BladObrazow& b) {
    EXPECT_NE(std::string(b.what()).find(uszkodzony.string()), std::string::npos) << b.what();
  }
}

TEST_F(ListaObrazowTest, ZestawNazywaBrakujacyPlik) {
  const fs::path folder = Plik("gra");
  fs::create_directories(folder / "Dane");
  const ListaObrazow jedna = ListaObrazow::Zloz({Obrazek(2, 2, QRect(0, 0, 2, 2), Qt::green)});
  for (int n = 0; n < LiczbaList; ++n)
    if (n != 4) jedna.Zapisz(folder / PlikListy(static_cast<Lista>(n)));
  // Both ways of loading find it before anything is drawn.
  const std::function<void()> wczytania[] = {[&] { ZestawObrazow::Wczytaj(folder); },
                                            [&] { ZestawObrazow::Otworz(folder, {Lista::Drewno_menu}); }};
  for (const auto& wczytaj : wczytania) {
    try {
      wczytaj();
      ADD_FAILURE() << "no error";
    } catch (const BladObrazow& b) {
      EXPECT_NE(std::string(b.what()).find((folder / "Dane" / "source5.dxg").string()), std::string::npos)
          << b.what();
    }
  }
}

// The lists the build renders into the program folder.
TEST(WygenerowaneListy, KazdaMaTyleObrazowIleMapaIndeksow) {
  // Reads the lists the build wrote into TARSEL_GAME_DIR.
  const ZestawObrazow z = ZestawObrazow::Wczytaj(TARSEL_GAME_DIR);
  for (int n = 0; n < LiczbaList; ++n) {
    const Lista l = static_cast<Lista>(n);
    EXPECT_EQ(z[l].Liczba(), LiczbaObrazow(l)) << PlikListy(l);
  }
}

// Each picture is stored once and the sheet holds little but the pictures.
TEST(WygenerowaneListy, ArkuszBezPowtorzenIPustychMiejsc) {
  const ZestawObrazow z = ZestawObrazow::Wczytaj(TARSEL_GAME_DIR);
  for (int n = 0; n < LiczbaList; ++n) {
    const ListaObrazow& l = z[static_cast<Lista>(n)];
    std::vector<QRect> miejsca;
    for (int i = 0; i < l.Liczba(); ++i)
      if (!l[i].arkusz.isEmpty() && std::find(miejsca.begin(), miejsca.end(), l[i].arkusz) == miejsca.end())
        miejsca.push_back(l[i].arkusz);
    // zajete sums the area of each distinct rectangle once, however many images share it.
    long long zajete = 0;
    for (std::size_t i = 0; i < miejsca.size(); ++i) {
      zajete += static_cast<long long>(miejsca[i].width()) * miejsca[i].height();
      const QImage obraz = l.Arkusz().copy(miejsca[i]);
      // No two distinct rectangles may hold equal pixels, or the same picture is stored twice.
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_FALSE(obraz == l.Arkusz().copy(miejsca[j]))
            << PlikListy(static_cast<Lista>(n)) << ": rectangles " << j << ", " << i;
    }
    const long long pole = static_cast<long long>(l.Arkusz().width()) * l.Arkusz().height();
    // The sheet may exceed the used area by at most a tenth, in integer arithmetic: 1000 used
    // pixels allow 1100.
    EXPECT_LE(pole, zajete * 11 / 10) << PlikListy(static_cast<Lista>(n));
  }
}

}  // namespace
}  // namespace tarsel

