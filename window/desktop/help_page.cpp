// SPDX-License-Identifier: MIT
#include "help_page.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "window_services.h"

namespace azimira {

QString FindHelpPage(const QString& programDirectory) {
  const QString name = QStringLiteral("help/help.htm");
  const QDir program(programDirectory);
  const QString candidates[] = {
      QDir::current().absoluteFilePath(name),
      program.absoluteFilePath(name),
      program.absoluteFilePath(QStringLiteral("../share/azimira/") + name),
  };
  for (const QString& candidate : candidates) {
    const QString page = QDir::cleanPath(candidate);
    if (QFileInfo(page).isFile()) return page;
  }
  return QString();
}

bool OpenHelpPage(WindowServices& services, QWidget* owner, const QString& anchor) {
  const QString path = FindHelpPage(services.ProgramDirectory());
  if (path.isEmpty()) return false;
  QUrl page = QUrl::fromLocalFile(path);
  if (!anchor.isEmpty()) page.setFragment(anchor);
  if (!services.OpenLocalPage(owner, page)) services.ShowPageViewer(owner, page);
  return true;
}

}  // namespace azimira
