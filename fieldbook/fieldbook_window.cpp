// SPDX-License-Identifier: MIT
#include "fieldbook_window.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <cmath>

#include "angle_range.h"
#include "azimira_version.h"
#include "book_card.h"
#include "book_file.h"
#include "book_io.h"
#include "book_texts.h"
#include "calculation_book.h"
#include "help_page.h"
#include "plan_view.h"
#include "pointings_view.h"
#include "recovery_copy.h"
#include "station_quantities.h"
#include "zone_numerals.h"

namespace azimira::fieldbook {

// The face pairs (対回) of the reduction as a table: number, pointings, mean, its deviation
// from the set's mean.
class PairsModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  void setReduction(const Reduction& reduction) {
    beginResetModel();
    pairs_ = reduction.pairs;
    mean_ = reduction.meanBearing;
    endResetModel();
  }
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(pairs_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : 3;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    const FacePair& p = pairs_[static_cast<size_t>(index.row())];
    switch (index.column()) {
      case 0:
        return FieldBookWindow::tr("%1, %2").arg(p.first + 1).arg(p.second + 1);
      case 1:
        return DmsText(p.meanBearing, 1);
      case 2: {
        double d = Wrap180(p.meanBearing - mean_) * 3600;
        return SignedSecondsText(d);
      }
      default:
        return {};
    }
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    switch (section) {
      case 0:
        return FieldBookWindow::tr("No.");
      case 1:
        return FieldBookWindow::tr("Pair mean");
      case 2:
        return FieldBookWindow::tr("From mean");
      default:
        return {};
    }
  }

 private:
  std::vector<FacePair> pairs_;
  double mean_ = 0;
};

namespace {

QString Dms(double degrees, int decimals = 1) {
  return DmsText(degrees, decimals);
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

constexpr int kRecentFiles = 8;

QString ColourLine(const QString& colour, const QString& text, bool bold = false) {
  return QStringLiteral("<span style='color:%1'>%2%3%4</span>")
      .arg(colour, bold ? QStringLiteral("<b>") : QString(), text.toHtmlEscaped(),
           bold ? QStringLiteral("</b>") : QString());
}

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

FieldBookServices::RecoveryAnswer DesktopFieldBookServices::AskRecovery(
    QWidget* owner, const QString& description) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("azimira-fieldbook"), description,
                  QMessageBox::NoButton, owner);
  QPushButton* restore = box.addButton(FieldBookWindow::tr("Restore"), QMessageBox::AcceptRole);
  box.addButton(FieldBookWindow::tr("Discard"), QMessageBox::DestructiveRole);
  box.setDefaultButton(restore);
  box.exec();
  return box.clickedButton() == restore ? RecoveryAnswer::Restore : RecoveryAnswer::Discard;
}

bool DesktopFieldBookServices::SetUpPrinter(QWidget* owner, QPrinter& printer) {
  QPrintDialog dialog(&printer, owner);
  return dialog.exec() == QDialog::Accepted;
}

void DesktopFieldBookServices::ShowPrintPreview(QWidget* owner, QPrinter& printer,
                                                const std::function<void(QPrinter*)>& paint) {
  QPrintPreviewDialog dialog(&printer, owner);
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&paint](QPrinter* p) { paint(p); });
  dialog.resize(900, 700);
  dialog.exec();
}

void DesktopFieldBookServices::ShowAbout(QWidget* owner, const QString& text) {
  QMessageBox::about(owner, QStringLiteral("azimira-fieldbook"), text);
}

QString DesktopFieldBookServices::RecoveryFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// --- The window ---------------------------------------------------------------------------

FieldBookWindow::FieldBookWindow(std::unique_ptr<FieldBookServices> services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)) {
  if (!services_) services_ = std::make_unique<DesktopFieldBookServices>();
  setObjectName(QStringLiteral("FieldBookWindow"));
  model_ = new BookModel(this);
  recovery_ = std::make_unique<RecoveryCopy>(services_->RecoveryFolder());

  table_ = new PointingsView(this);
  table_->setObjectName(QStringLiteral("pointings"));
  table_->setModel(model_);
  table_->setSelectionBehavior(QAbstractItemView::SelectItems);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  table_->setTabKeyNavigation(true);
  // Widths from the widest text a column holds, once: measuring the rows after every edit
  // would take longer than the edit on a long book.
  QHeaderView* header = table_->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setStretchLastSection(true);
  header->setDefaultAlignment(Qt::AlignCenter);
  const QFontMetrics metrics = table_->fontMetrics();
  const QString widest[BookModel::kColumnCount] = {
      QStringLiteral("00:00:00.00"),   QStringLiteral("反反"),
      QStringLiteral("右縁右"),        QStringLiteral("000°00′00.00″"),
      QStringLiteral("000°00′00.00″"), QStringLiteral("+000.0″"),
      QStringLiteral("00:00:00.00"),   QStringLiteral("000°00′00.0″"),
      QStringLiteral("00°00′00.0″"),   QStringLiteral("+0°00′00.0″"),
      QStringLiteral("+000.0″"),       QStringLiteral("000°00′00.0″"),
      QStringLiteral("000°00′00.0″"),  QStringLiteral("+0000.0″ ✕"),
      QStringLiteral("000"),           QStringLiteral("0000000000")};
  for (int c = 0; c < BookModel::kColumnCount; ++c) {
    const QString title = model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    int width = metrics.horizontalAdvance(widest[c]);
    for (const QString& line : title.split(QLatin1Char('\n'))) {
      width = std::max(width, metrics.horizontalAdvance(line));
    }
    header->resizeSection(c, width + 14);
  }
  trueTimeWidths_ = {header->sectionSize(BookModel::kTrueTimeColumn),
                     metrics.horizontalAdvance(QStringLiteral("00-00 00:00:00.00")) + 14};
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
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
  connect(model_, &BookModel::stationEdited, this, [this] { RememberStation(model_->header()); });
  connect(model_->undoStack(), &QUndoStack::cleanChanged, this, &FieldBookWindow::updateTitle);
  connect(model_->undoStack(), &QUndoStack::indexChanged, this, &FieldBookWindow::scheduleRecovery);
  connect(model_->undoStack(), &QUndoStack::cleanChanged, this, [this](bool clean) {
    if (clean) {
      recoveryTimer_.stop();
      recovery_->remove();
    }
  });
  recoveryTimer_.setSingleShot(true);
  recoveryTimer_.setInterval(kRecoveryDelayMs);
  connect(&recoveryTimer_, &QTimer::timeout, this, &FieldBookWindow::writeRecovery);
  connect(model_, &BookModel::exclusionAsked, this, &FieldBookWindow::askExclusion);
  // A face or a target that cannot be read is said so, with what it takes.
  connect(model_, &BookModel::entryRefused, this, [this](int row, int column, const QString& text) {
    const QString names =
        column == BookModel::kFaceColumn
            ? tr("%1 or %2").arg(BookModel::faceText(Face::Left), BookModel::faceText(Face::Right))
            : tr("%1, %2, %3 or %4")
                  .arg(BookModel::targetText(Target::Centre),
                       BookModel::targetText(Target::LeftLimb),
                       BookModel::targetText(Target::RightLimb),
                       BookModel::targetText(Target::Polaris));
    statusBar()->showMessage(
        tr("Pointing %1, %2: \"%3\" cannot be read; type %4.")
            .arg(row + 1)
            .arg(model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                 text.trimmed(), names),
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
  // Within a screen of 1366 × 768 with the taskbar.
  resize(1340, 700);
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
  QMenu* recent = file->addMenu(tr("Open &recent"));
  recent->setObjectName(QStringLiteral("recentMenu"));
  connect(recent, &QMenu::aboutToShow, this, [this, recent] { showRecentFiles(recent); });
  showRecentFiles(recent);
  connect(make(file, "fileSave", tr("&Save"), QKeySequence::Save), &QAction::triggered, this,
          [this] { save(); });
  connect(make(file, "fileSaveAs", tr("Save &as..."), QKeySequence::SaveAs), &QAction::triggered,
          this, [this] {
            const QString path = services_->AskSavePath(
                this, path_.isEmpty() ? suggestedSavePath() : path_, tr(kFileFilter));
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
  connect(make(file, "filePrintPreview", tr("Print pre&view...")), &QAction::triggered, this,
          &FieldBookWindow::printPreview);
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
  connect(make(edit, "editExcludeMarked", tr("Exclude the &marked pointings")), &QAction::triggered,
          this, &FieldBookWindow::excludeMarked);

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
                this, tr("azimira-fieldbook %1\nThe field book: observations of the sun or "
                         "Polaris reduced to the true bearing of a target point.")
                          .arg(QString::fromLatin1(kProgramVersion)));
          });
}

QWidget* FieldBookWindow::buildStationPanel() {
  auto* panel = new QWidget;
  auto* form = new QFormLayout(panel);
  form->setRowWrapPolicy(QFormLayout::DontWrapRows);
  auto edit = [&](const char* name, const QString& label,
                  std::optional<Quantity> quantity = std::nullopt) {
    auto* e = new QLineEdit(panel);
    e->setObjectName(QString::fromLatin1(name));
    form->addRow(label, e);
    connect(e, &QLineEdit::editingFinished, this, [this, e] { readStationField(e); });
    if (quantity) {
      quantities_[e] = *quantity;
      e->setToolTip(RangeText(*quantity));
    }
    return e;
  };
  site_ = edit("site", tr("Site"));
  workName_ = edit("workName", tr("Work name"));
  latitude_ = edit("latitude", tr("Latitude"), Quantity::kLatitude);
  latitude_->setToolTip(tr("d m s or decimal degrees, north positive"));
  longitude_ = edit("longitude", tr("Longitude"), Quantity::kLongitude);
  longitude_->setToolTip(tr("d m s or decimal degrees, east positive"));
  height_ = edit("height", tr("Height (m)"), Quantity::kHeight);
  height_->setToolTip(tr("Above mean sea level, as surveyors give it"));
  zone_ = new QComboBox(panel);
  zone_->setObjectName(QStringLiteral("zone"));
  zone_->addItem(tr("none"));
  for (int z = 1; z <= 19; ++z)
    zone_->addItem(tr("zone %1").arg(QString::fromLatin1(ZoneNumeral(z))));
  form->addRow(tr("Plane zone"), zone_);
  connect(zone_, &QComboBox::activated, this, [this] { readStationField(zone_); });
  observer_ = edit("observer", tr("Observer"));
  calculator_ = edit("calculator", tr("Calculated by"));
  checker_ = edit("checker", tr("Checked by"));
  instrument_ = edit("instrument", tr("Instrument"));
  reference_ = edit("reference", tr("Target point"));
  convention_ = new QComboBox(panel);
  convention_->setObjectName(QStringLiteral("convention"));
  convention_->addItem(ConventionText(ReadingConvention::DddMmSs));
  convention_->addItem(ConventionText(ReadingConvention::DecimalDegrees));
  convention_->setToolTip(
      tr("How a reading typed as one number is read: as ddd.mmss, 208.2140 is 208°21′40″; as "
         "decimal degrees it is 208.214°. Readings typed in parts (208 21 40) read the same in "
         "both."));
  form->addRow(tr("Readings"), convention_);
  connect(convention_, &QComboBox::activated, this, [this] { readStationField(convention_); });
  temperature_ = edit("temperature", tr("Temperature (°C)"), Quantity::kTemperature);
  pressure_ = edit("pressure", tr("Pressure (hPa)"), Quantity::kPressure);
  clockCorrection_ =
      edit("clockCorrection", tr("Clock correction (s)"), Quantity::kClockCorrection);
  clockCorrection_->setToolTip(tr("True time = clock time + correction"));
  dut1_ = edit("dut1", tr("DUT1 (s)"), Quantity::kDut1);
  dut1_->setToolTip(tr("UT1 − UTC; empty: from the Earth orientation table"));
  utcOffset_ = edit("utcOffset", tr("UTC offset (h)"), Quantity::kUtcOffset);
  // The date as it is written, year first; the calendar beside it for picking.
  date_ = new QLineEdit(panel);
  date_->setObjectName(QStringLiteral("date"));
  date_->setToolTip(tr("Year, month, day: 2026-03-10, 2026/3/10 or 20260310"));
  auto* calendarButton = new QToolButton(panel);
  calendarButton->setObjectName(QStringLiteral("calendarButton"));
  calendarButton->setText(QStringLiteral("…"));
  calendarButton->setPopupMode(QToolButton::InstantPopup);
  auto* calendarMenu = new QMenu(calendarButton);
  auto* calendar = new QCalendarWidget(calendarMenu);
  auto* calendarAction = new QWidgetAction(calendarMenu);
  calendarAction->setDefaultWidget(calendar);
  calendarMenu->addAction(calendarAction);
  calendarButton->setMenu(calendarMenu);
  connect(calendarMenu, &QMenu::aboutToShow, this, [this, calendar] {
    const Date d = model_->header().date;
    calendar->setSelectedDate(QDate(d.year, d.month, d.day));
  });
  connect(calendar, &QCalendarWidget::clicked, this, [this, calendarMenu](const QDate& picked) {
    calendarMenu->close();
    date_->setText(picked.toString(QStringLiteral("yyyy-MM-dd")));
    readStationField(date_);
  });
  auto* dateRow = new QHBoxLayout;
  dateRow->setContentsMargins(0, 0, 0, 0);
  dateRow->addWidget(date_, 1);
  dateRow->addWidget(calendarButton);
  form->addRow(tr("Date"), dateRow);
  connect(date_, &QLineEdit::editingFinished, this, [this] { readStationField(date_); });
  ephemeris_ = new QComboBox(panel);
  ephemeris_->setObjectName(QStringLiteral("ephemeris"));
  ephemeris_->addItem(PreciseEphemeris() ? tr("Precise") : tr("Precise (not in this build)"));
  ephemeris_->addItem(tr("Built-in"));
  form->addRow(tr("Ephemeris"), ephemeris_);
  connect(ephemeris_, &QComboBox::activated, this, [this] { readStationField(ephemeris_); });
  tolerance_ = edit("tolerance", tr("Tolerance (″)"));
  tolerance_->setToolTip(tr("Each pointing from the median, and the spread of the face pairs"));
  // A field holding a value that was not taken is marked.
  panel->setStyleSheet(QStringLiteral("QLineEdit[refused=\"true\"] { background: #ffc8c8; }"));
  auto* scroll = new QScrollArea;
  scroll->setWidget(panel);
  scroll->setWidgetResizable(true);
  scroll->setMinimumWidth(280);
  return scroll;
}

QWidget* FieldBookWindow::buildResultsPanel() {
  auto* panel = new QWidget;
  auto* layout = new QVBoxLayout(panel);
  results_ = new QLabel;
  results_->setObjectName(QStringLiteral("results"));
  results_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  results_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  results_->setWordWrap(true);
  // The results scroll, so that the window keeps its height whatever the book holds.
  auto* scroll = new QScrollArea(panel);
  scroll->setObjectName(QStringLiteral("resultsScroll"));
  scroll->setWidget(results_);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  pairs_ = new PairsModel(this);
  auto* pairsView = new QTableView(panel);
  pairsView->setObjectName(QStringLiteral("pairs"));
  pairsView->setModel(pairs_);
  pairsView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  pairsView->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  pairsView->verticalHeader()->setDefaultSectionSize(pairsView->fontMetrics().height() + 4);
  pairsView->setSelectionMode(QAbstractItemView::NoSelection);
  pairsView->setMinimumHeight(90);
  card_ = new BookCard(panel);
  card_->setObjectName(QStringLiteral("card"));
  card_->setMinimumHeight(180);
  layout->addWidget(scroll, 3);
  layout->addWidget(new QLabel(tr("Face pairs"), panel));
  layout->addWidget(pairsView, 2);
  layout->addWidget(card_, 3);
  panel->setMinimumWidth(300);
  panel->setMaximumWidth(380);
  return panel;
}

void FieldBookWindow::showHeader() {
  showingHeader_ = true;
  const BookHeader h = model_->header();
  const Station& s = h.station;
  auto show = [this](QLineEdit* e, const QString& text) {
    // A field holding a value not taken keeps it for correction.
    if (!marked_.contains(e)) e->setText(text);
  };
  show(site_, QString::fromStdString(s.siteName));
  show(workName_, QString::fromStdString(s.workName));
  show(latitude_, QString::fromStdString(TypographicMinus(FormatDms(s.latitude, 3))));
  show(longitude_, QString::fromStdString(TypographicMinus(FormatDms(s.longitude, 3))));
  show(height_, EntryText(s.height));
  zone_->setCurrentIndex(s.zone);
  show(observer_, QString::fromStdString(s.observer));
  show(calculator_, QString::fromStdString(s.calculator));
  show(checker_, QString::fromStdString(s.checker));
  show(instrument_, QString::fromStdString(s.instrument));
  show(reference_, QString::fromStdString(s.referenceName));
  convention_->setCurrentIndex(s.readings == ReadingConvention::DddMmSs ? 0 : 1);
  show(temperature_, EntryText(s.temperature));
  show(pressure_, EntryText(s.pressure));
  show(clockCorrection_, EntryText(s.clockCorrection));
  show(dut1_, s.dut1 ? EntryText(*s.dut1) : QString());
  show(utcOffset_, EntryText(s.utcOffsetHours));
  show(date_, QString::fromStdString(FormatDate(h.date)));
  ephemeris_->setCurrentIndex(h.ephemeris == EphemerisChoice::Precise ? 0 : 1);
  show(tolerance_, EntryText(h.toleranceSeconds));
  // Long texts are shown from their beginning.
  for (QLineEdit* e : findChildren<QLineEdit*>()) {
    if (!e->hasFocus()) e->setCursorPosition(0);
    if (!marked_.contains(e)) shownTexts_[e] = e->text();
  }
  showingHeader_ = false;
}

void FieldBookWindow::markField(QWidget* field, const QString& problem) {
  const bool refused = !problem.isEmpty();
  if (refused) {
    marked_[field] = problem;
  } else {
    marked_.remove(field);
  }
  field->setProperty("refused", refused);
  field->style()->unpolish(field);
  field->style()->polish(field);
  if (refused) {
    field->setToolTip(problem);
    statusBar()->showMessage(problem);
  } else if (marked_.isEmpty()) {
    statusBar()->clearMessage();
  } else {
    statusBar()->showMessage(marked_.constBegin().value());
  }
}

void FieldBookWindow::readStationField(QObject* sender) {
  if (showingHeader_) return;
  auto* field = qobject_cast<QLineEdit*>(sender);
  // Leaving a field as it was shown changes nothing: its text is a rounding of the value.
  if (field != nullptr && !marked_.contains(field)) {
    const auto shown = shownTexts_.constFind(field);
    if (shown != shownTexts_.constEnd() && field->text() == *shown) return;
  }
  BookHeader h = model_->header();
  Station& s = h.station;
  auto text = [](QLineEdit* e) { return e->text().trimmed(); };
  QString problem;
  // A station quantity, within the limits the file reader and the models hold it to.
  auto quantity = [&](QLineEdit* e, double& into) {
    const Quantity q = quantities_.value(e);
    const auto v = ReadNumber(e->text());
    if (!v || !IsWithinLimits(q, *v)) {
      problem = StationValueRefusal(q, text(e), v.has_value());
      return;
    }
    into = *v;
  };
  if (sender == site_) s.siteName = text(site_).toStdString();
  if (sender == workName_) s.workName = text(workName_).toStdString();
  if (sender == observer_) s.observer = text(observer_).toStdString();
  if (sender == calculator_) s.calculator = text(calculator_).toStdString();
  if (sender == checker_) s.checker = text(checker_).toStdString();
  if (sender == instrument_) s.instrument = text(instrument_).toStdString();
  if (sender == reference_) s.referenceName = text(reference_).toStdString();
  if (sender == latitude_ || sender == longitude_) {
    const Quantity q = sender == latitude_ ? Quantity::kLatitude : Quantity::kLongitude;
    const auto v = ParseAngle(NarrowEntry(field->text().toStdString()));
    if (!v || !IsWithinLimits(q, *v)) {
      problem = StationValueRefusal(q, text(field), v.has_value());
    } else {
      (sender == latitude_ ? s.latitude : s.longitude) = *v;
    }
  }
  if (sender == height_) quantity(height_, s.height);
  if (sender == temperature_) quantity(temperature_, s.temperature);
  if (sender == pressure_) quantity(pressure_, s.pressure);
  if (sender == clockCorrection_) quantity(clockCorrection_, s.clockCorrection);
  if (sender == dut1_) {
    // Empty: from the Earth orientation table.
    if (text(dut1_).isEmpty()) {
      s.dut1.reset();
    } else {
      double dut1 = 0;
      quantity(dut1_, dut1);
      if (problem.isEmpty()) s.dut1 = dut1;
    }
  }
  if (sender == utcOffset_) quantity(utcOffset_, s.utcOffsetHours);
  if (sender == tolerance_) {
    const auto v = ReadNumber(tolerance_->text());
    if (!v || *v < 0 || *v > 3600) {
      problem = tr("Tolerance: \"%1\" is not 0 to 3600″.").arg(text(tolerance_));
    } else {
      h.toleranceSeconds = *v;
    }
  }
  if (sender == zone_) s.zone = zone_->currentIndex();
  if (sender == convention_) {
    s.readings = convention_->currentIndex() == 0 ? ReadingConvention::DddMmSs
                                                  : ReadingConvention::DecimalDegrees;
  }
  if (sender == ephemeris_) {
    h.ephemeris =
        ephemeris_->currentIndex() == 0 ? EphemerisChoice::Precise : EphemerisChoice::BuiltIn;
  }
  if (sender == date_) {
    const auto d = ParseDate(NarrowEntry(date_->text().toStdString()));
    if (!d) {
      problem =
          tr("Date: \"%1\" is not a date; type year, month and day (2026-03-10).").arg(text(date_));
    } else {
      h.date = *d;
    }
  }
  if (field != nullptr) markField(field, problem);
  if (!problem.isEmpty()) return;  // the text stays, marked, and the station as it was
  if (field != nullptr && quantities_.contains(field))
    field->setToolTip(RangeText(quantities_.value(field)));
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
    if (it.key()->text() != it.value() && !marked_.contains(it.key())) {
      typed.append({it.key(), it.key()->text()});
    }
  }
  for (const auto& [field, text] : typed) {
    field->setText(text);
    readStationField(field);
  }
}

void FieldBookWindow::showResults() {
  const Reduction& r = model_->reduction();
  const FieldBook& b = model_->book();
  QStringList lines;
  QString count = tr("Pointings accepted: %1 of %2").arg(r.accepted).arg(b.pointings.size());
  if (r.drafts > 0) count += tr(" (%n draft(s) not computed)", nullptr, r.drafts);
  lines << count.toHtmlEscaped();
  if (r.accepted > 0) lines << tr("Body sighted: %1").arg(AcceptedBodiesText(r)).toHtmlEscaped();
  if (r.accepted > 0 || !r.failedChecks.empty()) {
    if (r.withinTolerance) {
      lines << ColourLine(QStringLiteral("#006400"), tr("Verdict: %1").arg(VerdictText(r)), true);
    } else {
      lines << ColourLine(QStringLiteral("#b00000"), tr("Verdict: %1").arg(VerdictText(r)), true);
      // The numbers are in the table: a few of them here.
      for (const QString& check : FailedCheckTexts(r, 8)) {
        lines << ColourLine(QStringLiteral("#b00000"), QStringLiteral("・") + check);
      }
    }
  }
  if (r.accepted > 0) {
    const QString bearing = Dms(r.meanBearing);
    if (r.withinTolerance) {
      lines << QStringLiteral("<b>%1</b>")
                   .arg(tr("True bearing of the target: %1").arg(bearing).toHtmlEscaped());
    } else {
      lines << tr("Mean, not accepted: %1").arg(bearing).toHtmlEscaped();
    }
    lines << tr("Median: %1").arg(Dms(r.medianBearing)).toHtmlEscaped();
    lines
        << tr("Standard deviation: %1″").arg(r.standardDeviationSeconds, 0, 'f', 1).toHtmlEscaped();
    lines << tr("Spread of all pointings: %1″").arg(r.spreadSeconds, 0, 'f', 1).toHtmlEscaped();
    if (r.pairs.size() >= 2) {
      lines << tr("Pair spread: %1″").arg(r.pairSpreadSeconds, 0, 'f', 1).toHtmlEscaped();
    }
    if (r.hasGrid) {
      lines << tr("True north direction: %1").arg(Dms(r.trueNorthDirection)).toHtmlEscaped();
      lines << tr("Grid bearing: %1").arg(Dms(r.gridBearing)).toHtmlEscaped();
      lines << tr("X %1 m, Y %2 m")
                   .arg(EntryText(std::round(r.gridX * 1000) / 1000),
                        EntryText(std::round(r.gridY * 1000) / 1000))
                   .toHtmlEscaped();
    } else if (b.station.zone != 0) {
      lines << ColourLine(QStringLiteral("#8a4b00"),
                          tr("Grid north: %1").arg(GridProblemText(r, b.station)));
    }
    if (r.hasDeclination) {
      lines << tr("Magnetic declination (%1): %2")
                   .arg(r.declinationModel == "IGRF-14" ? QStringLiteral("IGRF-14")
                                                        : tr("built-in estimate for Japan"),
                        (r.declination >= 0 ? tr("%1 W") : tr("%1 E"))
                            .arg(Dms(std::abs(r.declination), 0)))
                   .toHtmlEscaped();
      lines << tr("Magnetic bearing: %1").arg(Dms(r.magneticBearing, 0)).toHtmlEscaped();
    }
  }
  if (!r.daylight.empty()) lines << ColourLine(QStringLiteral("#8a4b00"), DaylightText(r, 8));
  if (b.ephemeris == EphemerisChoice::Precise && !PreciseEphemeris()) {
    lines << tr("The precise ephemeris is not in this build; the built-in one was used.")
                 .toHtmlEscaped();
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
                 .arg(o.dut1Given ? EntryText(o.dut1) : FixedNumberText(o.dut1, 4),
                      FixedNumberText(o.x, 4), FixedNumberText(o.y, 4));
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
  dut1_->setPlaceholderText(
      b.station.dut1 ? QString()
      : r.orientation && !r.orientation->dut1Given
          ? tr("%1 from the table").arg(FixedNumberText(r.orientation->dut1, 4))
          : tr("from the table"));
  results_->setText(lines.join(QStringLiteral("<br>")));
  // A book that runs past midnight shows each true time with its month and day.
  if (r.intoNextDay != datedTrueTimes_) {
    datedTrueTimes_ = r.intoNextDay;
    table_->horizontalHeader()->resizeSection(
        BookModel::kTrueTimeColumn,
        datedTrueTimes_ ? trueTimeWidths_.second : trueTimeWidths_.first);
  }
  pairs_->setReduction(r);
  card_->setResult(r, QString::fromStdString(b.station.referenceName));
  action("editExcludeMarked")->setEnabled(r.outsideTolerance > 0);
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
  askExclusion(row);
}

void FieldBookWindow::askExclusion(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  const Pointing& p = model_->book().pointings[static_cast<size_t>(row)];
  const auto reason = services_->AskReason(this, QString::fromStdString(p.reason));
  if (!reason) return;
  model_->setExcluded(row, true, *reason);
}

void FieldBookWindow::excludeMarked() {
  const int count = model_->excludeMarked(tr("outside the tolerance"));
  if (count > 0) {
    statusBar()->showMessage(
        tr("%n marked pointing(s) excluded; Undo takes them back.", nullptr, count), 10000);
  }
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
        const QString path = services_->AskSavePath(this, suggestedSavePath(), tr(kFileFilter));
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
  for (QWidget* field : marked_.keys()) markField(field, QString());
  model_->resetBook(book);
  recovery_->remove();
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
  for (QWidget* field : marked_.keys()) markField(field, QString());
  model_->resetBook(opened.book);
  recovery_->remove();
  updateTitle();
  addRecentFile(path);
  statusBar()->showMessage(tr("Opened %1").arg(QDir::toNativeSeparators(path)), 5000);
  return true;
}

bool FieldBookWindow::save() {
  takeTypedEntries();
  if (path_.isEmpty()) {
    const QString path = services_->AskSavePath(this, suggestedSavePath(), tr(kFileFilter));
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
  recovery_->remove();
  updateTitle();
  addRecentFile(path);
  statusBar()->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(path)), 5000);
  return true;
}

QString FieldBookWindow::suggestedSavePath() const {
  const FieldBook& book = model_->book();
  QString name = QString::fromStdString(book.station.siteName).simplified();
  // Characters no file system of the three takes in a name.
  static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
  for (QChar& c : name) {
    if (forbidden.contains(c) || c.unicode() < 0x20) c = QLatin1Char('_');
  }
  if (name.isEmpty()) name = tr("fieldbook");
  name += QLatin1Char(' ') + QString::fromStdString(FormatDate(book.date)) +
          QStringLiteral(".azfb.json");
  const QSettings settings;
  const QString folder = settings.value(QStringLiteral("lastFolder")).toString();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return name;
  return QDir(folder).filePath(name);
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

namespace {

void SetUpPage(QPrinter& printer) {
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
}

}  // namespace

bool FieldBookWindow::print() {
  takeTypedEntries();
  QPrinter printer(QPrinter::HighResolution);
  SetUpPage(printer);
  if (!services_->SetUpPrinter(this, printer)) return false;
  if (!PaintCalculationBook(printer, model_->book(), model_->reduction())) {
    showError(tr("The printer could not be started."));
    return false;
  }
  return true;
}

void FieldBookWindow::printPreview() {
  takeTypedEntries();
  QPrinter printer(QPrinter::HighResolution);
  SetUpPage(printer);
  services_->ShowPrintPreview(this, printer, [this](QPrinter* p) {
    if (!PaintCalculationBook(*p, model_->book(), model_->reduction())) {
      showError(tr("The printer could not be started."));
    }
  });
}

PlanView* FieldBookWindow::planView() {
  if (!plan_) plan_ = new PlanView(model_, this);
  return plan_;
}

bool FieldBookWindow::exportPlanPdf(const QString& path) {
  takeTypedEntries();
  const BookPlan& plan = planView()->plan();
  const QString error = WritePlanPdf(
      path, model_->book(), plan,
      PresentTimeOnBook(model_->book(), QDateTime::currentDateTime(), plan.request.target));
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
  SetUpPage(printer);
  if (!services_->SetUpPrinter(this, printer)) return false;
  const BookPlan& plan = planView()->plan();
  if (!PaintPlanPage(
          printer, model_->book(), plan,
          PresentTimeOnBook(model_->book(), QDateTime::currentDateTime(), plan.request.target))) {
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
    recoveryTimer_.stop();
    recovery_->remove();
    event->accept();
  } else {
    event->ignore();
  }
}

void FieldBookWindow::scheduleRecovery() {
  if (!recoveryTimer_.isActive()) recoveryTimer_.start();
}

void FieldBookWindow::writeRecovery() {
  if (!isModified()) {
    recovery_->remove();
    return;
  }
  // The book's file named whole: the next start may be in another folder.
  const QString file = path_.isEmpty() ? QString() : QFileInfo(path_).absoluteFilePath();
  const QString error = recovery_->write(model_->book(), file);
  if (!error.isEmpty()) {
    statusBar()->showMessage(tr("The recovery copy could not be written: %1").arg(error), 10000);
  }
}

bool FieldBookWindow::offerRecovery() {
  const std::optional<RecoveryCopy::Left> left = recovery_->takeLeftCopy();
  if (!left) return false;
  const QString name = left->path.isEmpty() ? tr("untitled") : QDir::toNativeSeparators(left->path);
  const QString when = QDateTime::fromString(left->time, Qt::ISODate)
                           .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  const QString description =
      tr("The field book %1 was not saved when the program last ended (copy of %2, %n "
         "pointing(s)). Restore it, or discard it?",
         nullptr, static_cast<int>(left->book.pointings.size()))
          .arg(name, when);
  if (services_->AskRecovery(this, description) == FieldBookServices::RecoveryAnswer::Discard) {
    recovery_->remove();
    return false;
  }
  // The restored book is unsaved work: its file, if it has one, is the one it belongs to.
  path_ = left->path;
  for (QWidget* field : marked_.keys()) markField(field, QString());
  model_->resetBook(left->book);
  // One step that Undo takes back to the empty book the window started with would be
  // strange; the restored book is marked as changed instead.
  model_->undoStack()->resetClean();
  updateTitle();
  writeRecovery();
  statusBar()->showMessage(tr("Restored the unsaved field book; save it to keep it."), 10000);
  return true;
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

QStringList FieldBookWindow::RecentFiles() {
  const QSettings settings;
  return settings.value(QStringLiteral("recentFiles")).toStringList();
}

void FieldBookWindow::addRecentFile(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList files = RecentFiles();
  files.removeAll(absolute);
  files.prepend(absolute);
  while (files.size() > kRecentFiles) files.removeLast();
  QSettings settings;
  settings.setValue(QStringLiteral("recentFiles"), files);
  settings.setValue(QStringLiteral("lastFolder"), QFileInfo(absolute).absolutePath());
}

void FieldBookWindow::showRecentFiles(QMenu* menu) {
  menu->clear();
  const QStringList files = RecentFiles();
  for (qsizetype k = 0; k < files.size(); ++k) {
    const QString file = files[k];
    auto* a = menu->addAction(QStringLiteral("&%1 %2").arg(k + 1).arg(QFileInfo(file).fileName()));
    a->setObjectName(QStringLiteral("recentFile%1").arg(k + 1));
    a->setToolTip(QDir::toNativeSeparators(file));
    a->setStatusTip(QDir::toNativeSeparators(file));
    connect(a, &QAction::triggered, this, [this, file] {
      if (!maybeSave()) return;
      if (!loadBook(file) && !QFileInfo::exists(file)) {
        // A file that is gone leaves the list.
        QStringList kept = RecentFiles();
        kept.removeAll(file);
        QSettings().setValue(QStringLiteral("recentFiles"), kept);
      }
    });
  }
  if (files.isEmpty()) menu->addAction(tr("(none)"))->setEnabled(false);
}

}  // namespace azimira::fieldbook
