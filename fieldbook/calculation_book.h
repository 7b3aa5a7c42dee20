// SPDX-License-Identifier: MIT
// The calculation book (真北測定計算簿): the station, the pointings, the results with their
// spread and verdict, the card, and the ephemeris, models and program version, on A4 pages
// (one page for up to 20 pointings), painted the same on a PDF and on a printer.
#pragma once

#include <QString>

#include "book.h"
#include "reduction.h"

class QPagedPaintDevice;

namespace azimira::fieldbook {

inline constexpr int kPointingsPerPage = 20;

// Paints the book onto a paged device whose page is already set (A4, margins). Returns false
// when the device cannot be painted on.
bool PaintCalculationBook(QPagedPaintDevice& device, const FieldBook& book,
                          const Reduction& reduction);

// Writes the calculation book as a PDF, replacing `path` only once it is complete ("-" is
// standard output). Returns an empty text or the message.
QString WriteCalculationBookPdf(const QString& path, const FieldBook& book,
                                const Reduction& reduction);

}  // namespace azimira::fieldbook
