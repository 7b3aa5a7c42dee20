// SPDX-License-Identifier: MIT
#include "interface_font.h"

#include <QApplication>
#include <QFont>

namespace azimira {

QStringList WindowsJapaneseFaces() {
  return {QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
          QStringLiteral("MS UI Gothic"), QStringLiteral("IPAGothic")};
}

void UseInterfaceFont(QApplication& application) {
#ifdef Q_OS_WIN
  QFont font = QApplication::font();
  font.setFamilies(WindowsJapaneseFaces());
  application.setFont(font);
#else
  static_cast<void>(application);
#endif
}

}  // namespace azimira
