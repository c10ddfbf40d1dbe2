// Runs the event loop until a condition holds or a generous limit passes.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>

inline bool CzekajAz(const std::function<bool()>& warunek, int limitMs = 10000) {
  QElapsedTimer zegar;
  zegar.start();
  while (!warunek()) {
    if (zegar.elapsed() > limitMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(1);
  }
  return true;
}
