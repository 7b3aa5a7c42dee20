// SPDX-License-Identifier: MIT
#include "recovery_copy.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include "book_texts.h"

namespace azimira::fieldbook {

namespace {

// More running programs than this share no recovery folder.
constexpr int kSlots = 64;

}  // namespace

RecoveryCopy::RecoveryCopy(const QString& folder) : folder_(folder) {}

RecoveryCopy::~RecoveryCopy() = default;

QString RecoveryCopy::slotFile(int slot, const char* extension) const {
  return QDir(folder_).filePath(
      QStringLiteral("recovery-%1.%2").arg(slot).arg(QLatin1String(extension)));
}

QString RecoveryCopy::file() const {
  return slot_ < 0 ? QString() : slotFile(slot_, "azfb.json");
}

bool RecoveryCopy::claim(int slot) {
  if (!QDir().mkpath(folder_)) return false;
  auto lock = std::make_unique<QLockFile>(slotFile(slot, "lock"));
  // A lock is another program's for as long as that program runs, however old it is.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return false;
  lock_ = std::move(lock);
  slot_ = slot;
  return true;
}

std::optional<RecoveryCopy::Left> RecoveryCopy::takeLeftCopy() {
  static const QRegularExpression name(QStringLiteral("^recovery-(\\d+)\\.azfb\\.json$"));
  const QStringList files =
      QDir(folder_).entryList({QStringLiteral("recovery-*.azfb.json")}, QDir::Files, QDir::Name);
  for (const QString& entry : files) {
    const QRegularExpressionMatch match = name.match(entry);
    if (!match.hasMatch()) continue;
    const int slot = match.captured(1).toInt();
    if (slot == slot_ || slot >= kSlots) continue;
    const int ownSlot = slot_;
    std::unique_ptr<QLockFile> ownLock = std::move(lock_);
    if (!claim(slot)) {
      lock_ = std::move(ownLock);
      slot_ = ownSlot;
      continue;  // a running program's copy
    }
    QFile copy(slotFile(slot, "azfb.json"));
    const bool opened = copy.open(QIODevice::ReadOnly);
    const RecoveryResult read = ReadRecoveryJson(opened ? copy.readAll().toStdString() : "");
    copy.close();
    if (!read.load.ok()) {
      QFile::remove(copy.fileName());
      continue;  // the slot is this program's now; look on for another
    }
    return Left{read.load.book, QString::fromStdString(read.path),
                QString::fromStdString(read.time)};
  }
  return std::nullopt;
}

QString RecoveryCopy::write(const FieldBook& book, const QString& bookPath) {
  if (slot_ < 0) {
    for (int slot = 0; slot < kSlots && slot_ < 0; ++slot) claim(slot);
    if (slot_ < 0) return QStringLiteral("no free recovery slot in %1").arg(folder_);
  }
  const QString time = QDateTime::currentDateTime().toString(Qt::ISODate);
  const QByteArray text = QByteArray::fromStdString(
      WriteRecoveryJson(book, bookPath.toStdString(), time.toStdString()));
  QSaveFile out(file());
  if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
    return WriteProblemText(file(), out);
  }
  return {};
}

void RecoveryCopy::remove() {
  if (slot_ >= 0) QFile::remove(file());
}

}  // namespace azimira::fieldbook
