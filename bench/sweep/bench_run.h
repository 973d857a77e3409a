// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of a benchmark run: a logbook chosen as the user would choose it, and
// one whole sweep over it, with the real window or with a display that shows
// nothing.
#pragma once

#include <QString>
#include <memory>

#include "extract/county_sweep.h"
#include "ui/main_window.h"

namespace bench {

// A display that shows nothing and never stops: the query and file work alone.
class BlindDisplay : public extract::SweepDisplay {
 public:
  void SetVersionCaption(const QString&) override {}
  void SetCountCaption(const QString&, bool) override {}
  void ShowCount() override {}
  void SetOutputCaption(const QString&) override {}
  void ShowOutput() override {}
  void ShowFinish() override {}
  void ProcessPendingEvents() override {}
  bool StopRequested() const override { return false; }
};

// The program's window, shown, with `logbook_file` chosen through its file-open
// dialog (answered here), so that its frame, captions and counts are on screen.
std::unique_ptr<ui::frmMain> WindowWithLogbook(const QString& logbook_file);

// Points the logbook layer at the logbook as the database choice does.
void UseLogbook(const QString& logbook_file, const QString& password);

// ExtractCounties, then CloseExtractFile, as the run does.
void RunSweep(extract::SweepDisplay& display);

}  // namespace bench
