// One copy of the game plays on a data folder (data/blokada). A second copy
// started on it tells the running one, which brings its window to the
// front: the running copy listens on a local socket named after the folder,
// and a call is a connection to it.
#pragma once

#include <QLocalServer>
#include <QString>
#include <filesystem>
#include <functional>

class QWidget;

namespace tarsel {

// The socket's name for a data folder: the same for the same folder,
// another for another one.
QString NazwaPrzywolania(const std::filesystem::path& folderDanych);

// The running copy's end, listening while it exists. A socket left behind
// by a copy that was killed is replaced (only the holder of the folder's
// lock makes one).
class NasluchPrzywolania {
 public:
  explicit NasluchPrzywolania(const std::filesystem::path& folderDanych);
  NasluchPrzywolania(const NasluchPrzywolania&) = delete;
  NasluchPrzywolania& operator=(const NasluchPrzywolania&) = delete;

  bool Slucha() const { return serwer_.isListening(); }
  // Runs on every call, in the event loop.
  std::function<void()> przywolano;

 private:
  QLocalServer serwer_;
};

// The second copy's end: true when the running copy answered the call
// (its window brought up) within limitMs for the connection and as much for
// the answer.
bool PrzywolajUruchomiona(const std::filesystem::path& folderDanych, int limitMs = 2000);

// Brings the game to the front, as far as the window manager lets it: the
// main window out of its minimised state, then the modal window open over
// it (a dialog, a box), or the main window itself, raised and activated.
// Nothing while neither is shown.
void NaWierzch(QWidget& glowna);

}  // namespace tarsel
