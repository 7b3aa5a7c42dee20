// SPDX-License-Identifier: MIT
// Reading and writing field book files and their exports on disk, with messages for people.
#pragma once

#include <QString>
#include <functional>

#include "book.h"
#include "reduction.h"

class QPagedPaintDevice;

namespace azimira::fieldbook {

struct OpenedBook {
  FieldBook book;
  QString error;  // empty when the book was read
};

// Reads a .azfb.json file. A damaged, foreign or newer file gives a message and no book.
OpenedBook OpenBookFile(const QString& path);

// Writes the whole text to a temporary file beside `path` and renames it over the old file,
// so that a failure leaves the old file as it was. Returns an empty text or the message.
QString SaveTextFile(const QString& path, const QByteArray& contents);
QString SaveBookFile(const QString& path, const FieldBook& book);

// An export's output: standard output for the name "-" (as on the command line), otherwise
// the file, as SaveTextFile. Returns an empty text or the message.
inline const QString kStandardOutputName = QStringLiteral("-");
QString WriteExport(const QString& path, const QByteArray& contents);
QString ExportBookCsv(const QString& path, const FieldBook& book, const Reduction& reduction);

// A document of A4 pages (12 mm margins, 600 dpi) written as a PDF export, as WriteExport.
// `paint` draws the pages on the writer and says whether it could; when it could not,
// `failure` is the message and nothing is written.
QString WriteA4Pdf(const QString& path, const QString& title,
                   const std::function<bool(QPagedPaintDevice&)>& paint, const QString& failure);

}  // namespace azimira::fieldbook
