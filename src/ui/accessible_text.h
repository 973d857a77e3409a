// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology (a screen reader) hears of the window: each control
// is named by what it shows (the call sign, the path, the count) and described
// by what that is. A hidden control is no part of the tree. The running count
// changes at every county; its name follows at a pace a listener can take, and
// always takes the last count. The end of a sweep is announced once.
#pragma once

#include <QElapsedTimer>
#include <QString>

#include "ui/main_window_layout.h"

class QLabel;
class QWidget;

namespace ui {

// Names and describes every control of the window as it is at creation. To be
// called before any of them is offered to assistive technology.
void NameForAssistiveTechnology(const MainWindowControls& controls);

// A named control now shows `caption`: its accessible name becomes it.
void NameCaption(QWidget& control, const QString& caption);

// Tells a screen reader, once, that the sweep is over: "3077 counties swept;
// the extract file is …". Where Qt has no announcements (before 6.8) the count
// takes that sentence as its description and reports a change of its value.
void AnnounceSweepEnd(QLabel& count, int counties, const QString& extract_file);

// Carries the count's caption into its accessible name at most
// kCountAnnouncementsPerSecond times a second, and always the last one.
class AccessibleCount {
 public:
  static constexpr int kCountAnnouncementsPerSecond = 4;

  // The count label now shows `caption`; `last` when no other will follow.
  void Follow(QWidget& label, const QString& caption, bool last);
  // Names the caption held back, if any (a sweep that ended early).
  void Settle(QWidget& label);

 private:
  QElapsedTimer since_named_;
  QString held_back_;
  bool holding_ = false;
};

}  // namespace ui
