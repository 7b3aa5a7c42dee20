// SPDX-License-Identifier: MIT
// The faces the windows are drawn in on Windows, shared by the main window and the field
// book's window.
#pragma once

#include <QStringList>

class QApplication;

namespace azimira {

// The system's Japanese interface faces, the first one installed being used: Yu Gothic UI
// (Windows 10 and later), Meiryo UI (Vista to 8.1), MS UI Gothic (XP), and IPAGothic where
// none is (Wine, from the host's fonts).
QStringList WindowsJapaneseFaces();

// On Windows, makes the application's font those faces at the size the system gives it, so
// that kana, kanji, Latin letters and signs such as the degree are drawn in one face. Does
// nothing elsewhere, where the desktop's font already covers Japanese.
void UseInterfaceFont(QApplication& application);

}  // namespace azimira
