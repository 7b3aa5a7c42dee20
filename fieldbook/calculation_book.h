// SPDX-License-Identifier: MIT
// The calculation book (真北測定計算簿): the work and the station, the signatures of observer,
// calculator and checker, the pointings as typed with what was computed for each, the
// results with their spreads, checks and verdict, the card, the face pairs, and the
// ephemeris and models, on A4 pages painted the same on a PDF and on a printer. Any length
// continues on new pages, nothing cut; every page has a footer with the program, the page
// number of all pages and the time of printing.
#pragma once

#include <QString>

#include "book.h"
#include "reduction.h"

class QPagedPaintDevice;

namespace azimira::fieldbook {

// Paints the book onto a paged device whose page is already set (A4, margins). Returns false
// when the device cannot be painted on.
bool PaintCalculationBook(QPagedPaintDevice& device, const FieldBook& book,
                          const Reduction& reduction);

// Writes the calculation book as a PDF, replacing `path` only once it is complete ("-" is
// standard output). Returns an empty text or the message.
QString WriteCalculationBookPdf(const QString& path, const FieldBook& book,
                                const Reduction& reduction);

}  // namespace azimira::fieldbook
