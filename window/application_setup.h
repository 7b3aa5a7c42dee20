// SPDX-License-Identifier: MIT
// What the program sets up on its application object before the main window is created.
#pragma once

namespace azimira {

// Names the application and its desktop entry, installs Qt's Japanese texts for the standard
// dialogs and the pickers (qtbase_ja, when installed) and sets the bare compass card as the window
// icon. Call once, after the QApplication exists.
void SetUpApplication();

}  // namespace azimira
