/*
 * Each call builds a fresh box on the stack, runs it modally over the current parent and frees it
 * on return; a question is answered yes only for OdpowiedzTak.
 */
#include "dialogs/rozmowa_okien.h"

#include "dialogs/komunikat.h"
#include "dialogs/pytanie.h"

namespace tarsel {

RozmowaOkien::RozmowaOkien(QString obrazy, QWidget* rodzic) : obrazy_(std::move(obrazy)), rodzic_(rodzic) {}

void RozmowaOkien::PokazKomunikat(const std::string& tekst, int znak) {
  TKomunikat okno(obrazy_, rodzic_);
  okno.Ustaw(tekst, znak);
  okno.exec();
}

bool RozmowaOkien::Pytanie(const std::string& tekst) {
  TPytanieTakAnuluj okno(obrazy_, rodzic_);
  okno.Ustaw(tekst);
  okno.exec();
  return okno.OdpowiedzPytania() == OdpowiedzTak;
}

}  // namespace tarsel
