// SPDX-License-Identifier: MIT
// The field book's main window: the station on the left, the table of pointings in the
// middle, the results and the card on the right, with the menus ファイル 編集 表示 ヘルプ.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "book_model.h"
#include "station_quantities.h"
#include "window_services.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QTableView;

namespace azimira::fieldbook {

class BookCard;
class PairsModel;
class RecoveryCopy;
class PlanView;

// What the field book's window asks of the desktop: what every window asks (the error box,
// the help page, the program's folder) and its own dialogs, the printer and the folder of
// its recovery copies. Tests replace it so that nothing modal ever opens.
class FieldBookServices : public WindowServices {
 public:
  enum class UnsavedAnswer { Save, Discard, Cancel };
  enum class RecoveryAnswer { Restore, Discard };
  virtual UnsavedAnswer AskUnsaved(QWidget* owner, const QString& bookName) = 0;
  // Empty when the user cancels.
  virtual QString AskOpenPath(QWidget* owner) = 0;
  // A newer IERS table of the Earth's orientation; empty when the user cancels.
  virtual QString AskEarthOrientationPath(QWidget* owner) = 0;
  virtual QString AskSavePath(QWidget* owner, const QString& suggested, const QString& filter) = 0;
  virtual std::optional<QString> AskReason(QWidget* owner, const QString& current) = 0;
  // A book left unsaved by a program that ended: restore it or discard it.
  virtual RecoveryAnswer AskRecovery(QWidget* owner, const QString& description) = 0;
  virtual bool SetUpPrinter(QWidget* owner, QPrinter& printer) = 0;
  // Shows the pages `paint` paints on the printer it is given, until the user closes them.
  virtual void ShowPrintPreview(QWidget* owner, QPrinter& printer,
                                const std::function<void(QPrinter*)>& paint) = 0;
  virtual void ShowAbout(QWidget* owner, const QString& text) = 0;
  // Where the recovery copies are kept.
  virtual QString RecoveryFolder() = 0;
};

// The real desktop: the field book's dialogs, and DesktopServices for the rest.
class DesktopFieldBookServices : public FieldBookServices {
 public:
  UnsavedAnswer AskUnsaved(QWidget* owner, const QString& bookName) override;
  QString AskOpenPath(QWidget* owner) override;
  QString AskEarthOrientationPath(QWidget* owner) override;
  QString AskSavePath(QWidget* owner, const QString& suggested, const QString& filter) override;
  std::optional<QString> AskReason(QWidget* owner, const QString& current) override;
  RecoveryAnswer AskRecovery(QWidget* owner, const QString& description) override;
  bool SetUpPrinter(QWidget* owner, QPrinter& printer) override;
  void ShowPrintPreview(QWidget* owner, QPrinter& printer,
                        const std::function<void(QPrinter*)>& paint) override;
  void ShowAbout(QWidget* owner, const QString& text) override;
  // QStandardPaths::AppDataLocation.
  QString RecoveryFolder() override;

  void ShowError(QWidget* owner, const QString& title, const QString& message) override {
    desktop_.ShowError(owner, title, message);
  }
  bool OpenLocalPage(QWidget* owner, const QUrl& page) override {
    return desktop_.OpenLocalPage(owner, page);
  }
  void ShowPageViewer(QWidget* owner, const QUrl& page) override {
    desktop_.ShowPageViewer(owner, page);
  }
  std::optional<OsVersion> WindowsVersion() override { return desktop_.WindowsVersion(); }
  QString ProgramDirectory() override { return desktop_.ProgramDirectory(); }

 private:
  DesktopServices desktop_;
};

class FieldBookWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit FieldBookWindow(std::unique_ptr<FieldBookServices> services = nullptr,
                           QWidget* parent = nullptr);
  ~FieldBookWindow() override;

  BookModel* model() { return model_; }
  QTableView* table() { return table_; }
  const QString& filePath() const { return path_; }
  bool isModified() const;

  // The file actions; each returns false when it did not happen (cancelled or failed).
  bool newBook();
  bool openBook(const QString& path);
  bool save();
  bool saveAs(const QString& path);
  bool exportCsv(const QString& path);
  bool exportPdf(const QString& path);
  bool print();
  void printPreview();

  // Offers a book a program left unsaved when it ended (killed, or the machine stopped), to
  // restore or discard. Returns whether one was restored. Called once the window is shown.
  bool offerRecovery();
  // The recovery copy is written this long after a change at the latest.
  static constexpr int kRecoveryDelayMs = 2000;
  // The observation plan: its view (made when first shown), its page as a PDF and printed.
  PlanView* planView();
  bool exportPlanPdf(const QString& path);
  bool printPlan();

  // The edit actions on the current row.
  void addPointing();
  void removePointing();
  void moveUp();
  void moveDown();
  void toggleExcluded();
  void askExclusion(int row);
  void excludeMarked();

  // The last station is stored in QSettings when the user edits the station and taken by a
  // new book; opening a book does not change it.
  static void RememberStation(const BookHeader& header);
  static BookHeader LastStation();
  // The files opened and saved last, the latest first (QSettings).
  static QStringList RecentFiles();
  // The name the save dialog proposes for a book never saved: site and date.
  QString suggestedSavePath() const;

  // The Earth orientation table of the precise sun: the file of the setting
  // (QSettings "earthOrientationFile") when it can be read, else the newest of the IERS tables
  // in the user's data folder (QStandardPaths::AppDataLocation) and the built-in one. Returns
  // the messages of the files refused.
  static QStringList UseEarthOrientationSetting();
  // The setting's file; empty: none.
  static QString EarthOrientationSetting();
  // Takes a newer table and keeps it as the setting (empty: no setting), and reduces the book
  // again; a file refused is reported and changes nothing. False when refused.
  bool setEarthOrientationFile(const QString& path);
  // A refused table's message in the window's language.
  static QString RefusalText(const EarthOrientationRefusal& refusal);

  // Menu actions, found by tests through their object names.
  QAction* action(const char* name) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  QWidget* buildStationPanel();
  QWidget* buildResultsPanel();
  void showHeader();
  void showResults();
  void readStationField(QObject* sender);
  void markField(QWidget* field, const QString& problem);
  void takeTypedEntries();
  bool maybeSave();
  bool loadBook(const QString& path);  // without asking about changes
  void updateTitle();
  int currentRow() const;
  void selectRow(int row);
  void openHelp();
  void showRecentFiles(QMenu* menu);
  void addRecentFile(const QString& path);
  void scheduleRecovery();
  void writeRecovery();
  // The error box, titled with the program's name.
  void showError(const QString& message);

  std::unique_ptr<FieldBookServices> services_;
  std::unique_ptr<RecoveryCopy> recovery_;
  QTimer recoveryTimer_;
  BookModel* model_ = nullptr;
  PairsModel* pairs_ = nullptr;
  QTableView* table_ = nullptr;
  BookCard* card_ = nullptr;
  PlanView* plan_ = nullptr;
  QString path_;
  bool showingHeader_ = false;
  // The text each station field was last given: a field left with it was not edited.
  QHash<QLineEdit*, QString> shownTexts_;
  // The fields holding a value that was not taken, with the reason shown for them.
  QHash<QWidget*, QString> marked_;

  // The station panel.
  QLineEdit* site_ = nullptr;
  QLineEdit* workName_ = nullptr;
  QLineEdit* latitude_ = nullptr;
  QLineEdit* longitude_ = nullptr;
  QLineEdit* height_ = nullptr;
  QComboBox* zone_ = nullptr;
  QLineEdit* observer_ = nullptr;
  QLineEdit* calculator_ = nullptr;
  QLineEdit* checker_ = nullptr;
  QLineEdit* instrument_ = nullptr;
  QLineEdit* reference_ = nullptr;
  QComboBox* convention_ = nullptr;
  QLineEdit* temperature_ = nullptr;
  QLineEdit* pressure_ = nullptr;
  QLineEdit* clockCorrection_ = nullptr;
  QLineEdit* dut1_ = nullptr;
  QLineEdit* utcOffset_ = nullptr;
  QLineEdit* date_ = nullptr;
  QComboBox* ephemeris_ = nullptr;
  QLineEdit* tolerance_ = nullptr;
  QHash<QLineEdit*, Quantity> quantities_;

  // The results panel.
  QLabel* results_ = nullptr;
  // The true time column's width without and with the dates of a book that runs past
  // midnight, and whether it shows them.
  std::pair<int, int> trueTimeWidths_;
  bool datedTrueTimes_ = false;
};

}  // namespace azimira::fieldbook
