#include "window_services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>
#include <QWidget>

#ifdef _WIN32
#include "platform/shell_open.h"
#endif

namespace azimira {

void DesktopServices::ShowError(QWidget* owner, const QString& title, const QString& message) {
  MakeErrorBox(owner, title, message)->exec();
}

void DesktopServices::OpenLocalFile(QWidget* owner, const QString& absolutePath) {
#ifdef _WIN32
  ShellOpenFile(owner ? reinterpret_cast<void*>(owner->winId()) : nullptr,
                absolutePath.toStdWString());
#else
  static_cast<void>(owner);
  // The answer is not examined: with no viewer registered there is nothing more to do.
  static_cast<void>(QDesktopServices::openUrl(QUrl::fromLocalFile(absolutePath)));
#endif
}

std::optional<OsVersion> DesktopServices::WindowsVersion() {
  return QueryWindowsVersion();
}

QString DesktopServices::ProgramDirectory() {
  return QCoreApplication::applicationDirPath();
}

std::unique_ptr<QMessageBox> MakeErrorBox(QWidget* owner, const QString& title,
                                          const QString& message) {
  auto box = std::make_unique<QMessageBox>(owner);
  box->setIcon(QMessageBox::Critical);
  box->setWindowTitle(title);
  box->setTextFormat(Qt::PlainText);
  box->setText(message);
  box->setStandardButtons(QMessageBox::Ok);
  box->setDefaultButton(QMessageBox::Ok);
  return box;
}

QString ErrorBoxTitle(const QString& executablePath) {
  QString name = QFileInfo(executablePath).fileName();
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  if (dot >= 0) name.truncate(dot);
  if (name.isEmpty()) return name;
  return name.left(1) + name.mid(1).toLower();
}

QString ErrorBoxMessage(const QString& message) {
  if (message.isEmpty()) return message;
  char32_t last = message.back().unicode();
  if (message.size() >= 2 && message.back().isLowSurrogate() &&
      message.at(message.size() - 2).isHighSurrogate()) {
    last = QChar::surrogateToUcs4(message.at(message.size() - 2), message.back());
  }
  return last > U'.' ? message + QLatin1Char('.') : message;
}

}  // namespace azimira
