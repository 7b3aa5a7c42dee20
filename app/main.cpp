// SPDX-License-Identifier: MIT
// Program start: the application, Qt's Japanese texts for the standard dialogs and pickers,
// the main window Form1 (whose creation runs the reset), and the event loop.
#include <QApplication>

#include "application_setup.h"
#include "main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  azimira::SetUpApplication();

  azimira::TForm1 form;
  form.show();
  return application.exec();
}
