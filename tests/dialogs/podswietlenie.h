// Shared by the picture dialogs' tests: a picture button shows the normal
// part of its strip at rest, the highlighted part while the pointer is over
// it, and the normal one again when the pointer leaves.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>

#include "dialogs/przycisk_obrazkowy.h"

namespace tarsel::testy {

inline void SprawdzPodswietlenie(PrzyciskObrazkowy& b, const QString& plikPaska, int offsetPodswietlony) {
  const QImage pasek = QImage(plikPaska).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(pasek.size(), QSize(b.width(), b.height() * 2)) << plikPaska.toStdString();
  const QPoint srodek(b.width() / 2, b.height() / 2);
  const QPoint na = srodek + QPoint(0, offsetPodswietlony);
  auto piksel = [&] { return b.grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(srodek); };
  ASSERT_NE(pasek.pixel(srodek), pasek.pixel(na));
  EXPECT_EQ(piksel(), pasek.pixel(srodek));
  const QPointF punkt(srodek);
  QEnterEvent wejscie(punkt, punkt, punkt);
  QCoreApplication::sendEvent(&b, &wejscie);
  EXPECT_TRUE(b.PodPrzyciskiem());
  EXPECT_EQ(piksel(), pasek.pixel(na));
  QEvent wyjscie(QEvent::Leave);
  QCoreApplication::sendEvent(&b, &wyjscie);
  EXPECT_EQ(piksel(), pasek.pixel(srodek));
}

}  // namespace tarsel::testy
