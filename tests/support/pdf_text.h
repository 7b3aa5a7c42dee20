// SPDX-License-Identifier: MIT
// The text of a PDF page by page, as poppler's pdftotext reads it (-layout), for the tests
// that check what a printed page holds. pdftotext is the build machine's: Windows builds run
// their tests under Wine, where it cannot be started, so such a test begins with
// SKIP_WITHOUT_PDFTOTEXT().
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#ifdef _WIN32
#define SKIP_WITHOUT_PDFTOTEXT() \
  GTEST_SKIP() << "pdftotext belongs to the build machine, not to Windows"
#else
#define SKIP_WITHOUT_PDFTOTEXT() static_cast<void>(0)
#endif

namespace azimira::testing {

// Empty when pdftotext does not finish within a minute.
inline QString PdfText(const QString& path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), path, QStringLiteral("-")});
  if (!process.waitForFinished(60000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace azimira::testing
