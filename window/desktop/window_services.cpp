// SPDX-License-Identifier: MIT
#include "window_services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#ifdef _WIN32
#include "shell_open.h"
#endif

namespace azimira {

void DesktopServices::ShowError(QWidget* owner, const QString& title, const QString& message) {
  MakeErrorBox(owner, title, message)->exec();
}

namespace {

#ifndef _WIN32
// Whether the desktop has a program for HTML pages: xdg-open must be there and either a
// default for text/html or a BROWSER must be set. (xdg-open itself starts in any case and
// fails only later, so its start tells nothing.)
bool DesktopHasPageViewer() {
  if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) return false;
  if (!qEnvironmentVariableIsEmpty("BROWSER")) return true;
  QProcess query;
  query.start(QStringLiteral("xdg-mime"),
              {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")});
  if (!query.waitForFinished(3000)) {
    query.kill();
    query.waitForFinished(1000);
    return true;  // no answer in time: leave it to the desktop
  }
  return !query.readAllStandardOutput().trimmed().isEmpty();
}
#endif

}  // namespace

bool DesktopServices::OpenLocalPage(QWidget* owner, const QUrl& page) {
#ifdef _WIN32
  // The shell opens a file by its path, which has no place for an anchor.
  return ShellOpenFile(owner ? reinterpret_cast<void*>(owner->winId()) : nullptr,
                       page.toLocalFile().toStdWString());
#else
  static_cast<void>(owner);
  if (!DesktopHasPageViewer()) return false;
  return QDesktopServices::openUrl(page);
#endif
}

void DesktopServices::ShowPageViewer(QWidget* owner, const QUrl& page) {
  // One viewer at a time: a second request brings it to the front at the page's start, or
  // at the anchor asked for.
  static QPointer<QTextBrowser> viewer;
  const QString path = page.toLocalFile();
  if (!viewer || viewer->parentWidget() != owner) {
    if (viewer) viewer->close();
    viewer = MakePageViewer(owner, path);
  } else {
    viewer->setSource(QUrl::fromLocalFile(path));
  }
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
  if (page.hasFragment()) viewer->scrollToAnchor(page.fragment());
}

namespace {

// The page viewer. A Qt without its SVG reader (the Windows build's) cannot draw the page's
// SVG pictures; there, and for a picture whose SVG file is missing, it shows the PNG copy of
// the same name beside it, when there is one.
class PageViewer : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  QVariant loadResource(int type, const QUrl& name) override {
    const QString path = name.path();
    if (type == QTextDocument::ImageResource &&
        path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
      static const bool svgReadable = QImageReader::supportedImageFormats().contains("svg");
      const QVariant svg = svgReadable ? QTextBrowser::loadResource(type, name) : QVariant();
      if (svg.isValid()) return svg;
      QUrl copy = name;
      copy.setPath(path.chopped(4) + QStringLiteral(".png"));
      const QVariant png = QTextBrowser::loadResource(type, copy);
      if (png.isValid()) return png;
    }
    return QTextBrowser::loadResource(type, name);
  }
};

}  // namespace

QTextBrowser* MakePageViewer(QWidget* owner, const QString& absolutePath) {
  auto* viewer = new PageViewer(owner);
  viewer->setWindowFlag(Qt::Window);
  viewer->setAttribute(Qt::WA_DeleteOnClose);
  viewer->setOpenLinks(true);
  viewer->setOpenExternalLinks(false);
  // Relative pictures and the style sheet are found beside the page.
  viewer->setSearchPaths({QFileInfo(absolutePath).absolutePath()});
  viewer->setSource(QUrl::fromLocalFile(absolutePath), QTextDocument::HtmlResource);
  const QString title = viewer->documentTitle();
  viewer->setWindowTitle(title.isEmpty() ? QFileInfo(absolutePath).fileName() : title);
  viewer->resize(760, 620);
  return viewer;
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
