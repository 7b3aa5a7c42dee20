// SPDX-License-Identifier: MIT
// Start-up of the window for the benchmarks: the same start as the shipped azimira (the
// application, Qt's Japanese texts, the icon, the real main window Form1 with its reset),
// then, once the window has been painted for the first time, prints
//   first-paint <CLOCK_MONOTONIC nanoseconds>
// and quits. azimira-measure runs it in fresh processes and takes the time from fork to that
// line and the peak resident memory. Run it with QT_QPA_PLATFORM=offscreen.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <ctime>

#include "application_setup.h"
#include "main_window.h"

namespace {

// Waits for the window's first paint event; once the event loop has finished that paint pass
// (the children are painted in the same pass), marks the moment and quits.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [] {
        timespec ts;
        clock_gettime(CLOCK_MONOTONIC, &ts);
        std::printf("first-paint %lld\n",
                    static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
        std::fflush(stdout);
        QApplication::quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  azimira::SetUpApplication();

  azimira::TForm1 form;
  FirstPaint firstPaint;
  form.installEventFilter(&firstPaint);
  form.show();
  // Never hang a benchmark run: give up after ten seconds without a paint.
  QTimer::singleShot(10000, [] {
    std::fprintf(stderr, "window start-up: no paint within 10 s\n");
    QApplication::exit(1);
  });
  return application.exec();
}
