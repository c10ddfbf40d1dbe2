// An image list in its file: a PNG sprite sheet whose text chunk "Indeks"
// holds, in index order, where each image lies on the sheet and where it is
// drawn relative to the point it is drawn at. Fully transparent margins are
// not stored, so an image may be smaller than the picture it stands for, and
// images whose stored pixels are the same share one rectangle.
#pragma once

#include <array>
#include <filesystem>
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

// The thirteen lists of a program folder.
class ZestawObrazow {
 public:
  static ZestawObrazow Wczytaj(const std::filesystem::path& folderProgramu);
  const ListaObrazow& operator[](Lista l) const { return listy_[static_cast<std::size_t>(l)]; }

 private:
  std::array<ListaObrazow, LiczbaList> listy_;
};

}  // namespace tarsel
