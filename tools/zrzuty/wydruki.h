// The printed sheets as PDF files: the filled sheet of a board with entries
// of each kind n as wydruk-<n>.pdf, and the clean one of kind 1 as
// wydruk-1-czysta.pdf.
#pragma once

#include <filesystem>

#include "ui/lista_obrazow.h"

namespace tarsel::zrzuty {

void Wydruki(const std::filesystem::path& gra, const ZestawObrazow& obrazy, const std::filesystem::path& wyjscie);

}  // namespace tarsel::zrzuty
