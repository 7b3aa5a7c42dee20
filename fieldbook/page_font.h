// SPDX-License-Identifier: MIT
// The face of the printed pages (the calculation book and the observation plan): a Japanese
// gothic with Latin letters and signs, the first one installed, on Linux and on Windows.
#pragma once

#include <QFont>
#include <QStringList>

namespace azimira::fieldbook {

// The page face at `points` points, bold when asked.
inline QFont PageFont(double points, bool bold = false) {
  QFont font;
  font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                    QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Yu Gothic"),
                    QStringLiteral("MS Gothic"), QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace azimira::fieldbook
