// SPDX-License-Identifier: MIT
// How long an edit and its undo take to show in the field book's window with a book of 1,000
// pointings: the cell typed through the model, the book reduced again, the table, the results
// and the card brought up to date and the window painted, offscreen. The target is 50 ms for
// each.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QStandardPaths>
#include <QTableView>
#include <QUndoStack>

#include "fieldbook_window.h"
#include "thousand_pointings.h"

namespace {

using namespace azimira::fieldbook;

// The window shows what changed: the posted events delivered, then a paint of all of it.
void Show(FieldBookWindow& window) {
  QApplication::processEvents();
  window.repaint();
}

void Edit(benchmark::State& state, EphemerisChoice choice) {
  FieldBookWindow window;
  window.resize(1340, 700);
  window.show();
  window.model()->resetBook(ThousandPointings(choice, false));
  window.table()->scrollTo(window.model()->index(500, BookModel::kSunColumn));
  Show(window);
  const QModelIndex cell = window.model()->index(500, BookModel::kSunColumn);
  const QString texts[] = {QStringLiteral("102 30 00"), QStringLiteral("102 30 05")};
  int k = 0;
  for (auto _ : state) {
    window.model()->setData(cell, texts[k++ % 2], Qt::EditRole);
    Show(window);
  }
  window.model()->undoStack()->setClean();
}

void Undo(benchmark::State& state, EphemerisChoice choice) {
  FieldBookWindow window;
  window.resize(1340, 700);
  window.show();
  window.model()->resetBook(ThousandPointings(choice, false));
  QAction* undo = window.action("editUndo");
  for (auto _ : state) {
    state.PauseTiming();
    // Each undo takes back a pointing added in the middle of the book.
    window.table()->setCurrentIndex(window.model()->index(500, 0));
    window.addPointing();
    Show(window);
    state.ResumeTiming();
    undo->trigger();
    Show(window);
  }
  window.model()->undoStack()->setClean();
}

void BM_FieldBookEdit1000Precise(benchmark::State& state) {
  Edit(state, EphemerisChoice::Precise);
}
void BM_FieldBookUndo1000Precise(benchmark::State& state) {
  Undo(state, EphemerisChoice::Precise);
}
void BM_FieldBookEdit1000BuiltIn(benchmark::State& state) {
  Edit(state, EphemerisChoice::BuiltIn);
}
BENCHMARK(BM_FieldBookEdit1000Precise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldBookUndo1000Precise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldBookEdit1000BuiltIn)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // Settings and recovery copies apart from the user's.
  QStandardPaths::setTestModeEnabled(true);
  QCoreApplication::setOrganizationName(QStringLiteral("AzimiraBench"));
  QCoreApplication::setApplicationName(QStringLiteral("fieldbook-edit-bench"));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
