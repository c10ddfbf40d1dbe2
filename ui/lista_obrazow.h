// An image list in its file: a PNG sprite sheet whose text chunk "Indeks"
// holds, in index order, where each image lies on the sheet and where it is
// drawn relative to the point it is drawn at. Fully transparent margins are
// not stored, so an image may be smaller than the picture it stands for, and
// images whose stored pixels are the same share one rectangle.
#pragma once

#include <array>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QImage>
#include <QPoint>
#include <QRect>

#include "ui/plotno.h"

namespace tarsel {

// A list file that is missing or cannot be read; what() names the file.
class BladObrazow : public std::runtime_error {
 public:
  explicit BladObrazow(const std::string& tekst) : std::runtime_error(tekst) {}
};

class ListaObrazow {
 public:
  struct Wpis {
    QRect arkusz;      // on the sheet; empty for an empty image
    QPoint przesuniecie;  // of the stored part from the drawing point
  };

  // Packs the images, index i from obrazy[i]; a null image is empty.
  static ListaObrazow Zloz(const std::vector<QImage>& obrazy);
  static ListaObrazow Wczytaj(const std::filesystem::path& plik);
  // The index only, checked against the sheet's size; the sheet stays empty
  // (draws nothing) until WczytajArkusz.
  static ListaObrazow WczytajIndeks(const std::filesystem::path& plik);
  void WczytajArkusz(const std::filesystem::path& plik);
  // The sheet given back; the index stays.
  void ZwolnijArkusz();
  void Zapisz(const std::filesystem::path& plik) const;

  int Liczba() const { return static_cast<int>(wpisy_.size()); }
  const Wpis& operator[](int i) const { return wpisy_.at(static_cast<std::size_t>(i)); }
  const QImage& Arkusz() const { return arkusz_; }
  // Image i as a picture of its full extent from the drawing point.
  QImage Obraz(int i) const;

 private:
  QImage arkusz_;
  std::vector<Wpis> wpisy_;
};

// "Dane/source<n>.dxg" of list l, relative to the program folder.
std::filesystem::path PlikListy(Lista l);

// The thirteen lists of a program folder. Used from one thread; the
// decoding thread of Otworz is its own.
class ZestawObrazow {
 public:
  ZestawObrazow();
  // Every list decoded before it returns.
  static ZestawObrazow Wczytaj(const std::filesystem::path& folderProgramu);
  // Every list's file and index are checked before it returns; the sheets of
  // `najpierw` are decoded on a thread of its own, the others when a screen
  // first draws them (the largest takes less than a frame step). A list not
  // yet begun when its sheet is first needed is decoded there and then, one
  // begun is waited for. A sheet that cannot be decoded then draws nothing
  // and WezBlad tells why, once.
  static ZestawObrazow Otworz(const std::filesystem::path& folderProgramu, std::initializer_list<Lista> najpierw);

  // The list with its sheet, waited for; a sheet released by Zostaw is
  // decoded again here.
  const ListaObrazow& operator[](Lista l) const;
  // Gives back the large sheets (DuzyArkusz bytes and more) of the lists a
  // frame did not draw: each screen draws its large sheets in every frame,
  // so the others wait on disk until a screen draws them again. A sheet
  // being decoded is left alone. Called on the drawing thread only.
  void Zostaw(const std::array<bool, LiczbaList>& rysowane) const;
  // Whether the list's sheet is in memory.
  bool Zdekodowany(Lista l) const;
  static constexpr qsizetype DuzyArkusz = qsizetype{1} << 20;
  // The number of images of a list, without waiting for its sheet.
  int Liczba(Lista l) const;
  std::optional<std::string> WezBlad() const;

 private:
  struct Stan;
  std::shared_ptr<Stan> stan_;
};

}  // namespace tarsel
