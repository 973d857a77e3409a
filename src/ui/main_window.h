// SPDX-License-Identifier: GPL-3.0-or-later
// The window frmMain and the run it carries: its Load handler shows the window,
// lets the user choose the logbook (ChooseDatabase, also File > Open), gets the
// database password, runs the county sweep and closes the window (EndProgram).
//
// Failures are exceptions. None may pass through Qt's event loop: a handler run
// inside event processing keeps its failure, and ProcessPendingEvents rethrows it
// in the run, which DeliverLoad ends with a message box and a non-zero status.
#pragma once

#include <QMainWindow>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "extract/county_sweep.h"
#include "ui/accessible_text.h"
#include "ui/common_dialog.h"
#include "ui/frame_pace.h"
#include "ui/main_window_layout.h"
#include "ui/message_box.h"
#include "ui/password_prompt.h"
#include "ui/password_setting.h"
#include "ui/password_store.h"

class QCloseEvent;

namespace ui {

// The filter of the file-open dialog: logbooks with call signs of three to seven
// characters, "Rovudi Zoridi - .MDB|Rovudi Zoridi - ???.MDB;...;Rovudi Zoridi -
// ???????.MDB".
extern const QString kLogbookFilter;

// The platform pieces the run talks to. Any left empty gets the real one (Qt's
// file dialog and message box, the keyring, the password dialog).
struct Platform {
  std::unique_ptr<CommonDialog> dlgCommonDialog;
  std::unique_ptr<MessageBox> message_box;
  std::unique_ptr<PasswordStore> password_store;
  std::unique_ptr<PasswordPrompt> password_prompt;
  // Called before the password is read or asked (MakeProcessUndumpable).
  std::function<void()> make_process_undumpable;
};

class frmMain : public QMainWindow, public extract::SweepDisplay {
 public:
  explicit frmMain(Platform platform = {});
  ~frmMain() override;

  // Delivers the Load event: runs the whole run. Returns the exit status: 0 when
  // the run ended in order (also after a cancel or a closed window), 1 after a
  // failure, which a message box has shown, and 128 + the signal's number after
  // a stop signal.
  int DeliverLoad();

  // A stop signal came: the run ends as when the window is closed, also from a
  // dialog that is open, and without a message.
  void StopForSignal(int number);

  // The Load handler; throws on failure.
  void Load();
  // The database choice; also what File > Open runs. Throws on failure.
  void ChooseDatabase();
  // Unloads the window.
  void EndProgram();

  qint16 Endsw() const { return endsw; }
  const MainWindowControls& Controls() const { return controls_; }

  // extract::SweepDisplay
  void SetVersionCaption(const QString& caption) override;
  // The caption is set at once; the label repaints at the screen's pace.
  void SetCountCaption(const QString& caption, bool last) override;
  void ShowCount() override;
  void SetOutputCaption(const QString& caption) override;
  void ShowOutput() override;
  void ShowFinish() override;
  void ProcessPendingEvents() override;
  // Also true once a stop signal has come, before event processing delivers it.
  bool StopRequested() const override;
  // With the stop signals: one that comes while the extract replaces the
  // earlier one waits, and once it has, none changes the status.
  bool BeginReplacing() override;
  void EndReplacing(bool replaced) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnFileOpen();
  void RethrowPendingFailure();
  QString DatabasePasswordForRun(PasswordSetting& setting);
  QString RequirePassword(const std::optional<QString>& password) const;
  // False when the logbook refused a password from the keyring at its first
  // query and `ask_on_refusal` lets the prompt ask instead; the keyring has
  // forgotten it then.
  bool Sweep(bool ask_on_refusal);
  // The stop signal that ended the run, 0 if none.
  int StopSignal() const;
  int ExitStatus(int status) const { return StopSignal() != 0 ? 128 + StopSignal() : status; }

  MainWindowControls controls_;
  Platform platform_;
  qint16 endsw = 0;
  FramePace count_pace_;
  AccessibleCount accessible_count_;
  bool close_requested_ = false;
  int stop_signal_ = 0;
  bool unloading_ = false;
  std::exception_ptr pending_failure_;
};

}  // namespace ui
