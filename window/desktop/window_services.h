// SPDX-License-Identifier: MIT
// What the programs' windows ask of the desktop: the modal error box, opening a local page
// with the default viewer (or, when the desktop cannot, the program's own page viewer), the
// operating-system version and the program's folder. Behind an interface so that the
// windows can be driven in tests without modal dialogs or a browser; the field book's
// window adds its own dialogs to it (FieldBookServices).
#pragma once

#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

#include "os_version.h"

class QMessageBox;
class QTextBrowser;
class QWidget;

namespace azimira {

class WindowServices {
 public:
  virtual ~WindowServices() = default;
  // Shows a failure to the user and returns once it has been acknowledged.
  virtual void ShowError(QWidget* owner, const QString& title, const QString& message) = 0;
  // Asks the desktop to open an existing local page (a file URL of an absolute path, with an
  // anchor or none) in its default viewer. Returns false when the desktop could not (no
  // viewer, or the request was refused). The Windows shell opens the file at its top.
  virtual bool OpenLocalPage(QWidget* owner, const QUrl& page) = 0;
  // Shows a local HTML page (a file URL as above) in the program's own viewer window, at
  // its anchor, without waiting for it to be closed.
  virtual void ShowPageViewer(QWidget* owner, const QUrl& page) = 0;
  virtual std::optional<OsVersion> WindowsVersion() = 0;
  // The folder holding the running executable.
  virtual QString ProgramDirectory() = 0;
};

// The real desktop: QMessageBox, QDesktopServices (the shell on Windows), GetVersionExW.
class DesktopServices : public WindowServices {
 public:
  void ShowError(QWidget* owner, const QString& title, const QString& message) override;
  bool OpenLocalPage(QWidget* owner, const QUrl& page) override;
  void ShowPageViewer(QWidget* owner, const QUrl& page) override;
  std::optional<OsVersion> WindowsVersion() override;
  QString ProgramDirectory() override;
};

// The program's page viewer, built but not yet shown: a window of its own (owned by the
// owner, deleted when closed) showing the page with its pictures and style sheet, its links
// within the page followed, titled with the page's title.
QTextBrowser* MakePageViewer(QWidget* owner, const QString& absolutePath);

// The error box the desktop shows, built but not yet shown: error icon, one OK button, the
// title, and the message as plain text (markup in a message is shown as typed).
std::unique_ptr<QMessageBox> MakeErrorBox(QWidget* owner, const QString& title,
                                          const QString& message);

// The error box's title from the executable's path: its file name up to the first ".", the
// first character as it stands and every one after it in lower case ("AZIMIRA.EXE" gives
// "Azimira", "azimira" gives "azimira").
QString ErrorBoxTitle(const QString& executablePath);

// The message as the error box shows it: a "." is appended when the code point of the last
// character is greater than that of ".".
QString ErrorBoxMessage(const QString& message);

}  // namespace azimira
