// Painting a report's page with QPainter on any device, at the device's
// resolution: millimetres become device pixels, and frame widths and
// character heights (pixels at 96 dpi) are scaled by resolution / 96, so the
// sheet keeps its proportions on a 300 or 600 dpi printer and in a PDF.
// Text is measured and drawn in Liberation Sans where a template names Arial.
#pragma once

#include <QFont>
#include <QPageLayout>
#include <QString>

#include "printing/raport.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace tarsel {

// The family painted for a template's family.
QString ZamiennikCzcionki(const QString& rodzina);
// The memo's font on a device of that vertical resolution.
QFont CzcionkaMemo(const Memo& m, double dpi);

// The template's paper, portrait or landscape by its sides, no margins.
QPageLayout UkladPapieru(const Strona& s);

// Paints the page on p; (0, 0) is the paper's top-left corner. Memos not
// printable are skipped; each memo is filled, framed, then lettered.
void RysujStrone(const Raport& r, QPainter& p);

// Paints the page on a device already set to the paper, with the origin at
// the paper's corner (a printer in full-page mode). False when the device
// cannot be painted on or its output fails.
bool MalujStrone(const Raport& r, QPaintDevice& urzadzenie);

// Sets the device to the template's paper, then MalujStrone.
bool DrukujRaport(const Raport& r, QPagedPaintDevice& urzadzenie);

}  // namespace tarsel
