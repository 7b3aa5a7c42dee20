// SPDX-License-Identifier: MIT
// The recovery copy of the open book: written within seconds of a change, so that a program
// that is killed, or a machine that stops, loses at most those seconds. Each running program
// holds a copy of its own in the folder (recovery-N.azfb.json beside its lock
// recovery-N.lock); a copy whose lock no running program holds was left by one that ended
// without removing it, and is offered at the next start.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>

#include "book_file.h"

namespace azimira::fieldbook {

class RecoveryCopy {
 public:
  explicit RecoveryCopy(const QString& folder);
  ~RecoveryCopy();
  RecoveryCopy(const RecoveryCopy&) = delete;
  RecoveryCopy& operator=(const RecoveryCopy&) = delete;

  // A copy left behind by a program no longer running, read; it becomes this program's own
  // copy. A left copy that cannot be read is removed. Nothing when none is left.
  struct Left {
    FieldBook book;
    QString path;  // the book's file, empty for a book never saved
    QString time;  // when it was written, as written
  };
  std::optional<Left> takeLeftCopy();

  // Writes the copy through QSaveFile. Returns an empty text or the message.
  QString write(const FieldBook& book, const QString& bookPath);
  // Removes this program's copy; its lock stays held.
  void remove();
  // The file of this program's copy, empty before the first write or take.
  QString file() const;

 private:
  bool claim(int slot);
  QString slotFile(int slot, const char* extension) const;

  QString folder_;
  int slot_ = -1;
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace azimira::fieldbook
