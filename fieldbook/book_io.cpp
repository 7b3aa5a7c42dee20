// SPDX-License-Identifier: MIT
#include "book_io.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "azimira_version.h"
#include "book_csv.h"
#include "book_file.h"
#include "book_texts.h"

namespace azimira::fieldbook {

namespace {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(BookFile)
};

}  // namespace

OpenedBook OpenBookFile(const QString& path) {
  OpenedBook opened;
  const QString shown = QDir::toNativeSeparators(path);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    opened.error = Text::tr("Cannot open %1: %2.").arg(shown, ReadProblemText(path, file));
    return opened;
  }
  // A field book is small; anything this large is not one.
  if (file.size() > 64 * 1024 * 1024) {
    opened.error = Text::tr("%1 is not a field book: the file is too large.").arg(shown);
    return opened;
  }
  const QByteArray bytes = file.readAll();
  const LoadResult result = ReadBookJson(bytes.toStdString());
  const QString detail = LoadProblemText(result.error);
  switch (result.error.kind) {
    case LoadError::Kind::None:
      opened.book = result.book;
      break;
    case LoadError::Kind::NotJson:
      opened.error = Text::tr("%1 is damaged: %2.").arg(shown, detail);
      break;
    case LoadError::Kind::NotFieldBook:
      opened.error = Text::tr("%1 is not a field book of this program.").arg(shown);
      break;
    case LoadError::Kind::NewerVersion:
      opened.error = Text::tr(
                         "%1 was written by a newer version of the program (file format %2); "
                         "this version reads format %3. Use a newer program to open it.")
                         .arg(shown)
                         .arg(result.error.version)
                         .arg(kFileVersion);
      break;
    case LoadError::Kind::BadValue:
      opened.error = Text::tr("%1 is damaged: %2.").arg(shown, detail);
      break;
  }
  return opened;
}

QString SaveTextFile(const QString& path, const QByteArray& contents) {
  const QString shown = QDir::toNativeSeparators(path);
  const QFileInfo target(path);
  if (target.exists() && !target.isFile() && !target.isDir()) {
    // A device, a pipe or a socket is written into: a new file renamed over it would
    // replace it.
    QFile device(path);
    if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
      return Text::tr("Cannot write %1: %2.").arg(shown, WriteProblemText(path, device));
    }
    if (device.write(contents) != contents.size()) {
      return Text::tr("Cannot write %1: %2.").arg(shown, WriteProblemText(path, device));
    }
    return {};
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return Text::tr("Cannot write %1: %2.").arg(shown, WriteProblemText(path, file));
  }
  if (file.write(contents) != contents.size()) {
    const QString error = WriteProblemText(path, file);
    file.cancelWriting();
    return Text::tr("Cannot write %1: %2.").arg(shown, error);
  }
  if (!file.commit()) {
    return Text::tr("Cannot write %1: %2.").arg(shown, WriteProblemText(path, file));
  }
  return {};
}

QString SaveBookFile(const QString& path, const FieldBook& book) {
  return SaveTextFile(path, QByteArray::fromStdString(WriteBookJson(book)));
}

QString WriteExport(const QString& path, const QByteArray& contents) {
  if (path != kStandardOutputName) return SaveTextFile(path, contents);
#ifdef _WIN32
  // Bytes as they are: the text mode would turn every LF into CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::fflush(stdout);
  errno = 0;
  const bool written = std::fwrite(contents.constData(), 1, static_cast<size_t>(contents.size()),
                                   stdout) == static_cast<size_t>(contents.size()) &&
                       std::fflush(stdout) == 0;
  if (!written) {
    const int error = errno;
    QString reason = Text::tr("not all was written");
    if (error == EPIPE) reason = Text::tr("the program reading it has stopped");
    if (error == ENOSPC) reason = Text::tr("the disk is full");
    if (error == EBADF) reason = Text::tr("it is closed");
    return Text::tr("Cannot write to standard output: %1.").arg(reason);
  }
  return {};
}

QString ExportBookCsv(const QString& path, const FieldBook& book, const Reduction& reduction) {
  return WriteExport(path, QByteArray::fromStdString(WriteBookCsv(book, reduction)));
}

QString WriteA4Pdf(const QString& path, const QString& title,
                   const std::function<bool(QPagedPaintDevice&)>& paint, const QString& failure) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
    writer.setResolution(600);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("azimira-fieldbook ") + QString::fromLatin1(kProgramVersion));
    if (!paint(writer)) return failure;
  }
  return WriteExport(path, buffer.data());
}

}  // namespace azimira::fieldbook
