// What assistive technology (a screen reader) hears of the window: each control
// has an accessible name that says what it is, and a description that gives
// what it shows and what that is. The running count changes at every county;
// its description follows at a pace a listener can take, and always takes the
// last count.
#pragma once

#include <QElapsedTimer>
#include <QString>

#include "ui/main_window_layout.h"

class QWidget;

namespace ui {

// Names and describes every control of the window as it is at creation.
void NameForAssistiveTechnology(const MainWindowControls& controls);

// The description of a named control that now shows `caption`.
void DescribeCaption(QWidget& control, const QString& caption);

// Carries the count's caption into its description at most
// kCountAnnouncementsPerSecond times a second, and always the last one.
class AccessibleCount {
 public:
  static constexpr int kCountAnnouncementsPerSecond = 4;

  // The count label now shows `caption`; `last` when no other will follow.
  void Follow(QWidget& label, const QString& caption, bool last);
  // Describes the caption held back, if any (a sweep that ended early).
  void Settle(QWidget& label);

 private:
  QElapsedTimer since_described_;
  QString held_back_;
  bool holding_ = false;
};

}  // namespace ui
