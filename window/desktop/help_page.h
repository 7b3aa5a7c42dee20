// SPDX-License-Identifier: MIT
// The help page both programs show, help/help.htm: where it is found and how it is opened.
#pragma once

#include <QString>

class QWidget;

namespace azimira {

class WindowServices;

// The help page's absolute path: help/help.htm in the working directory, beside the program
// or where an installation puts it (<prefix>/share/azimira, the program being in
// <prefix>/bin), the first of them that is a file. Empty when none is.
//   programDirectory  the folder of the running executable
QString FindHelpPage(const QString& programDirectory);

// Finds the help page and opens it at the anchor (empty: at its top) in the desktop's viewer
// or, when the desktop cannot show it, in the program's own viewer. Returns false, having
// opened nothing, when there is no page.
bool OpenHelpPage(WindowServices& services, QWidget* owner, const QString& anchor = QString());

}  // namespace azimira
