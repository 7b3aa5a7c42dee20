// SPDX-License-Identifier: MIT
#include "fieldbook_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

#include "azimira_version.h"
#include "book_card.h"
#include "book_file.h"
#include "book_io.h"
#include "calculation_book.h"
#include "help_page.h"
#include "plan_view.h"
#include "station_quantities.h"
#include "zone_numerals.h"

namespace azimira::fieldbook {

namespace {

QString Dms(double degrees, int decimals = 1) {
  return QString::fromStdString(FormatDms(degrees, decimals));
}

QString Number(double value) {
  return QString::fromStdString(FormatEntry(value));
}

// A station number, with full-width digits and signs as an input method types them.
std::optional<double> ReadNumber(const QString& text) {
  bool ok = false;
  const double value =
      QString::fromStdString(NarrowEntry(text.toStdString())).trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Where an export of the book at `path` is suggested: beside it, under its name.
QString ExportSuggestion(const QString& path, const QString& extension) {
  if (path.isEmpty()) return FieldBookWindow::tr("fieldbook") + extension;
  const QFileInfo info(path);
  QString name = info.fileName();
  for (const QString& suffix : {QStringLiteral(".azfb.json"), QStringLiteral(".json")}) {
    if (name.endsWith(suffix, Qt::CaseInsensitive) && name.size() > suffix.size()) {
      name.chop(suffix.size());
      break;
    }
  }
  return info.dir().filePath(name + extension);
}

const char kFileFilter[] =
    QT_TRANSLATE_NOOP("azimira::fieldbook::FieldBookWindow", "Field books (*.azfb.json)");

}  // namespace

// --- Desktop services ---------------------------------------------------------------------

FieldBookServices::UnsavedAnswer DesktopFieldBookServices::AskUnsaved(QWidget* owner,
                                                                      const QString& bookName) {
  const auto answer = QMessageBox::question(
      owner, QStringLiteral("azimira-fieldbook"),
      FieldBookWindow::tr("The field book %1 has changes that are not saved. Save them?")
          .arg(bookName),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Save) return UnsavedAnswer::Save;
  if (answer == QMessageBox::Discard) return UnsavedAnswer::Discard;
  return UnsavedAnswer::Cancel;
}

QString DesktopFieldBookServices::AskOpenPath(QWidget* owner) {
  return QFileDialog::getOpenFileName(owner, FieldBookWindow::tr("Open field book"), QString(),
                                      FieldBookWindow::tr(kFileFilter));
}

QString DesktopFieldBookServices::AskEarthOrientationPath(QWidget* owner) {
  return QFileDialog::getOpenFileName(
      owner, FieldBookWindow::tr("Earth orientation table"), QString(),
      FieldBookWindow::tr(
          "IERS tables (finals2000A.all finals.all finals2000A.data);;All files (*)"));
}

QString DesktopFieldBookServices::AskSavePath(QWidget* owner, const QString& suggested,
                                              const QString& filter) {
  return QFileDialog::getSaveFileName(owner, QString(), suggested, filter);
}

std::optional<QString> DesktopFieldBookServices::AskReason(QWidget* owner, const QString& current) {
  bool ok = false;
  const QString reason =
      QInputDialog::getText(owner, FieldBookWindow::tr("Exclude pointing"),
                            FieldBookWindow::tr("Reason:"), QLineEdit::Normal, current, &ok);
  if (!ok) return std::nullopt;
  return reason;
}

bool DesktopFieldBookServices::SetUpPrinter(QWidget* owner, QPrinter& printer) {
  QPrintDialog dialog(&printer, owner);
  return dialog.exec() == QDialog::Accepted;
}

void DesktopFieldBookServices::ShowAbout(QWidget* owner, const QString& text) {
  QMessageBox::about(owner, QStringLiteral("azimira-fieldbook"), text);
}

// --- The window ---------------------------------------------------------------------------

FieldBookWindow::FieldBookWindow(std::unique_ptr<FieldBookServices> services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)) {
  if (!services_) services_ = std::make_unique<DesktopFieldBookServices>();
  setObjectName(QStringLiteral("FieldBookWindow"));
  model_ = new BookModel(this);

  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("pointings"));
  table_->setModel(model_);
  table_->setSelectionBehavior(QAbstractItemView::SelectItems);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  setCentralWidget(table_);

  auto* stationDock = new QDockWidget(tr("Station"), this);
  stationDock->setObjectName(QStringLiteral("stationDock"));
  stationDock->setWidget(buildStationPanel());
  stationDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetClosable);
  addDockWidget(Qt::LeftDockWidgetArea, stationDock);
  auto* resultsDock = new QDockWidget(tr("Results"), this);
  resultsDock->setObjectName(QStringLiteral("resultsDock"));
  resultsDock->setWidget(buildResultsPanel());
  resultsDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetClosable);
  addDockWidget(Qt::RightDockWidgetArea, resultsDock);

  buildMenus();
  QMenu* view = menuBar()->findChild<QMenu*>(QStringLiteral("viewMenu"));
  QAction* stationAction = stationDock->toggleViewAction();
  stationAction->setObjectName(QStringLiteral("viewStation"));
  QAction* resultsAction = resultsDock->toggleViewAction();
  resultsAction->setObjectName(QStringLiteral("viewResults"));
  view->addAction(stationAction);
  view->addAction(resultsAction);

  connect(model_, &BookModel::recomputed, this, &FieldBookWindow::showResults);
  connect(model_, &BookModel::headerChanged, this, &FieldBookWindow::showHeader);
  connect(model_->undoStack(), &QUndoStack::cleanChanged, this, &FieldBookWindow::updateTitle);
  connect(model_, &BookModel::headerChanged, this, [this] { RememberStation(model_->header()); });
  // A cell's entry that cannot be read is said so: the cell shows its old value again.
  connect(model_, &BookModel::entryRefused, this, [this](int row, int column, const QString& text) {
    statusBar()->showMessage(
        tr("Pointing %1, %2: \"%3\" cannot be read; the pointing is unchanged.")
            .arg(row + 1)
            .arg(model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                 text.trimmed()),
        10000);
  });

  FieldBook book;
  const BookHeader last = LastStation();
  book.station = last.station;
  book.ephemeris = last.ephemeris;
  book.toleranceSeconds = last.toleranceSeconds;
  const QDate today = QDate::currentDate();
  book.date = {today.year(), today.month(), today.day()};
  model_->resetBook(book);
  updateTitle();
  resize(1280, 720);
}

FieldBookWindow::~FieldBookWindow() {
  // The model and its undo stack are destroyed after this window's own part: their last
  // signals (the stack's cleanChanged) must not reach it.
  disconnect(model_->undoStack(), nullptr, this, nullptr);
  disconnect(model_, nullptr, this, nullptr);
}

QAction* FieldBookWindow::action(const char* name) const {
  return findChild<QAction*>(QString::fromLatin1(name));
}

bool FieldBookWindow::isModified() const {
  return !model_->undoStack()->isClean();
}

void FieldBookWindow::buildMenus() {
  auto make = [this](QMenu* menu, const char* name, const QString& text,
                     QKeySequence key = QKeySequence()) {
    auto* a = new QAction(text, this);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) a->setShortcut(key);
    menu->addAction(a);
    return a;
  };
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("fileMenu"));
  connect(make(file, "fileNew", tr("&New"), QKeySequence::New), &QAction::triggered, this,
          [this] { newBook(); });
  connect(make(file, "fileOpen", tr("&Open..."), QKeySequence::Open), &QAction::triggered, this,
          [this] {
            if (!maybeSave()) return;
            const QString path = services_->AskOpenPath(this);
            if (path.isEmpty()) return;
            loadBook(path);
          });
  connect(make(file, "fileSave", tr("&Save"), QKeySequence::Save), &QAction::triggered, this,
          [this] { save(); });
  connect(make(file, "fileSaveAs", tr("Save &as..."), QKeySequence::SaveAs), &QAction::triggered,
          this, [this] {
            const QString path = services_->AskSavePath(
                this, path_.isEmpty() ? tr("fieldbook.azfb.json") : path_, tr(kFileFilter));
            if (!path.isEmpty()) saveAs(path);
          });
  file->addSeparator();
  connect(make(file, "fileExportCsv", tr("Export &CSV...")), &QAction::triggered, this, [this] {
    const QString path = services_->AskSavePath(
        this, ExportSuggestion(path_, QStringLiteral(".csv")), tr("CSV files (*.csv)"));
    if (!path.isEmpty()) exportCsv(path);
  });
  connect(make(file, "fileExportPdf", tr("Export calculation book as &PDF...")),
          &QAction::triggered, this, [this] {
            const QString path = services_->AskSavePath(
                this, ExportSuggestion(path_, QStringLiteral(".pdf")), tr("PDF files (*.pdf)"));
            if (!path.isEmpty()) exportPdf(path);
          });
  connect(make(file, "filePrint", tr("&Print calculation book..."), QKeySequence::Print),
          &QAction::triggered, this, [this] { print(); });
  connect(make(file, "fileExportPlanPdf", tr("Export observation p&lan as PDF...")),
          &QAction::triggered, this, [this] {
            const QString path =
                services_->AskSavePath(this, ExportSuggestion(path_, QStringLiteral("-plan.pdf")),
                                       tr("PDF files (*.pdf)"));
            if (!path.isEmpty()) exportPlanPdf(path);
          });
  connect(make(file, "filePrintPlan", tr("Print observation plan...")), &QAction::triggered, this,
          [this] { printPlan(); });
  file->addSeparator();
  connect(make(file, "fileEarthOrientation", tr("Earth &orientation table...")),
          &QAction::triggered, this, [this] {
            const QString path = services_->AskEarthOrientationPath(this);
            if (!path.isEmpty()) setEarthOrientationFile(path);
          });
  connect(make(file, "fileEarthOrientationDefault", tr("&Default Earth orientation table")),
          &QAction::triggered, this, [this] { setEarthOrientationFile(QString()); });
  file->addSeparator();
  connect(make(file, "fileQuit", tr("&Quit"), QKeySequence::Quit), &QAction::triggered, this,
          &QWidget::close);

  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  edit->setObjectName(QStringLiteral("editMenu"));
  QAction* undo = model_->undoStack()->createUndoAction(this, tr("&Undo"));
  undo->setObjectName(QStringLiteral("editUndo"));
  undo->setShortcut(QKeySequence::Undo);
  QAction* redo = model_->undoStack()->createRedoAction(this, tr("&Redo"));
  redo->setObjectName(QStringLiteral("editRedo"));
  redo->setShortcut(QKeySequence::Redo);
  edit->addAction(undo);
  edit->addAction(redo);
  edit->addSeparator();
  connect(make(edit, "editAdd", tr("&Add pointing"), QKeySequence(Qt::CTRL | Qt::Key_Return)),
          &QAction::triggered, this, &FieldBookWindow::addPointing);
  connect(make(edit, "editRemove", tr("&Remove pointing"), QKeySequence(Qt::CTRL | Qt::Key_Delete)),
          &QAction::triggered, this, &FieldBookWindow::removePointing);
  connect(make(edit, "editUp", tr("Move &up"), QKeySequence(Qt::ALT | Qt::Key_Up)),
          &QAction::triggered, this, &FieldBookWindow::moveUp);
  connect(make(edit, "editDown", tr("Move &down"), QKeySequence(Qt::ALT | Qt::Key_Down)),
          &QAction::triggered, this, &FieldBookWindow::moveDown);
  connect(
      make(edit, "editExclude", tr("&Exclude or accept..."), QKeySequence(Qt::CTRL | Qt::Key_E)),
      &QAction::triggered, this, &FieldBookWindow::toggleExcluded);

  QMenu* view = menuBar()->addMenu(tr("&View"));
  view->setObjectName(QStringLiteral("viewMenu"));
  connect(make(view, "viewPlan", tr("Observation &plan")), &QAction::triggered, this, [this] {
    planView()->show();
    planView()->raise();
  });

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  help->setObjectName(QStringLiteral("helpMenu"));
  connect(make(help, "helpContents", tr("&Help"), QKeySequence::HelpContents), &QAction::triggered,
          this, &FieldBookWindow::openHelp);
  connect(make(help, "helpAbout", tr("&About azimira-fieldbook")), &QAction::triggered, this,
          [this] {
            services_->ShowAbout(
                this, tr("azimira-fieldbook %1\nThe field book: sun observations reduced to the "
                         "true bearing of a reference point.")
                          .arg(QString::fromLatin1(kProgramVersion)));
          });
}

QWidget* FieldBookWindow::buildStationPanel() {
  auto* panel = new QWidget;
  auto* form = new QFormLayout(panel);
  auto edit = [&](const char* name, const QString& label) {
    auto* e = new QLineEdit(panel);
    e->setObjectName(QString::fromLatin1(name));
    form->addRow(label, e);
    connect(e, &QLineEdit::editingFinished, this, [this, e] { readStationField(e); });
    return e;
  };
  site_ = edit("site", tr("Site"));
  latitude_ = edit("latitude", tr("Latitude"));
  latitude_->setToolTip(tr("d m s or decimal degrees, north positive"));
  longitude_ = edit("longitude", tr("Longitude"));
  longitude_->setToolTip(tr("d m s or decimal degrees, east positive"));
  height_ = edit("height", tr("Height (m)"));
  zone_ = new QComboBox(panel);
  zone_->setObjectName(QStringLiteral("zone"));
  zone_->addItem(tr("none"));
  for (int z = 1; z <= 19; ++z)
    zone_->addItem(tr("zone %1").arg(QString::fromLatin1(ZoneNumeral(z))));
  form->addRow(tr("Plane zone"), zone_);
  connect(zone_, &QComboBox::activated, this, [this] { readStationField(zone_); });
  observer_ = edit("observer", tr("Observer"));
  instrument_ = edit("instrument", tr("Instrument"));
  reference_ = edit("reference", tr("Reference point"));
  temperature_ = edit("temperature", tr("Temperature (°C)"));
  pressure_ = edit("pressure", tr("Pressure (hPa)"));
  clockCorrection_ = edit("clockCorrection", tr("Clock correction (s)"));
  clockCorrection_->setToolTip(tr("True time = clock time + correction"));
  dut1_ = edit("dut1", tr("DUT1 (s)"));
  dut1_->setToolTip(tr("UT1 − UTC; empty: from the Earth orientation table"));
  utcOffset_ = edit("utcOffset", tr("UTC offset (h)"));
  date_ = new QDateEdit(panel);
  date_->setObjectName(QStringLiteral("date"));
  date_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  date_->setCalendarPopup(true);
  form->addRow(tr("Date"), date_);
  connect(date_, &QDateEdit::editingFinished, this, [this] { readStationField(date_); });
  ephemeris_ = new QComboBox(panel);
  ephemeris_->setObjectName(QStringLiteral("ephemeris"));
  ephemeris_->addItem(PreciseEphemeris() ? tr("Precise") : tr("Precise (not in this build)"));
  ephemeris_->addItem(tr("Built-in"));
  form->addRow(tr("Ephemeris"), ephemeris_);
  connect(ephemeris_, &QComboBox::activated, this, [this] { readStationField(ephemeris_); });
  tolerance_ = edit("tolerance", tr("Tolerance (″)"));
  auto* scroll = new QScrollArea;
  scroll->setWidget(panel);
  scroll->setWidgetResizable(true);
  scroll->setMinimumWidth(270);
  return scroll;
}

QWidget* FieldBookWindow::buildResultsPanel() {
  auto* panel = new QWidget;
  auto* layout = new QVBoxLayout(panel);
  results_ = new QLabel(panel);
  results_->setObjectName(QStringLiteral("results"));
  results_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  results_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  results_->setWordWrap(true);
  card_ = new BookCard(panel);
  card_->setObjectName(QStringLiteral("card"));
  layout->addWidget(results_);
  layout->addWidget(card_, 1);
  panel->setMinimumWidth(300);
  panel->setMaximumWidth(380);
  return panel;
}

void FieldBookWindow::showHeader() {
  showingHeader_ = true;
  const BookHeader h = model_->header();
  const Station& s = h.station;
  site_->setText(QString::fromStdString(s.siteName));
  latitude_->setText(Dms(s.latitude, 3));
  longitude_->setText(Dms(s.longitude, 3));
  height_->setText(Number(s.height));
  zone_->setCurrentIndex(s.zone);
  observer_->setText(QString::fromStdString(s.observer));
  instrument_->setText(QString::fromStdString(s.instrument));
  reference_->setText(QString::fromStdString(s.referenceName));
  temperature_->setText(Number(s.temperature));
  pressure_->setText(Number(s.pressure));
  clockCorrection_->setText(Number(s.clockCorrection));
  dut1_->setText(s.dut1 ? Number(*s.dut1) : QString());
  utcOffset_->setText(Number(s.utcOffsetHours));
  date_->setDate(QDate(h.date.year, h.date.month, h.date.day));
  ephemeris_->setCurrentIndex(h.ephemeris == EphemerisChoice::Precise ? 0 : 1);
  tolerance_->setText(Number(h.toleranceSeconds));
  // Long texts are shown from their beginning.
  for (QLineEdit* e : findChildren<QLineEdit*>()) {
    if (!e->hasFocus()) e->setCursorPosition(0);
    shownTexts_[e] = e->text();
  }
  shownDate_ = date_->date();
  showingHeader_ = false;
}

void FieldBookWindow::readStationField(QObject* sender) {
  if (showingHeader_) return;
  // Leaving a field as it was shown changes nothing: its text is a rounding of the value.
  if (auto* field = qobject_cast<QLineEdit*>(sender)) {
    const auto shown = shownTexts_.constFind(field);
    if (shown != shownTexts_.constEnd() && field->text() == *shown) return;
  }
  BookHeader h = model_->header();
  Station& s = h.station;
  auto text = [](QLineEdit* e) { return e->text().trimmed(); };
  bool ok = true;
  auto number = [&](QLineEdit* e, double& into, double low, double high) {
    const auto v = ReadNumber(e->text());
    if (!v || *v < low || *v > high) {
      ok = false;
      return;
    }
    into = *v;
  };
  // A station quantity, within the limits the file reader and the models hold it to.
  auto quantity = [&](QLineEdit* e, double& into, Quantity q) {
    number(e, into, LimitsOf(q).lowest, LimitsOf(q).highest);
  };
  if (sender == site_) s.siteName = text(site_).toStdString();
  if (sender == observer_) s.observer = text(observer_).toStdString();
  if (sender == instrument_) s.instrument = text(instrument_).toStdString();
  if (sender == reference_) s.referenceName = text(reference_).toStdString();
  if (sender == latitude_ || sender == longitude_) {
    auto* e = static_cast<QLineEdit*>(sender);
    const auto v = ParseAngle(NarrowEntry(e->text().toStdString()));
    if (!v ||
        !IsWithinLimits(sender == latitude_ ? Quantity::kLatitude : Quantity::kLongitude, *v)) {
      ok = false;
    } else {
      (sender == latitude_ ? s.latitude : s.longitude) = *v;
    }
  }
  if (sender == height_) quantity(height_, s.height, Quantity::kHeight);
  if (sender == temperature_) quantity(temperature_, s.temperature, Quantity::kTemperature);
  if (sender == pressure_) quantity(pressure_, s.pressure, Quantity::kPressure);
  if (sender == clockCorrection_) {
    quantity(clockCorrection_, s.clockCorrection, Quantity::kClockCorrection);
  }
  if (sender == dut1_) {
    // Empty: from the table.
    double dut1 = 0;
    if (text(dut1_).isEmpty()) {
      s.dut1.reset();
    } else {
      quantity(dut1_, dut1, Quantity::kDut1);
      if (ok) s.dut1 = dut1;
    }
  }
  if (sender == utcOffset_) quantity(utcOffset_, s.utcOffsetHours, Quantity::kUtcOffset);
  if (sender == tolerance_) number(tolerance_, h.toleranceSeconds, 0, 3600);
  if (sender == zone_) s.zone = zone_->currentIndex();
  if (sender == ephemeris_) {
    h.ephemeris =
        ephemeris_->currentIndex() == 0 ? EphemerisChoice::Precise : EphemerisChoice::BuiltIn;
  }
  if (sender == date_) {
    const QDate d = date_->date();
    h.date = {d.year(), d.month(), d.day()};
  }
  if (!ok) {
    statusBar()->showMessage(tr("That value cannot be read; the station is unchanged."), 5000);
    showHeader();
    return;
  }
  model_->setHeader(h);
  showHeader();  // shows what was read
}

void FieldBookWindow::takeTypedEntries() {
  // A file action chosen by its shortcut leaves the focus where it is, so a station field or
  // a cell still being typed in has not been entered: take it first, as leaving it would.
  for (QWidget* editor : table_->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!editor->isHidden()) {
      QMetaObject::invokeMethod(table_, "commitData", Q_ARG(QWidget*, editor));
    }
  }
  // Reading one field shows the station again, so the typed texts are gathered first.
  QList<std::pair<QLineEdit*, QString>> typed;
  for (auto it = shownTexts_.cbegin(); it != shownTexts_.cend(); ++it) {
    if (it.key()->text() != it.value()) typed.append({it.key(), it.key()->text()});
  }
  const bool dateTyped = date_->date() != shownDate_;
  const QDate date = date_->date();
  for (const auto& [field, text] : typed) {
    field->setText(text);
    readStationField(field);
  }
  if (dateTyped) {
    date_->setDate(date);
    readStationField(date_);
  }
}

void FieldBookWindow::showResults() {
  const Reduction& r = model_->reduction();
  const FieldBook& b = model_->book();
  QStringList lines;
  lines << tr("Pointings accepted: %1 of %2").arg(r.accepted).arg(b.pointings.size());
  if (r.accepted > 0) {
    lines << tr("<b>True bearing of the reference: %1</b>").arg(Dms(r.meanBearing));
    lines << tr("Standard deviation: %1″").arg(r.standardDeviationSeconds, 0, 'f', 1);
    lines << tr("Spread (max − min): %1″").arg(r.spreadSeconds, 0, 'f', 1);
    if (r.withinTolerance) {
      lines << tr("All within ±%1″ of the mean").arg(b.toleranceSeconds, 0, 'g', 6);
    } else {
      lines << QStringLiteral("<span style='color:#b00000'>%1</span>")
                   .arg(tr("%n pointing(s) outside ±%1″ of the mean", nullptr, r.outsideTolerance)
                            .arg(b.toleranceSeconds, 0, 'g', 6));
    }
    for (size_t k = 0; k < r.pairs.size(); ++k) {
      lines << tr("Pair %1 (No. %2, %3): %4")
                   .arg(k + 1)
                   .arg(r.pairs[k].first + 1)
                   .arg(r.pairs[k].second + 1)
                   .arg(Dms(r.pairs[k].meanBearing));
    }
    if (r.hasGrid) {
      lines << tr("True north direction: %1").arg(Dms(r.trueNorthDirection));
      lines << tr("Grid bearing: %1").arg(Dms(r.gridBearing));
    } else if (b.station.zone != 0) {
      lines << tr("Grid north is not available in this build.");
    }
    if (r.hasDeclination) {
      lines << tr("Magnetic declination (%1): %2")
                   .arg(r.declinationModel == "IGRF-14" ? QStringLiteral("IGRF-14")
                                                        : tr("built-in estimate for Japan"),
                        (r.declination >= 0 ? tr("%1 W") : tr("%1 E"))
                            .arg(Dms(std::abs(r.declination), 0)));
      lines << tr("Magnetic bearing: %1").arg(Dms(r.magneticBearing, 0));
    }
  }
  if (b.ephemeris == EphemerisChoice::Precise && !PreciseEphemeris()) {
    lines << tr("The precise ephemeris is not in this build; the built-in one was used.");
  }
  if (r.orientation) {
    const OrientationTaken& o = *r.orientation;
    const QString part = o.part == OrientationTaken::Part::Observed    ? tr("observed")
                         : o.part == OrientationTaken::Part::Predicted ? tr("predicted")
                                                                       : tr("outside the table");
    lines << tr("Earth orientation: %1, %2")
                 .arg(QString::fromStdString(r.earthOrientationTable), part);
    lines << (o.dut1Given ? tr("DUT1 %1 s (given), pole x %2″ y %3″")
                          : tr("DUT1 %1 s, pole x %2″ y %3″"))
                 .arg(o.dut1Given ? Number(o.dut1) : QString::number(o.dut1, 'f', 4))
                 .arg(o.x, 0, 'f', 4)
                 .arg(o.y, 0, 'f', 4);
    const auto warn = [&lines](const QString& text) {
      lines << QStringLiteral("<span style='color:#b00000'>%1</span>").arg(text);
    };
    if (r.predictedOrientation > 0) {
      warn(tr("%n pointing(s) past the table's observed days: UT1 and the pole predicted", nullptr,
              r.predictedOrientation));
    }
    if (r.outsideOrientation > 0) {
      warn(tr("%n pointing(s) outside the Earth orientation table: DUT1 0, no polar motion",
              nullptr, r.outsideOrientation));
    }
    if (r.dubiousYears > 0) {
      warn(tr("%n pointing(s) in a dubious year: ERFA's leap seconds are not sure of UTC then",
              nullptr, r.dubiousYears));
    }
  }
  // An empty DUT1 shows the value the table gave.
  dut1_->setPlaceholderText(b.station.dut1 ? QString()
                            : r.orientation && !r.orientation->dut1Given
                                ? tr("%1 from the table").arg(r.orientation->dut1, 0, 'f', 4)
                                : tr("from the table"));
  results_->setText(lines.join(QStringLiteral("<br>")));
  card_->setResult(r, QString::fromStdString(b.station.referenceName));
}

int FieldBookWindow::currentRow() const {
  const QModelIndex i = table_->currentIndex();
  return i.isValid() ? i.row() : -1;
}

void FieldBookWindow::selectRow(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  const int column = std::max(0, table_->currentIndex().column());
  table_->setCurrentIndex(model_->index(row, column));
}

void FieldBookWindow::addPointing() {
  const int row = currentRow();
  const int at = row < 0 ? model_->rowCount() : row + 1;
  model_->insertPointing(at, model_->nextPointing(row));
  table_->setCurrentIndex(model_->index(at, BookModel::kClockColumn));
}

void FieldBookWindow::removePointing() {
  const int row = currentRow();
  if (row < 0) return;
  model_->removePointing(row);
  selectRow(std::min(row, model_->rowCount() - 1));
}

void FieldBookWindow::moveUp() {
  const int row = currentRow();
  if (row <= 0) return;
  model_->movePointing(row, row - 1);
  selectRow(row - 1);
}

void FieldBookWindow::moveDown() {
  const int row = currentRow();
  if (row < 0 || row + 1 >= model_->rowCount()) return;
  model_->movePointing(row, row + 1);
  selectRow(row + 1);
}

void FieldBookWindow::toggleExcluded() {
  const int row = currentRow();
  if (row < 0) return;
  const Pointing& p = model_->book().pointings[static_cast<size_t>(row)];
  if (p.excluded) {
    model_->setExcluded(row, false, QString());
    return;
  }
  const auto reason = services_->AskReason(this, QString::fromStdString(p.reason));
  if (!reason) return;
  model_->setExcluded(row, true, *reason);
}

void FieldBookWindow::updateTitle() {
  const QString name = path_.isEmpty() ? tr("untitled") : QFileInfo(path_).fileName();
  setWindowTitle(QStringLiteral("%1[*] - azimira-fieldbook").arg(name));
  setWindowModified(isModified());
}

bool FieldBookWindow::maybeSave() {
  takeTypedEntries();
  if (!isModified()) return true;
  const QString name = path_.isEmpty() ? tr("untitled") : QFileInfo(path_).fileName();
  switch (services_->AskUnsaved(this, name)) {
    case FieldBookServices::UnsavedAnswer::Save:
      if (path_.isEmpty()) {
        const QString path =
            services_->AskSavePath(this, tr("fieldbook.azfb.json"), tr(kFileFilter));
        return !path.isEmpty() && saveAs(path);
      }
      return save();
    case FieldBookServices::UnsavedAnswer::Discard:
      return true;
    case FieldBookServices::UnsavedAnswer::Cancel:
      return false;
  }
  return false;
}

bool FieldBookWindow::newBook() {
  if (!maybeSave()) return false;
  FieldBook book;
  const BookHeader h = LastStation();
  book.station = h.station;
  book.ephemeris = h.ephemeris;
  book.toleranceSeconds = h.toleranceSeconds;
  const QDate today = QDate::currentDate();
  book.date = {today.year(), today.month(), today.day()};
  path_.clear();
  model_->resetBook(book);
  updateTitle();
  return true;
}

bool FieldBookWindow::openBook(const QString& path) {
  return maybeSave() && loadBook(path);
}

bool FieldBookWindow::loadBook(const QString& path) {
  const OpenedBook opened = OpenBookFile(path);
  if (!opened.error.isEmpty()) {
    showError(opened.error);
    return false;
  }
  path_ = path;
  model_->resetBook(opened.book);
  updateTitle();
  statusBar()->showMessage(tr("Opened %1").arg(QDir::toNativeSeparators(path)), 5000);
  return true;
}

bool FieldBookWindow::save() {
  takeTypedEntries();
  if (path_.isEmpty()) {
    const QString path = services_->AskSavePath(this, tr("fieldbook.azfb.json"), tr(kFileFilter));
    return !path.isEmpty() && saveAs(path);
  }
  return saveAs(path_);
}

bool FieldBookWindow::saveAs(const QString& path) {
  takeTypedEntries();
  const QString error = SaveBookFile(path, model_->book());
  if (!error.isEmpty()) {
    showError(error);
    return false;
  }
  path_ = path;
  model_->undoStack()->setClean();
  updateTitle();
  statusBar()->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(path)), 5000);
  return true;
}

bool FieldBookWindow::exportCsv(const QString& path) {
  takeTypedEntries();
  const QString error = ExportBookCsv(path, model_->book(), model_->reduction());
  if (!error.isEmpty()) {
    showError(error);
    return false;
  }
  statusBar()->showMessage(tr("Wrote %1").arg(QDir::toNativeSeparators(path)), 5000);
  return true;
}

bool FieldBookWindow::exportPdf(const QString& path) {
  takeTypedEntries();
  const QString error = WriteCalculationBookPdf(path, model_->book(), model_->reduction());
  if (!error.isEmpty()) {
    showError(error);
    return false;
  }
  statusBar()->showMessage(tr("Wrote %1").arg(QDir::toNativeSeparators(path)), 5000);
  return true;
}

bool FieldBookWindow::print() {
  takeTypedEntries();
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
  if (!services_->SetUpPrinter(this, printer)) return false;
  if (!PaintCalculationBook(printer, model_->book(), model_->reduction())) {
    showError(tr("The printer could not be started."));
    return false;
  }
  return true;
}

PlanView* FieldBookWindow::planView() {
  if (!plan_) plan_ = new PlanView(model_, this);
  return plan_;
}

bool FieldBookWindow::exportPlanPdf(const QString& path) {
  takeTypedEntries();
  const BookPlan& plan = planView()->plan();
  const QString error = WritePlanPdf(
      path, model_->book(), plan, PresentTimeOnBook(model_->book(), QDateTime::currentDateTime()));
  if (!error.isEmpty()) {
    showError(error);
    return false;
  }
  statusBar()->showMessage(tr("Wrote %1").arg(QDir::toNativeSeparators(path)), 5000);
  return true;
}

bool FieldBookWindow::printPlan() {
  takeTypedEntries();
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
  if (!services_->SetUpPrinter(this, printer)) return false;
  if (!PaintPlanPage(printer, model_->book(), planView()->plan(),
                     PresentTimeOnBook(model_->book(), QDateTime::currentDateTime()))) {
    showError(tr("The printer could not be started."));
    return false;
  }
  return true;
}

void FieldBookWindow::openHelp() {
  // The page of both programs, at the field book's section.
  if (!OpenHelpPage(*services_, this, QStringLiteral("fieldbook")))
    showError(tr("The help page help/help.htm was not found."));
}

void FieldBookWindow::showError(const QString& message) {
  services_->ShowError(this, QStringLiteral("azimira-fieldbook"), message);
}

void FieldBookWindow::closeEvent(QCloseEvent* event) {
  if (maybeSave()) {
    event->accept();
  } else {
    event->ignore();
  }
}

namespace {

constexpr char kEarthOrientationKey[] = "earthOrientationFile";

// The reasons the precise library gives for a refused table, for lupdate; RefusalText looks
// them up.
constexpr const char* kRefusalContext = "azimira::fieldbook::EarthOrientationRefusal";
[[maybe_unused]] constexpr const char* kRefusals[] = {
    QT_TRANSLATE_NOOP("azimira::fieldbook::EarthOrientationRefusal",
                      "not a day of an IERS Earth orientation table (a date in columns 1 to 6 and "
                      "its MJD in columns 8 to 15)"),
    QT_TRANSLATE_NOOP("azimira::fieldbook::EarthOrientationRefusal",
                      "the MJD in columns 8 to 15 is not the day of the date"),
    QT_TRANSLATE_NOOP("azimira::fieldbook::EarthOrientationRefusal",
                      "the day does not follow the day before it"),
    QT_TRANSLATE_NOOP("azimira::fieldbook::EarthOrientationRefusal",
                      "the flag in column 17 or 58 is not I or P"),
    QT_TRANSLATE_NOOP("azimira::fieldbook::EarthOrientationRefusal",
                      "the polar motion or UT1 - UTC is not a number in its columns"),
    QT_TRANSLATE_NOOP("azimira::fieldbook::EarthOrientationRefusal",
                      "the polar motion is beyond 1 arcsecond or UT1 - UTC beyond 1 second"),
    QT_TRANSLATE_NOOP("azimira::fieldbook::EarthOrientationRefusal",
                      "an observed day (I) after a predicted one (P)"),
    QT_TRANSLATE_NOOP("azimira::fieldbook::EarthOrientationRefusal",
                      "a day with values after a day without"),
    QT_TRANSLATE_NOOP("azimira::fieldbook::EarthOrientationRefusal",
                      "the line ends within its values"),
    QT_TRANSLATE_NOOP("azimira::fieldbook::EarthOrientationRefusal",
                      "holds no day of an IERS Earth orientation table with values"),
    QT_TRANSLATE_NOOP("azimira::fieldbook::EarthOrientationRefusal",
                      "is larger than any IERS Earth orientation table"),
    QT_TRANSLATE_NOOP("azimira::fieldbook::EarthOrientationRefusal", "cannot be read"),
};

QString DataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

}  // namespace

QString FieldBookWindow::RefusalText(const EarthOrientationRefusal& refusal) {
  const QString file = QDir::toNativeSeparators(QString::fromStdString(refusal.file));
  QString reason = QCoreApplication::translate(kRefusalContext, refusal.reason.c_str());
  // "cannot be read (the system's reason)": the fixed part translated, the system's kept.
  const std::string unreadable = "cannot be read (";
  if (refusal.reason.rfind(unreadable, 0) == 0) {
    reason = tr("cannot be read (%1)")
                 .arg(QString::fromStdString(refusal.reason.substr(
                     unreadable.size(), refusal.reason.size() - unreadable.size() - 1)));
  }
  return refusal.line > 0 ? tr("%1, line %2: %3").arg(file).arg(refusal.line).arg(reason)
                          : tr("%1: %2").arg(file, reason);
}

QString FieldBookWindow::EarthOrientationSetting() {
  return QSettings().value(QString::fromLatin1(kEarthOrientationKey)).toString();
}

QStringList FieldBookWindow::UseEarthOrientationSetting() {
  QStringList messages;
  const std::vector<EarthOrientationRefusal> refused =
      UseEarthOrientation(EarthOrientationSetting().toStdString(), DataFolder().toStdString());
  for (const EarthOrientationRefusal& refusal : refused) messages << RefusalText(refusal);
  return messages;
}

bool FieldBookWindow::setEarthOrientationFile(const QString& path) {
  const std::vector<EarthOrientationRefusal> refused =
      UseEarthOrientation(path.toStdString(), DataFolder().toStdString());
  if (!path.isEmpty() && !refused.empty() && refused.front().file == path.toStdString()) {
    showError(tr("The Earth orientation table is refused, and the one in use stays:\n%1")
                  .arg(RefusalText(refused.front())));
    UseEarthOrientationSetting();
    return false;
  }
  QSettings settings;
  if (path.isEmpty()) {
    settings.remove(QString::fromLatin1(kEarthOrientationKey));
  } else {
    settings.setValue(QString::fromLatin1(kEarthOrientationKey), path);
  }
  model_->reduceAgain();
  if (const std::optional<EarthOrientationInUse> table = CurrentEarthOrientation()) {
    statusBar()->showMessage(
        tr("Earth orientation: %1 %2")
            .arg(QString::fromStdString(table->name), QString::fromStdString(table->date)),
        10000);
  }
  return true;
}

void FieldBookWindow::RememberStation(const BookHeader& header) {
  FieldBook book;
  book.station = header.station;
  book.ephemeris = header.ephemeris;
  book.toleranceSeconds = header.toleranceSeconds;
  QSettings settings;
  settings.setValue(QStringLiteral("lastStation"), QString::fromStdString(WriteBookJson(book)));
}

BookHeader FieldBookWindow::LastStation() {
  BookHeader header;
  const QSettings settings;
  const QString text = settings.value(QStringLiteral("lastStation")).toString();
  if (text.isEmpty()) return header;
  const LoadResult stored = ReadBookJson(text.toStdString());
  if (!stored.ok()) return header;  // a damaged setting is forgotten
  header.station = stored.book.station;
  // A DUT1 of 0 was every station's until the Earth orientation table came: a new book takes
  // DUT1 from the table instead.
  if (header.station.dut1 == 0.0) header.station.dut1.reset();
  header.ephemeris = stored.book.ephemeris;
  header.toleranceSeconds = stored.book.toleranceSeconds;
  return header;
}

}  // namespace azimira::fieldbook
