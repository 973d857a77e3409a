// SPDX-License-Identifier: GPL-3.0-or-later
// The run of frmMain: Load, ChooseDatabase and EndProgram, and the window's side
// of the county sweep (captions, visibility, event processing, stop on close).
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <new>
#include <stdexcept>

#include "logbook/logbook_db.h"
#include "logbook/wiped_text.h"
#include "ui/call_sign.h"
#include "ui/errors.h"
#include "ui/file_system_object.h"
#include "ui/password_setting.h"
#include "ui/secret_memory.h"
#include "ui/stop_signals.h"

namespace ui {
namespace {

// File > Open is off while the sweep runs, so that one extract never mixes two
// logbooks, and while the keyring is waited for.
class MenuOffWhileSweeping {
 public:
  explicit MenuOffWhileSweeping(QAction* item) : item_(item) { item_->setEnabled(false); }
  ~MenuOffWhileSweeping() { item_->setEnabled(true); }
  MenuOffWhileSweeping(const MenuOffWhileSweeping&) = delete;
  MenuOffWhileSweeping& operator=(const MenuOffWhileSweeping&) = delete;

 private:
  QAction* item_;
};

// However the sweep ends, the count it ended on shows at the next repaint.
class CountShownAtTheEnd {
 public:
  explicit CountShownAtTheEnd(QLabel* label) : label_(label) {}
  ~CountShownAtTheEnd() { label_->setUpdatesEnabled(true); }
  CountShownAtTheEnd(const CountShownAtTheEnd&) = delete;
  CountShownAtTheEnd& operator=(const CountShownAtTheEnd&) = delete;

 private:
  QLabel* label_;
};

// However the sweep ends, assistive technology gets the count it ended on.
class CountNamedAtTheEnd {
 public:
  CountNamedAtTheEnd(AccessibleCount& count, QLabel* label) : count_(count), label_(label) {}
  ~CountNamedAtTheEnd() { count_.Settle(*label_); }
  CountNamedAtTheEnd(const CountNamedAtTheEnd&) = delete;
  CountNamedAtTheEnd& operator=(const CountNamedAtTheEnd&) = delete;

 private:
  AccessibleCount& count_;
  QLabel* label_;
};

}  // namespace

// The dialog shows the extension in capitals.
const QString kLogbookFilter = [] {
  const QString start = QString::fromLatin1(logbook::kLogbookFileStart);
  const QString end = QString::fromLatin1(logbook::kLogbookFileEnd).toUpper();
  QString filter = start + end + u'|';
  for (int call_length = 3; call_length <= 7; ++call_length) {
    if (call_length > 3) filter += u';';
    filter += start + QString(call_length, u'?') + end;
  }
  return filter;
}();

namespace {

QString LogbookPath() { return logbook::LogbookPath(Common::DataFolder, Common::CallSign); }

// The setting keeps a copy of its own; the run's, which the prompt or the
// keyring gave, is wiped (where nothing else holds it).
void SetPassword(QString password) {
  Common::SetDatabasePassword(password);
  logbook::WipeText(password);
}

// In the user's language when there is memory left for it.
QString OutOfMemoryMessage() {
  try {
    return QCoreApplication::translate("frmMain", "The run ended: the computer ran out of memory");
  } catch (const std::bad_alloc&) {
    return QStringLiteral("The run ended: the computer ran out of memory");
  }
}

}  // namespace

frmMain::frmMain(Platform platform) : platform_(std::move(platform)) {
  controls_ = BuildMainWindow(*this);
  NameForAssistiveTechnology(controls_);
  if (!platform_.dlgCommonDialog) platform_.dlgCommonDialog = std::make_unique<QtCommonDialog>(this);
  if (!platform_.message_box) platform_.message_box = std::make_unique<QtMessageBox>(this);
  if (!platform_.password_store) platform_.password_store = std::make_unique<KeychainPasswordStore>();
  if (!platform_.password_prompt) platform_.password_prompt = std::make_unique<QtPasswordPrompt>(this);
  if (!platform_.make_process_undumpable) platform_.make_process_undumpable = MakeProcessUndumpable;
  connect(controls_.mnuFileOpen, &QAction::triggered, this, [this] { OnFileOpen(); });
}

frmMain::~frmMain() = default;

int frmMain::DeliverLoad() {
  QString failure;
  try {
    Load();
    return ExitStatus(0);
  } catch (const std::bad_alloc&) {
    failure = OutOfMemoryMessage();
  } catch (const std::exception& error) {
    failure = QString::fromUtf8(error.what());
  } catch (...) {
    failure = QCoreApplication::translate("frmMain", "The run ended with an unknown failure");
  }
  // A failure that the stop brought about (a dialog closed by it) is no news.
  if (StopSignal() == 0) platform_.message_box->Show(failure);
  EndProgram();
  return ExitStatus(1);
}

void frmMain::StopForSignal(int number) {
  if (stop_signal_ == 0) stop_signal_ = number;
  close_requested_ = true;
  // A dialog that is open ends as if cancelled; its caller then sees the stop.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QDialog*>(widget); dialog != nullptr && dialog->isVisible())
      dialog->reject();
  }
  close();
}

int frmMain::StopSignal() const { return stop_signal_ != 0 ? stop_signal_ : StopSignals::Arrived(); }

bool frmMain::StopRequested() const { return close_requested_ || StopSignals::Arrived() != 0; }

bool frmMain::BeginReplacing() { return !StopRequested() && StopSignals::BeginReplacing(); }

void frmMain::EndReplacing(bool replaced) { StopSignals::EndReplacing(replaced); }

void frmMain::Load() {
  show();
  endsw = 0;
  ChooseDatabase();
  if (endsw == 0 && !close_requested_) {
    // From here on the process may hold the password.
    platform_.make_process_undumpable();
    PasswordSetting setting(*platform_.password_store, *platform_.password_prompt);
    SetPassword(DatabasePasswordForRun(setting));
    if (!Sweep(setting.CameFromKeyring())) {
      // The keyring's password was refused and is gone from it: the prompt asks
      // once, and a refusal of the typed password ends the run.
      SetPassword(RequirePassword(setting.AskInstead(LogbookPath())));
      RethrowPendingFailure();
      Sweep(false);
    }
  }
  EndProgram();
}

bool frmMain::Sweep(bool ask_on_refusal) {
  MenuOffWhileSweeping menu_off(controls_.mnuFileOpen);
  CountShownAtTheEnd count_shown(controls_.Recordcnt);
  CountNamedAtTheEnd count_named(accessible_count_, controls_.Recordcnt);
  extract::CountySweep sweep(*this);
  try {
    sweep.ExtractCounties();
    if (!sweep.Stopped()) {
      sweep.CloseExtractFile();
      accessible_count_.Settle(*controls_.Recordcnt);
      AnnounceSweepEnd(*controls_.Recordcnt, sweep.CountyId(),
                       Common::DataFolder + QLatin1StringView(extract::kExtractFileName));
    }
  } catch (const logbook::PasswordRefusedError&) {
    PasswordSetting(*platform_.password_store, *platform_.password_prompt).Forget(LogbookPath());
    // Refused at the first query: the password is wrong, and no line is written.
    if (ask_on_refusal && sweep.CountyId() == 1 && !close_requested_) return false;
    throw;
  }
  return true;
}

QString frmMain::DatabasePasswordForRun(PasswordSetting& setting) {
  // A logbook whose header gives no password opens with none: nothing to ask.
  if (!logbook::DatabaseHasPassword(LogbookPath())) return QString();
  std::optional<QString> password;
  {
    // The keyring may wait to be unlocked, with the window taking input.
    const MenuOffWhileSweeping menu_off(controls_.mnuFileOpen);
    password = setting.Obtain(LogbookPath());
  }
  RethrowPendingFailure();
  return RequirePassword(password);
}

QString frmMain::RequirePassword(const std::optional<QString>& password) const {
  if (!password) {
    Fail<RunError>(QCoreApplication::translate(
                       "frmMain", "No database password was given, so the logbook \"%1\" was not opened")
                       .arg(LogbookPath()));
  }
  return *password;
}

void frmMain::ChooseDatabase() {
  CommonDialog& dlgCommonDialog = *platform_.dlgCommonDialog;
  dlgCommonDialog.DialogTitle = QStringLiteral("Open");
  dlgCommonDialog.CancelError = false;
  dlgCommonDialog.Flags = CommonDialog::kFileMustExist;
  dlgCommonDialog.Filter = kLogbookFilter;
  dlgCommonDialog.ShowOpen();
  RethrowPendingFailure();
  if (stop_signal_ != 0) {  // the dialog was closed by the stop: no choice, no message
    endsw = 1;
    return;
  }

  if (dlgCommonDialog.FileName.isEmpty()) {
    platform_.message_box->Show(QStringLiteral("Invalid File Name - Try Again"));
    RethrowPendingFailure();
    endsw = 1;
    return;
  }
  const QString name = dlgCommonDialog.FileName;
  FileSystemObject().GetFile(name).SetAttributes(0);

  Common::DataFolder = DataFolderOf(name);
  Common::CallSign = CallSignOf(name);
  controls_.Cmdcall->setText(Common::CallSign);
  NameCaption(*controls_.Cmdcall, Common::CallSign);
  SetOutputCaption(Common::DataFolder + QLatin1StringView(extract::kExtractCaptionName));
  controls_.Cmdoutname->setVisible(true);
  controls_.fraQSO->setVisible(true);
  ProcessPendingEvents();
}

void frmMain::EndProgram() {
  unloading_ = true;
  close();
}

void frmMain::OnFileOpen() {
  // Runs inside event processing: the failure waits for the run to rethrow it.
  try {
    ChooseDatabase();
  } catch (...) {
    if (!pending_failure_) pending_failure_ = std::current_exception();
  }
}

void frmMain::RethrowPendingFailure() {
  if (pending_failure_) {
    std::exception_ptr failure = pending_failure_;
    pending_failure_ = nullptr;
    std::rethrow_exception(failure);
  }
}

void frmMain::closeEvent(QCloseEvent* event) {
  if (!unloading_) {
    close_requested_ = true;
    platform_.password_store->Abandon();  // a keyring waiting to be unlocked waits no more
  }
  event->accept();
}

void frmMain::SetVersionCaption(const QString& caption) {
  controls_.Label2->setText(caption);
  NameCaption(*controls_.Label2, caption);
}
// A new count comes every few microseconds, and each repaint of the label costs
// far more than that under a real X server; a screen shows one in a frame
// anyway. So between frames the label takes its caption with its updates held,
// and the next count that is due (or the last) lets it repaint.
void frmMain::SetCountCaption(const QString& caption, bool last) {
  QLabel& label = *controls_.Recordcnt;
  if (last || count_pace_.FrameDue(label)) {
    label.setText(caption);
    label.setUpdatesEnabled(true);  // repaints, also when held until now
  } else {
    label.setUpdatesEnabled(false);
    label.setText(caption);
  }
  accessible_count_.Follow(label, caption, last);
}
void frmMain::ShowCount() { controls_.Recordcnt->setVisible(true); }
void frmMain::SetOutputCaption(const QString& caption) {
  controls_.Cmdoutname->setText(caption);
  NameCaption(*controls_.Cmdoutname, caption);
}
void frmMain::ShowOutput() { controls_.Cmdoutname->setVisible(true); }
void frmMain::ShowFinish() { controls_.Cmdfinish->setVisible(true); }

void frmMain::ProcessPendingEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  RethrowPendingFailure();
}

}  // namespace ui
